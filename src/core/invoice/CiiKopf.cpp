// The document head: document context and exchanged document, and the header record they are
// written from.

#include "invoice/CiiBloecke.h"

#include <iterator>
#include <utility>

namespace cii {

namespace {

// The guideline identifier of each version is kept as a whole ram:ID line, so KontextSchreiben can
// pass it to the line writer without a value, and nothing is escaped or left out.
constexpr std::string_view kProfil12 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_1.2</ram:ID>";
constexpr std::string_view kProfil22 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xoev-de:kosit:standard:xrechnung_2.2</ram:ID>";
constexpr std::string_view kProfil30 =
    "<ram:ID>urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0</ram:ID>";
// The invoicing process of the 3.0 document (BT-23).
constexpr std::string_view kProzess30 = "<ram:ID>urn:fdc:peppol.eu:2017:poacc:billing:01:1.0</ram:ID>";

// The 3.0 values: texts as typed, and the dates only this version carries.
Ergebnis<clsRechnungsdaten> Rechnungsdaten30(const RechnungsEingabe& e, clsRechnungsdaten daten) {
    using E = RechnungsEingabe;
    const auto& f = e.rechnungsdaten;
    // Each date field is paired with the name an error reports. The order matters: indexes 0 to 3
    // feed the four setters below, so a new field must go in at the matching index.
    const std::pair<const QString*, const char*> datumsfelder[] = {
        {&e.lieferdatum, "Lieferdatum (BT-72)"},
        {&e.leistungVon, "Leistungszeitraum von (BT-73)"},
        {&e.leistungBis, "Leistungszeitraum bis (BT-74)"},
        {&e.vorrechnungDatum, "Datum der vorausgegangenen Rechnung (BT-26)"}};
    QString datum[std::size(datumsfelder)];
    for (size_t i = 0; i < std::size(datumsfelder); ++i) {
        const Ergebnis<QString> d =
            DatumXml(*datumsfelder[i].first, QString::fromUtf8(datumsfelder[i].second));
        // The first date that fails ends the call. `daten` is a copy, so a failure leaves nothing
        // half-filled for the caller.
        if (!d)
            return d.fehler();
        datum[i] = *d;
    }
    daten.setLieferdatum(datum[0]);
    daten.setLeistungVon(datum[1]);
    daten.setLeistungBis(datum[2]);
    daten.setVorrechnungDatum(datum[3]);
    daten.setVorrechnungNummer(Klartext(e.vorrechnungNummer));
    // Only trimmed here, not escaped: DokumentSchreiben escapes the number with AlsGetippt, so
    // escaping it here as well would turn "&" into "&amp;amp;".
    daten.setRechnungsnummer(f[E::Rechnungsnummer].trimmed());
    // These overwrite the cleaned values RechnungsdatenFuellen set, so in 3.0 the texts appear as
    // typed, without surrounding blanks.
    daten.setContent_Data(Klartext(f[E::Bemerkung]));
    daten.setData_Type(Klartext(e.dokumentTypCode));
    daten.setSubjectCode_data(Klartext(f[E::Betreff]));
    return daten;
}

} // namespace

Ergebnis<clsRechnungsdaten> RechnungsdatenFuellen(const RechnungsEingabe& e) {
    using E = RechnungsEingabe;
    const auto& f = e.rechnungsdaten;
    // Both header dates are checked before the record is built, so a bad date fails the whole
    // record. A blank date passes as "".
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
    // The 1.2/2.2 record is built first in every case, and 3.0 only replaces the fields that
    // differ and adds its own dates.
    if (e.version == E::Version::V3_0)
        return Rechnungsdaten30(e, std::move(daten));
    return daten;
}

void KontextSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    using V = RechnungsEingabe::Version;
    z(1, "<rsm:ExchangedDocumentContext>");
    if (e.version == V::V3_0) {
        z(2, "<ram:BusinessProcessSpecifiedDocumentContextParameter>");
        z(3, kProzess30);
        z(2, "</ram:BusinessProcessSpecifiedDocumentContextParameter>");
    }
    z(2, "<ram:GuidelineSpecifiedDocumentContextParameter>");
    // Every version other than 1.2 and 2.2 gets the 3.0 identifier.
    z(3, e.version == V::V1_2 ? kProfil12 : e.version == V::V2_2 ? kProfil22 : kProfil30);
    z(2, "</ram:GuidelineSpecifiedDocumentContextParameter>");
    z(1, "</rsm:ExchangedDocumentContext>");
}

void DokumentSchreiben(Zeilen& z, const clsRechnungsdaten& daten) {
    z(1, "<rsm:ExchangedDocument>");
    z(2, "<ram:ID>", AlsGetippt(daten.Rechnungsnummer()), "</ram:ID>");
    z(2, "<ram:TypeCode>", daten.Data_Type(), "</ram:TypeCode>");
    z(2, "<ram:IssueDateTime>");
    // Format 102 is the yyyymmdd form that DatumXml produces.
    z(3, "<udt:DateTimeString format=\"102\">", daten.Rechnungsdatum(), "</udt:DateTimeString>");
    z(2, "</ram:IssueDateTime>");
    // A note without text is no note (3.0); the subject code alone says nothing.
    if (!z.ohneLeere() || !daten.Content_Data().isEmpty()) {
        z(2, "<ram:IncludedNote>");
        z(3, "<ram:Content>", daten.Content_Data(), "</ram:Content>");
        z(3, "<ram:SubjectCode>", daten.SubjectCode_data(), "</ram:SubjectCode>");
        z(2, "</ram:IncludedNote>");
    }
    z(1, "</rsm:ExchangedDocument>");
}

} // namespace cii
