/*
 * Builds the invoice report as plain values and can overwrite its design with rows of a layout
 * table. RechnungsLayout composes the five sections from small element builders, using the
 * constants below as twips on an A4 page. BerichtLayoutLaden queries the table once per section,
 * turns each row into a LayoutZeile and hands the rows to LayoutZeilenAnwenden. That function
 * matches rows to controls by name and applies them through the value readers. Each reader yields
 * no value for a missing, Null or out-of-range entry, so the designed value stays.
 */
#include "printing/Berichtslayout.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

// Returns the first entry whose name matches regardless of case, or nullptr. The pointer points
// into the list and stays usable only while the list is not changed.
template <typename A> A* suchen(QList<A>& liste, const QString& name) {
    for (A& a : liste)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// -------------------------------------------------------------------------------- the designed report

const QColor kHellgrau(230, 230, 230);
const QString kGeld = QStringLiteral("#,##0.00 €");

// A4 with the margins of a German business letter: 25 mm left, 20 mm right, 10 mm top and bottom.
constexpr double kLinks = 1417, kRechts = 1134, kOben = 567, kUnten = 567;
// Printable width: 11906 − 1417 − 1134 = 9355 twips, the x range every section uses.
constexpr double kBreite = 11906 - kLinks - kRechts;

// The information columns of the page header and the totals block.
constexpr double kInfoRechts = 4800, kInfoWert = 2100, kInfoRechtsWert = 6800;
// kSummeText is the left edge of the totals captions and kSummeWert the left edge of their
// amounts, so each caption is 7500 − 4800 − 60 = 2640 wide.
constexpr double kSummeText = 4800, kSummeWert = 7500;

// Base of all builders: an element with kind, name, frame and optional text, with every other
// field at its struct default.
Berichtselement element(ElementArt art, const QString& name, const QRectF& rahmen, const QString& text = {}) {
    Berichtselement e;
    e.art = art;
    e.name = name;
    e.rahmen = rahmen;
    e.text = text;
    return e;
}

// A caption one 240-twip line high, 9 pt and not bold unless told otherwise.
Berichtselement label(const QString& name, double x, double y, double b, const QString& text,
                      double groesse = 9, bool fett = false) {
    Berichtselement e = element(ElementArt::Bezeichnung, name, {x, y, b, 240}, text);
    e.schrift.groesse = groesse;
    e.schrift.fett = fett;
    return e;
}

Berichtselement rechts(Berichtselement e) {
    e.ausrichtung = Ausrichtung::Rechts;
    return e;
}

Berichtselement wachsend(Berichtselement e) {
    e.kannWachsen = true;
    return e;
}

// A text box bound to the row column of the same name as the control, so the name must match the
// column.
Berichtselement feld(const QString& name, double x, double y, double b, const QString& format = {}) {
    Berichtselement e = element(ElementArt::Textfeld, name, {x, y, b, 240});
    e.feld = name;
    e.format = format;
    return e;
}

// Every total shares one right-aligned column: x = 7500, width 9355 − 7500 − 60 = 1795, in the
// money format.
Berichtselement funktion(const QString& name, double y, const QString& spalte, Funktionsart art,
                         bool fett = false) {
    Berichtselement e = element(ElementArt::Funktion, name, {kSummeWert, y, kBreite - kSummeWert - 60, 240});
    e.feld = spalte;
    e.funktion = art;
    e.format = kGeld;
    e.ausrichtung = Ausrichtung::Rechts;
    e.schrift.fett = fett;
    return e;
}

// Height 0 makes the line horizontal, since the line is drawn from the frame's top left to its
// bottom right.
Berichtselement linie(const QString& name, double x, double y, double b) {
    return element(ElementArt::Linie, name, {x, y, b, 0});
}

// A section with name and height but no elements and default flags.
Berichtsabschnitt leer(const QString& name, double hoehe) {
    Berichtsabschnitt a;
    a.name = name;
    a.hoehe = hoehe;
    return a;
}

// First-page block, 4200 twips high: a grey heading at the top left and the logo at the top right,
// 3000 wide.
Berichtsabschnitt berichtskopf() {
    Berichtsabschnitt a = leer(Abschnitt::Berichtskopf, 4200);
    Berichtselement titel =
        label(QStringLiteral("lblUeberschriftText"), 0, 0, 5400, QStringLiteral("Rechnung"), 18, true);
    // The heading is taller than the default 240 so its 18 pt text fits and can be centred
    // vertically on the grey ground.
    titel.rahmen.setHeight(620);
    titel.hintergrund = kHellgrau;
    a.elemente << titel;
    Berichtselement logo =
        element(ElementArt::Bild, QStringLiteral("Symbol1"), {kBreite - 3000, 0, 3000, 1300});
    logo.ausrichtung = Ausrichtung::Rechts;
    a.elemente << logo;
    // The address field of a window envelope: the sender line above the buyer's address, 85 mm wide.
    Berichtselement absender = label(QStringLiteral("lblBriefkopfText"), 0, 2680, 4819, QString(), 7);
    absender.schrift.unterstrichen = true;
    a.elemente << absender
               << label(QStringLiteral("lblAnredeText"), 0, 2988, 4819, QStringLiteral("Anrede"), 10)
               << wachsend(label(QStringLiteral("lblNameText"), 0, 3228, 4819, QStringLiteral("Name"), 10))
               << label(QStringLiteral("lblStrasseText"), 0, 3468, 4819, QStringLiteral("Strasse"), 10)
               << label(QStringLiteral("lblPlzOrtText"), 0, 3708, 4819, QStringLiteral("PlzOrt"), 10);
    // The information block beside the address.
    a.elemente << label(QStringLiteral("lblUeberschrift1Text"), 5669, 2268, kBreite - 5669,
                        QStringLiteral("Rechnung"), 10, true)
               << label(QStringLiteral("lblDatumText"), 5669, 2568, kBreite - 5669,
                        QStringLiteral("DatumRechnung"));
    return a;
}

// Repeated on every page: three caption–value pairs on the left, two on the right, the page line,
// then the grey band with the column captions.
Berichtsabschnitt seitenkopf() {
    Berichtsabschnitt a = leer(Abschnitt::Seitenkopf, 1480);
    // Adds a bold caption and an empty value label named caption + "Text". The value starts at
    // wertX. For the left column (x == 0) it ends 60 before kInfoRechts, so lblRechnungText is
    // 4800 − 2100 − 60 = 2640 wide. Otherwise it runs to the printable width: 9355 − 6800 − 60 =
    // 2495.
    auto paar = [&a](const QString& name, double x, double wertX, double y, const QString& text) {
        a.elemente << label(name, x, y, wertX - x - 60, text, 9, true)
                   << label(name + QStringLiteral("Text"), wertX, y,
                            (x == 0 ? kInfoRechts : kBreite) - wertX - 60, QString());
    };
    // Rows 0, 240 and 480 on the left. The right column starts at row 240 because its row 0 holds
    // the page line.
    paar(QStringLiteral("lblRechnung"), 0, kInfoWert, 0, QStringLiteral("Dokument-ID:"));
    paar(QStringLiteral("lblLeitweg"), 0, kInfoWert, 240, QStringLiteral("Leitweg-ID:"));
    paar(QStringLiteral("lblProjekt"), 0, kInfoWert, 480, QStringLiteral("Projekt-Referenz:"));
    paar(QStringLiteral("lblBestellNr"), kInfoRechts, kInfoRechtsWert, 240, QStringLiteral("Bestellnummer:"));
    paar(QStringLiteral("lblVertrag"), kInfoRechts, kInfoRechtsWert, 480, QStringLiteral("Vertragsnummer:"));
    // The page line on every page: "Seite:", the page, "/", the page count.
    a.elemente << label(QStringLiteral("lblPage"), kInfoRechts, 0, 1000, QStringLiteral("Seite:"), 9, true);
    // All three parts share the same x. At drawing time each follows the text of the element
    // before it in the list, so the order "Seite:", page, "/", count must stay.
    const char* const teile[][2] = {{"lblSeiteVon", "%p"}, {"Bezeichnung9", "/"}, {"lblSeiteBis", "%P"}};
    for (const auto& t : teile) {
        Berichtselement e = label(QLatin1String(t[0]), kInfoRechtsWert, 0, 600, QLatin1String(t[1]));
        e.folgt = true;
        a.elemente << e;
    }
    // Listed before the column captions, so the captions are painted on top of the grey band.
    Berichtselement band = element(ElementArt::Form, QStringLiteral("ShapeSKopf"), {0, 800, kBreite, 560});
    band.hintergrund = kHellgrau;
    a.elemente << band;
    a.elemente << label(QStringLiteral("lblPos"), 60, 830, 440, QStringLiteral("Pos"), 8.5, true)
               << label(QStringLiteral("lblArtikel"), 500, 830, 1650, QStringLiteral("Artikel"), 8.5, true)
               << label(QStringLiteral("lblBezeichnung"), 2200, 830, 3350, QStringLiteral("Bezeichnung"), 8.5,
                        true)
               << rechts(label(QStringLiteral("lblUst"), 5600, 830, 800, QStringLiteral("Ust. %"), 8.5, true))
               << rechts(
                      label(QStringLiteral("lblMenge"), 6400, 830, 1200, QStringLiteral("Menge"), 8.5, true))
               << rechts(label(QStringLiteral("lblNettopreis"), 7600, 830, kBreite - 7660,
                               QStringLiteral("Nettopreis"), 8.5, true))
               << rechts(label(QStringLiteral("lblUstBetrag"), 6000, 1070, 1600, QStringLiteral("Ust-Betrag"),
                               8.5, true))
               << rechts(label(QStringLiteral("lblBruttopreis"), 7600, 1070, kBreite - 7660,
                               QStringLiteral("Bruttopreis"), 8.5, true));
    return a;
}

// One band per row, two lines high: the first line at y 60 holds position, article, text, tax
// rate, quantity and net price; the second at y 300 holds tax amount and gross price. The rule at
// 590 separates positions.
Berichtsabschnitt detail() {
    Berichtsabschnitt a = leer(Abschnitt::Detail, 600);
    // A position is never split across pages.
    a.zusammenhalten = true;
    a.elemente << feld(QStringLiteral("Pos"), 60, 60, 440)
               << wachsend(feld(QStringLiteral("Artikel"), 500, 60, 1650))
               << wachsend(feld(QStringLiteral("Bezeichnung"), 2200, 60, 3350))
               << rechts(feld(QStringLiteral("UstID"), 5600, 60, 800))
               << rechts(feld(QStringLiteral("Menge"), 6400, 60, 1200, QStringLiteral("#,##0.00")))
               << rechts(feld(QStringLiteral("Nettopreis"), 7600, 60, kBreite - 7660, kGeld))
               << rechts(feld(QStringLiteral("UstBetrag"), 6000, 300, 1600, kGeld))
               << rechts(feld(QStringLiteral("Bruttopreis"), 7600, 300, kBreite - 7660, kGeld))
               << linie(QStringLiteral("Linie2"), 0, 590, kBreite);
    return a;
}

// A rule and a two-line contact text (480 high), placed above the bottom margin of every page.
Berichtsabschnitt seitenfuss() {
    Berichtsabschnitt a = leer(Abschnitt::Seitenfuss, 760);
    Berichtselement kontakt = label(QStringLiteral("lblAnsprechpartnerText"), 0, 120, kBreite, QString(), 8);
    kontakt.rahmen.setHeight(480);
    a.elemente << linie(QStringLiteral("LinieFuss"), 0, 60, kBreite) << kontakt;
    return a;
}

// Totals from y 240 down, then three free-text rows from y 2000. The footer moves to a new page as
// a whole.
Berichtsabschnitt berichtsfuss() {
    Berichtsabschnitt a = leer(Abschnitt::Berichtsfuss, 2800);
    a.zusammenhalten = true;
    // 7500 − 4800 − 60 = 2640, the caption width that ends 60 before the amount column.
    const double textBreite = kSummeWert - kSummeText - 60;
    a.elemente
        << label(QStringLiteral("lblNettosumme"), kSummeText, 240, textBreite, QStringLiteral("Nettosumme:"))
        << funktion(QStringLiteral("Nettosumme"), 240, QStringLiteral("Nettopreis"), Funktionsart::Summe)
        << label(QStringLiteral("lblMehrwertsteuer"), kSummeText, 480, textBreite,
                 QStringLiteral("Mehrwertsteuer:"))
        << funktion(QStringLiteral("Mehrwertsteuer"), 480, QStringLiteral("UstBetrag"), Funktionsart::Summe)
        << label(QStringLiteral("lblBruttosumme"), kSummeText, 720, textBreite,
                 QStringLiteral("Bruttosumme:"))
        << funktion(QStringLiteral("Bruttosumme"), 720, QStringLiteral("Bruttopreis"), Funktionsart::Summe)
        << label(QStringLiteral("lblBezahlt"), kSummeText, 960, textBreite,
                 QStringLiteral("Bereits bezahlt:"))
        << funktion(QStringLiteral("Bezahlt"), 960, QStringLiteral("BT113"), Funktionsart::Minimum)
        << label(QStringLiteral("lblGerundet"), kSummeText, 1200, textBreite, QStringLiteral("Gerundet:"))
        << funktion(QStringLiteral("Gerundet"), 1200, QStringLiteral("BT114"), Funktionsart::Minimum)
        << linie(QStringLiteral("Linie3"), kSummeText, 1480, kBreite - kSummeText)
        << label(QStringLiteral("lblBuchungsbetrag"), kSummeText, 1540, textBreite,
                 QStringLiteral("Buchungsbetrag:"), 9, true)
        << funktion(QStringLiteral("Buchungsbetrag"), 1540, QStringLiteral("Buchungsbetrag"),
                    Funktionsart::Minimum, true);
    // Captions are 2300 − 60 wide; the growing value labels start at 2300 and run to the right
    // edge.
    const double wertX = 2300;
    const std::pair<const char*, const char*> zeilen[] = {{"lblZahlungsbedingung", "Zahlungsbedingung:"},
                                                          {"lblZahlbarBis", "Zahlbar bis:"},
                                                          {"lblBemerkungen", "Bemerkungen:"}};
    // Rows at 2000, 2240 and 2480, one 240-twip line apart.
    double y = 2000;
    for (const auto& [name, text] : zeilen) {
        a.elemente << label(QLatin1String(name), 0, y, wertX - 60, QString::fromUtf8(text), 9, true)
                   << wachsend(label(QLatin1String(name) + QStringLiteral("Text"), wertX, y, kBreite - wertX,
                                     QString()));
        y += 240;
    }
    return a;
}

// ------------------------------------------------------------------------------ rows of the layout table

std::optional<QVariant> wert(const LayoutZeile& z, const char* spalte) {
    // An absent key and a Null or invalid value are treated alike, so callers see only present
    // values.
    const auto it = z.werte.constFind(QLatin1String(spalte));
    if (it == z.werte.constEnd() || it->isNull() || !it->isValid())
        return std::nullopt;
    return *it;
}

// Any value that cannot be converted to a number counts as absent, not as zero.
std::optional<double> zahl(const LayoutZeile& z, const char* spalte) {
    const auto w = wert(z, spalte);
    if (!w)
        return std::nullopt;
    bool ok = false;
    const double d = w->toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A real bool is taken as it is; otherwise the value must be numeric and any non-zero number means
// true, so −1 and 1 both give true.
std::optional<bool> ja(const LayoutZeile& z, const char* spalte) {
    const auto w = wert(z, spalte);
    if (!w)
        return std::nullopt;
    if (w->typeId() == QMetaType::Bool)
        return w->toBool();
    const auto d = zahl(z, spalte);
    return d ? std::optional<bool>(*d != 0) : std::nullopt;
}

// A colour as the layout table stores it: red + 256 × green + 65536 × blue. Negative numbers (system
// colours of the old report engine) have no meaning here.
std::optional<QColor> farbe(const LayoutZeile& z, const char* spalte) {
    // Example: 255 + 256 × 128 = 33023 gives red 255, green 128, blue 0. Anything above 0xFFFFFF
    // is rejected too.
    const auto d = zahl(z, spalte);
    if (!d || *d < 0 || *d > 0xFFFFFF)
        return std::nullopt;
    const auto v = static_cast<quint32>(*d);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A code of the layout table (alignment, shape, …): a whole number 0 … `hoechster`.
std::optional<int> code(const LayoutZeile& z, const char* spalte, int hoechster) {
    // A fraction within range is cut off: 1.7 gives 1.
    const auto d = zahl(z, spalte);
    if (!d || *d < 0 || *d > hoechster)
        return std::nullopt;
    return int(*d);
}

// Leaves the target untouched when there is no value.
template <typename T> void setze(T& ziel, const std::optional<T>& wert) {
    if (wert)
        ziel = *wert;
}

// Values below min are ignored. Positions and sizes must not be negative, and font sizes below 1
// are dropped.
void setzeZahl(double& ziel, const std::optional<double>& wert, double min = 0) {
    if (wert && *wert >= min)
        ziel = *wert;
}

void schriftAnwenden(Berichtselement& e, const LayoutZeile& z) {
    // A blank font name keeps the designed font.
    if (const auto w = wert(z, "font"); w && !w->toString().trimmed().isEmpty())
        e.schrift.name = w->toString().trimmed();
    setzeZahl(e.schrift.groesse, zahl(z, "fontsize"), 1);
    setze(e.schrift.fett, ja(z, "bold"));
    setze(e.schrift.kursiv, ja(z, "italic"));
    setze(e.schrift.unterstrichen, ja(z, "underline"));
    // Applied only when present, so a row without backcolor cannot remove a designed ground
    // colour.
    if (const auto c = farbe(z, "backcolor"))
        e.hintergrund = *c;
    setze(e.vordergrund, farbe(z, "forecolor"));
    // Codes 0 to 2 map straight onto the Ausrichtung enumerators Links, Rechts and Mitte.
    if (const auto c = code(z, "alignment", 2))
        e.ausrichtung = static_cast<Ausrichtung>(*c);
    setze(e.kannWachsen, ja(z, "cangrow"));
}

// Visibility, frame and geometry apply to every kind; font, captions, aggregate and shape settings
// only to the kinds that use them.
void elementAnwenden(Berichtselement& e, const LayoutZeile& z, const QString& sprache) {
    setze(e.sichtbar, ja(z, "visible"));
    if (const auto d = zahl(z, "borderstyle"))
        e.umrandet = *d != 0;
    // Each of the four values falls back to the designed one on its own, so a row may move a
    // control without resizing it.
    double x = e.rahmen.x(), y = e.rahmen.y(), b = e.rahmen.width(), h = e.rahmen.height();
    setzeZahl(y, zahl(z, "postop"));
    setzeZahl(x, zahl(z, "posleft"));
    setzeZahl(h, zahl(z, "height"));
    setzeZahl(b, zahl(z, "width"));
    e.rahmen = QRectF(x, y, b, h);
    switch (e.art) {
    case ElementArt::Bezeichnung:
        schriftAnwenden(e, z);
        // The caption sits in the column named after the language in lower case. A Null caption
        // keeps the design's text, but an empty string replaces it.
        if (const auto t = z.werte.constFind(sprache.toLower()); t != z.werte.constEnd() && !t->isNull())
            e.text = t->toString();
        break;
    case ElementArt::Textfeld:
        schriftAnwenden(e, z);
        break;
    case ElementArt::Funktion:
        schriftAnwenden(e, z);
        // 0 to 7 are the Funktionsart numbers.
        if (const auto c = code(z, "functiontype", 7))
            e.funktion = static_cast<Funktionsart>(*c);
        break;
    case ElementArt::Form:
        // Shapes 0 to 5 as listed at Berichtselement::formArt.
        setze(e.formArt, code(z, "shape", 5));
        if (const auto c = farbe(z, "backcolor"))
            e.hintergrund = *c;
        break;
    case ElementArt::Linie:
    case ElementArt::Bild:
        break;
    }
}

// Report-wide settings taken from a single row; width must be at least 1 and margins must not be
// negative.
void berichtAnwenden(Berichtslayout& l, const LayoutZeile& z, const QString& sprache) {
    setzeZahl(l.breite, zahl(z, "reportwidth"), 1);
    setze(l.ausrichtung, code(z, "orientation", 2));
    double links = l.raender.left(), oben = l.raender.top(), rechts = l.raender.right(),
           unten = l.raender.bottom();
    setzeZahl(links, zahl(z, "leftmargin"));
    setzeZahl(oben, zahl(z, "topmargin"));
    setzeZahl(rechts, zahl(z, "rightmargin"));
    setzeZahl(unten, zahl(z, "bottommargin"));
    l.raender = QMarginsF(links, oben, rechts, unten);
    // The language code is appended to the title text.
    if (const auto t = wert(z, "title"))
        l.titel = t->toString() + sprache;
}

} // namespace

Berichtselement* Berichtsabschnitt::element(const QString& n) {
    return suchen(elemente, n);
}

// Delegates to the non-const lookup so both overloads share one search.
const Berichtselement* Berichtsabschnitt::element(const QString& n) const {
    return const_cast<Berichtsabschnitt*>(this)->element(n);
}

Berichtsabschnitt* Berichtslayout::abschnitt(const QString& n) {
    return suchen(abschnitte, n);
}

const Berichtsabschnitt* Berichtslayout::abschnitt(const QString& n) const {
    return const_cast<Berichtslayout*>(this)->abschnitt(n);
}

// Chooses the report name under which the layout rows are stored for the server or the local
// database.
QString RechnungsberichtName(bool server) {
    return server ? QStringLiteral("rptRechnungSQL") : QStringLiteral("rptRechnungLokal");
}

// Portrait A4 with the letter margins; the sections are appended in the fixed order Umbrechen and
// the lookups expect.
Berichtslayout RechnungsLayout(const QString& berichtName) {
    Berichtslayout l;
    l.name = berichtName;
    l.titel = QStringLiteral("Rechnung");
    l.breite = kBreite;
    l.ausrichtung = 1;
    l.raender = QMarginsF(kLinks, kOben, kRechts, kUnten);
    l.abschnitte << berichtskopf() << seitenkopf() << detail() << seitenfuss() << berichtsfuss();
    return l;
}

void LayoutZeilenAnwenden(Berichtslayout& layout, const QString& abschnittName,
                          const QList<LayoutZeile>& zeilen, const QString& sprache, bool& berichtGesetzt) {
    // An unknown section or an empty row set leaves the layout unchanged.
    Berichtsabschnitt* a = layout.abschnitt(abschnittName);
    if (!a || zeilen.isEmpty())
        return;
    for (Berichtselement& e : a->elemente) {
        // Run-time value controls are skipped, including the heading lblUeberschriftText, so table
        // rows cannot change them.
        if (e.name.endsWith(QLatin1String("Text")))
            continue;
        const LayoutZeile* z = nullptr;
        // The first row whose control matches, ignoring case, wins; later duplicates are ignored.
        for (const LayoutZeile& kandidat : zeilen)
            if (kandidat.control.compare(e.name, Qt::CaseInsensitive) == 0) {
                z = &kandidat;
                break;
            }
        if (!z)
            continue;
        // Only the first matched row across all sections sets the report-wide values; the flag
        // shared by the caller keeps later sections from overwriting them.
        if (!berichtGesetzt) {
            berichtAnwenden(layout, *z, sprache);
            berichtGesetzt = true;
        }
        // Section settings are read from every matched row, so the last matched control of the
        // section decides.
        setze(a->seitenumbruch, code(*z, "sectionsforcepagebreak", 3));
        setze(a->zusammenhalten, ja(*z, "sectionskeeptogether"));
        setze(a->sichtbar, ja(*z, "sectionsvisible"));
        elementAnwenden(e, *z, sprache);
    }
}

void BerichtLayoutLaden(Berichtslayout& layout, const QString& sprache, QSqlDatabase db) {
    // German uses the layout as designed, with no table access; without an open database the
    // design also stays.
    if (sprache == QLatin1String("DE") || sprache.isEmpty() || !db.isOpen())
        return;
    bool berichtGesetzt = false;
    // Iterates over a copy because LayoutZeilenAnwenden changes layout.abschnitte while the loop
    // holds a reference to the current section.
    for (const Berichtsabschnitt& a : QList<Berichtsabschnitt>(layout.abschnitte)) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // A query that cannot be prepared or run ends the whole load silently; sections applied
        // earlier keep their changes.
        if (!q.prepare(
                QStringLiteral("SELECT * FROM kelno_Berichte WHERE ReportName = ? AND SectionsName = ?")))
            return;
        q.addBindValue(layout.name);
        q.addBindValue(a.name);
        if (!q.exec())
            return;
        QList<LayoutZeile> zeilen;
        while (q.next()) {
            const QSqlRecord r = q.record();
            LayoutZeile z;
            // Column names are lower-cased so the readers can look them up with fixed lower-case
            // keys.
            for (int i = 0; i < r.count(); ++i) {
                const QString spalte = r.fieldName(i).toLower();
                // The control name is kept apart from the values; Null columns are left out, so
                // they read as absent.
                if (spalte == QLatin1String("control"))
                    z.control = r.value(i).toString();
                else if (!r.isNull(i))
                    z.werte.insert(spalte, r.value(i));
            }
            zeilen << z;
        }
        LayoutZeilenAnwenden(layout, a.name, zeilen, sprache, berichtGesetzt);
    }
}
