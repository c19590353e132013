// End to end as the editor makes a 3.0 invoice: the positions through the add-position step, the totals
// through the totals frame's computation, the document through the writer. Every document passes the
// schema and the official rule sets without a single finding (validate-cii, about two seconds each: a
// few documents carry several cases at once, each checked by its own lines first).

#include "CiiTesthilfe.h"
#include "editor/Positionen.h"

#include <initializer_list>
#include <vector>

namespace {

using E = RechnungsEingabe;
using namespace testhilfe;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// A position as typed into the editor: article, description, quantity, price, rate, unit.
struct Getippt {
    const char *artikel, *bezeichnung, *menge, *preis, *ust, *einheit;
};

// Vollstaendig30's invoice of the given type with these positions and the totals the frame shows.
RechnungsEingabe MitPositionen(const char* typ, std::initializer_list<Getippt> zeilen) {
    E e = Vollstaendig30();
    e.dokumentTypCode = U(typ);
    e.positionen.clear();
    for (const Getippt& g : zeilen) {
        const Ergebnis<E::Position> zeile = ArtikelHinzu(
            e.positionen.size(),
            {U(g.artikel), U(g.bezeichnung), U(g.menge), U(g.preis), U(g.ust), U(g.einheit), e.version}, e.zahlen);
        EXPECT_TRUE(zeile.ok()) << qPrintable(zeile.text());
        if (zeile)
            e.positionen.append(*zeile);
    }
    SummenBerechnen(e.positionen, e.bezahlt, e.gerundet, e.zahlen)
        .eintragen(e, QStringLiteral("#,##0.00 ") + QChar(0x20AC), e.zahlen);
    return e;
}

// Type 380, one position in each unit of the list, both rates, a quantity with three places; delivered
// on one day; seller by e-mail, buyer by Leitweg-ID.
RechnungsEingabe AlleEinheiten() {
    return MitPositionen("380", {{"S-1", "Schrauben", "100", "0,12", "19", "H87"},
                                 {"E-1", "Einheit", "1", "10,00", "7", "C62"},
                                 {"AZ", "Arbeitszeit", "1,125", "80,00", "19", "HUR"},
                                 {"T-1", "Tagessatz", "2", "450,00", "19", "DAY"},
                                 {"M-1", "Miete", "3", "99,99", "19", "MON"},
                                 {"K-1", "Kaffee", "2,5", "17,80", "7", "KGM"},
                                 {"R-1", "Rohr", "12,75", "3,10", "19", "MTR"},
                                 {"L-1", "Öl", "5", "2,35", "7", "LTR"},
                                 {"P-1", "Anfahrt", "1", "45,00", "19", "LS"},
                                 {"X-1", "Paket", "4", "6,50", "7", "XPP"}});
}

// Type 381 for an earlier invoice, over a period, with a file and a link; seller by VAT number.
RechnungsEingabe GutschriftMitAnlagen() {
    E e = MitPositionen("381", {{"G-1", "Gutschrift Wartung", "1", "150,00", "19", "LS"},
                                {"G-2", "Gutschrift Fachbuch", "2", "24,90", "7", "XPP"}});
    e.vorrechnungNummer = QStringLiteral("RE-2022-099");
    e.vorrechnungDatum = QStringLiteral("15.12.2022");
    e.lieferdatum.clear();
    e.leistungVon = QStringLiteral("01.12.2022");
    e.leistungBis = QStringLiteral("31.12.2022");
    e.stellerEAdresse = QStringLiteral("DE123456789");
    e.stellerEAdresseSchema = QStringLiteral("9930");
    e.kaeuferEAdresse = QStringLiteral("rechnungseingang@musterhausen.de");
    e.kaeuferEAdresseSchema = QStringLiteral("EM");
    e.anlagen = {{QStringLiteral("1"), QStringLiteral("Lieferschein.pdf"), QStringLiteral("Lieferschein"),
                  QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf")},
                 {QStringLiteral("2"), QStringLiteral("https://www.musterhausen.de/vergabe/2023-77"),
                  QStringLiteral("Ausschreibung"),
                  QStringLiteral("https://www.musterhausen.de/vergabe/2023-77")}};
    return e;
}

// Type 384 correcting an earlier invoice: a credit line, texts with umlauts and the characters XML
// reserves, delivery date and period; seller by GLN, buyer by VAT number.
RechnungsEingabe KorrekturMitTexten() {
    E e = MitPositionen("384",
                        {{"T&T-1", "Türen & Tore <Eiche> \"natur\" 100 % (Maß/2!)", "2", "480,00", "19", ""},
                         {"T&T-1", "Rücknahme Türblatt", "-1", "240,00", "19", "H87"},
                         {"B-2", "Fachbuch für Straßenbau", "1", "39,90", "7", "XPP"}});
    e.vorrechnungNummer = QStringLiteral("RE-2022-100");
    e.leistungVon = QStringLiteral("01.12.2022");
    e.leistungBis = QStringLiteral("30.12.2022");
    e.rechnungsdaten[E::Bemerkung] = U("Korrektur für Müller & Söhne <Bau> \"Nord\"");
    e.re[E::StellerUnternehmen] = U("Müller & Söhne GmbH (Bau/Holz!)");
    e.re[E::StellerStrasse] = U("Große Straße 5");
    e.re[E::StellerKontaktName] = U("Jörg Weiß");
    e.re[E::EmpfaengerUnternehmen] = U("Stadtwerke <Süd> & Co.");
    e.re[E::EmpfaengerOrt] = U("Übach-Palenberg");
    e.re[E::Zahlungsbedingung] = U("Zahlbar in 14 Tagen – 100 % netto");
    e.stellerEAdresse = QStringLiteral("4000001000005");
    e.stellerEAdresseSchema = QStringLiteral("0088");
    e.kaeuferEAdresse = QStringLiteral("DE987654321");
    e.kaeuferEAdresseSchema = QStringLiteral("9930");
    return e;
}

// Type 380 for a free position at 7 %: all totals 0, the breakdown still there.
RechnungsEingabe Nullsumme() {
    return MitPositionen("380", {{"F-1", "Kostenlose Probe", "1", "0", "7", "XPP"}});
}

struct Fall {
    const char* name;
    RechnungsEingabe (*eingabe)();
    std::vector<const char*> zeilen; // element lines the document must hold (without tabs)
};
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class XRechnung30 : public ::testing::TestWithParam<Fall> {};

TEST_P(XRechnung30, OhneBefundDerOffiziellenRegeln) {
    const RechnungsEingabe e = GetParam().eingabe();
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    ASSERT_TRUE(r.ok()) << qPrintable(r.text());
    SchemaGueltig(*r);
    QStringList elemente = Zeilen(QString::fromUtf8(*r));
    for (QString& z : elemente)
        z = z.trimmed();
    for (const char* zeile : GetParam().zeilen)
        EXPECT_TRUE(elemente.contains(U(zeile))) << zeile;

    if (const QString grund = OhneRegelpruefung(); !grund.isEmpty())
        GTEST_SKIP() << qPrintable(grund);
    const Regelpruefung pruefung = RegelnPruefen(*r, e.rechnungsdaten[E::Rechnungsnummer]);
    ASSERT_TRUE(pruefung.gelaufen) << qPrintable(pruefung.ausgabe);
    EXPECT_TRUE(pruefung.ohneBefund30()) << qPrintable(pruefung.ausgabe);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, XRechnung30,
    ::testing::Values(
        Fall{"Rechnung380AlleEinheiten",
             &AlleEinheiten,
             {"<ram:TypeCode>380</ram:TypeCode>",
              R"(<ram:BilledQuantity unitCode="H87">100.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="C62">1.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="DAY">2.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="MON">3.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="KGM">2.50</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="MTR">12.75</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="LTR">5.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="LS">1.00</ram:BilledQuantity>)",
              R"(<ram:BilledQuantity unitCode="XPP">4.00</ram:BilledQuantity>)",
              "<ram:RateApplicablePercent>19.00</ram:RateApplicablePercent>",
              "<ram:RateApplicablePercent>7.00</ram:RateApplicablePercent>",
              R"(<udt:DateTimeString format="102">20221230</udt:DateTimeString>)",
              R"(<ram:URIID schemeID="EM">rechnung@mueller-gmbh.de</ram:URIID>)",
              R"(<ram:URIID schemeID="0204">04011000-12345-34</ram:URIID>)"}},
        Fall{"Gutschrift381AnlagenUndZeitraum",
             &GutschriftMitAnlagen,
             {"<ram:TypeCode>381</ram:TypeCode>", "<ram:IssuerAssignedID>RE-2022-099</ram:IssuerAssignedID>",
              R"(<qdt:DateTimeString format="102">20221215</qdt:DateTimeString>)",
              "<ram:BillingSpecifiedPeriod>", "<ram:IssuerAssignedID>Lieferschein.pdf</ram:IssuerAssignedID>",
              "<ram:URIID>https://www.musterhausen.de/vergabe/2023-77</ram:URIID>",
              R"(<ram:URIID schemeID="9930">DE123456789</ram:URIID>)",
              R"(<ram:URIID schemeID="EM">rechnungseingang@musterhausen.de</ram:URIID>)"}},
        Fall{"Korrektur384TexteUndMinuszeile",
             &KorrekturMitTexten,
             {"<ram:TypeCode>384</ram:TypeCode>", "<ram:LineTotalAmount>-240.00</ram:LineTotalAmount>",
              R"(<ram:Content>Korrektur für Müller &amp; Söhne &lt;Bau&gt; "Nord"</ram:Content>)",
              "<ram:Name>Müller &amp; Söhne GmbH (Bau/Holz!)</ram:Name>",
              "<ram:LineOne>Große Straße 5</ram:LineOne>", "<ram:PersonName>Jörg Weiß</ram:PersonName>",
              "<ram:Name>Stadtwerke &lt;Süd&gt; &amp; Co.</ram:Name>",
              "<ram:CityName>Übach-Palenberg</ram:CityName>",
              "<ram:Description>Zahlbar in 14 Tagen – 100 % netto</ram:Description>",
              "<ram:ActualDeliverySupplyChainEvent>", "<ram:BillingSpecifiedPeriod>",
              R"(<ram:URIID schemeID="0088">4000001000005</ram:URIID>)",
              R"(<ram:URIID schemeID="9930">DE987654321</ram:URIID>)"}},
        Fall{"NullsummeMitSteuergruppe",
             &Nullsumme,
             {"<ram:CalculatedAmount>0.00</ram:CalculatedAmount>", "<ram:BasisAmount>0.00</ram:BasisAmount>",
              "<ram:RateApplicablePercent>7.00</ram:RateApplicablePercent>",
              "<ram:DuePayableAmount>0.00</ram:DuePayableAmount>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the add-position step makes of a typed position reaches the 3.0 document unchanged: the text with
// its umlauts and the characters XML reserves, the quantity with its three places.
TEST(XRechnung30Zellen, PositionWieGetippt) {
    const RechnungsEingabe e = MitPositionen(
        "380", {{"T&T-1", "Türen & Tore <Eiche> \"natur\" 100 % (Maß/2!)", "1,125", "80,00", "19", "HUR"}});
    const QStringList pos =
        Abschnitt(Erzeugt(e), QStringLiteral("\t\t<ram:IncludedSupplyChainTradeLineItem>"),
                  QStringLiteral("\t\t</ram:IncludedSupplyChainTradeLineItem>"))
            .replaceInStrings(QStringLiteral("\t"), QString());
    for (const char* zeile : {"<ram:SellerAssignedID>T&amp;T-1</ram:SellerAssignedID>",
                              R"(<ram:Name>Türen &amp; Tore &lt;Eiche&gt; "natur" 100 % (Maß/2!)</ram:Name>)",
                              R"(<ram:BilledQuantity unitCode="HUR">1.125</ram:BilledQuantity>)",
                              "<ram:LineTotalAmount>90.00</ram:LineTotalAmount>"})
        EXPECT_TRUE(pos.contains(U(zeile))) << zeile << "\n" << qPrintable(pos.join(u'\n'));
    EXPECT_EQ(e.nettoSumme, U("90,00 €"));
}

} // namespace
