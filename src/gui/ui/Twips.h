#pragma once

#include <QGuiApplication>
#include <QScreen>

// Sizes and positions are designed and stored in twips (1/1440 inch).
inline int BildschirmDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int dpi = s ? qRound(s->logicalDotsPerInchX()) : 96;
    return dpi > 0 ? dpi : 96;
}
inline int TwipsZuPixel(double twips) {
    return qRound(twips * BildschirmDpi() / 1440.0);
}
inline int PixelZuTwips(int pixel) {
    return qRound(pixel * 1440.0 / BildschirmDpi());
}
