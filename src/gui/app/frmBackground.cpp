/*
 * An MDI area that paints the logo over its dark background after the base class has painted.
 * logoRechteck computes the position each time from the viewport's current width, so the logo
 * follows resizes.
 */
#include "gui/app/frmBackground.h"

#include "gui/app/KelnoBilder.h"
#include "gui/ui/Twips.h"

#include <QPainter>

frmBackground::frmBackground(QWidget* eltern) : QMdiArea(eltern) {
    setObjectName(QStringLiteral("frmBackground"));
    setBackground(QColor(64, 64, 64));
    m_logo = KelnoLogo(QSize(TwipsZuPixel(4050), TwipsZuPixel(2250)));
    // With a ratio of 1, m_logo.size() is the area the pixmap covers, which logoRechteck relies
    // on.
    m_logo.setDevicePixelRatio(1);
}

QRect frmBackground::logoRechteck() const {
    const int rand = TwipsZuPixel(100);
    // The left edge is the viewport width minus the logo width minus the margin, so the logo stays
    // right-aligned.
    return QRect(QPoint(viewport()->width() - m_logo.width() - rand, rand), m_logo.size());
}

void frmBackground::paintEvent(QPaintEvent* ereignis) {
    QMdiArea::paintEvent(ereignis);
    QPainter p(viewport());
    p.drawPixmap(logoRechteck().topLeft(), m_logo);
}
