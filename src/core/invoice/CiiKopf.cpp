// The document head: declaration, root element, document context and exchanged document.

#include "invoice/CiiBloecke.h"

namespace cii {

namespace {

constexpr std::string_view kVersion = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// The root element's attributes line up under the first one (26 blanks).
constexpr std::string_view kWurzel =
    "<!-- Mit Kelno XRechnung erstellt. Infos unter: https://www.kelno.de -->\r\n"
    "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\"\r\n"
    "                          "
    "xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\"\r\n"
    "                          xmlns:udt=\"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100\"\r\n"
    "                          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
    "                          xmlns=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\"\r\n"
    "                          xmlns:qdt=\"urn:un:unece:uncefact:data:standard:QualifiedDataType:100\">\r\n";

constexpr std::string_view kProfil12 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_1.2</ram:ID>";
constexpr std::string_view kProfil22 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_2.2</ram:ID>";

} // namespace

QString RechnungsdatenFuellen(const RechnungsEingabe& e, clsRechnungsdaten& daten) {
    using E = RechnungsEingabe;
    const auto& f = e.rechnungsdaten;
    QString fehler;
    daten.setBestellnummer(Gereinigt(f[E::Bestellnummer]));
    daten.setProjektreferenz(Gereinigt(f[E::Projektreferenz]));
    daten.setVertragsnummer(f[E::Vertragsnummer]);
    daten.setBemerkung(QString());
    daten.setRechnungsnummer(f[E::Rechnungsnummer]);
    daten.setRechnungsdatum(DatumXml(f[E::Rechnungsdatum], QStringLiteral("Rechnungsdatum (BT-2)"), fehler));
    if (!fehler.isEmpty())
        return fehler;
    daten.setFaelligkeitsdatum(
        DatumXml(f[E::Faelligkeitsdatum], QStringLiteral("Fälligkeitsdatum (BT-9)"), fehler));
    if (!fehler.isEmpty())
        return fehler;
    daten.setContent_Data(Gereinigt(f[E::Bemerkung]));
    daten.setData_Type(Gereinigt(e.dokumentTypCode));
    daten.setSubjectCode_data(Gereinigt(f[E::Betreff]));
    return {};
}

void KopfSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten) {
    QByteArray& d = z.ziel();
    d.append(kVersion.data(), static_cast<qsizetype>(kVersion.size()));
    d.append(kWurzel.data(), static_cast<qsizetype>(kWurzel.size()));
    z(1, "<rsm:ExchangedDocumentContext>");
    z(2, "<ram:GuidelineSpecifiedDocumentContextParameter>");
    z(3, e.version == RechnungsEingabe::Version::V1_2 ? kProfil12 : kProfil22);
    z(2, "</ram:GuidelineSpecifiedDocumentContextParameter>");
    z(1, "</rsm:ExchangedDocumentContext>");
    z(1, "<rsm:ExchangedDocument>");
    z(2, "<ram:ID>", AlsGetippt(daten.Rechnungsnummer()), "</ram:ID>");
    z(2, "<ram:TypeCode>", daten.Data_Type(), "</ram:TypeCode>");
    z(2, "<ram:IssueDateTime>");
    z(3, "<udt:DateTimeString format=\"102\">", daten.Rechnungsdatum(), "</udt:DateTimeString>");
    z(2, "</ram:IssueDateTime>");
    z(2, "<ram:IncludedNote>");
    z(3, "<ram:Content>", daten.Content_Data(), "</ram:Content>");
    z(3, "<ram:SubjectCode>", daten.SubjectCode_data(), "</ram:SubjectCode>");
    z(2, "</ram:IncludedNote>");
    z(1, "</rsm:ExchangedDocument>");
    z(1, "<rsm:SupplyChainTradeTransaction>");
    z(2, "<ram:IncludedSupplyChainTradeLineItem>");
}

} // namespace cii
