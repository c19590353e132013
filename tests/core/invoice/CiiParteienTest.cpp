// Seller and buyer, their contacts and addresses, the references and the procuring project.

#include "CiiTesthilfe.h"

namespace {

using E = RechnungsEingabe;
using namespace testhilfe;

// Both helpers return the party block from its opening to its closing tag. The tab count ties each
// one to the party level in the document.
QStringList Verkaeufer(const QString& dok) {
    return Abschnitt(dok, QStringLiteral("\t\t\t<ram:SellerTradeParty>"),
                     QStringLiteral("\t\t\t</ram:SellerTradeParty>"));
}
QStringList Kaeufer(const QString& dok) {
    return Abschnitt(dok, QStringLiteral("\t\t\t<ram:BuyerTradeParty>"),
                     QStringLiteral("\t\t\t</ram:BuyerTradeParty>"));
}

// Which lines of the contact group a party gets from name, telephone and e-mail.
struct KontaktFall {
    const char* name;
    bool verkaeufer;
    QString person, telefon, email;
    QStringList kontakt; // expected contact lines without tabs; empty: no contact group
};
void PrintTo(const KontaktFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiKontakt : public ::testing::TestWithParam<KontaktFall> {};

TEST_P(CiiKontakt, GruppeNachGefuelltenFeldern) {
    const KontaktFall& f = GetParam();
    RechnungsEingabe e = Vollstaendig();
    // This relies on the enum order: name, then e-mail at +1, then telephone at +2, for the seller
    // and the buyer alike. The struct lists telephone before e-mail, so the two are swapped here
    // on purpose.
    const int basis = f.verkaeufer ? E::StellerKontaktName : E::EmpfaengerKontaktName;
    e.re[basis] = f.person;
    e.re[basis + 1] = f.email;
    e.re[basis + 2] = f.telefon;
    const QString dok = Erzeugt(e);
    const QStringList partei = f.verkaeufer ? Verkaeufer(dok) : Kaeufer(dok);
    ASSERT_FALSE(partei.isEmpty());
    QStringList kontakt;
    bool drin = false;
    // Keeps only the lines strictly between the contact group's opening and closing tags.
    for (const QString& z : partei) {
        if (z == QStringLiteral("\t\t\t\t<ram:DefinedTradeContact>"))
            drin = true;
        else if (z == QStringLiteral("\t\t\t\t</ram:DefinedTradeContact>"))
            drin = false;
        else if (drin)
            kontakt.append(z);
    }
    EXPECT_EQ(kontakt, f.kontakt);
    // The group appears only when lines are expected, so a party without a contact name gets no
    // empty contact element.
    EXPECT_EQ(partei.contains(QStringLiteral("\t\t\t\t<ram:DefinedTradeContact>")), !f.kontakt.isEmpty());
}

// Whatever order the fields are set in, the output order is person, telephone, then e-mail, each
// at five tabs.
const QString kPerson = QStringLiteral("\t\t\t\t\t<ram:PersonName>Erika Mustermann</ram:PersonName>");
const QStringList kTelefon = {QStringLiteral("\t\t\t\t\t<ram:TelephoneUniversalCommunication>"),
                              QStringLiteral("\t\t\t\t\t\t<ram:CompleteNumber>030 123</ram:CompleteNumber>"),
                              QStringLiteral("\t\t\t\t\t</ram:TelephoneUniversalCommunication>")};
const QStringList kEmail = {QStringLiteral("\t\t\t\t\t<ram:EmailURIUniversalCommunication>"),
                            QStringLiteral("\t\t\t\t\t\t<ram:URIID>e@m.de</ram:URIID>"),
                            QStringLiteral("\t\t\t\t\t</ram:EmailURIUniversalCommunication>")};

// Without a name, neither the seller nor the buyer gets a contact group, even when telephone and
// e-mail are filled.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CiiKontakt,
    ::testing::Values(KontaktFall{"VerkaeuferOhneTelefon", true, "Erika Mustermann", "", "e@m.de",
                                  QStringList{kPerson} + kEmail},
                      KontaktFall{"VerkaeuferVollstaendig", true, "Erika Mustermann", "030 123", "e@m.de",
                                  QStringList{kPerson} + kTelefon + kEmail},
                      KontaktFall{"VerkaeuferNurName", true, "Erika Mustermann", "", "",
                                  QStringList{kPerson}},
                      // The seller's name is cleaned: blanks only count as no name.
                      KontaktFall{"VerkaeuferNameLeerzeichen", true, "   ", "030 123", "e@m.de", {}},
                      KontaktFall{"KaeuferOhneName", false, "", "030 123", "e@m.de", {}},
                      KontaktFall{"KaeuferOhneEmail", false, "Erika Mustermann", "030 123", "",
                                  QStringList{kPerson} + kTelefon}),
    [](const auto& info) { return std::string(info.param.name); });

// The company name keeps its umlaut, while the street and city are cleaned: ß becomes ss, ö
// becomes oe, and each parenthesis becomes a space, so "Köln (Rhein)" is written as "Koeln  Rhein
// ". An empty second address line is written self-closing. The VAT ID carries schemeID VA.
TEST(CiiParteien, NameWieGetipptStrasseGereinigt) {
    RechnungsEingabe e = Vollstaendig();
    e.re[E::StellerUnternehmen] = QStringLiteral("Müller GmbH");
    e.re[E::StellerStrasse] = QStringLiteral("Hauptstraße 1");
    e.re[E::StellerOrt] = QStringLiteral("Köln (Rhein)");
    const QStringList s = Verkaeufer(Erzeugt(e));
    EXPECT_TRUE(s.contains(QStringLiteral("\t\t\t\t<ram:Name>Müller GmbH</ram:Name>")));
    EXPECT_TRUE(s.contains(QStringLiteral("\t\t\t\t\t<ram:LineOne>Hauptstrasse 1</ram:LineOne>")));
    EXPECT_TRUE(s.contains(QStringLiteral("\t\t\t\t\t<ram:CityName>Koeln  Rhein </ram:CityName>")));
    EXPECT_TRUE(s.contains(QStringLiteral("\t\t\t\t\t<ram:LineTwo/>")));
    EXPECT_TRUE(s.contains(QStringLiteral("\t\t\t\t\t<ram:ID schemeID=\"VA\">DE123456789</ram:ID>")));
}

TEST(CiiParteien, WieGetipptNurXmlZeichenMaskiert) {
    // Escaped exactly where XML demands it, nothing else changed: umlauts, quotes and slashes stay.
    RechnungsEingabe e = Vollstaendig();
    e.re[E::StellerUnternehmen] = QStringLiteral("A & B <Bau> \"Nord\"/Süd");
    e.re[E::EmpfaengerUnternehmen] = QStringLiteral("Stadt & Land");
    e.re[E::EmpfaengerOrt] = QStringLiteral("Köln");
    // The routing ID is written as the BuyerReference, and the order number as the
    // IssuerAssignedID of the order reference.
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("0401<1>&2");
    e.rechnungsdaten[E::Bestellnummer] = QStringLiteral("B&O");
    const QString dok = Erzeugt(e);
    const QStringList z = Zeilen(dok);
    EXPECT_TRUE(
        z.contains(QStringLiteral("\t\t\t\t<ram:Name>A &amp; B &lt;Bau&gt; \"Nord\"/Süd</ram:Name>")));
    // The buyer's company name appears twice, as ID and as Name, and is escaped in both places.
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t<ram:ID>Stadt &amp; Land</ram:ID>")));
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t<ram:Name>Stadt &amp; Land</ram:Name>")));
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t\t<ram:CityName>Köln</ram:CityName>")));
    EXPECT_TRUE(
        z.contains(QStringLiteral("\t\t\t<ram:BuyerReference>0401&lt;1&gt;&amp;2</ram:BuyerReference>")));
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t<ram:IssuerAssignedID>B&amp;O</ram:IssuerAssignedID>")));
}

// The buyer's country is written as the two-letter code given, and the country's name appears
// nowhere in the block.
TEST(CiiParteien, LandAlsCode) {
    RechnungsEingabe e = Vollstaendig();
    e.landCodeEmpfaenger = QStringLiteral("AT");
    const QStringList k = Kaeufer(Erzeugt(e));
    EXPECT_TRUE(k.contains(QStringLiteral("\t\t\t\t\t<ram:CountryID>AT</ram:CountryID>")));
    EXPECT_FALSE(k.join(QString()).contains(QStringLiteral("Deutschland")));
}

// Unlike the seller's contact name, an order number made only of blanks is kept as it is and still
// writes the reference group.
TEST(CiiParteien, LeerzeichenSindEineBestellnummer) {
    RechnungsEingabe e = Vollstaendig();
    e.rechnungsdaten[E::Bestellnummer] = QStringLiteral("   ");
    const QStringList z = Zeilen(Erzeugt(e));
    const qsizetype i = z.indexOf(QStringLiteral("\t\t\t<ram:BuyerOrderReferencedDocument>"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z.value(i + 1), QStringLiteral("\t\t\t\t<ram:IssuerAssignedID>   </ram:IssuerAssignedID>"));
}

// The order, contract and project blocks follow the buyer block in that order. Each reference
// block is three lines, which gives the offsets +1, +3 and +3. The project block is four lines,
// and the agreement closes right after it.
TEST(CiiParteien, ReferenzenInReihenfolgeUndNurWennGefuellt) {
    const QString mit = Erzeugt(Vollstaendig());
    const QStringList z = Zeilen(mit);
    const qsizetype kaeufer = z.indexOf(QStringLiteral("\t\t\t</ram:BuyerTradeParty>"));
    const qsizetype bestellung = z.indexOf(QStringLiteral("\t\t\t<ram:BuyerOrderReferencedDocument>"));
    const qsizetype vertrag = z.indexOf(QStringLiteral("\t\t\t<ram:ContractReferencedDocument>"));
    const qsizetype projekt = z.indexOf(QStringLiteral("\t\t\t<ram:SpecifiedProcuringProject>"));
    EXPECT_EQ(bestellung, kaeufer + 1);
    EXPECT_EQ(vertrag, bestellung + 3);
    EXPECT_EQ(projekt, vertrag + 3);
    EXPECT_EQ(z.mid(projekt, 5), (QStringList{QStringLiteral("\t\t\t<ram:SpecifiedProcuringProject>"),
                                              QStringLiteral("\t\t\t\t<ram:ID>PR-17</ram:ID>"),
                                              QStringLiteral("\t\t\t\t<ram:Name>testprojekt</ram:Name>"),
                                              QStringLiteral("\t\t\t</ram:SpecifiedProcuringProject>"),
                                              QStringLiteral("\t\t</ram:ApplicableHeaderTradeAgreement>")}));

    // With all three references cleared, no empty reference blocks are written, and the agreement
    // closes directly after the buyer block.
    RechnungsEingabe ohne = Vollstaendig();
    ohne.rechnungsdaten[E::Bestellnummer].clear();
    ohne.rechnungsdaten[E::Vertragsnummer].clear();
    ohne.rechnungsdaten[E::Projektreferenz].clear();
    const QStringList o = Zeilen(Erzeugt(ohne));
    const qsizetype ende = o.indexOf(QStringLiteral("\t\t\t</ram:BuyerTradeParty>"));
    EXPECT_EQ(o.value(ende + 1), QStringLiteral("\t\t</ram:ApplicableHeaderTradeAgreement>"));
}

} // namespace
