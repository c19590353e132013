// The parts of the printed invoice without a database: the run-time texts, the rows of the layout
// table, and the engine's page breaks.
#include "printing/Rechnungsbericht.h"

#include <QBuffer>
#include <QDate>
#include <QGuiApplication>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Fonts and painting need a GUI application (offscreen); it must exist before anything creates the
// plain application the database helpers would.
class GuiAnwendung : public testing::Environment {
public:
    // The offscreen platform is set only when QT_QPA_PLATFORM is unset, so a value from the
    // environment wins. argc and argv are static because the application keeps referring to them
    // for its whole lifetime.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kelno_printing_tests";
        static char* argv[] = {name, nullptr};
        // The application is created only if none exists yet. It is never deleted, so it lasts
        // until the process ends.
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
};
// Registration at namespace scope runs before main. googletest owns the environment and calls its
// SetUp before the first test.
testing::Environment* const gui = testing::AddGlobalTestEnvironment(new GuiAnwendung);

// The header map holds only the given columns. Every column left out is absent, which lets the
// tests check how missing values are shown.
Rechnungsdaten kopf(std::initializer_list<std::pair<const char*, QVariant>> werte) {
    Rechnungsdaten d;
    for (const auto& [spalte, wert] : werte)
        d.kopf.insert(QLatin1String(spalte), wert);
    return d;
}

// ------------------------------------------------------------------------------------ run-time texts

TEST(Berichtstexte, DokumentartJeSprache) {
    // Each row holds a document type code, its German text and its English text. An empty code and
    // a blank code give the "not specified" text, while an unknown code such as 999 gives an empty
    // string in both languages.
    const char* const faelle[][3] = {{"326", "Teilrechnung", "Partial invoice"},
                                     {"380", "Handelsrechnung", "Commercial invoice"},
                                     {"381", "Gutschriftanzeige", "Credit advice"},
                                     {"384", "Rechnungskorrektur", "Invoice correction"},
                                     {"389", "Selbst ausgestellte Rechnung", "Self issued invoice"},
                                     {"875", "Abschlagsrechnung", "Partial construction invoice"},
                                     {"876", "Teilschlussrechnung", "Partial final construction invoice"},
                                     {"877", "Schlussrechnung", "Final construction invoice"},
                                     {"", "Keine Angabe", "Not specified"},
                                     {" ", "Keine Angabe", "Not specified"},
                                     {"999", "", ""}};
    for (const auto& f : faelle) {
        // "DE" and "GB" select the German and the English text.
        EXPECT_EQ(Dokumentart(QLatin1String(f[0]), "DE"), QString::fromUtf8(f[1])) << f[0];
        EXPECT_EQ(Dokumentart(QLatin1String(f[0]), "GB"), QString::fromUtf8(f[2])) << f[0];
    }
}

// The input mixes text dates and a QDate, and includes a Null value and a value made only of
// spaces, to check how each is shown.
TEST(Berichtstexte, KopfAnschriftVerweiseUndKontaktzeile) {
    clsRechnungsSteller absender;
    absender.setBriefkopf("Müller GmbH * Hauptstraße 1 * 10115 Berlin");
    const Rechnungsdaten voll = kopf({{"BT1", "RE-1"},
                                      {"BT2", "2024-03-05"},
                                      {"BT3", "380"},
                                      {"BT9", QDate(2024, 4, 4)},
                                      {"BT13", "B-77"},
                                      {"BT11", QVariant()},
                                      {"BT12", "  "},
                                      {"BT44", "Stadt Musterhausen"},
                                      {"BT50", "Rathausplatz 2"},
                                      {"BT52", "Musterhausen"},
                                      {"BT53", "12345"},
                                      {"BT56", "Max Beispiel"},
                                      {"BT58", "max@example.org"},
                                      {"BT57", QVariant()},
                                      {"AnredeDE", "Firma"},
                                      {"AnredeGB", QVariant()}});
    using Erwartet = QList<std::pair<const char*, const char*>>;
    // Only the listed controls are compared. A control missing from the result compares as an
    // empty string through value().
    const auto pruefen = [&voll, &absender](const char* sprache, const Erwartet& erwartet) {
        const auto texte = Laufzeittexte(voll, QLatin1String(sprache), absender);
        for (const auto& [control, text] : erwartet)
            EXPECT_EQ(texte.value(QLatin1String(control)), QString::fromUtf8(text))
                << sprache << " " << control;
    };
    // The ISO text date and the QDate both come out as dd.MM.yyyy in German. The postcode goes
    // before the city, and a Null phone becomes "keine Angabe".
    pruefen("DE",
            {{"lblUeberschriftText", "Handelsrechnung"},
             {"lblUeberschrift1Text", "Handelsrechnung"},
             {"lblBriefkopfText", "Müller GmbH * Hauptstraße 1 * 10115 Berlin"},
             {"lblDatumText", "Rechnungsdatum: 05.03.2024"},
             {"lblAnredeText", "Firma"},
             {"lblNameText", "Stadt Musterhausen"},
             {"lblStrasseText", "Rathausplatz 2"},
             {"lblPlzOrtText", "12345 Musterhausen"},
             {"lblRechnungText", "RE-1"},
             {"lblBestellNrText", "B-77"},
             {"lblProjektText", "ohne"},
             {"lblVertragText", "ohne"},
             {"lblZahlbarBisText", "04.04.2024"},
             {"lblBemerkungenText", ""},
             {"lblAnsprechpartnerText",
              "Ansprechpartner\nName: Max Beispiel | E-Mail: max@example.org | Telefon: keine Angabe"}});
    // English keeps ISO dates. Because AnredeGB is Null, the English default salutation appears
    // even though AnredeDE is set.
    pruefen("GB", {{"lblUeberschriftText", "Commercial invoice"},
                   {"lblDatumText", "Invoice date: 2024-03-05"},
                   {"lblAnredeText", "Mr / Mrs / Company"},
                   {"lblProjektText", "without"},
                   {"lblZahlbarBisText", "2024-04-04"},
                   {"lblAnsprechpartnerText",
                    "Contact:\nName: Max Beispiel | E-Mail: max@example.org | Phone: not specified"}});

    // A buyer without salutation, contact or postcode, an invoice without document type.
    const auto karg = Laufzeittexte(kopf({{"BT52", "Berlin"}, {"BT57", "030 1"}}), "DE", {});
    // Without BT3 the heading is "Keine Angabe", and without a salutation the German default is
    // shown.
    EXPECT_EQ(karg["lblUeberschriftText"], "Keine Angabe");
    EXPECT_EQ(karg["lblAnredeText"], "Herr / Frau / Firma");
    // Without a postcode the city stands alone, with no leading space.
    EXPECT_EQ(karg["lblPlzOrtText"], "Berlin");
    // A missing name and e-mail leave nothing after their labels, which gives the double spaces
    // before the bars; only the phone is filled.
    EXPECT_EQ(karg["lblAnsprechpartnerText"], "Ansprechpartner\nName:  | E-Mail:  | Telefon: 030 1");
}

// ------------------------------------------------------------------------------- layout table rows

LayoutZeile zeile(const char* control, std::initializer_list<std::pair<const char*, QVariant>> werte) {
    // Column names are stored in lower case; the control name keeps its case.
    LayoutZeile z;
    z.control = QLatin1String(control);
    for (const auto& [spalte, wert] : werte)
        z.werte.insert(QString::fromLatin1(spalte).toLower(), wert);
    return z;
}

TEST(Berichtslayout, ZeilenUeberschreibenDenEntwurf) {
    // The untouched design is kept, so the values the rows could not use can be compared against
    // it.
    const Berichtslayout entwurf = RechnungsLayout("rptRechnungLokal");
    Berichtslayout l = entwurf;
    bool gesetzt = false;
    const QList<LayoutZeile> zeilen = {
        // Run-time texts keep what the report fills in.
        zeile("lblRechnungText", {{"GB", "nie"}, {"LeftMargin", 9}}),
        zeile("lblRechnung", {{"GB", "Document ID:"},
                              {"LeftMargin", 720},
                              {"Title", "Invoice "},
                              {"FontSize", 12},
                              {"Bold", 0},
                              {"ForeColor", 255},
                              {"SectionsKeepTogether", true}}),
        zeile("lblLeitweg", {{"GB", ""}, {"LeftMargin", 100}, {"PosLeft", 50}, {"Width", 999}}),
        zeile("lblProjekt", {{"GB", QVariant()}, {"FontSize", "groß"}, {"Alignment", 7}}),
        zeile("ShapeSKopf", {{"BackColor", 0xFF0000}, {"Shape", 2}}),
        zeile("lblGibtEsNicht", {{"GB", "x"}})};
    // "GB" picks the GB column as the caption. gesetzt goes in false and has to come back true,
    // because rows were applied.
    LayoutZeilenAnwenden(l, Abschnitt::Seitenkopf, zeilen, "GB", gesetzt);
    EXPECT_TRUE(gesetzt);
    const Berichtsabschnitt& s = *l.abschnitt(Abschnitt::Seitenkopf);
    // lblRechnungText is a run-time text, so its caption "nie" is ignored and the design text
    // stays empty.
    EXPECT_EQ(s.element("lblRechnungText")->text, QString());
    EXPECT_EQ(s.element("lblRechnung")->text, "Document ID:");
    EXPECT_EQ(s.element("lblRechnung")->schrift.groesse, 12);
    EXPECT_FALSE(s.element("lblRechnung")->schrift.fett);
    // Colour numbers keep red in the low byte: 255 is pure red, and 0xFF0000 comes out blue.
    EXPECT_EQ(s.element("lblRechnung")->vordergrund, QColor(255, 0, 0));
    // A true SectionsKeepTogether in a label's row sets the section's keep-together flag.
    EXPECT_TRUE(s.zusammenhalten);
    // Only the first control that found a row sets the report's margins and title.
    EXPECT_EQ(l.raender.left(), 720);
    // The title is the row's Title followed by the language code: "Invoice " + "GB".
    EXPECT_EQ(l.titel, "Invoice GB");
    // An empty caption blanks the label; Null and unusable values keep the design.
    EXPECT_EQ(s.element("lblLeitweg")->text, "");
    // PosLeft and Width set the frame's left edge and width; its top and height of 240 stay as
    // designed.
    EXPECT_EQ(s.element("lblLeitweg")->rahmen, QRectF(50, 240, 999, 240));
    const Berichtselement& projekt = *s.element("lblProjekt");
    const Berichtselement& projektEntwurf = *entwurf.abschnitt(Abschnitt::Seitenkopf)->element("lblProjekt");
    // The Null caption, the non-numeric font size "groß" and the alignment value all leave the
    // design unchanged.
    EXPECT_EQ(projekt.text, projektEntwurf.text);
    EXPECT_EQ(projekt.schrift.groesse, projektEntwurf.schrift.groesse);
    EXPECT_EQ(projekt.ausrichtung, projektEntwurf.ausrichtung);
    EXPECT_EQ(*s.element("ShapeSKopf")->hintergrund, QColor(0, 0, 255));
    EXPECT_EQ(s.element("ShapeSKopf")->formArt, 2);

    // Applied once more, the result is the same; sections without rows keep their design.
    Berichtslayout zweimal = l;
    // gesetzt is already true on this second pass. The frame must not move again, so applying a
    // row twice gives the same result as once.
    LayoutZeilenAnwenden(zweimal, Abschnitt::Seitenkopf, zeilen, "GB", gesetzt);
    EXPECT_EQ(zweimal.abschnitt(Abschnitt::Seitenkopf)->element("lblLeitweg")->rahmen,
              s.element("lblLeitweg")->rahmen);
    // The report footer got no rows, so its caption keeps the design text.
    EXPECT_EQ(l.abschnitt(Abschnitt::Berichtsfuss)->element("lblNettosumme")->text, "Nettosumme:");
}

// --------------------------------------------------------------------------------------- the engine

Berichtsinhalt rechnungMitZeilen(int anzahl, const QString& bezeichnung = QStringLiteral("Beratung")) {
    // The rows carry Pos from 1 up, the same description, and a net price of 10.
    Berichtsinhalt b;
    b.layout = RechnungsLayout("rptRechnungLokal");
    for (int i = 1; i <= anzahl; ++i)
        b.zeilen << Berichtszeile{{"Pos", i}, {"Bezeichnung", bezeichnung}, {"Nettopreis", 10.0}};
    return b;
}

// Reduces the pages from Umbrechen to what the engine tests compare.
struct Verteilung {
    QList<QStringList> abschnitte; // per page, the section names in order
    QList<int> zeilen;             // every detail row in the order placed
    double tiefsteKante = 0;       // lowest bottom of a band above the page footer
};

Verteilung verteilen(const Berichtsinhalt& b) {
    // Layout runs against a PDF writer on an in-memory buffer, so the page size and font metrics
    // come from a real paint device without writing a file.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    Verteilung v;
    for (const Berichtsseite& s : Umbrechen(b, pdf)) {
        QStringList namen;
        for (const Band& band : s.baender) {
            const QString name = b.layout.abschnitte[band.abschnitt].name;
            namen << name;
            // Only detail bands carry a row index of 0 or more; other bands are skipped here.
            if (band.zeile >= 0)
                v.zeilen << band.zeile;
            // The page footer is left out because it is the band the others must stay above.
            if (name != Abschnitt::Seitenfuss)
                v.tiefsteKante = std::max(v.tiefsteKante, band.oben + band.hoehe);
        }
        v.abschnitte << namen;
    }
    return v;
}

TEST(Berichtsmaschine, SeitenkopfAufJederSeiteSummenEinmalAmEnde) {
    // Forty rows have to spill onto at least two pages. The rows must arrive as 0 to 39 in order,
    // with none lost and none repeated.
    const Verteilung v = verteilen(rechnungMitZeilen(40));
    ASSERT_GE(v.abschnitte.size(), 2);
    QList<int> alle(40);
    std::iota(alle.begin(), alle.end(), 0);
    EXPECT_EQ(v.zeilen, alle);
    // Only the first page opens with the report header, followed by the page header.
    EXPECT_EQ(v.abschnitte.first().mid(0, 2), (QStringList{Abschnitt::Berichtskopf, Abschnitt::Seitenkopf}));
    int fuesse = 0;
    for (const QStringList& seite : v.abschnitte) {
        EXPECT_EQ(seite.count(Abschnitt::Seitenkopf), 1);
        EXPECT_EQ(seite.last(), Abschnitt::Seitenfuss);
        fuesse += seite.count(Abschnitt::Berichtsfuss);
    }
    // The report footer with the totals appears once in the whole document, and on the last page.
    EXPECT_EQ(fuesse, 1);
    EXPECT_EQ(v.abschnitte.last().count(Abschnitt::Berichtsfuss), 1);
    const Berichtslayout& l = RechnungsLayout("rptRechnungLokal");
    // The lowest band must end above the page footer. The limit is the page height 16838 minus the
    // bottom margin and the footer height, with 0,5 of slack for rounding.
    EXPECT_LE(v.tiefsteKante, 16838 - l.raender.bottom() - l.abschnitt(Abschnitt::Seitenfuss)->hoehe + 0.5);
}

TEST(Berichtsmaschine, LangerTextWaechstUndSchiebtDarunterLiegendesNachUnten) {
    const QString lang =
        QStringLiteral("Wartung der Heizungsanlage im Rathaus, Erdgeschoss und erstes Obergeschoss, "
                       "einschließlich Austausch der Thermostatventile und Abgasmessung");
    // A single row whose description is too long for one line.
    Berichtsinhalt b = rechnungMitZeilen(1, lang);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    const QList<Berichtsseite> seiten = Umbrechen(b, pdf);
    const Berichtsabschnitt& detail = *b.layout.abschnitt(Abschnitt::Detail);
    const Band* band = nullptr;
    for (const Band& x : seiten.first().baender)
        if (x.zeile == 0)
            band = &x;
    ASSERT_NE(band, nullptr);
    // The detail band grows beyond its design height because the description wraps.
    EXPECT_GT(band->hoehe, detail.hoehe);
    const auto rahmen = [&](const char* name) {
        for (int i = 0; i < detail.elemente.size(); ++i)
            if (detail.elemente[i].name == QLatin1String(name))
                return band->rahmen[i];
        return QRectF();
    };
    EXPECT_GT(rahmen("Bezeichnung").height(), 240);
    // The rule under the row moves below the grown description; the amounts beside it keep their place.
    EXPECT_GE(rahmen("Linie2").top(), rahmen("Bezeichnung").bottom());
    EXPECT_EQ(rahmen("Nettopreis").top(), 60);
    EXPECT_EQ(rahmen("UstBetrag").top(), 300);

    // In the report footer a growing payment term pushes the next line down, its caption with it.
    b.texte.insert("lblZahlungsbedingungText", lang + " " + lang);
    const Berichtsabschnitt& fuss = *b.layout.abschnitt(Abschnitt::Berichtsfuss);
    const Band* fussband = nullptr;
    // Layout runs again with the same writer, and the report footer is looked for on the last
    // page.
    const QList<Berichtsseite> mitFuss = Umbrechen(b, pdf);
    for (const Band& x : mitFuss.last().baender)
        if (b.layout.abschnitte[x.abschnitt].name == Abschnitt::Berichtsfuss)
            fussband = &x;
    ASSERT_NE(fussband, nullptr);
    const auto fussRahmen = [&](const char* name) {
        for (int i = 0; i < fuss.elemente.size(); ++i)
            if (fuss.elemente[i].name == QLatin1String(name))
                return fussband->rahmen[i];
        return QRectF();
    };
    EXPECT_GE(fussRahmen("lblZahlbarBis").top(), fussRahmen("lblZahlungsbedingungText").bottom());
    // Each caption moves together with its text: lblZahlbarBis keeps the top of its text, and the
    // payment-term caption stays level with its growing text.
    EXPECT_EQ(fussRahmen("lblZahlbarBis").top(), fussRahmen("lblZahlbarBisText").top());
    EXPECT_EQ(fussRahmen("lblZahlungsbedingung").top(), fussRahmen("lblZahlungsbedingungText").top());

    // A page break after every row puts each row on its own page.
    Berichtsinhalt einzeln = rechnungMitZeilen(3);
    // A value of 2 asks for a break after each detail row; three rows then take four pages in all.
    einzeln.layout.abschnitt(Abschnitt::Detail)->seitenumbruch = 2;
    EXPECT_EQ(verteilen(einzeln).abschnitte.size(), 4);
    // An invisible section takes no room.
    Berichtsinhalt ohneKopf = rechnungMitZeilen(3);
    ohneKopf.layout.abschnitt(Abschnitt::Berichtskopf)->sichtbar = false;
    // With the report header hidden, the first band on page one is the page header.
    EXPECT_EQ(verteilen(ohneKopf).abschnitte.first().first(), Abschnitt::Seitenkopf);
}

TEST(Berichtsmaschine, TexteMitSeitenzahlenWertenUndFunktionen) {
    Berichtsinhalt b = rechnungMitZeilen(0);
    // The third row has no BT113 and the second has a Null quantity, to check sums and empty
    // values.
    b.zeilen = {{{"Nettopreis", 0.1}, {"BT113", 5.0}, {"Menge", 1.5}},
                {{"Nettopreis", 0.2}, {"BT113", 5.0}, {"Menge", QVariant()}},
                {{"Nettopreis", 1234.5}, {"BT113", QVariant()}}};
    const Berichtsabschnitt& fuss = *b.layout.abschnitt(Abschnitt::Berichtsfuss);
    // Nettosumme adds every row's net price: 0,1 + 0,2 + 1234,5 = 1234,80, shown with a thousands
    // separator and the euro sign.
    EXPECT_EQ(Elementtext(b, *fuss.element("Nettosumme"), -1, 1, 1), "1.234,80 €");
    // Two rows hold 5 for BT113, yet the result is 5,00, so this field is not a sum over the rows.
    EXPECT_EQ(Elementtext(b, *fuss.element("Bezahlt"), -1, 1, 1), "5,00 €");
    const Berichtsabschnitt& detail = *b.layout.abschnitt(Abschnitt::Detail);
    // The third argument is the row index; 1,5 shows with two decimals, and a Null quantity gives
    // an empty text.
    EXPECT_EQ(Elementtext(b, *detail.element("Menge"), 0, 1, 1), "1,50");
    EXPECT_EQ(Elementtext(b, *detail.element("Menge"), 1, 1, 1), "");
    const Berichtsabschnitt& kopf = *b.layout.abschnitt(Abschnitt::Seitenkopf);
    // The last two arguments are the page number and the page count; -1 marks an element outside
    // the detail rows.
    EXPECT_EQ(Elementtext(b, *kopf.element("lblSeiteVon"), -1, 2, 3), "2");
    EXPECT_EQ(Elementtext(b, *kopf.element("lblSeiteBis"), -1, 2, 3), "3");
    b.texte.insert("lblRechnungText", "RE-9");
    // An entry in texte under the element's name supplies the run-time text.
    EXPECT_EQ(Elementtext(b, *kopf.element("lblRechnungText"), -1, 1, 1), "RE-9");
}

} // namespace
