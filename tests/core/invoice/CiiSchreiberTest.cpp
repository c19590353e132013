// The document frame, the head, the line items and the errors that stop the writer.

#include "CiiTesthilfe.h"

#include <QRegularExpression>

namespace {

using E = RechnungsEingabe;
using V = RechnungsEingabe::Version;
using namespace testhilfe;

// Builds a V2_2 document with several items and checks its layout line by line. wertOder({}) gives
// an empty array when generation fails, so a failure shows up in SchemaGueltig and the size
// assertion rather than as a crash.
TEST(CiiRahmen, KopfzeilenUndZeilenformat) {
    const QByteArray dok = XRechnungErzeugen(MehrerePositionen(V::V2_2)).wertOder({});
    SchemaGueltig(dok);
    const QString text = QString::fromUtf8(dok);
    const QStringList z = Zeilen(text);

    // Nine lines at least: indices 0 to 7 are read directly below, and the element check starts at
    // index 8.
    ASSERT_GT(z.size(), 8);
    EXPECT_EQ(z[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The second line is a fixed XML comment naming the generator, written between the declaration
    // and the root element.
    EXPECT_EQ(z[1],
              QStringLiteral("<!-- Mit Kelno XRechnung erstellt. Infos unter: https://www.kelno.de -->"));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("<rsm:CrossIndustryInvoice xmlns:rsm=")));
    // 26 spaces is the length of "<rsm:CrossIndustryInvoice " (5 + 20 + 1), so each further
    // namespace attribute lines up under the first one on the root line.
    const QString einzug(26, QLatin1Char(' '));
    for (int i = 3; i <= 7; ++i) {
        EXPECT_TRUE(z[i].startsWith(einzug + QStringLiteral("xmlns"))) << i;
        // Column 26 must hold the start of "xmlns", so the indent is exactly 26 spaces and not
        // more.
        EXPECT_NE(z[i].at(26), QLatin1Char(' ')) << i;
    }
    // The XML Schema instance namespace is the third of the five attribute lines.
    EXPECT_EQ(z[5], einzug + QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    EXPECT_TRUE(z[7].endsWith(QStringLiteral(":QualifiedDataType:100\">")));

    // Element lines: tabs only, then the element, nothing else; no stray CR or LF anywhere.
    EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    // Both counts must equal the number of CRLF pairs. Every LF is then preceded by a CR and every
    // CR followed by an LF, so neither a bare LF nor a bare CR can appear.
    EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
    // Leading tabs only, then '<' followed by a character that is neither tab nor space. "\t <x"
    // and "  <x" both fail, so no spaces may be mixed into the indent.
    static const QRegularExpression elementZeile(QStringLiteral("^\\t*<[^\\t ]"));
    // Only lines after the root tag are checked; the declaration, the comment and the namespace
    // lines follow their own format.
    for (qsizetype i = 8; i < z.size(); ++i) {
        EXPECT_TRUE(elementZeile.match(z[i]).hasMatch()) << i << ": " << qPrintable(z[i]);
        EXPECT_FALSE(z[i].endsWith(QLatin1Char(' '))) << i;
    }
    // The last line has no line break: the file output adds it.
    EXPECT_EQ(z.last(), QStringLiteral("</rsm:CrossIndustryInvoice>"));
    // Checked on the raw bytes: the transaction closes one tab in, a CRLF follows, and the root
    // close is the very last byte sequence, with no line break after it.
    EXPECT_TRUE(dok.endsWith("\t</rsm:SupplyChainTradeTransaction>\r\n</rsm:CrossIndustryInvoice>"));
}

// The version chosen in the input decides two things: the profile ID at index 10, and whether a
// TaxCurrencyCode line is written.
TEST(CiiRahmen, VersionBestimmtProfilUndSteuerwaehrung) {
    const QString v12 = Erzeugt(Vollstaendig(V::V1_2));
    const QString v22 = Erzeugt(Vollstaendig(V::V2_2));
    // %1 takes the version number, so only the suffix of the profile URN differs between 1.2 and
    // 2.2.
    const QString profil = QStringLiteral(
        "\t\t\t<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_%1</ram:ID>");
    EXPECT_EQ(Zeilen(v12)[10], profil.arg(QStringLiteral("1.2")));
    EXPECT_EQ(Zeilen(v22)[10], profil.arg(QStringLiteral("2.2")));

    const QString steuerWaehrung = QStringLiteral("\t\t\t<ram:TaxCurrencyCode>EUR</ram:TaxCurrencyCode>");
    const QString waehrung = QStringLiteral("\t\t\t<ram:InvoiceCurrencyCode>EUR</ram:InvoiceCurrencyCode>");
    const QStringList z12 = Zeilen(v12);
    ASSERT_GE(z12.indexOf(steuerWaehrung), 0);
    // In 1.2 the tax currency line comes directly before the invoice currency line.
    EXPECT_EQ(z12.indexOf(waehrung), z12.indexOf(steuerWaehrung) + 1);
    // 2.2 omits the tax currency element entirely and keeps only the invoice currency.
    EXPECT_FALSE(v22.contains(QStringLiteral("TaxCurrencyCode")));
    EXPECT_TRUE(v22.contains(waehrung));

    // Apart from these two places the versions write the same document.
    QStringList ohne12 = z12;
    // Removing the tax currency line and the profile line from the 1.2 output, and the profile
    // line from the 2.2 output, must leave identical lists. Any other difference between the
    // versions fails here.
    ohne12.removeAll(steuerWaehrung);
    ohne12.removeAt(10);
    QStringList ohne22 = Zeilen(v22);
    ohne22.removeAt(10);
    EXPECT_EQ(ohne12, ohne22);
}

// Generating from a different input (V1_2, several items, three attachments) between two runs on
// the same input must not change the second result. This catches state carried over from one call
// to the next.
TEST(CiiRahmen, JedeErzeugungBeginntNeu) {
    const QByteArray erst = XRechnungErzeugen(Vollstaendig()).wertOder({});
    RechnungsEingabe andere = MehrerePositionen(V::V1_2);
    andere.anlagen = DreiAnlagen();
    ASSERT_TRUE(XRechnungErzeugen(andere).ok());
    EXPECT_EQ(XRechnungErzeugen(Vollstaendig()).wertOder({}), erst);
}

// One header field changed, one line expected exactly as written.
struct KopfFall {
    // Used as the test name suffix by the instantiation's name generator and printed by PrintTo.
    const char* name;
    int feld; // index in rechnungsdaten, -1 for the type code
    // Text stored into the chosen field before generation.
    QString wert;
    // The whole expected line, leading tabs included; it must match one output line exactly.
    QString zeile;
};
// Makes gtest print only the case name instead of a byte dump of the struct with its QStrings.
void PrintTo(const KopfFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiKopf : public ::testing::TestWithParam<KopfFall> {};

// Starts from the complete input and changes a single field. It only checks that the expected line
// appears somewhere, not where.
TEST_P(CiiKopf, SchreibtZeile) {
    RechnungsEingabe e = Vollstaendig();
    if (GetParam().feld < 0)
        e.dokumentTypCode = GetParam().wert;
    else
        e.rechnungsdaten[GetParam().feld] = GetParam().wert;
    const QStringList z = Zeilen(Erzeugt(e));
    EXPECT_TRUE(z.contains(GetParam().zeile)) << qPrintable(GetParam().zeile);
}

// An empty remark still gives an empty Content element. A remark is trimmed, umlauts are spelled
// out (ü to ue, ö to oe), control characters are dropped and & is escaped. Dates in D.M.YYYY, with
// or without leading zeros, become YYYYMMDD, e.g. 2.1.2023 gives 20230102. The due date sits one
// tab deeper. The invoice number keeps slash and umlauts and is only escaped. The same number
// reused as SellerAssignedID has the slash turned into a space and the umlauts spelled out.
INSTANTIATE_TEST_SUITE_P(
    Felder, CiiKopf,
    ::testing::Values(
        KopfFall{"LeereBemerkung", E::Bemerkung, {}, QStringLiteral("\t\t\t<ram:Content></ram:Content>")},
        KopfFall{"BemerkungGereinigt", E::Bemerkung, QStringLiteral("  Lieferung für Müller & Söhne "),
                 QStringLiteral("\t\t\t<ram:Content>Lieferung fuer Mueller &amp; Soehne</ram:Content>")},
        KopfFall{"SteuerzeichenFallenWeg", E::Bemerkung,
                 QStringLiteral("Zeile\x01"
                                "eins"),
                 QStringLiteral("\t\t\t<ram:Content>Zeileeins</ram:Content>")},
        KopfFall{"Betreff", E::Betreff, QStringLiteral("ACB"),
                 QStringLiteral("\t\t\t<ram:SubjectCode>ACB</ram:SubjectCode>")},
        KopfFall{"Rechnungsdatum", E::Rechnungsdatum, QStringLiteral("02.01.2023"),
                 QStringLiteral("\t\t\t<udt:DateTimeString format=\"102\">20230102</udt:DateTimeString>")},
        KopfFall{"DatumOhneNullen", E::Rechnungsdatum, QStringLiteral("2.1.2023"),
                 QStringLiteral("\t\t\t<udt:DateTimeString format=\"102\">20230102</udt:DateTimeString>")},
        KopfFall{"Jahresende", E::Rechnungsdatum, QStringLiteral("31.12.2023"),
                 QStringLiteral("\t\t\t<udt:DateTimeString format=\"102\">20231231</udt:DateTimeString>")},
        KopfFall{"Faelligkeit", E::Faelligkeitsdatum, QStringLiteral("28.02.2024"),
                 QStringLiteral("\t\t\t\t<udt:DateTimeString format=\"102\">20240228</udt:DateTimeString>")},
        KopfFall{"Typcode", -1, QStringLiteral("380"),
                 QStringLiteral("\t\t<ram:TypeCode>380</ram:TypeCode>")},
        KopfFall{"RechnungsnummerWieGetippt", E::Rechnungsnummer, QStringLiteral("RE/2023 Müller & <1>"),
                 QStringLiteral("\t\t<ram:ID>RE/2023 Müller &amp; &lt;1&gt;</ram:ID>")},
        KopfFall{
            "ArtikelkennungGereinigt", E::Rechnungsnummer, QStringLiteral("RE/2023 Müller & <1>"),
            QStringLiteral(
                "\t\t\t\t<ram:SellerAssignedID>RE 2023 Mueller &amp; &lt;1&gt;</ram:SellerAssignedID>")}),
    [](const auto& info) { return std::string(info.param.name); });

// A due date of spaces only is not an error: generation succeeds and writes the DateTimeString
// element with no content. The same field written as 2023-02-01 stops the writer, as CiiFehler
// shows.
TEST(CiiKopf, LeeresDatumGibtLeerenWert) {
    RechnungsEingabe e = Vollstaendig();
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("  ");
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    ASSERT_TRUE(r.ok()) << qPrintable(r.text());
    EXPECT_TRUE(
        Zeilen(QString::fromUtf8(*r))
            .contains(QStringLiteral("\t\t\t\t<udt:DateTimeString format=\"102\"></udt:DateTimeString>")));
}

// Lines of the first line item between two marker lines.
QStringList Position1(const QString& dok) {
    // Both markers carry their two-tab indent, so they match only line item elements at that
    // depth.
    return Abschnitt(dok, QStringLiteral("\t\t<ram:IncludedSupplyChainTradeLineItem>"),
                     QStringLiteral("\t\t</ram:IncludedSupplyChainTradeLineItem>"));
}

// A single item gets no gross price block. Article 4711 goes into Name, the text into Description,
// and 2.00 × 95.00 gives a line total of 190.00, with unit XPP.
TEST(CiiPositionen, EinePositionOhneBruttopreis) {
    const QString dok = Erzeugt(Vollstaendig());
    const QStringList pos = Position1(dok);
    ASSERT_FALSE(pos.isEmpty());
    EXPECT_FALSE(dok.contains(QStringLiteral("GrossPriceProductTradePrice")));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t<ram:LineID>1</ram:LineID>")));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t<ram:Name>4711</ram:Name>")));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t<ram:Description>Beratung</ram:Description>")));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t\t<ram:ChargeAmount>95.00</ram:ChargeAmount>")));
    EXPECT_TRUE(pos.contains(
        QStringLiteral("\t\t\t\t\t<ram:BilledQuantity unitCode=\"XPP\">2.00</ram:BilledQuantity>")));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t\t<ram:LineTotalAmount>190.00</ram:LineTotalAmount>")));
    // After the only item the header agreement opens; no second item is started.
    const QStringList z = Zeilen(dok);
    const qsizetype ende = z.indexOf(QStringLiteral("\t\t</ram:IncludedSupplyChainTradeLineItem>"));
    // With only one item, the closing item line is followed directly by the header agreement, not
    // by another item opener.
    EXPECT_EQ(z.value(ende + 1), QStringLiteral("\t\t<ram:ApplicableHeaderTradeAgreement>"));
    EXPECT_EQ(dok.count(QStringLiteral("<ram:IncludedSupplyChainTradeLineItem>")), 1);
}

// With several items, each one gets a gross price block. In it the gross charge equals the net
// charge, the base quantity is 0.00, and there is one allowance with indicator false and amount
// 0.00.
TEST(CiiPositionen, MehrerePositionenMitBruttopreisGleichNettopreis) {
    const QString dok = Erzeugt(MehrerePositionen(V::V2_2));
    EXPECT_EQ(dok.count(QStringLiteral("<ram:IncludedSupplyChainTradeLineItem>")), 3);
    EXPECT_EQ(dok.count(QStringLiteral("\t\t\t\t<ram:GrossPriceProductTradePrice>")), 3);
    // Abschnitt stops at the first closing marker, so only the first item's gross block is
    // compared.
    const QStringList brutto = Abschnitt(dok, QStringLiteral("\t\t\t\t<ram:GrossPriceProductTradePrice>"),
                                         QStringLiteral("\t\t\t\t</ram:GrossPriceProductTradePrice>"));
    const QStringList erwartet = {
        QStringLiteral("\t\t\t\t<ram:GrossPriceProductTradePrice>"),
        QStringLiteral("\t\t\t\t\t<ram:ChargeAmount>10.00</ram:ChargeAmount>"),
        QStringLiteral("\t\t\t\t\t<ram:BasisQuantity unitCode=\"XPP\">0.00</ram:BasisQuantity>"),
        QStringLiteral("\t\t\t\t\t<ram:AppliedTradeAllowanceCharge>"),
        QStringLiteral("\t\t\t\t\t\t<ram:ChargeIndicator>"),
        QStringLiteral("\t\t\t\t\t\t<udt:Indicator>false</udt:Indicator>"),
        QStringLiteral("\t\t\t\t\t\t</ram:ChargeIndicator>"),
        QStringLiteral("\t\t\t\t\t\t<ram:ActualAmount>0.00</ram:ActualAmount>"),
        QStringLiteral("\t\t\t\t\t</ram:AppliedTradeAllowanceCharge>"),
        QStringLiteral("\t\t\t\t</ram:GrossPriceProductTradePrice>"),
        QStringLiteral("\t\t\t\t<ram:NetPriceProductTradePrice>"),
    };
    // The last expected line, the net price opener, is not part of the gross block; it is only
    // used below to find the net block.
    EXPECT_EQ(brutto, erwartet.mid(0, 10));
    const QStringList z = Zeilen(dok);
    const qsizetype netto = z.indexOf(erwartet.last());
    // The net block's first line repeats 10.00, so in this output gross and net price are equal.
    EXPECT_EQ(z.value(netto + 1), QStringLiteral("\t\t\t\t\t<ram:ChargeAmount>10.00</ram:ChargeAmount>"));
    // Between two items: the closing line of the one, the opening line of the next.
    const qsizetype ende = z.indexOf(QStringLiteral("\t\t</ram:IncludedSupplyChainTradeLineItem>"));
    EXPECT_EQ(z.value(ende + 1), QStringLiteral("\t\t<ram:IncludedSupplyChainTradeLineItem>"));
    // The second item's LineID comes two lines after its opening line.
    EXPECT_EQ(z.value(ende + 3), QStringLiteral("\t\t\t\t<ram:LineID>2</ram:LineID>"));
}

TEST(CiiPositionen, TextzellenEinmalMaskiert) {
    // The cells hold what the add-position step made of the typed text; the writer escapes once.
    RechnungsEingabe e = Vollstaendig();
    // The article and description cells hold plain typed text with &, <, > and quotes. The writer
    // must escape them exactly once, never producing &amp;amp;.
    e.positionen = {Position(1, QStringLiteral("Böden & Türen"), QStringLiteral("Maße <innen> \"x\""),
                             QStringLiteral("1,00"), QStringLiteral("226,10"), QStringLiteral("19"))};
    // The totals are made consistent with the single line: 226.10 × 19 % = 42.959, rounded to
    // 42.96, and 226.10 + 42.96 = 269.06.
    e.nettoSumme = QStringLiteral("226,10");
    e.steuer19 = QStringLiteral("42,96");
    e.betrag19 = QStringLiteral("269,06");
    const QStringList pos = Position1(Erzeugt(e));
    EXPECT_TRUE(pos.contains(QStringLiteral("\t\t\t\t<ram:Name>Boeden &amp; Tueren</ram:Name>")));
    // In this writer the quote becomes &quot; and ß becomes ss.
    EXPECT_TRUE(pos.contains(
        QStringLiteral("\t\t\t\t<ram:Description>Masse &lt;innen&gt; &quot;x&quot;</ram:Description>")));
}

// Quantity and price are rounded to two places before they are used; the rate text stays as typed.
struct BetragFall {
    // Input cells as typed (German decimal comma) and the text each one must have in the XML.
    const char* name;
    QString menge, preis, ust;
    QString mengeXml, preisXml, ustXml, summeXml;
};
void PrintTo(const BetragFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiPositionsBetraege : public ::testing::TestWithParam<BetragFall> {};

// One item with the given quantity, price and rate. All four of its lines are checked inside the
// first item's block.
TEST_P(CiiPositionsBetraege, GerundetUndMultipliziert) {
    const BetragFall& f = GetParam();
    RechnungsEingabe e = Vollstaendig();
    e.positionen = {Position(1, QStringLiteral("A"), QStringLiteral("B"), f.menge, f.preis, f.ust)};
    const QStringList pos = Position1(Erzeugt(e));
    EXPECT_TRUE(
        pos.contains(QStringLiteral("\t\t\t\t\t<ram:BilledQuantity unitCode=\"XPP\">%1</ram:BilledQuantity>")
                         .arg(f.mengeXml)));
    EXPECT_TRUE(
        pos.contains(QStringLiteral("\t\t\t\t\t<ram:ChargeAmount>%1</ram:ChargeAmount>").arg(f.preisXml)));
    EXPECT_TRUE(pos.contains(
        QStringLiteral("\t\t\t\t\t<ram:RateApplicablePercent>%1</ram:RateApplicablePercent>").arg(f.ustXml)));
    EXPECT_TRUE(pos.contains(
        QStringLiteral("\t\t\t\t\t<ram:LineTotalAmount>%1</ram:LineTotalAmount>").arg(f.summeXml)));
}

// The quantity is rounded to two places before multiplying: 0,333 becomes 0.33, times 10.00 gives
// 3.30, not 3.33. Halves round away from zero: 0,125 gives 0.13, 2,675 gives 2.68 (although the
// nearest double to 2.675 lies just below it), and -0,005 gives -0.01, times 100 gives -1.00.
// Thousands dots and a trailing euro sign are ignored: 1.234,5 × 2,00 gives 2469.00. The rate
// text, such as "19.0", is copied unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CiiPositionsBetraege,
    ::testing::Values(
        BetragFall{"MengeGerundetVorMultiplikation", "0,333", "10,00", "19", "0.33", "10.00", "19", "3.30"},
        BetragFall{"PreisHalbWegVonNull", "1,00", "0,125", "19", "1.00", "0.13", "19", "0.13"},
        BetragFall{"MengeHalbWegVonNull", "2,675", "1,00", "19", "2.68", "1.00", "19", "2.68"},
        BetragFall{"SummeGerundet", "3,00", "0,33", "19", "3.00", "0.33", "19", "0.99"},
        BetragFall{"NegativeMengeBehaeltVorzeichen", "-2,00", "10,00", "19", "-2.00", "10.00", "19",
                   "-20.00"},
        BetragFall{"NegativeHalbeMenge", "-0,005", "100,00", "19", "-0.01", "100.00", "19", "-1.00"},
        BetragFall{"TausenderpunktUndWaehrung", "1.234,5", "2,00 €", "19", "1234.50", "2.00", "19",
                   "2469.00"},
        BetragFall{"SatzOhneNachkommastellen", "1,00", "5,00", "7", "1.00", "5.00", "7", "5.00"},
        BetragFall{"SatzWieGetippt", "1,00", "5,00", "19.0", "1.00", "5.00", "19.0", "5.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that are not what they claim stop the writer; the message names the field.
struct FehlerFall {
    const char* name;
    // A captureless lambda that damages one field of the input; it converts to this plain function
    // pointer.
    void (*aendern)(RechnungsEingabe&);
    // The full expected message, with the field label, business term and the offending value in
    // quotes.
    QString meldung;
};
void PrintTo(const FehlerFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiFehler : public ::testing::TestWithParam<FehlerFall> {};

// Starts from the V2_2 input with three items. Any bad value must yield no bytes at all and
// exactly the expected message.
TEST_P(CiiFehler, KeinDokumentUndGenaueMeldung) {
    RechnungsEingabe e = MehrerePositionen(V::V2_2);
    GetParam().aendern(e);
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.wertOder({}).isEmpty());
    EXPECT_EQ(r.text(), GetParam().meldung);
}

// Amounts that are not numbers are rejected, as are a date that does not exist (31.02.2023) and a
// date not written as DD.MM.YYYY. Position messages count from 1: positionen[1] is reported as
// "Position 2", and cells 0, 3 and 4 are Pos, Menge and Preis. An empty price is an error, unlike
// a blank due date. An input without any positions stops with its own message.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, CiiFehler,
    ::testing::Values(
        FehlerFall{"Steuer19KeinBetrag", [](E& e) { e.steuer19 = QStringLiteral("abc"); },
                   QStringLiteral("Summe Steuer 19 % (BT-117): \"abc\" ist kein Betrag")},
        FehlerFall{"Betrag7KeinBetrag", [](E& e) { e.betrag7 = QStringLiteral("1,2,3"); },
                   QStringLiteral("Summe Beträge 7 % (BT-116): \"1,2,3\" ist kein Betrag")},
        FehlerFall{"NettoKeinBetrag", [](E& e) { e.nettoSumme = QStringLiteral("12x"); },
                   QStringLiteral("Endbetrag netto (BT-109): \"12x\" ist kein Betrag")},
        FehlerFall{"BezahltKeinBetrag", [](E& e) { e.bezahlt = QStringLiteral("zehn"); },
                   QStringLiteral("Bereits bezahlt (BT-113): \"zehn\" ist kein Betrag")},
        FehlerFall{"UngueltigesRechnungsdatum",
                   [](E& e) { e.rechnungsdaten[E::Rechnungsdatum] = "31.02.2023"; },
                   QStringLiteral("Rechnungsdatum (BT-2): \"31.02.2023\" ist kein Datum (TT.MM.JJJJ)")},
        FehlerFall{"FaelligkeitAndereSchreibweise",
                   [](E& e) { e.rechnungsdaten[E::Faelligkeitsdatum] = "2023-02-01"; },
                   QStringLiteral("Fälligkeitsdatum (BT-9): \"2023-02-01\" ist kein Datum (TT.MM.JJJJ)")},
        FehlerFall{"MengeKeineZahl", [](E& e) { e.positionen[1][3] = QStringLiteral("x"); },
                   QStringLiteral("Position 2, Menge: \"x\" ist keine Zahl")},
        FehlerFall{"PreisLeer", [](E& e) { e.positionen[2][4] = QString(); },
                   QStringLiteral("Position 3, Preis: \"\" ist keine Zahl")},
        FehlerFall{"PosKeineZahl", [](E& e) { e.positionen[0][0] = QStringLiteral("eins"); },
                   QStringLiteral("Position 1, Pos: \"eins\" ist keine Zahl")},
        FehlerFall{"KeinePosition", [](E& e) { e.positionen.clear(); },
                   QStringLiteral("Die Rechnung hat keine Position.")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
