// The header agreement: the buyer reference, seller and buyer, the order and contract references, the
// additional documents and the procuring project.

#include "invoice/CiiBloecke.h"
#include "invoice/clsRechnungsEmpfaenger.h"
#include "app/clsRechnungsSteller.h"

namespace cii {

namespace {

using E = RechnungsEingabe;

// Contact and address have the same shape for both parties; the values arrive ready for the document.
struct Partei {
    QString kontaktName, kontaktTelefon, kontaktEmail;
    QString plz, strasse, ort, land;
};

void KontaktSchreiben(Zeilen& z, const Partei& p) {
    // Without a person there is no contact, whatever else is filled.
    if (p.kontaktName.isEmpty())
        return;
    z(4, "<ram:DefinedTradeContact>");
    z(5, "<ram:PersonName>", p.kontaktName, "</ram:PersonName>");
    if (!p.kontaktTelefon.isEmpty()) {
        z(5, "<ram:TelephoneUniversalCommunication>");
        z(6, "<ram:CompleteNumber>", p.kontaktTelefon, "</ram:CompleteNumber>");
        z(5, "</ram:TelephoneUniversalCommunication>");
    }
    if (!p.kontaktEmail.isEmpty()) {
        z(5, "<ram:EmailURIUniversalCommunication>");
        z(6, "<ram:URIID>", p.kontaktEmail, "</ram:URIID>");
        z(5, "</ram:EmailURIUniversalCommunication>");
    }
    z(4, "</ram:DefinedTradeContact>");
}

void AdresseSchreiben(Zeilen& z, const Partei& p) {
    z(4, "<ram:PostalTradeAddress>");
    z(5, "<ram:PostcodeCode>", p.plz, "</ram:PostcodeCode>");
    z(5, "<ram:LineOne>", p.strasse, "</ram:LineOne>");
    z(5, "<ram:LineTwo/>");
    z(5, "<ram:CityName>", p.ort, "</ram:CityName>");
    z(5, "<ram:CountryID>", p.land, "</ram:CountryID>");
    z(4, "</ram:PostalTradeAddress>");
}

// A reference document with one identifier, written when the field has any character at all.
void ReferenzSchreiben(Zeilen& z, std::string_view auf, const QString& nummer, std::string_view zu) {
    if (nummer.isEmpty())
        return;
    z(3, auf);
    z(4, "<ram:IssuerAssignedID>", AlsGetippt(nummer), "</ram:IssuerAssignedID>");
    z(3, zu);
}

} // namespace

Ergebnis<> VereinbarungSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    z(2, "<ram:ApplicableHeaderTradeAgreement>");
    z(3, "<ram:BuyerReference>", AlsGetippt(e.rechnungsdaten[E::LeitwegID]), "</ram:BuyerReference>");
    VerkaeuferSchreiben(z, e);
    KaeuferSchreiben(z, e);
    if (Ergebnis<> referenzen = ReferenzenSchreiben(z, e); !referenzen)
        return referenzen;
    z(2, "</ram:ApplicableHeaderTradeAgreement>");
    return {};
}

void VerkaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const auto& re = e.re;
    clsRechnungsSteller s;
    s.setUnternehmen(Gereinigt(re[E::StellerUnternehmen]));
    s.setPLZ(re[E::StellerPLZ]);
    s.setStrasse(Gereinigt(re[E::StellerStrasse]));
    s.setOrt(Gereinigt(re[E::StellerOrt]));
    s.setLand(e.landCodeSteller);
    s.setUmsatzsteuerID(re[E::StellerUstID]);
    s.setKontaktName(Gereinigt(re[E::StellerKontaktName]));
    s.setKontaktEmail(Gereinigt(re[E::StellerKontaktEmail]));
    s.setKontaktTelefon(re[E::StellerKontaktTelefon]);

    const Partei p{s.KontaktName(),     AlsGetippt(s.KontaktTelefon()),
                   s.KontaktEmail(),    AlsGetippt(s.PLZ()),
                   s.Strasse(),         s.Ort(),
                   AlsGetippt(s.Land())};
    z(3, "<ram:SellerTradeParty>");
    // The name as typed: the company's legal name keeps its umlauts.
    z(4, "<ram:Name>", AlsGetippt(re[E::StellerUnternehmen]), "</ram:Name>");
    KontaktSchreiben(z, p);
    AdresseSchreiben(z, p);
    z(4, "<ram:SpecifiedTaxRegistration>");
    z(5, "<ram:ID schemeID=\"VA\">", AlsGetippt(s.UmsatzsteuerID()), "</ram:ID>");
    z(4, "</ram:SpecifiedTaxRegistration>");
    z(3, "</ram:SellerTradeParty>");
}

void KaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const auto& re = e.re;
    clsRechnungsEmpfaenger k;
    k.setUnternehmen(re[E::EmpfaengerUnternehmen]);
    k.setStrasse(re[E::EmpfaengerStrasse]);
    k.setPLZ(re[E::EmpfaengerPLZ]);
    k.setOrt(re[E::EmpfaengerOrt]);
    k.setLand(e.landCodeEmpfaenger);
    k.setKontaktName(re[E::EmpfaengerKontaktName]);
    k.setKontaktEmail(re[E::EmpfaengerKontaktEmail]);
    k.setKontaktTelefon(re[E::EmpfaengerKontaktTelefon]);

    // All buyer values as typed; "empty" means no character at all.
    const Partei p{AlsGetippt(k.KontaktName()), AlsGetippt(k.KontaktTelefon()), AlsGetippt(k.KontaktEmail()),
                   AlsGetippt(k.PLZ()),         AlsGetippt(k.Strasse()),        AlsGetippt(k.Ort()),
                   AlsGetippt(k.Land())};
    const QString name = AlsGetippt(k.Unternehmen());
    z(3, "<ram:BuyerTradeParty>");
    z(4, "<ram:ID>", name, "</ram:ID>");
    z(4, "<ram:Name>", name, "</ram:Name>");
    KontaktSchreiben(z, p);
    AdresseSchreiben(z, p);
    z(3, "</ram:BuyerTradeParty>");
}

Ergebnis<> ReferenzenSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const auto& f = e.rechnungsdaten;
    ReferenzSchreiben(z, "<ram:BuyerOrderReferencedDocument>", f[E::Bestellnummer],
                      "</ram:BuyerOrderReferencedDocument>");
    ReferenzSchreiben(z, "<ram:ContractReferencedDocument>", f[E::Vertragsnummer],
                      "</ram:ContractReferencedDocument>");
    for (const auto& anlage : e.anlagen) {
        if (Ergebnis<> geschrieben = AnlageSchreiben(z, anlage, e.version); !geschrieben)
            return geschrieben;
    }
    if (!f[E::Projektreferenz].isEmpty()) {
        z(3, "<ram:SpecifiedProcuringProject>");
        z(4, "<ram:ID>", AlsGetippt(f[E::Projektreferenz]), "</ram:ID>");
        z(4, "<ram:Name>testprojekt</ram:Name>");
        z(3, "</ram:SpecifiedProcuringProject>");
    }
    return {};
}

} // namespace cii
