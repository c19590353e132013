// The 3.0 document: texts as typed, no empty element, the business terms where their names say, the
// values only 3.0 carries; and the designed versions untouched by any of it. Lines are compared without
// their indentation (the golden files hold the layout).

#include "CiiTesthilfe.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using E = RechnungsEingabe;
using V = RechnungsEingabe::Version;
using namespace testhilfe;

// The element lines of a document without their tabs.
QStringList Elemente(const QString& dok) {
    // trimmed() strips the tab indent (and any spaces) at both ends, so all comparisons in this
    // file ignore indentation.
    QStringList z = Zeilen(dok);
    for (QString& zeile : z)
        zeile = zeile.trimmed();
    return z;
}

// The element lines from `von` to the next `bis`, without tabs.
QStringList Teil(const QString& dok, const QString& von, const QString& bis) {
    const QStringList z = Elemente(dok);
    // The search runs from the first `von`. If it is missing, a stays -1 and the next line skips
    // the search for `bis`.
    const qsizetype a = z.indexOf(von);
    const qsizetype b = a < 0 ? -1 : z.indexOf(bis, a + 1);
    return b < 0 ? QStringList() : z.mid(a, b - a + 1);
}

QStringList Position1(const QString& dok) {
    // Only the first item: Teil stops at the first closing line after the first opening line.
    return Teil(dok, QStringLiteral("<ram:IncludedSupplyChainTradeLineItem>"),
                QStringLiteral("</ram:IncludedSupplyChainTradeLineItem>"));
}

// Every value only 3.0 carries, filled; for the designed versions they must change nothing.
void NeueWerteSetzen(RechnungsEingabe& e) {
    e.lieferdatum = QStringLiteral("30.12.2022");
    // Deliberately not a date. Version 3.0 rejects an invalid period start, so a designed version
    // that succeeds with it cannot have read the field.
    e.leistungVon = QStringLiteral("kein Datum");
    e.leistungBis = QStringLiteral("31.12.2022");
    e.vorrechnungNummer = QStringLiteral("RE-2022-099");
    e.vorrechnungDatum = QStringLiteral("15.12.2022");
    e.stellerEAdresse = QStringLiteral("rechnung@mueller-gmbh.de");
    e.stellerEAdresseSchema = QStringLiteral("EM");
    e.kaeuferEAdresse = QStringLiteral("04011000-12345-34");
    e.kaeuferEAdresseSchema = QStringLiteral("0204");
    e.kundennummer = QStringLiteral("K-1001");
    // Every item gets unit KGM; the designed versions write their own unit regardless.
    for (auto& p : e.positionen)
        p[E::Einheit] = QStringLiteral("KGM");
}

TEST(Cii30, EntworfeneVersionenLesenDieNeuenWerteNicht) {
    // The loop variable is a copy, so NeueWerteSetzen changes only this iteration's input, and
    // each version starts from its own unaltered fixture.
    for (RechnungsEingabe e : {MehrerePositionen(V::V2_2), MehrerePositionen(V::V1_2)}) {
        e.anlagen = DreiAnlagen();
        const Ergebnis<QByteArray> vorher = XRechnungErzeugen(e);
        ASSERT_TRUE(vorher.ok()) << qPrintable(vorher.text());
        NeueWerteSetzen(e);
        // The second run, with all new values set, must give exactly the bytes of the first.
        EXPECT_TRUE(XRechnungErzeugen(e) == *vorher);
    }
}

TEST(Cii30, ProfilUndProzess) {
    // In 3.0 the document context holds two parameters: the process ID first, then the guideline
    // ID ending in xrechnung_3.0.
    const QStringList z = Elemente(Erzeugt(Vollstaendig30()));
    const QStringList kontext = {
        QStringLiteral("<rsm:ExchangedDocumentContext>"),
        QStringLiteral("<ram:BusinessProcessSpecifiedDocumentContextParameter>"),
        QStringLiteral("<ram:ID>urn:fdc:peppol.eu:2017:poacc:billing:01:1.0</ram:ID>"),
        QStringLiteral("</ram:BusinessProcessSpecifiedDocumentContextParameter>"),
        QStringLiteral("<ram:GuidelineSpecifiedDocumentContextParameter>"),
        QStringLiteral(
            "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0</ram:ID>"),
        QStringLiteral("</ram:GuidelineSpecifiedDocumentContextParameter>"),
        QStringLiteral("</rsm:ExchangedDocumentContext>"),
    };
    // The eight lines must follow one another as one block starting at the context opener.
    EXPECT_EQ(z.mid(z.indexOf(kontext.first()), kontext.size()), kontext);
}

TEST(Cii30, BegriffeWoIhreNamenSieHinstellen) {
    const QString dok = Erzeugt(Vollstaendig30());
    // Article = seller's item identifier, description = item name; the invoice number is no article.
    const QStringList pos = Position1(dok);
    EXPECT_TRUE(pos.contains(QStringLiteral("<ram:SellerAssignedID>4711</ram:SellerAssignedID>")));
    EXPECT_TRUE(pos.contains(QStringLiteral("<ram:Name>Beratung</ram:Name>")));
    EXPECT_FALSE(dok.contains(QStringLiteral("<ram:Description>Beratung")));
    // The buyer is known by the customer number, not by the name.
    const QStringList kaeufer =
        Teil(dok, QStringLiteral("<ram:BuyerTradeParty>"), QStringLiteral("</ram:BuyerTradeParty>"));
    // mid(1, 2) skips the opening line: the customer number comes as ID directly before the name.
    EXPECT_EQ(kaeufer.mid(1, 2), (QStringList{QStringLiteral("<ram:ID>K-1001</ram:ID>"),
                                              QStringLiteral("<ram:Name>Stadt Musterhausen</ram:Name>")}));
    // The project is named by its reference.
    EXPECT_EQ(Teil(dok, QStringLiteral("<ram:SpecifiedProcuringProject>"),
                   QStringLiteral("</ram:SpecifiedProcuringProject>"))
                  .mid(1, 2),
              (QStringList{QStringLiteral("<ram:ID>PR-17</ram:ID>"),
                           QStringLiteral("<ram:Name>PR-17</ram:Name>")}));
    // The text "testprojekt" must appear nowhere in the output.
    EXPECT_FALSE(dok.contains(QStringLiteral("testprojekt")));
}

// An element without content, or one that opens and closes on its own line with nothing between.
QStringList LeereElemente(const QString& dok) {
    // The first alternative matches an opening tag with any attributes, then only whitespace, then
    // the same tag closed (\1). \s* crosses line breaks, so an opener and closer on separate lines
    // with nothing between them also match. The second alternative matches self-closing tags.
    static const QRegularExpression leer(QStringLiteral("<([\\w:]+)[^>]*>\\s*</\\1>|<[\\w:]+[^>]*/>"));
    QStringList gefunden;
    for (auto it = leer.globalMatch(dok); it.hasNext();)
        gefunden.append(it.next().captured(0).simplified());
    return gefunden;
}

TEST(Cii30, KeinLeeresElement) {
    // Every value that may be empty left empty, or blank: its element and a group with nothing inside go.
    RechnungsEingabe e = Vollstaendig30();
    // Spaces only, not empty strings: a value that is blank after trimming counts as empty.
    for (int feld : {E::Bestellnummer, E::Projektreferenz, E::Vertragsnummer, E::Faelligkeitsdatum,
                     E::Bemerkung, E::Betreff})
        e.rechnungsdaten[feld] = QStringLiteral("  ");
    for (int feld : {E::BIC, E::Kontoinhaber, E::EmpfaengerKontaktName, E::EmpfaengerKontaktEmail,
                     E::EmpfaengerKontaktTelefon, E::StellerKontaktTelefon})
        e.re[feld] = QString();
    e.re[E::Zahlungsbedingung] = QStringLiteral(" ");
    e.kundennummer = QStringLiteral(" ");
    e.kaeuferEAdresseSchema.clear();
    e.lieferdatum.clear();
    e.positionen[0][E::Artikel] = QStringLiteral(" ");
    // An attachment whose third cell is empty; the check at the end expects its ID element to
    // carry the address from the second cell.
    e.anlagen = {{QStringLiteral("1"), QStringLiteral("https://www.musterhausen.de/plan"), QString(),
                  QStringLiteral("https://www.musterhausen.de/plan")}};
    const QString dok = Erzeugt(e);

    // The delivery element is required by the schema, also without anything in it.
    EXPECT_EQ(LeereElemente(dok), QStringList{QStringLiteral("<ram:ApplicableHeaderTradeDelivery/>")});
    // Each of these elements, or the group that held only blanked values, must be gone completely;
    // a check for a leftover empty element would not be enough.
    for (const char* element :
         {"IncludedNote", "BuyerOrderReferencedDocument", "ContractReferencedDocument",
          "SpecifiedProcuringProject", "SpecifiedTradePaymentTerms",
          "PayeeSpecifiedCreditorFinancialInstitution", "AccountName", "SellerAssignedID", "LineTwo",
          "RoundingAmount", "TotalPrepaidAmount", "TelephoneUniversalCommunication>"})
        EXPECT_FALSE(dok.contains(QStringLiteral("<ram:") + QLatin1String(element))) << element;
    const QStringList kaeufer =
        Teil(dok, QStringLiteral("<ram:BuyerTradeParty>"), QStringLiteral("</ram:BuyerTradeParty>"));
    // With the customer number blank, the buyer's first child is the name, and no contact group
    // remains.
    EXPECT_EQ(kaeufer.value(1), QStringLiteral("<ram:Name>Stadt Musterhausen</ram:Name>"));
    EXPECT_FALSE(kaeufer.contains(QStringLiteral("<ram:DefinedTradeContact>")));
    // Without a scheme the address stands alone; a link without description is named by its address.
    EXPECT_TRUE(kaeufer.contains(QStringLiteral("<ram:URIID>04011000-12345-34</ram:URIID>")));
    EXPECT_TRUE(Elemente(dok).contains(
        QStringLiteral("<ram:IssuerAssignedID>https://www.musterhausen.de/plan</ram:IssuerAssignedID>")));
}

// One typed text in one field, and the one line it must give.
struct TextFall {
    const char* name;
    // Stores the typed text into one field of the 3.0 fixture.
    void (*setzen)(RechnungsEingabe&, const QString&);
    // Used as the opening tag and, cut at its first space, as the closing tag.
    const char* element; // the line is <element>text</element>
};
void PrintTo(const TextFall& f, std::ostream* os) {
    *os << f.name;
}

class Cii30Texte : public ::testing::TestWithParam<TextFall> {};

// The typed text has spaces at both ends and contains &, <, >, quotes, umlauts and ß.
TEST_P(Cii30Texte, WieGetipptEinmalMaskiert) {
    RechnungsEingabe e = Vollstaendig30();
    GetParam().setzen(e, QStringLiteral("  Müller & Söhne <Süd> \"100 %\" (Straße/Weg!)  "));
    const QString element = QLatin1String(GetParam().element);
    const QString zeile = QStringLiteral("<%1>Müller &amp; Söhne &lt;Süd&gt; \"100 %\" (Straße/Weg!)</%2>")
                              .arg(element, element.section(QLatin1Char(' '), 0, 0));
    EXPECT_TRUE(Elemente(Erzeugt(e)).contains(zeile)) << qPrintable(zeile);
}

// Several fields share a tag (ram:Name, ram:IssuerAssignedID), and the check only asks whether the
// line occurs anywhere. A case therefore passes as long as some element of that name holds the
// text.
INSTANTIATE_TEST_SUITE_P(
    Felder, Cii30Texte,
    ::testing::Values(
        TextFall{"Bemerkung", [](E& e, const QString& t) { e.rechnungsdaten[E::Bemerkung] = t; },
                 "ram:Content"},
        TextFall{"Verkaeufer", [](E& e, const QString& t) { e.re[E::StellerUnternehmen] = t; }, "ram:Name"},
        TextFall{"StrasseVerkaeufer", [](E& e, const QString& t) { e.re[E::StellerStrasse] = t; },
                 "ram:LineOne"},
        TextFall{"OrtVerkaeufer", [](E& e, const QString& t) { e.re[E::StellerOrt] = t; }, "ram:CityName"},
        TextFall{"KontaktVerkaeufer", [](E& e, const QString& t) { e.re[E::StellerKontaktName] = t; },
                 "ram:PersonName"},
        TextFall{"Kaeufer", [](E& e, const QString& t) { e.re[E::EmpfaengerUnternehmen] = t; }, "ram:Name"},
        TextFall{"StrasseKaeufer", [](E& e, const QString& t) { e.re[E::EmpfaengerStrasse] = t; },
                 "ram:LineOne"},
        TextFall{"Kundennummer", [](E& e, const QString& t) { e.kundennummer = t; }, "ram:ID"},
        TextFall{"Artikel", [](E& e, const QString& t) { e.positionen[0][E::Artikel] = t; },
                 "ram:SellerAssignedID"},
        TextFall{"Bezeichnung", [](E& e, const QString& t) { e.positionen[0][E::Bezeichnung] = t; },
                 "ram:Name"},
        TextFall{"Bestellnummer", [](E& e, const QString& t) { e.rechnungsdaten[E::Bestellnummer] = t; },
                 "ram:IssuerAssignedID"},
        TextFall{"Projekt", [](E& e, const QString& t) { e.rechnungsdaten[E::Projektreferenz] = t; },
                 "ram:Name"},
        TextFall{"Kontoinhaber", [](E& e, const QString& t) { e.re[E::Kontoinhaber] = t; },
                 "ram:AccountName"},
        TextFall{"Zahlungsbedingung", [](E& e, const QString& t) { e.re[E::Zahlungsbedingung] = t; },
                 "ram:Description"},
        TextFall{"Vorrechnung", [](E& e, const QString& t) { e.vorrechnungNummer = t; },
                 "ram:IssuerAssignedID"}),
    [](const auto& info) { return std::string(info.param.name); });

// Quantity, price, rate and unit cells of one position and the lines they give.
struct PositionsFall {
    const char* name;
    QString menge, preis, ust, einheit;
    // Expected element texts; einheitXml is the unitCode attribute.
    QString mengeXml, einheitXml, preisXml, satzXml, summeXml;
};
void PrintTo(const PositionsFall& f, std::ostream* os) {
    *os << f.name;
}

class Cii30Positionen : public ::testing::TestWithParam<PositionsFall> {};

// Changes the four cells of the first item of the 3.0 fixture and looks for the four lines
// anywhere in that item's block.
TEST_P(Cii30Positionen, MengePreisSatzEinheit) {
    const PositionsFall& f = GetParam();
    RechnungsEingabe e = Vollstaendig30();
    auto& p = e.positionen[0];
    p[E::Menge] = f.menge;
    p[E::Preis] = f.preis;
    p[E::Ust] = f.ust;
    p[E::Einheit] = f.einheit;
    const QStringList pos = Position1(Erzeugt(e));
    const QStringList erwartet = {
        QStringLiteral("<ram:ChargeAmount>%1</ram:ChargeAmount>").arg(f.preisXml),
        QStringLiteral("<ram:BilledQuantity unitCode=\"%1\">%2</ram:BilledQuantity>")
            .arg(f.einheitXml, f.mengeXml),
        QStringLiteral("<ram:RateApplicablePercent>%1</ram:RateApplicablePercent>").arg(f.satzXml),
        QStringLiteral("<ram:LineTotalAmount>%1</ram:LineTotalAmount>").arg(f.summeXml)};
    for (const QString& zeile : erwartet)
        EXPECT_TRUE(pos.contains(zeile)) << qPrintable(zeile) << "\n" << qPrintable(pos.join(u'\n'));
    // No gross price and no base quantity: the net price is per one unit.
    EXPECT_FALSE(pos.join(QString()).contains(QStringLiteral("BasisQuantity")));
    EXPECT_FALSE(pos.join(QString()).contains(QStringLiteral("GrossPrice")));
}

// Three-place quantities are kept: 1.125 × 80.00 gives 90.00. The quantity is not rounded first:
// 0.333 × 10.00 gives 3.33, against 3.30 in the designed versions. Whole numbers get two decimals,
// an empty unit gives H87, and a unit is trimmed. A price of 0.125 keeps three places: 3 × 0.125 =
// 0.375, which rounds away from zero to 0.38.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Cii30Positionen,
    ::testing::Values(
        PositionsFall{"DreiStellen", "1,125", "80,00", "19", "HUR", "1.125", "HUR", "80.00", "19", "90.00"},
        PositionsFall{"NichtVorherGerundet", "0,333", "10,00", "19", "KGM", "0.333", "KGM", "10.00", "19",
                      "3.33"},
        PositionsFall{"GanzeZahlenOhneEinheitStueck", "2", "5", "7", "", "2.00", "H87", "5.00", "7", "10.00"},
        PositionsFall{"EinheitOhneRand", "1", "5", "7", " DAY ", "1.00", "DAY", "5.00", "7", "5.00"},
        PositionsFall{"PreisMitDreiStellenSummeHalbWegVonNull", "3", "0,125", "19", "LTR", "3.00", "LTR",
                      "0.125", "19", "0.38"},
        PositionsFall{"NegativeMenge", "-1,00", "12,50", "19", "LS", "-1.00", "LS", "12.50", "19", "-12.50"},
        // The net price is never negative: the sign moves to the quantity, the net amount stays.
        PositionsFall{"NegativerPreis", "2,00", "-12,50", "19", "C62", "-2.00", "C62", "12.50", "19",
                      "-25.00"},
        PositionsFall{"TausenderpunktUndWaehrung", "1.234,5", "2,00 €", "19", "MTR", "1234.50", "MTR", "2.00",
                      "19", "2469.00"},
        // The line takes the group the totals count it in: an empty rate is 19 %.
        PositionsFall{"LeererSatz", "1", "5", "", "MON", "1.00", "MON", "5.00", "19", "5.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cii30, LieferdatumZeitraumUndVorrechnung) {
    // Only the period start and the preceding invoice number are added. The delivery date in the
    // output comes from the fixture as it stands.
    RechnungsEingabe e = Vollstaendig30();
    e.leistungVon = QStringLiteral("1.12.2022");
    e.vorrechnungNummer = QStringLiteral("RE-2022-099");
    const QString dok = Erzeugt(e);
    EXPECT_EQ(Teil(dok, QStringLiteral("<ram:ApplicableHeaderTradeDelivery>"),
                   QStringLiteral("</ram:ApplicableHeaderTradeDelivery>")),
              (QStringList{QStringLiteral("<ram:ApplicableHeaderTradeDelivery>"),
                           QStringLiteral("<ram:ActualDeliverySupplyChainEvent>"),
                           QStringLiteral("<ram:OccurrenceDateTime>"),
                           QStringLiteral("<udt:DateTimeString format=\"102\">20221230</udt:DateTimeString>"),
                           QStringLiteral("</ram:OccurrenceDateTime>"),
                           QStringLiteral("</ram:ActualDeliverySupplyChainEvent>"),
                           QStringLiteral("</ram:ApplicableHeaderTradeDelivery>")}));
    // A period with a start only; it follows the tax groups.
    const QStringList z = Elemente(dok);
    const qsizetype zeitraum = z.indexOf(QStringLiteral("<ram:BillingSpecifiedPeriod>"));
    // The billing period follows the last tax group's closing line.
    EXPECT_EQ(z.value(zeitraum - 1), QStringLiteral("</ram:ApplicableTradeTax>"));
    EXPECT_EQ(z.mid(zeitraum, 5),
              (QStringList{
                  QStringLiteral("<ram:BillingSpecifiedPeriod>"), QStringLiteral("<ram:StartDateTime>"),
                  QStringLiteral("<udt:DateTimeString format=\"102\">20221201</udt:DateTimeString>"),
                  QStringLiteral("</ram:StartDateTime>"), QStringLiteral("</ram:BillingSpecifiedPeriod>")}));
    // A preceding invoice without a date: the reference alone, after the totals.
    const qsizetype vor = z.indexOf(QStringLiteral("<ram:InvoiceReferencedDocument>"));
    // The preceding invoice reference follows the monetary summation, and with no date it holds
    // only the ID.
    EXPECT_EQ(z.value(vor - 1), QStringLiteral("</ram:SpecifiedTradeSettlementHeaderMonetarySummation>"));
    EXPECT_EQ(z.mid(vor, 3),
              (QStringList{QStringLiteral("<ram:InvoiceReferencedDocument>"),
                           QStringLiteral("<ram:IssuerAssignedID>RE-2022-099</ram:IssuerAssignedID>"),
                           QStringLiteral("</ram:InvoiceReferencedDocument>")}));

    // Only an end, and no preceding invoice.
    e.leistungVon.clear();
    e.leistungBis = QStringLiteral("31.12.2022");
    e.vorrechnungNummer.clear();
    // A preceding invoice date without a number does not produce a reference element at all.
    e.vorrechnungDatum = QStringLiteral("15.12.2022");
    const QString nurEnde = Erzeugt(e);
    EXPECT_EQ(Teil(nurEnde, QStringLiteral("<ram:BillingSpecifiedPeriod>"),
                   QStringLiteral("</ram:BillingSpecifiedPeriod>"))
                  .value(1),
              QStringLiteral("<ram:EndDateTime>"));
    EXPECT_FALSE(nurEnde.contains(QStringLiteral("InvoiceReferencedDocument")));
}

TEST(Cii30, ElektronischeAdressenMitSchema) {
    // Four scheme and address pairs; the first address contains & to check escaping.
    const std::pair<QString, QString> adressen[] = {
        {QStringLiteral("EM"), QStringLiteral("a&b@firma.de")},
        {QStringLiteral("0204"), QStringLiteral("04011000-12345-34")},
        {QStringLiteral("9930"), QStringLiteral("DE123456789")},
        {QStringLiteral("0088"), QStringLiteral("4000001000005")}};
    for (const auto& [schema, adresse] : adressen) {
        RechnungsEingabe e = Vollstaendig30();
        e.stellerEAdresse = adresse;
        e.stellerEAdresseSchema = schema;
        // The buyer's values are padded with spaces; the expected line shows they are trimmed
        // before writing.
        e.kaeuferEAdresse = QStringLiteral(" ") + adresse;
        e.kaeuferEAdresseSchema = schema + QStringLiteral(" ");
        const QString dok = Erzeugt(e);
        const QString zeile = QStringLiteral("<ram:URIID schemeID=\"%1\">%2</ram:URIID>")
                                  .arg(schema, QString(adresse).replace(u'&', QStringLiteral("&amp;")));
        for (const char* partei : {"SellerTradeParty", "BuyerTradeParty"}) {
            const QStringList p = Teil(dok, QStringLiteral("<ram:%1>").arg(QLatin1String(partei)),
                                       QStringLiteral("</ram:%1>").arg(QLatin1String(partei)));
            // If the element is missing, i is -1. value() then returns empty strings, and both
            // checks fail instead of reading outside the list.
            const qsizetype i = p.indexOf(QStringLiteral("<ram:URIUniversalCommunication>"));
            // After the postal address, before the tax registration.
            EXPECT_EQ(p.value(i - 1), QStringLiteral("</ram:PostalTradeAddress>")) << partei;
            // Each party's electronic address sits between its postal address and the next
            // element, with the scheme as attribute.
            EXPECT_EQ(p.value(i + 1), zeile) << partei;
        }
    }
}

// A free line at 7 % with all totals at "0,00 €". A tax group for 7 % must still be written, with
// 0.00 amounts; the rate is written as 7.00, unlike the line's "7".
TEST(Cii30, NullsummeBehaeltSteuergruppe) {
    // A free line at 7 %: totals of 0, still a breakdown for the rate the line bills at.
    RechnungsEingabe e = Vollstaendig30();
    e.positionen[0][E::Preis] = QStringLiteral("0,00");
    e.positionen[0][E::Ust] = QStringLiteral("7");
    for (QString* summe : {&e.steuer19, &e.betrag19, &e.steuer7, &e.betrag7, &e.nettoSumme})
        *summe = QStringLiteral("0,00 €");
    const QString dok = Erzeugt(e);
    const QStringList z = Elemente(dok);
    const qsizetype gruppe = z.indexOf(QStringLiteral("<ram:CalculatedAmount>0.00</ram:CalculatedAmount>"));
    ASSERT_GE(gruppe, 0);
    EXPECT_EQ(z.mid(gruppe, 5),
              (QStringList{QStringLiteral("<ram:CalculatedAmount>0.00</ram:CalculatedAmount>"),
                           QStringLiteral("<ram:TypeCode>VAT</ram:TypeCode>"),
                           QStringLiteral("<ram:BasisAmount>0.00</ram:BasisAmount>"),
                           QStringLiteral("<ram:CategoryCode>S</ram:CategoryCode>"),
                           QStringLiteral("<ram:RateApplicablePercent>7.00</ram:RateApplicablePercent>")}));
    // A single CalculatedAmount means no 19 % group is written for totals of zero.
    EXPECT_EQ(dok.count(QStringLiteral("<ram:CalculatedAmount>")), 1);
}

TEST(Cii30, DokumenttypenDerPortale) {
    // Each of these type codes is passed into TypeCode unchanged.
    for (const char* typ : {"380", "381", "384", "389", "875", "876", "877"}) {
        RechnungsEingabe e = Vollstaendig30();
        e.dokumentTypCode = QLatin1String(typ);
        EXPECT_TRUE(
            Elemente(Erzeugt(e)).contains(QStringLiteral("<ram:TypeCode>%1</ram:TypeCode>").arg(typ)));
    }
}

// Values only 3.0 reads stop it when they are not what they claim (the designed versions never read them:
// see EntworfeneVersionenLesenDieNeuenWerteNicht, whose period start is no date).
TEST(Cii30, UngueltigeWerteNennenDasFeld) {
    // Values only 3.0 reads: a day 32, ISO notation, a word and a month 13 in the date fields, and
    // a quantity that is no number. Each message names the field and its business term.
    const std::pair<void (*)(E&), QString> faelle[] = {
        {[](E& e) { e.lieferdatum = QStringLiteral("32.12.2022"); },
         QStringLiteral("Lieferdatum (BT-72): \"32.12.2022\" ist kein Datum (TT.MM.JJJJ)")},
        {[](E& e) { e.leistungVon = QStringLiteral("2022-12-01"); },
         QStringLiteral("Leistungszeitraum von (BT-73): \"2022-12-01\" ist kein Datum (TT.MM.JJJJ)")},
        {[](E& e) { e.leistungBis = QStringLiteral("Ende"); },
         QStringLiteral("Leistungszeitraum bis (BT-74): \"Ende\" ist kein Datum (TT.MM.JJJJ)")},
        {[](E& e) { e.vorrechnungDatum = QStringLiteral("15.13.2022"); },
         QStringLiteral(
             "Datum der vorausgegangenen Rechnung (BT-26): \"15.13.2022\" ist kein Datum (TT.MM.JJJJ)")},
        {[](E& e) { e.positionen[0][E::Menge] = QStringLiteral("viel"); },
         QStringLiteral("Position 1, Menge: \"viel\" ist keine Zahl")},
    };
    for (const auto& [aendern, meldung] : faelle) {
        RechnungsEingabe e = Vollstaendig30();
        aendern(e);
        const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.text(), meldung);
    }

    // The old Excel type is not on the 3.0 list of media types either.
    QTemporaryDir ordner;
    // A PDF test file is copied under an .xls name. The content is not Excel, so the rejection
    // rests on the name.
    const QString pfad = ordner.filePath(QStringLiteral("Aufmass.xls"));
    ASSERT_TRUE(QFile::copy(Testdaten(QStringLiteral("Lieferschein.pdf")), pfad));
    RechnungsEingabe e = Vollstaendig30();
    e.anlagen = {{QStringLiteral("1"), QStringLiteral("Aufmass.xls"), QString(), pfad}};
    // The message quotes the full path of the attachment and offers .xlsx, .ods and .csv instead.
    EXPECT_EQ(
        XRechnungErzeugen(e).text(),
        QStringLiteral("Die Anlage \"%1\" ist eine Excel-Datei im alten Format (.xls), die eine XRechnung "
                       "3.0 nicht einbetten darf. Bitte als .xlsx, .ods oder .csv speichern.")
            .arg(pfad));
}

} // namespace
