/*
 * Builds the five table descriptions the master-data windows edit: table, key, number range,
 * columns with their write rules and length limits, search columns and log-book texts. Addresses
 * and contacts start from the shared person columns and search columns and add their own. Payment
 * terms and text blocks write the single column Sprachspalte picks for the interface language, but
 * search both language columns. spalte finds a described column by name, and laenge builds on it.
 */
#include "masterdata/Stammtabelle.h"

namespace {

// Joined with the window name for the log-book operation, e.g. "DatenBearbeiten aus: frmBanken".
const QString kDatenBearbeiten = QStringLiteral("DatenBearbeiten aus: ");

// A length of 0 means no limit, so AnredeID, LandID and PLZ take any length.
QList<Stammspalte> personenSpalten() {
    using R = Spaltenregel;
    return {{QStringLiteral("AnredeID"), R::Zahl},
            {QStringLiteral("Name1"), R::WieGetippt, 100},
            {QStringLiteral("Namenszusatz"), R::Getrimmt, 100},
            {QStringLiteral("Strasse"), R::WieGetippt, 150},
            {QStringLiteral("LandID"), R::Getrimmt},
            {QStringLiteral("PLZ"), R::WieGetippt},
            {QStringLiteral("Ort"), R::WieGetippt, 50},
            {QStringLiteral("Telefon1"), R::Getrimmt, 50},
            {QStringLiteral("Telefon2"), R::Getrimmt, 50},
            {QStringLiteral("EMail"), R::Getrimmt, 50},
            {QStringLiteral("Internet"), R::Getrimmt, 50}};
}

QStringList personenSuche() {
    return {QStringLiteral("Name1"), QStringLiteral("Strasse"),  QStringLiteral("PLZ"),
            QStringLiteral("Ort"),   QStringLiteral("Telefon1"), QStringLiteral("Telefon2"),
            QStringLiteral("EMail"), QStringLiteral("Internet")};
}

} // namespace

// Linear search ignoring letter case; the first match wins. The pointer points into `spalten` and
// is only valid while that list is unchanged.
const Stammspalte* Stammtabelle::spalte(const QString& name) const {
    for (const Stammspalte& s : spalten)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// An unknown column and a column without limit both give 0.
int Stammtabelle::laenge(const QString& name) const {
    const Stammspalte* s = spalte(name);
    return s ? s->laenge : 0;
}

// Only the exact text "GB" selects English; "gb", empty text or any other value gives "DE", e.g.
// ("Zahlungsbedingung", "FR") gives "ZahlungsbedingungDE".
QString Sprachspalte(const QString& stamm, const QString& sprache) {
    return stamm + (sprache == QLatin1String("GB") ? QStringLiteral("GB") : QStringLiteral("DE"));
}

Stammtabelle BankenTabelle() {
    using R = Spaltenregel;
    Stammtabelle t;
    t.fenster = QStringLiteral("frmBanken");
    t.tabelle = QStringLiteral("tblBanken");
    t.schluessel = QStringLiteral("BankID");
    t.nummernkreis = QStringLiteral("BAK");
    t.spalten = {{QStringLiteral("IBAN"), R::WieGetippt, 100},
                 {QStringLiteral("Bankname"), R::Getrimmt, 100},
                 {QStringLiteral("BIC"), R::Getrimmt, 150},
                 {QStringLiteral("Kontoinhaber"), R::WieGetippt, 150},
                 {QStringLiteral("StandardKontoJN"), R::JaNein}};
    t.suchspalten = {QStringLiteral("IBAN"), QStringLiteral("Bankname"), QStringLiteral("Kontoinhaber")};
    t.funktion = kDatenBearbeiten + t.fenster;
    t.beschreibung = QStringLiteral("Fehler beim Speichern der Banken");
    return t;
}

Stammtabelle AdressenTabelle() {
    using R = Spaltenregel;
    Stammtabelle t;
    t.fenster = QStringLiteral("frmAdressen");
    t.tabelle = QStringLiteral("tblAdressen");
    t.schluessel = QStringLiteral("ID");
    t.nummernkreis = QStringLiteral("ADR");
    // Addresses are owned by ATyp alone, with no RefID.
    t.mitRefID = false;
    // Lets the sender take number 1, as the flag's comment in the header describes.
    t.senderNummerEins = true;
    t.spalten = personenSpalten();
    // Appended after the person columns, so the column order is the person columns first.
    t.spalten << Stammspalte{QStringLiteral("Sprache"), R::Getrimmt}
              << Stammspalte{QStringLiteral("Bemerkungen"), R::Getrimmt, 100}
              << Stammspalte{QStringLiteral("LeitwegID"), R::Getrimmt, 50}
              << Stammspalte{QStringLiteral("UstID"), R::Getrimmt, 50}
              << Stammspalte{QStringLiteral("EAdresse"), R::Getrimmt, 100}
              << Stammspalte{QStringLiteral("EAdresseSchema"), R::Getrimmt}
              << Stammspalte{QStringLiteral("Logo"), R::Getrimmt}
              << Stammspalte{QStringLiteral("Blob"), R::Bytes};
    // The address search uses the person search columns plus UstID.
    t.suchspalten = personenSuche() << QStringLiteral("UstID");
    t.funktion = kDatenBearbeiten + t.fenster;
    t.beschreibung = QStringLiteral("Fehler beim Speichern der Adressen");
    return t;
}

Stammtabelle KontakteTabelle() {
    Stammtabelle t;
    t.fenster = QStringLiteral("frmKontakte");
    t.tabelle = QStringLiteral("tblKontakte");
    t.schluessel = QStringLiteral("KontaktID");
    t.nummernkreis = QStringLiteral("KON");
    t.spalten = personenSpalten();
    // Contacts add only Bemerkungen, with no length limit.
    t.spalten << Stammspalte{QStringLiteral("Bemerkungen"), Spaltenregel::Getrimmt};
    t.suchspalten = personenSuche();
    t.funktion = QStringLiteral("DatenAnlegenBearbeiten aus: ") + t.fenster;
    t.beschreibung = QStringLiteral("Fehler beim Speichern der Mandantenstamm");
    return t;
}

Stammtabelle ZahlungsbedingungenTabelle(const QString& sprache) {
    Stammtabelle t;
    t.fenster = QStringLiteral("frmZahlungsbedingungen");
    t.tabelle = QStringLiteral("tblZahlungsbedingungen");
    t.schluessel = QStringLiteral("ZahlungsbedingungID");
    t.nummernkreis = QStringLiteral("ZAH");
    // Only the interface-language column is written; the other language column is never part of a
    // save.
    t.spalten = {{Sprachspalte(QStringLiteral("Zahlungsbedingung"), sprache), Spaltenregel::WieGetippt, 100}};
    // Both language columns are searched, so a search finds a record by either text.
    t.suchspalten = {QStringLiteral("ZahlungsbedingungDE"), QStringLiteral("ZahlungsbedingungGB")};
    t.funktion = kDatenBearbeiten + t.fenster;
    t.beschreibung = QStringLiteral("Fehler beim Speichern der Zahlungsbedi.");
    return t;
}

Stammtabelle TextbausteineTabelle(const QString& sprache) {
    Stammtabelle t;
    t.fenster = QStringLiteral("frmTextbausteine");
    t.tabelle = QStringLiteral("tblTextbausteine");
    t.schluessel = QStringLiteral("TextbausteinID");
    t.nummernkreis = QStringLiteral("TEX");
    // The limit of 2000 equals the default limit of ZeichenFrei.
    t.spalten = {{Sprachspalte(QStringLiteral("Textbaustein"), sprache), Spaltenregel::WieGetippt, 2000}};
    t.suchspalten = {QStringLiteral("TextbausteinDE"), QStringLiteral("TextbausteinGB")};
    t.funktion = kDatenBearbeiten + t.fenster;
    t.beschreibung = QStringLiteral("Fehler beim Speichern der Mandantenstamm");
    return t;
}
