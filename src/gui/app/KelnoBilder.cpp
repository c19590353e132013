/*
 * Paints the program's pictures with QPainter at run time, so no image files are needed. The
 * document mark has a folded corner, text lines and a red check, and both the logo and the
 * multi-size window icon reuse it. LandesFlagge adds small striped icons for portal keys.
 * dokumentZeichnen only draws into the rectangle it is given, so every size comes from the
 * caller's geometry. Each public function owns its pixmap and painter, and the flag colours sit in
 * a function-local static table.
 */
#include "gui/app/KelnoBilder.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The document with its folded corner and the red check mark: the mark of the program.
void dokumentZeichnen(QPainter& p, const QRectF& r) {
    // The fold is 28 % of the width, for example 14 px on a 50 px sheet. It is cut the same
    // distance off the top and the right edge, so the corner is a square-cut triangle.
    const qreal falz = r.width() * 0.28;
    QPainterPath blatt;
    blatt.moveTo(r.topLeft());
    blatt.lineTo(r.right() - falz, r.top());
    blatt.lineTo(r.right(), r.top() + falz);
    blatt.lineTo(r.bottomRight());
    blatt.lineTo(r.bottomLeft());
    blatt.closeSubpath();
    QLinearGradient verlauf(r.topLeft(), r.bottomRight());
    verlauf.setColorAt(0, QColor(252, 252, 251));
    verlauf.setColorAt(1, QColor(222, 224, 230));
    // Pen widths scale with the rectangle but never drop below 1 px (2 px for the check), so the
    // 16 px icon still shows an outline.
    p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(1, r.width() / 40)));
    p.setBrush(verlauf);
    p.drawPath(blatt);
    // The fold triangle is drawn over the sheet with the same outline pen, so its edges match the
    // sheet's border.
    QPainterPath ecke;
    ecke.moveTo(r.right() - falz, r.top());
    ecke.lineTo(r.right() - falz, r.top() + falz);
    ecke.lineTo(r.right(), r.top() + falz);
    p.setBrush(QColor(200, 202, 210));
    p.drawPath(ecke);
    // Lines of text and the angle brackets of XML.
    p.setPen(QPen(QColor(120, 124, 135), std::max<qreal>(1, r.width() / 28), Qt::SolidLine, Qt::RoundCap));
    // Three lines sit at 42 %, 55 % and 68 % of the height. The third ends 45 % from the right, so
    // it is shorter, like the end of a paragraph.
    for (int i = 0; i < 3; ++i) {
        const qreal y = r.top() + r.height() * (0.42 + i * 0.13);
        p.drawLine(QPointF(r.left() + r.width() * 0.18, y),
                   QPointF(r.right() - r.width() * (i == 2 ? 0.45 : 0.18), y));
    }
    p.setPen(QPen(QColor(255, 0, 0), std::max<qreal>(2, r.width() / 9), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    // The check's last point lies 12 % of the width beyond the right edge, so the mark overhangs
    // the sheet. Callers must leave room: in KelnoSymbol the sheet ends at 74 % of the side and
    // the check near 81 %.
    const QPointF haken[] = {{r.left() + r.width() * 0.45, r.bottom() - r.height() * 0.16},
                             {r.left() + r.width() * 0.63, r.bottom() - r.height() * 0.02},
                             {r.right() + r.width() * 0.12, r.bottom() - r.height() * 0.38}};
    p.drawPolyline(haken, 3);
}

} // namespace

// The pixmap's pixel size equals groesse. All inner measures derive from the height h, so a wider
// logo only widens the text column.
QPixmap KelnoLogo(const QSize& groesse) {
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = groesse.height();
    const QRectF feld(0, 0, groesse.width(), h);
    QLinearGradient grund(feld.topLeft(), feld.bottomLeft());
    grund.setColorAt(0, QColor(250, 250, 248));
    grund.setColorAt(1, QColor(232, 232, 226));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(grund);
    // The border is inset by 1 px so the 2 px outline is not clipped at the pixmap's edge.
    p.drawRoundedRect(feld.adjusted(1, 1, -1, -1), h * 0.08, h * 0.08);
    // The sheet spans 10 % to 62 % of h and its check reaches about 68 %. The text therefore
    // starts at 78 %.
    dokumentZeichnen(p, QRectF(h * 0.1, h * 0.14, h * 0.52, h * 0.72));
    const qreal links = h * 0.78, breite = groesse.width() - links - h * 0.06;
    // Each line as large as its share of the height allows, but never wider than the space beside the mark.
    auto zeile = [&](const QString& text, qreal oben, qreal hoehe, qreal anteil, bool fett,
                     const QColor& farbe) {
        QFont schrift;
        schrift.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
        schrift.setBold(fett);
        // The size starts at the line's share of the height and shrinks one pixel at a time until
        // the text fits breite. For example, h = 150 gives 39 px for "Kelno" before any shrinking.
        // The loop stops at 6 px, and that size is used even if the text is still too wide.
        int pixel = qRound(h * anteil);
        for (; pixel > 6; --pixel) {
            schrift.setPixelSize(pixel);
            if (QFontMetricsF(schrift).horizontalAdvance(text) <= breite)
                break;
        }
        // This is needed because the loop can end on pixel == 6 without having set that size, or
        // never run at all when the start is already 6 or less.
        schrift.setPixelSize(pixel);
        p.setFont(schrift);
        p.setPen(farbe);
        p.drawText(QRectF(links, oben, breite, hoehe), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    zeile(QStringLiteral("Kelno"), h * 0.12, h * 0.3, 0.26, true, QColor(30, 30, 30));
    zeile(QStringLiteral("XRechnung"), h * 0.4, h * 0.26, 0.22, true, QColor(200, 0, 0));
    zeile(QStringLiteral("E-Rechnungen für die"), h * 0.66, h * 0.1, 0.075, false, QColor(80, 80, 80));
    zeile(QStringLiteral("öffentliche Hand"), h * 0.76, h * 0.1, 0.075, false, QColor(80, 80, 80));
    return bild;
}

QIcon KelnoSymbol() {
    QIcon symbol;
    // One pixmap per side length lets QIcon pick the nearest size instead of scaling a single
    // picture.
    for (int seite : {16, 24, 32, 48, 64, 128}) {
        QPixmap bild(seite, seite);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // The sheet starts 12 % in and takes 62 % of the width, which leaves room on the right for
        // the overhanging check.
        dokumentZeichnen(p, QRectF(seite * 0.12, seite * 0.04, seite * 0.62, seite * 0.86));
        // The painter must finish before the pixmap is copied into the icon.
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

QIcon LandesFlagge(const QString& schluessel) {
    // Horizontal stripes from top to bottom.
    static const QHash<QString, QList<QColor>> farben = {
        {QStringLiteral("btnBWA"), {Qt::black, QColor(255, 204, 0)}},
        {QStringLiteral("btnBayern"), {Qt::white, QColor(0, 152, 212)}},
        {QStringLiteral("btnBerlin"), {QColor(224, 0, 0), Qt::white, Qt::white, QColor(224, 0, 0)}},
        {QStringLiteral("btnBrandenburg"), {QColor(218, 0, 0), Qt::white}},
        {QStringLiteral("btnBremen"), {QColor(218, 0, 0), Qt::white, QColor(218, 0, 0), Qt::white}},
        {QStringLiteral("btnHamburg"), {QColor(218, 0, 0)}},
        {QStringLiteral("btnHessen"), {QColor(218, 0, 0), Qt::white}},
        {QStringLiteral("btnMVor"),
         {QColor(0, 80, 160), Qt::white, QColor(255, 204, 0), Qt::white, QColor(218, 0, 0)}},
        {QStringLiteral("btnNiedersachsen"), {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}},
        {QStringLiteral("btnNRW"), {QColor(0, 150, 64), Qt::white, QColor(218, 0, 0)}},
        {QStringLiteral("btnRheinPf"), {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}},
        {QStringLiteral("btnSaarland"), {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}},
        {QStringLiteral("btnSachsen"), {Qt::white, QColor(0, 150, 64)}},
        {QStringLiteral("btnSachsenAnhalt"), {Qt::black, QColor(255, 204, 0)}},
        {QStringLiteral("btnSchleswigHolstein"), {QColor(0, 80, 160), Qt::white, QColor(218, 0, 0)}},
        {QStringLiteral("btnThüringen"), {Qt::white, QColor(218, 0, 0)}},
    };
    // Keys without colours, such as btnUnBund or btnEMailDB, get a null icon, so their menu items
    // show no picture.
    const auto it = farben.constFind(schluessel);
    if (it == farben.constEnd())
        return QIcon();
    // 24 × 16 px. The stripes cover every row, since the first starts at 0 and the last ends at
    // 16.
    QPixmap bild(24, 16);
    QPainter p(&bild);
    const QList<QColor>& streifen = it.value();
    for (int i = 0; i < streifen.size(); ++i) {
        // Integer division spreads the 16 rows over the stripes. With 3 stripes the bounds are 0,
        // 5, 10 and 16, so the last stripe takes the remainder of 6 rows.
        const int oben = 16 * i / static_cast<int>(streifen.size());
        const int unten = 16 * (i + 1) / static_cast<int>(streifen.size());
        p.fillRect(0, oben, 24, unten - oben, streifen[i]);
    }
    p.setPen(QColor(90, 90, 90));
    // With a one-pixel pen, a 23 × 15 rectangle outlines pixels 0–23 and 0–15, framing the whole
    // icon.
    p.drawRect(0, 0, 23, 15);
    p.end();
    return QIcon(bild);
}
