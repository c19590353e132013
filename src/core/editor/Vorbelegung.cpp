/*
 * Fills empty electronic addresses of seller and buyer from a suggestion, using a Leitweg-ID
 * (scheme "0204") over an e-mail address ("EM") when there is one.
 */
#include "editor/Vorbelegung.h"

namespace {

void vorbelegen(QString& adresse, QString& schema, const EAdresse& vorschlag) {
    // An address of only blanks counts as empty and is overwritten; a given address keeps its own
    // scheme, since the scheme is set only together with the address.
    if (!adresse.trimmed().isEmpty())
        return;
    adresse = vorschlag.adresse;
    schema = vorschlag.schema;
}

} // namespace

EAdresse EAdresseVorschlag(const QString& email, const QString& leitwegID) {
    if (!leitwegID.trimmed().isEmpty())
        return {QStringLiteral("0204"), leitwegID.trimmed()};
    return {QStringLiteral("EM"), email.trimmed()};
}

void EAdressenVorbelegen(RechnungsEingabe& e) {
    using E = RechnungsEingabe;
    vorbelegen(e.stellerEAdresse, e.stellerEAdresseSchema, EAdresseVorschlag(e.re[E::StellerKontaktEmail]));
    vorbelegen(e.kaeuferEAdresse, e.kaeuferEAdresseSchema,
               EAdresseVorschlag(e.re[E::EmpfaengerKontaktEmail], e.rechnungsdaten[E::LeitwegID]));
}
