// The header agreement: the buyer reference, seller and buyer, the order and contract references, the
// additional documents and the procuring project.

#include "app/clsRechnungsSteller.h"
#include "invoice/CiiBloecke.h"
#include "invoice/clsRechnungsEmpfaenger.h"

namespace cii {

namespace {

using E = RechnungsEingabe;

// Both parties have the same shape; the values arrive ready for the document.
struct Partei {
    QString kontaktName, kontaktTelefon, kontaktEmail;
    QString plz, strasse, ort, land;
    QString name, kennung, ustId;
    QString eAdresse, eAdresseSchema; // 3.0 only; as typed (escaped as they are written)
};

// Where a party's values are in the seller and buyer fields.
struct ParteiFelder {
    E::Partei unternehmen, strasse, plz, ort, kontaktName, kontaktEmail, kontaktTelefon;
};
constexpr ParteiFelder kSteller{E::StellerUnternehmen,   E::StellerStrasse,     E::StellerPLZ,
                                E::StellerOrt,           E::StellerKontaktName, E::StellerKontaktEmail,
                                E::StellerKontaktTelefon};
constexpr ParteiFelder kEmpfaenger{
    E::EmpfaengerUnternehmen, E::EmpfaengerStrasse,      E::EmpfaengerPLZ,           E::EmpfaengerOrt,
    E::EmpfaengerKontaktName, E::EmpfaengerKontaktEmail, E::EmpfaengerKontaktTelefon};

// A party of the 3.0 document: every value as typed.
Partei Partei30(const RechnungsEingabe& e, const ParteiFelder& f, const QString& land,
                const QString& eAdresse, const QString& schema) {
    const auto& re = e.re;
    Partei p;
    p.name = Klartext(re[f.unternehmen]);
    p.kontaktName = Klartext(re[f.kontaktName]);
    p.kontaktTelefon = Klartext(re[f.kontaktTelefon]);
    p.kontaktEmail = Klartext(re[f.kontaktEmail]);
    p.plz = Klartext(re[f.plz]);
    p.strasse = Klartext(re[f.strasse]);
    p.ort = Klartext(re[f.ort]);
    p.land = Klartext(land);
    p.eAdresse = eAdresse.trimmed();
    p.eAdresseSchema = schema.trimmed();
    return p;
}

void KontaktSchreiben(Zeilen& z, const Partei& p) {
    // 1.2, 2.2: without a person there is no contact, whatever else is filled. 3.0: any of the three
    // values is a contact (a buyer's may be a mailbox without a name).
    const bool leer = z.ohneLeere()
                          ? p.kontaktName.isEmpty() && p.kontaktTelefon.isEmpty() && p.kontaktEmail.isEmpty()
                          : p.kontaktName.isEmpty();
    if (leer)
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
    if (!z.ohneLeere())
        z(5, "<ram:LineTwo/>");
    z(5, "<ram:CityName>", p.ort, "</ram:CityName>");
    z(5, "<ram:CountryID>", p.land, "</ram:CountryID>");
    z(4, "</ram:PostalTradeAddress>");
}

// The electronic address (3.0), by which the invoice reaches the party or the party is known.
void EAdresseSchreiben(Zeilen& z, const Partei& p) {
    if (p.eAdresse.isEmpty())
        return;
    z(4, "<ram:URIUniversalCommunication>");
    if (p.eAdresseSchema.isEmpty())
        z.text(5, "<ram:URIID>", p.eAdresse, "</ram:URIID>");
    else
        z(5, "<ram:URIID schemeID=\"", p.eAdresseSchema, "\">", p.eAdresse, "</ram:URIID>");
    z(4, "</ram:URIUniversalCommunication>");
}

// Order and contract numbers and the project reference. 1.2 and 2.2 take any character at all as a
// reference, a blank too; 3.0 takes the text without surrounding blanks.
bool HatReferenz(const Zeilen& z, const QString& roh, const QString& text) {
    return z.ohneLeere() ? !text.isEmpty() : !roh.isEmpty();
}

// A reference document with one identifier.
void ReferenzSchreiben(Zeilen& z, std::string_view auf, const QString& nummer, std::string_view zu) {
    const QString text = WieGetippt(z, nummer);
    if (!HatReferenz(z, nummer, text))
        return;
    z(3, auf);
    z(4, "<ram:IssuerAssignedID>", text, "</ram:IssuerAssignedID>");
    z(3, zu);
}

} // namespace

Ergebnis<> VereinbarungSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    z(2, "<ram:ApplicableHeaderTradeAgreement>");
    z(3, "<ram:BuyerReference>", WieGetippt(z, e.rechnungsdaten[E::LeitwegID]), "</ram:BuyerReference>");
    VerkaeuferSchreiben(z, e);
    KaeuferSchreiben(z, e);
    if (Ergebnis<> referenzen = ReferenzenSchreiben(z, e); !referenzen)
        return referenzen;
    z(2, "</ram:ApplicableHeaderTradeAgreement>");
    return {};
}

namespace {

// The seller of 1.2 and 2.2: name and postal texts cleaned, the contact's name and mail cleaned too.
Partei Verkaeufer(const RechnungsEingabe& e) {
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

    Partei p;
    p.kontaktName = s.KontaktName();
    p.kontaktTelefon = AlsGetippt(s.KontaktTelefon());
    p.kontaktEmail = s.KontaktEmail();
    p.plz = AlsGetippt(s.PLZ());
    p.strasse = s.Strasse();
    p.ort = s.Ort();
    p.land = AlsGetippt(s.Land());
    // The name as typed: the company's legal name keeps its umlauts.
    p.name = AlsGetippt(re[E::StellerUnternehmen]);
    p.ustId = AlsGetippt(s.UmsatzsteuerID());
    return p;
}

// The buyer of 1.2 and 2.2: all values as typed; the name is also the buyer's identifier.
Partei Kaeufer(const RechnungsEingabe& e) {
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

    // "Empty" means no character at all.
    Partei p;
    p.kontaktName = AlsGetippt(k.KontaktName());
    p.kontaktTelefon = AlsGetippt(k.KontaktTelefon());
    p.kontaktEmail = AlsGetippt(k.KontaktEmail());
    p.plz = AlsGetippt(k.PLZ());
    p.strasse = AlsGetippt(k.Strasse());
    p.ort = AlsGetippt(k.Ort());
    p.land = AlsGetippt(k.Land());
    p.name = AlsGetippt(k.Unternehmen());
    p.kennung = p.name;
    return p;
}

Partei Verkaeufer30(const RechnungsEingabe& e) {
    Partei p = Partei30(e, kSteller, e.landCodeSteller, e.stellerEAdresse, e.stellerEAdresseSchema);
    p.ustId = Klartext(e.re[E::StellerUstID]);
    return p;
}

Partei Kaeufer30(const RechnungsEingabe& e) {
    Partei p = Partei30(e, kEmpfaenger, e.landCodeEmpfaenger, e.kaeuferEAdresse, e.kaeuferEAdresseSchema);
    // The buyer's identifier is the customer number the seller knows the buyer by, not the name.
    p.kennung = Klartext(e.kundennummer);
    return p;
}

} // namespace

void VerkaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const Partei p = e.version == E::Version::V3_0 ? Verkaeufer30(e) : Verkaeufer(e);
    z(3, "<ram:SellerTradeParty>");
    z(4, "<ram:Name>", p.name, "</ram:Name>");
    KontaktSchreiben(z, p);
    AdresseSchreiben(z, p);
    EAdresseSchreiben(z, p);
    if (!z.ohneLeere() || !p.ustId.isEmpty()) {
        z(4, "<ram:SpecifiedTaxRegistration>");
        z(5, "<ram:ID schemeID=\"VA\">", p.ustId, "</ram:ID>");
        z(4, "</ram:SpecifiedTaxRegistration>");
    }
    z(3, "</ram:SellerTradeParty>");
}

void KaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const Partei p = e.version == E::Version::V3_0 ? Kaeufer30(e) : Kaeufer(e);
    z(3, "<ram:BuyerTradeParty>");
    z(4, "<ram:ID>", p.kennung, "</ram:ID>");
    z(4, "<ram:Name>", p.name, "</ram:Name>");
    KontaktSchreiben(z, p);
    AdresseSchreiben(z, p);
    EAdresseSchreiben(z, p);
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
    const QString projekt = WieGetippt(z, f[E::Projektreferenz]);
    if (HatReferenz(z, f[E::Projektreferenz], projekt)) {
        z(3, "<ram:SpecifiedProcuringProject>");
        z(4, "<ram:ID>", projekt, "</ram:ID>");
        // 3.0 names the project by its reference; the designed documents carry a fixed name.
        if (z.ohneLeere())
            z(4, "<ram:Name>", projekt, "</ram:Name>");
        else
            z(4, "<ram:Name>testprojekt</ram:Name>");
        z(3, "</ram:SpecifiedProcuringProject>");
    }
    return {};
}

} // namespace cii
