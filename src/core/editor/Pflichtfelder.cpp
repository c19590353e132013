/*
 * Builds the ordered list of values an invoice must carry, from the designed fields plus extras
 * that depend on the version, and picks out the empty ones. Each Pflichtangabe locates its text
 * either by an index into the header or party array or by a member pointer. text() resolves that
 * location against the invoice passed in.
 */
#include "editor/Pflichtfelder.h"

#include "editor/JsonEingabe.h"

namespace {

using E = RechnungsEingabe;

// Builds an entry located by a member pointer; index stays 0 and is not read for Wert.
Pflichtangabe wert(QString E::*member, const char* bt, const char* bezeichnung) {
    return {Pflichtangabe::Wert, 0, member, QLatin1String(bt), QString::fromUtf8(bezeichnung)};
}

} // namespace

QList<qsizetype> LeereFelder(const QStringList& texte) {
    QList<qsizetype> leer;
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte.at(i).isEmpty())
            leer << i;
    return leer;
}

QString PflichtfelderMeldungText(qsizetype anzahl) {
    return QStringLiteral(
               "Sie haben %1 Feld(er) nicht mit Daten gefüllt.\n"
               "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung fortgeführt werden kann.")
        .arg(anzahl);
}

const QString& Pflichtangabe::text(const RechnungsEingabe& e) const {
    switch (ort) {
    case Kopf:
        // Returns a reference into e, valid only as long as e lives.
        return e.rechnungsdaten[index];
    case Partei:
        return e.re[index];
    case Wert:
        break;
    }
    return e.*wert;
}

QList<Pflichtangabe> Pflichtangaben(const RechnungsEingabe& e) {
    using V = E::Version;
    const bool v30 = e.version == V::V3_0;
    QList<Pflichtangabe> liste;
    for (const Pflichtfeld& f : PflichtfelderXRechnung()) {
        // "BT10" as "BT-10", as the captions name them.
        const QString bt = QString::fromLatin1(f.bt).insert(2, QLatin1Char('-'));
        liste << Pflichtangabe{f.kopf ? Pflichtangabe::Kopf : Pflichtangabe::Partei, f.index, nullptr, bt,
                               QString::fromUtf8(f.bezeichnung)};
        // Each extra follows directly after the field it belongs to, so the check order stays
        // grouped. With 3.0, a begun period needs both ends: a filled von with an empty bis
        // reports BT-74, and both empty asks for BT-72 instead.
        if (f.kopf && f.index == E::Faelligkeitsdatum && v30) {
            // A period once begun needs both ends; else the delivery date is wanted.
            if (e.leistungVon.isEmpty() && e.leistungBis.isEmpty())
                liste << wert(&E::lieferdatum, "BT-72", "Lieferdatum");
            else
                liste << wert(&E::leistungVon, "BT-73", "Leistungszeitraum von")
                      << wert(&E::leistungBis, "BT-74", "Leistungszeitraum bis");
        }
        if (f.kopf && f.index == E::Dokumenttyp && v30 && e.dokumentTypCode == QLatin1String("384"))
            liste << wert(&E::vorrechnungNummer, "BT-25", "Vorausgegangene Rechnung");
        if (!f.kopf && f.index == E::StellerKontaktEmail) {
            // The seller's telephone is required in every version except 2.2.
            if (e.version != V::V2_2)
                liste << Pflichtangabe{Pflichtangabe::Partei, E::StellerKontaktTelefon, nullptr,
                                       QStringLiteral("BT-42"), QStringLiteral("Telefon des Verkäufers")};
            if (v30)
                liste << wert(&E::stellerEAdresse, "BT-34", "Elektronische Adresse des Verkäufers");
        }
        if (!f.kopf && f.index == E::EmpfaengerKontaktEmail && v30)
            liste << wert(&E::kaeuferEAdresse, "BT-49", "Elektronische Adresse des Käufers");
    }
    return liste;
}

QList<Pflichtangabe> LeerePflichtangaben(const RechnungsEingabe& e) {
    QList<Pflichtangabe> leer;
    for (const Pflichtangabe& p : Pflichtangaben(e))
        if (p.text(e).isEmpty())
            leer << p;
    return leer;
}
