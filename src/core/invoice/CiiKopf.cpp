// The document head: document context and exchanged document, and the header record they are
// written from.

#include "invoice/CiiBloecke.h"

namespace cii {

namespace {

constexpr std::string_view kProfil12 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_1.2</ram:ID>";
constexpr std::string_view kProfil22 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_2.2</ram:ID>";

} // namespace

Ergebnis<clsRechnungsdaten> RechnungsdatenFuellen(const RechnungsEingabe& e) {
    using E = RechnungsEingabe;
    const auto& f = e.rechnungsdaten;
    const Ergebnis<QString> rechnungsdatum =
        DatumXml(f[E::Rechnungsdatum], QStringLiteral("Rechnungsdatum (BT-2)"));
    if (!rechnungsdatum)
        return rechnungsdatum.fehler();
    const Ergebnis<QString> faelligkeit =
        DatumXml(f[E::Faelligkeitsdatum], QStringLiteral("Fälligkeitsdatum (BT-9)"));
    if (!faelligkeit)
        return faelligkeit.fehler();
    clsRechnungsdaten daten;
    daten.setBestellnummer(Gereinigt(f[E::Bestellnummer]));
    daten.setProjektreferenz(Gereinigt(f[E::Projektreferenz]));
    daten.setVertragsnummer(f[E::Vertragsnummer]);
    daten.setBemerkung(QString());
    daten.setRechnungsnummer(f[E::Rechnungsnummer]);
    daten.setRechnungsdatum(*rechnungsdatum);
    daten.setFaelligkeitsdatum(*faelligkeit);
    daten.setContent_Data(Gereinigt(f[E::Bemerkung]));
    daten.setData_Type(Gereinigt(e.dokumentTypCode));
    daten.setSubjectCode_data(Gereinigt(f[E::Betreff]));
    return daten;
}

void KontextSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    z(1, "<rsm:ExchangedDocumentContext>");
    z(2, "<ram:GuidelineSpecifiedDocumentContextParameter>");
    z(3, e.version == RechnungsEingabe::Version::V1_2 ? kProfil12 : kProfil22);
    z(2, "</ram:GuidelineSpecifiedDocumentContextParameter>");
    z(1, "</rsm:ExchangedDocumentContext>");
}

void DokumentSchreiben(Zeilen& z, const clsRechnungsdaten& daten) {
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
}

} // namespace cii
