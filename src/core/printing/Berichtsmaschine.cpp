/*
 * Turns a report layout plus its rows into pages and paints them. Umbrechen calls platzieren for
 * each band, which measures growing texts on the target device and shifts the controls below. It
 * then stacks the bands onto pages, honouring page breaks, and puts the page footer at the same
 * height on every page. BerichtZeichnen breaks the report on the device it paints on, so
 * measurement and painting agree, and draws each band through bandZeichnen. Elementtext chooses
 * every text: run-time texts first, then captions, row values or aggregates, with page
 * placeholders filled in. BerichtAlsPdf paints into a PDF inside a save file that replaces the
 * target only on success.
 */
#include "printing/Berichtsmaschine.h"

#include "app/Werthelfer.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Layout values are twips, 1440 per inch. Page heights from Qt come in points, 20 twips each.
constexpr double kTwipsProZoll = 1440;
// Text keeps this distance from the edge of a control with a ground colour or a frame.
constexpr double kInnenabstand = 60;
// Pen width of lines and frames in twips, converted through the device's x resolution.
constexpr double kLinienstaerke = 10;

bool zeigtText(ElementArt art) {
    return art == ElementArt::Bezeichnung || art == ElementArt::Textfeld || art == ElementArt::Funktion;
}

// A layout font this system lacks falls back to DejaVu Sans.
QFont schrift(const Schrift& s) {
    QFont f;
    // The layout may name a font this system lacks; the text then keeps a font with the same metrics
    // on screen, on paper and in the PDF.
    f.setFamilies({s.name, QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(s.groesse);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    return f;
}

// Twips ↔ device pixels of one device.
struct Masse {
    // Resolution of the device the report is measured or painted on. At 1200 dpi, 1440 twips =
    // 1200 px and a 567-twip margin is 472.5 px.
    double dpiX = 1200, dpiY = 1200;

    explicit Masse(const QPaintDevice& g) : dpiX(g.logicalDpiX()), dpiY(g.logicalDpiY()) {}
    QRectF px(const QRectF& t) const {
        return {t.x() * dpiX / kTwipsProZoll, t.y() * dpiY / kTwipsProZoll, t.width() * dpiX / kTwipsProZoll,
                t.height() * dpiY / kTwipsProZoll};
    }
    double twipsX(double px) const { return px * kTwipsProZoll / dpiX; }
    double twipsY(double px) const { return px * kTwipsProZoll / dpiY; }
};

// Text wraps at word boundaries. Text on a ground colour is centred vertically; all other text
// starts at the top.
int textFlags(const Berichtselement& e) {
    const int waagrecht = e.ausrichtung == Ausrichtung::Rechts  ? Qt::AlignRight
                          : e.ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
    // A heading on a ground colour sits in the middle of its band.
    return waagrecht | (e.hintergrund ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextWordWrap;
}

// Insets the text 60 twips on both sides when a ground colour or frame is drawn, so the text does
// not touch the edge; top and bottom stay.
QRectF textRahmen(const Berichtselement& e, const QRectF& r) {
    return e.hintergrund || e.umrandet ? r.adjusted(kInnenabstand, 0, -kInnenabstand, 0) : r;
}

// Counts the application's Dezimal type as a number, as well as the built-in numeric types.
bool istZahl(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return v.typeId() == qMetaTypeId<Dezimal>();
    }
}

// Converts with German number conventions; a value that cannot be read yields no number.
std::optional<Dezimal> alsZahl(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return AlsDezimal(v, Zahlenformat::deutsch());
}

// A row value as the report shows it: numbers in German notation (with the control's pattern when it
// has one), dates as dd.mm.yyyy, anything else as its text.
QString wertText(const QVariant& v, const QString& format) {
    // Null or invalid values print as empty text.
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    // A non-empty pattern forces a numeric attempt even for text values; if conversion fails, the
    // value's plain text is shown.
    if (istZahl(v) || !format.isEmpty()) {
        if (const auto d = alsZahl(v))
            return format.isEmpty() ? d->alsText(Zahlenformat::deutsch())
                                    : FormatMuster(*d, format, Zahlenformat::deutsch());
    }
    return v.toString();
}

// The aggregate of a function control over the detail rows; Null values are left out.
QString funktionsText(const Berichtsinhalt& b, const Berichtselement& e) {
    // Only values that convert to numbers take part; Null and non-numeric entries are dropped.
    QList<Dezimal> werte;
    for (const Berichtszeile& z : b.zeilen)
        if (const auto d = alsZahl(z.value(e.feld)))
            werte << *d;
    const auto summe = [&werte] { return std::accumulate(werte.begin(), werte.end(), Dezimal()); };
    // Sample standard deviation, divided by n − 1. With fewer than two values there is none.
    // Example: values 2 and 4 give mean 3, squared deviations 2, sqrt(2 / 1) ≈ 1.414.
    const auto streuung = [&werte, &summe]() -> std::optional<double> {
        if (werte.size() < 2)
            return std::nullopt;
        const double mittel = summe().alsDouble() / double(werte.size());
        double q = 0;
        for (const Dezimal& d : werte)
            q += (d.alsDouble() - mittel) * (d.alsDouble() - mittel);
        return std::sqrt(q / double(werte.size() - 1));
    };
    std::optional<Dezimal> r;
    switch (e.funktion) {
    case Funktionsart::Summe:
        // With no values this is the default Dezimal, while average, minimum, maximum and spread
        // then leave the text empty.
        r = summe();
        break;
    case Funktionsart::Mittelwert:
        if (!werte.isEmpty())
            r = summe().durch(Dezimal(int(werte.size())));
        break;
    case Funktionsart::Minimum:
        if (!werte.isEmpty())
            r = *std::min_element(werte.begin(), werte.end());
        break;
    case Funktionsart::Maximum:
        if (!werte.isEmpty())
            r = *std::max_element(werte.begin(), werte.end());
        break;
    case Funktionsart::Zeilen:
        // Counts every detail row, including rows whose value was Null or not numeric; Werte
        // counts only the usable values.
        r = Dezimal(int(b.zeilen.size()));
        break;
    case Funktionsart::Werte:
        r = Dezimal(int(werte.size()));
        break;
    case Funktionsart::Standardabweichung:
    case Funktionsart::Standardfehler:
        if (const auto s = streuung())
            r = Dezimal::ausDouble(
                e.funktion == Funktionsart::Standardabweichung ? *s : *s / std::sqrt(double(werte.size())));
        break;
    }
    return r ? wertText(QVariant::fromValue(*r), e.format) : QString();
}

// Places the controls of one band: a growing text pushes every control below it down by as much as it
// grew, and the band grows with them.
Band platzieren(const Berichtsinhalt& b, int abschnitt, int zeile, const QPaintDevice& messung) {
    const Berichtsabschnitt& a = b.layout.abschnitte[abschnitt];
    const Masse m(messung);
    const qsizetype n = a.elemente.size();
    QList<double> zuwachs(n, 0.0), verschiebung(n, 0.0);
    double untersterRand = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Berichtselement& e = a.elemente[i];
        if (!e.sichtbar)
            continue;
        untersterRand = std::max(untersterRand, e.rahmen.bottom());
        if (!e.kannWachsen || !zeigtText(e.art))
            continue;
        // Measured with page 1 of 1, so a page placeholder is sized for one digit.
        const QString text = Elementtext(b, e, zeile, 1, 1);
        if (text.isEmpty())
            continue;
        const QFontMetricsF fm(schrift(e.schrift), &messung);
        const QRectF innen = m.px(textRahmen(e, e.rahmen));
        const QRectF noetig =
            fm.boundingRect(QRectF(0, 0, innen.width(), 1e9), textFlags(e) & ~Qt::AlignVCenter, text);
        // Growth is the extra height only. A 240-twip label whose text needs 480 twips grows by
        // 240; a text that fits grows by 0.
        zuwachs[i] = std::max(0.0, m.twipsY(noetig.height()) - e.rahmen.height());
    }
    // Row by row from the top: a control moves by what the controls above it and in its columns grew or
    // moved; the controls of one row (same top) move together, so a caption stays beside its value.
    QList<qsizetype> reihenfolge(n);
    // Indices sorted by top edge, stable so controls on the same row keep their list order.
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&a](qsizetype x, qsizetype y) {
        return a.elemente[x].rahmen.top() < a.elemente[y].rahmen.top();
    });
    const auto gleicheZeile = [&a](qsizetype x, qsizetype y) {
        return std::abs(a.elemente[x].rahmen.top() - a.elemente[y].rahmen.top()) < 0.5;
    };
    // Each pass takes one row of controls whose tops differ by less than half a twip.
    for (qsizetype anfang = 0; anfang < n;) {
        qsizetype ende = anfang + 1;
        while (ende < n && gleicheZeile(reihenfolge[anfang], reihenfolge[ende]))
            ++ende;
        double schub = 0;
        for (qsizetype k = anfang; k < ende; ++k) {
            const QRectF& unten = a.elemente[reihenfolge[k]].rahmen;
            for (qsizetype i = 0; i < anfang; ++i) {
                const qsizetype oben = reihenfolge[i];
                const QRectF& r = a.elemente[oben].rahmen;
                // A control counts as above only if it ends at or before this row's top; one that
                // merely overlaps vertically does not push.
                const bool darueber = r.bottom() <= unten.top() + 0.5;
                const bool spalte = r.left() < unten.right() && unten.left() < r.right();
                if (darueber && spalte)
                    schub = std::max(schub, verschiebung[oben] + zuwachs[oben]);
            }
        }
        for (qsizetype k = anfang; k < ende; ++k)
            verschiebung[reihenfolge[k]] = schub;
        anfang = ende;
    }
    Band band;
    band.abschnitt = abschnitt;
    band.zeile = zeile;
    double unten = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QRectF r = a.elemente[i].rahmen;
        // Every control gets a frame, visible or not, so indices match the section's element list
        // when painting.
        band.rahmen << QRectF(r.x(), r.y() + verschiebung[i], r.width(), r.height() + zuwachs[i]);
        if (a.elemente[i].sichtbar)
            unten = std::max(unten, band.rahmen.last().bottom());
    }
    // The band grows only by how far the lowest visible control moved past its designed bottom; a
    // push that stays within the band's spare height adds nothing.
    band.hoehe = a.hoehe + std::max(0.0, unten - untersterRand);
    return band;
}

void textZeichnen(QPainter& p, const Masse& m, const Berichtselement& e, QRectF r, const QString& text,
                  double& folgtEnde) {
    const QFont f = schrift(e.schrift);
    p.setFont(f);
    // A following part is placed one space width after the end of the text drawn just before it
    // and made just wide enough for its own text plus 60 twips; for the first element of a band
    // nothing has been drawn yet, so its own frame is used.
    if (e.folgt && folgtEnde >= 0) {
        const QFontMetricsF fm(f, p.device());
        const double abstand = m.twipsX(fm.horizontalAdvance(QLatin1Char(' ')));
        const double breite = m.twipsX(fm.horizontalAdvance(text)) + kInnenabstand;
        r = QRectF(folgtEnde + abstand, r.y(), breite, r.height());
    }
    if (e.hintergrund)
        p.fillRect(m.px(r), *e.hintergrund);
    if (e.umrandet) {
        p.setPen(QPen(e.vordergrund, m.px(QRectF(0, 0, kLinienstaerke, 0)).width()));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m.px(r));
    }
    QRectF gezeichnet;
    p.setPen(e.vordergrund);
    p.drawText(m.px(textRahmen(e, r)), textFlags(e), text, &gezeichnet);
    // Records where this text ended for a following element; an empty text hands on its left edge
    // instead.
    folgtEnde = text.isEmpty() ? r.left() : m.twipsX(gezeichnet.right());
}

void formZeichnen(QPainter& p, const Masse& m, const Berichtselement& e, const QRectF& r) {
    p.setPen(e.umrandet ? QPen(e.vordergrund, m.px(QRectF(0, 0, kLinienstaerke, 0)).width())
                        : QPen(Qt::NoPen));
    p.setBrush(e.hintergrund ? QBrush(*e.hintergrund) : QBrush(Qt::NoBrush));
    QRectF ziel = m.px(r);
    // Square, circle and rounded square use the shorter side, centred: a 3000 × 1300 frame gives a
    // 1300 × 1300 shape in its middle.
    if (e.formArt == 1 || e.formArt == 3 || e.formArt == 5) { // square, circle, rounded square
        const double seite = std::min(ziel.width(), ziel.height());
        ziel = QRectF(ziel.center() - QPointF(seite / 2, seite / 2), QSizeF(seite, seite));
    }
    if (e.formArt == 2 || e.formArt == 3)
        p.drawEllipse(ziel);
    else if (e.formArt == 4 || e.formArt == 5)
        p.drawRoundedRect(ziel, 12, 12, Qt::RelativeSize);
    else
        p.drawRect(ziel);
}

void bildZeichnen(QPainter& p, const Masse& m, const Berichtselement& e, const QRectF& r,
                  const QImage& bild) {
    // Missing pictures and empty frames draw nothing.
    if (bild.isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    // The picture keeps its proportions within the control.
    const QRectF ziel = m.px(r);
    // Example: a 400 × 200 image in a 300 × 130 frame becomes 260 × 130, aligned to the top and
    // placed horizontally by the control's alignment.
    QSizeF groesse = QSizeF(bild.size()).scaled(ziel.size(), Qt::KeepAspectRatio);
    const double x = e.ausrichtung == Ausrichtung::Rechts  ? ziel.right() - groesse.width()
                     : e.ausrichtung == Ausrichtung::Mitte ? ziel.center().x() - groesse.width() / 2
                                                           : ziel.left();
    p.drawImage(QRectF(QPointF(x, ziel.top()), groesse), bild);
}

void bandZeichnen(QPainter& p, const Masse& m, const Berichtsinhalt& b, const Band& band, int seite,
                  int seiten) {
    const Berichtsabschnitt& a = b.layout.abschnitte[band.abschnitt];
    // Frames are relative to the band, so they are shifted by the left margin and the band's top
    // on the page.
    const QPointF ursprung(b.layout.raender.left(), band.oben);
    // Reset per band, so a following element never continues text from another band.
    double folgtEnde = -1;
    // Painted in list order, so later controls cover earlier ones.
    for (qsizetype i = 0; i < a.elemente.size(); ++i) {
        const Berichtselement& e = a.elemente[i];
        if (!e.sichtbar)
            continue;
        const QRectF r = band.rahmen[i].translated(ursprung);
        switch (e.art) {
        case ElementArt::Form:
            formZeichnen(p, m, e, r);
            break;
        case ElementArt::Linie:
            p.setPen(QPen(e.vordergrund, m.px(QRectF(0, 0, kLinienstaerke, 0)).width()));
            p.drawLine(m.px(r).topLeft(), m.px(r).bottomRight());
            break;
        case ElementArt::Bild:
            // Pictures are looked up by control name in the run-time picture table; an unknown
            // name draws nothing.
            bildZeichnen(p, m, e, r, b.bilder.value(e.name));
            break;
        default:
            textZeichnen(p, m, e, r, Elementtext(b, e, band.zeile, seite, seiten), folgtEnde);
            break;
        }
    }
}

} // namespace

// The device gets zero margins because all placement, including the margins, happens in twips in
// the report itself; width-related settings of the layout play no part here.
QPageLayout Seitenlayout(const Berichtslayout& layout) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       layout.ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QString Elementtext(const Berichtsinhalt& b, const Berichtselement& e, int zeile, int seite, int seiten) {
    QString t;
    const auto laufzeit = b.texte.constFind(e.name);
    switch (e.art) {
    case ElementArt::Bezeichnung:
        // A run-time text under the control's name replaces the caption, which is how the "Text"
        // labels get their values.
        t = laufzeit != b.texte.constEnd() ? *laufzeit : e.text;
        break;
    case ElementArt::Textfeld:
        if (laufzeit != b.texte.constEnd())
            t = *laufzeit;
        else if (zeile >= 0 && zeile < b.zeilen.size())
            t = wertText(b.zeilen[zeile].value(e.feld), e.format);
        break;
    case ElementArt::Funktion:
        // Aggregates ignore run-time texts and always compute over all rows.
        t = funktionsText(b, e);
        break;
    default:
        return {};
    }
    if (t.contains(QLatin1Char('%'))) {
        // %p is replaced before %P; the case-sensitive search keeps the two apart.
        t.replace(QLatin1String("%p"), QString::number(seite));
        t.replace(QLatin1String("%P"), QString::number(seiten));
    }
    return t;
}

QList<Berichtsseite> Umbrechen(const Berichtsinhalt& b, const QPaintDevice& messung) {
    const Berichtslayout& l = b.layout;
    // An invisible section gets −1 and is left out of the report entirely.
    const auto index = [&l](const QString& name) -> int {
        for (int i = 0; i < l.abschnitte.size(); ++i)
            if (l.abschnitte[i].name == name && l.abschnitte[i].sichtbar)
                return i;
        return -1;
    };
    const int kopf = index(Abschnitt::Berichtskopf), seitenkopf = index(Abschnitt::Seitenkopf),
              detail = index(Abschnitt::Detail), seitenfuss = index(Abschnitt::Seitenfuss),
              fuss = index(Abschnitt::Berichtsfuss);
    // A4 height in points times 20 gives twips, about 841.9 × 20 ≈ 16838.
    const double papierHoehe = Seitenlayout(l).fullRect(QPageLayout::Point).height() * 20;
    const double fussHoehe = seitenfuss >= 0 ? l.abschnitte[seitenfuss].hoehe : 0;
    // Lowest y a band may reach: for the invoice about 16838 − 567 − 760 = 15511, leaving room for
    // the page footer.
    const double unten = papierHoehe - l.raender.bottom() - fussHoehe;

    QList<Berichtsseite> seiten;
    double y = 0;
    bool leer = true;            // nothing on the page yet but its page header
    bool umbruchFaellig = false; // the band before asked for a page break after it
    const auto ablegen = [&](Band band) {
        band.oben = y;
        y += band.hoehe;
        seiten.last().baender << band;
    };
    const auto kopfAblegen = [&](int abschnitt) { ablegen(platzieren(b, abschnitt, -1, messung)); };
    const auto neueSeite = [&] {
        seiten.append(Berichtsseite{});
        y = l.raender.top();
        if (seitenkopf >= 0)
            kopfAblegen(seitenkopf);
        leer = true;
        umbruchFaellig = false;
    };
    // Bit 1 of seitenumbruch breaks before the band unless the page holds only its page header;
    // bit 2 breaks only when the next band arrives, so no blank page follows the last band.
    const auto setzen = [&](int abschnitt, int zeile) {
        const Berichtsabschnitt& a = l.abschnitte[abschnitt];
        if (umbruchFaellig || ((a.seitenumbruch & 1) && !leer))
            neueSeite();
        Band band = platzieren(b, abschnitt, zeile, messung);
        // A band that does not fit moves to a new page; on an empty page it is placed anyway, so a
        // band taller than a page cannot loop.
        if (y + band.hoehe > unten && !leer)
            neueSeite();
        ablegen(std::move(band));
        leer = false;
        if (a.seitenumbruch & 2)
            umbruchFaellig = true;
    };

    // The first page: the report header above the page header.
    seiten.append(Berichtsseite{});
    y = l.raender.top();
    // The report header opens page 1 above the page header; with a break after it, the header
    // stands alone and the page header starts page 2.
    if (kopf >= 0) {
        kopfAblegen(kopf);
        if (l.abschnitte[kopf].seitenumbruch & 2) {
            neueSeite();
        } else {
            if (seitenkopf >= 0)
                kopfAblegen(seitenkopf);
            // Marks the first page as used, so a break-before on the first detail row already
            // starts a new page.
            leer = false;
        }
    } else if (seitenkopf >= 0) {
        kopfAblegen(seitenkopf);
    }
    if (detail >= 0)
        for (int z = 0; z < b.zeilen.size(); ++z)
            setzen(detail, z);
    if (fuss >= 0)
        setzen(fuss, -1);
    // Page footers are added after all pages exist, each at the same y just above the bottom
    // margin.
    if (seitenfuss >= 0)
        for (Berichtsseite& s : seiten) {
            Band band = platzieren(b, seitenfuss, -1, messung);
            band.oben = unten;
            s.baender << band;
        }
    return seiten;
}

// Returns the number of pages painted.
Ergebnis<int> BerichtZeichnen(const Berichtsinhalt& bericht, QPagedPaintDevice& geraet) {
    // Set before the painter starts so page size and orientation apply from the first page.
    geraet.setPageLayout(Seitenlayout(bericht.layout));
    QPainter p;
    if (!p.begin(&geraet))
        return Fehlschlag(QStringLiteral("The report cannot be printed on this device."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Broken on the same device that is painted, so measured text heights match the output.
    const QList<Berichtsseite> seiten = Umbrechen(bericht, geraet);
    const Masse m(geraet);
    for (int s = 0; s < seiten.size(); ++s) {
        // Each page after the first needs a new device page; on failure the painter is ended
        // before returning.
        if (s > 0 && !geraet.newPage()) {
            p.end();
            return Fehlschlag(QStringLiteral("Page %1 of the report could not be started.").arg(s + 1));
        }
        for (const Band& band : seiten[s].baender)
            bandZeichnen(p, m, bericht, band, s + 1, int(seiten.size()));
    }
    if (!p.end())
        return Fehlschlag(QStringLiteral("The report could not be finished."));
    return int(seiten.size());
}

Ergebnis<> BerichtAlsPdf(const Berichtsinhalt& bericht, const QString& pfad) {
    // Writes through a save file so an existing file at the path is replaced only after a complete
    // PDF has been written.
    QSaveFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::WriteOnly))
        return Fehlschlag(pfad + QStringLiteral(": ") + datei.errorString());
    {
        QPdfWriter pdf(&datei);
        pdf.setCreator(QStringLiteral("Kelno XRechnung"));
        pdf.setTitle(bericht.layout.titel);
        if (const Ergebnis<int> gezeichnet = BerichtZeichnen(bericht, pdf); !gezeichnet) {
            // A failed drawing discards the partial output and leaves any existing file as it was.
            datei.cancelWriting();
            return gezeichnet.fehler();
        }
    }
    if (!datei.commit())
        return Fehlschlag(pfad + QStringLiteral(": ") + datei.errorString());
    return {};
}
