/*
 * Turns a JSON invoice into a RechnungsEingabe and checks it as the editor would. The table
 * kFelder maps each top-level key to its target and default. RechnungAusJson walks that table to
 * fill the input, then refuses unknown keys and checks the version, the mandatory fields, the
 * dates and the amounts. It then adds the positions through ArtikelHinzu and the attachments, and
 * finally computes the sums. The first problem found ends the parse with one German message naming
 * the key and its caption, so the order of the checks decides which error a user sees.
 */
#include "editor/JsonEingabe.h"

#include "app/Dezimal.h"
#include "app/Werthelfer.h"
#include "editor/Positionen.h"
#include "editor/Vorbelegung.h"
#include "invoice/CiiSchreiber.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using E = RechnungsEingabe;

// Where a key's text goes: a header field, a party field, one of the values beyond the designed fields
// (`wert`), or one of the two amounts.
struct Feld {
    // The JSON key, also quoted in every error message about this field.
    const char* bt;
    // Kopf writes rechnungsdaten[index], Partei writes re[index], Wert writes through `wert`;
    // Bezahlt and Gerundet fill the two amount fields and are the only targets that accept JSON
    // numbers.
    enum Ziel { Kopf, Partei, Wert, Bezahlt, Gerundet } ziel;
    int index;
    const char* bezeichnung;
    // Used when the key is absent, and for the two amounts also when the given text is empty.
    const char* standard;
    // Only Wert entries set this member pointer; the others leave it null and use `index` instead.
    QString E::*wert = nullptr;
    bool datum = false; // dd.mm.yyyy when given
};

// Each entry is read in turn, so this order decides which field error comes first, and every key
// here also counts as known for the unknown-key check. BT21 defaults to "ACB" and both countries
// to "DE", so BT21 and the buyer's country are never empty when left out.
const Feld kFelder[] = {
    {"BT10", Feld::Kopf, E::LeitwegID, "Leitweg-ID", ""},
    {"BT13", Feld::Kopf, E::Bestellnummer, "Bestellnummer", ""},
    {"BT11", Feld::Kopf, E::Projektreferenz, "Projektreferenz", ""},
    {"BT12", Feld::Kopf, E::Vertragsnummer, "Vertragsnummer", ""},
    {"BT1", Feld::Kopf, E::Rechnungsnummer, "Rechnungsnummer", ""},
    {"BT2", Feld::Kopf, E::Rechnungsdatum, "Rechnungsdatum", ""},
    {"BT9", Feld::Kopf, E::Faelligkeitsdatum, "Fälligkeitsdatum", ""},
    {"BT22", Feld::Kopf, E::Bemerkung, "Bemerkung", ""},
    {"BT3", Feld::Kopf, E::Dokumenttyp, "Dokumenttyp", ""},
    {"BT21", Feld::Kopf, E::Betreff, "Betreff", "ACB"},
    {"BT27", Feld::Partei, E::StellerUnternehmen, "Unternehmen des Verkäufers", ""},
    {"BT31", Feld::Partei, E::StellerUstID, "Umsatzsteuer-ID des Verkäufers", ""},
    {"BT35", Feld::Partei, E::StellerStrasse, "Straße des Verkäufers", ""},
    {"BT38", Feld::Partei, E::StellerPLZ, "PLZ des Verkäufers", ""},
    {"BT37", Feld::Partei, E::StellerOrt, "Ort des Verkäufers", ""},
    {"BT40", Feld::Partei, E::StellerLand, "Land des Verkäufers", "DE"},
    {"BT41", Feld::Partei, E::StellerKontaktName, "Kontakt des Verkäufers", ""},
    {"BT43", Feld::Partei, E::StellerKontaktEmail, "E-Mail des Verkäufers", ""},
    {"BT42", Feld::Partei, E::StellerKontaktTelefon, "Telefon des Verkäufers", ""},
    {"BT84", Feld::Partei, E::IBAN, "IBAN", ""},
    {"BT86", Feld::Partei, E::BIC, "BIC", ""},
    {"BT85", Feld::Partei, E::Kontoinhaber, "Kontoinhaber", ""},
    {"BT20", Feld::Partei, E::Zahlungsbedingung, "Zahlungsbedingung", ""},
    {"BT44", Feld::Partei, E::EmpfaengerUnternehmen, "Unternehmen des Käufers", ""},
    {"BT50", Feld::Partei, E::EmpfaengerStrasse, "Straße des Käufers", ""},
    {"BT53", Feld::Partei, E::EmpfaengerPLZ, "PLZ des Käufers", ""},
    {"BT52", Feld::Partei, E::EmpfaengerOrt, "Ort des Käufers", ""},
    {"BT55", Feld::Partei, E::EmpfaengerLand, "Land des Käufers", "DE"},
    {"BT56", Feld::Partei, E::EmpfaengerKontaktName, "Kontakt des Käufers", ""},
    {"BT58", Feld::Partei, E::EmpfaengerKontaktEmail, "E-Mail des Käufers", ""},
    {"BT57", Feld::Partei, E::EmpfaengerKontaktTelefon, "Telefon des Käufers", ""},
    {"BT34", Feld::Wert, 0, "Elektronische Adresse des Verkäufers", "", &E::stellerEAdresse},
    {"BT34-1", Feld::Wert, 0, "Schema der Adresse des Verkäufers", "", &E::stellerEAdresseSchema},
    {"BT49", Feld::Wert, 0, "Elektronische Adresse des Käufers", "", &E::kaeuferEAdresse},
    {"BT49-1", Feld::Wert, 0, "Schema der Adresse des Käufers", "", &E::kaeuferEAdresseSchema},
    {"BT46", Feld::Wert, 0, "Kundennummer", "", &E::kundennummer},
    {"BT72", Feld::Wert, 0, "Lieferdatum", "", &E::lieferdatum, true},
    {"BT73", Feld::Wert, 0, "Leistungszeitraum von", "", &E::leistungVon, true},
    {"BT74", Feld::Wert, 0, "Leistungszeitraum bis", "", &E::leistungBis, true},
    {"BT25", Feld::Wert, 0, "Vorausgegangene Rechnung", "", &E::vorrechnungNummer},
    {"BT26", Feld::Wert, 0, "Datum der vorausgegangenen Rechnung", "", &E::vorrechnungDatum, true},
    {"BT113", Feld::Bezahlt, 0, "Bereits bezahlt", "0"},
    {"BT114", Feld::Gerundet, 0, "Rundungsbetrag", "0"},
};

// Linear search over the table; nullptr marks a key that is not a top-level field.
const Feld* feldZu(const QString& schluessel) {
    for (const Feld& f : kFelder)
        if (schluessel == QLatin1String(f.bt))
            return &f;
    return nullptr;
}

// Example: benannt("BT1", "Rechnungsnummer") gives "BT1 (Rechnungsnummer)", the form every message
// uses.
QString benannt(const char* bt, const char* bezeichnung) {
    return QStringLiteral("%1 (%2)").arg(QLatin1String(bt), QString::fromUtf8(bezeichnung));
}

// A JSON value as the text a user would have typed. Numbers only where an amount is meant.
Ergebnis<QString> alsText(const QJsonValue& v, bool betrag, const QString& wo) {
    // Strings are accepted for any field, amounts included, after XmlFremdesEntfernen.
    if (v.isString())
        return XmlFremdesEntfernen(v.toString());
    // An explicit null counts as empty text, which bypasses the table default, because the caller
    // uses the default only for absent keys; the two amounts fall back to it again when empty.
    if (v.isNull() || v.isUndefined())
        return QString();
    // A JSON number becomes text in German number format, as if typed; if Dezimal::ausDouble
    // rejects it, the value falls through to the error. Numbers for text fields, and booleans,
    // arrays or objects for any field, always end in the error.
    if (betrag && v.isDouble()) {
        if (const auto d = Dezimal::ausDouble(v.toDouble()))
            return d->alsText(Zahlenformat::deutsch());
    }
    return Fehlschlag(
        QStringLiteral("%1: Text erwartet%2").arg(wo, betrag ? QStringLiteral(" oder Zahl") : QString()));
}

int zeileZuOffset(const QByteArray& json, int offset) {
    return static_cast<int>(json.left(offset).count('\n')) + 1;
}

} // namespace

// The first member selects rechnungsdaten (true) or re (false) for the index; the list is built
// once, and its order is the order in which missing fields are named.
const QList<Pflichtfeld>& PflichtfelderXRechnung() {
    static const QList<Pflichtfeld> felder = {
        {true, E::LeitwegID, "BT10", "Leitweg-ID"},
        {true, E::Rechnungsnummer, "BT1", "Rechnungsnummer"},
        {true, E::Rechnungsdatum, "BT2", "Rechnungsdatum"},
        {true, E::Faelligkeitsdatum, "BT9", "Fälligkeitsdatum"},
        {true, E::Dokumenttyp, "BT3", "Dokumenttyp"},
        {false, E::StellerUnternehmen, "BT27", "Unternehmen des Verkäufers"},
        {false, E::StellerUstID, "BT31", "Umsatzsteuer-ID des Verkäufers"},
        {true, E::Betreff, "BT21", "Betreff"},
        {false, E::StellerStrasse, "BT35", "Straße des Verkäufers"},
        {false, E::StellerOrt, "BT37", "Ort des Verkäufers"},
        {false, E::StellerKontaktName, "BT41", "Kontakt des Verkäufers"},
        {false, E::StellerKontaktEmail, "BT43", "E-Mail des Verkäufers"},
        {false, E::IBAN, "BT84", "IBAN"},
        {false, E::Kontoinhaber, "BT85", "Kontoinhaber"},
        {false, E::EmpfaengerUnternehmen, "BT44", "Unternehmen des Käufers"},
        {false, E::EmpfaengerStrasse, "BT50", "Straße des Käufers"},
        {false, E::EmpfaengerPLZ, "BT53", "PLZ des Käufers"},
        {false, E::EmpfaengerOrt, "BT52", "Ort des Käufers"},
        {false, E::EmpfaengerLand, "BT55", "Land des Käufers"},
        {false, E::EmpfaengerKontaktName, "BT56", "Kontakt des Käufers"},
        {false, E::EmpfaengerKontaktEmail, "BT58", "E-Mail des Käufers"},
    };
    return felder;
}

QList<Pflichtfeld> LeerePflichtfelder(const RechnungsEingabe& e) {
    QList<Pflichtfeld> leer;
    for (const Pflichtfeld& f : PflichtfelderXRechnung()) {
        // Only an empty string counts as missing; a value of blanks passes.
        const QString& text = f.kopf ? e.rechnungsdaten[f.index] : e.re[f.index];
        if (text.isEmpty())
            leer.append(f);
    }
    return leer;
}

Ergebnis<RechnungsEingabe> RechnungAusJson(const QByteArray& json) {
    QJsonParseError pf;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pf);
    if (pf.error != QJsonParseError::NoError)
        return Fehlschlag(QStringLiteral("kein gültiges JSON: %1 in Zeile %2")
                              .arg(pf.errorString())
                              .arg(zeileZuOffset(json, pf.offset)));
    if (!doc.isObject())
        return Fehlschlag(QStringLiteral("kein gültiges JSON: ein Objekt { ... } erwartet"));
    const QJsonObject o = doc.object();

    RechnungsEingabe e;
    // Every table entry is read before the unknown-key check, so a wrongly typed known field is
    // reported before a stray key.
    for (const Feld& f : kFelder) {
        const QString standard = QString::fromLatin1(f.standard);
        const QJsonValue v = o.value(QLatin1String(f.bt));
        const bool betrag = f.ziel == Feld::Bezahlt || f.ziel == Feld::Gerundet;
        auto text =
            v.isUndefined() ? Ergebnis<QString>(standard) : alsText(v, betrag, benannt(f.bt, f.bezeichnung));
        if (!text)
            return text.fehler();
        switch (f.ziel) {
        case Feld::Kopf:
            e.rechnungsdaten[f.index] = *text;
            break;
        case Feld::Partei:
            e.re[f.index] = *text;
            break;
        case Feld::Wert:
            e.*f.wert = *text;
            break;
        case Feld::Bezahlt:
            // An empty amount falls back to "0", so only non-numeric text reaches the amount check
            // further down.
            e.bezahlt = text->isEmpty() ? standard : *text;
            break;
        case Feld::Gerundet:
            e.gerundet = text->isEmpty() ? standard : *text;
            break;
        }
    }
    // The pick lists' codes are what the fields show here.
    e.dokumentTypCode = e.rechnungsdaten[E::Dokumenttyp];
    e.landCodeSteller = e.re[E::StellerLand];
    e.landCodeEmpfaenger = e.re[E::EmpfaengerLand];

    // Besides the table keys, only version, positions and attachments are allowed at the top
    // level.
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString& k = it.key();
        if (!feldZu(k) && k != QLatin1String("version") && k != QLatin1String("positions") &&
            k != QLatin1String("attachments"))
            return Fehlschlag(QStringLiteral("unbekannter Schlüssel \"%1\"").arg(k));
    }

    // Without a version the invoice is written as the one the portals accept today.
    const QJsonValue version = o.value(QLatin1String("version"));
    // A version that is not a string reads as empty text and is refused like any other unknown
    // value.
    if (version.isUndefined() || version.toString() == QLatin1String("3.0"))
        e.version = E::Version::V3_0;
    else if (version.toString() == QLatin1String("2.2"))
        e.version = E::Version::V2_2;
    else if (version.toString() == QLatin1String("1.2"))
        e.version = E::Version::V1_2;
    else
        return Fehlschlag(QStringLiteral("version: \"1.2\", \"2.2\" oder \"3.0\" erwartet"));

    // All empty mandatory fields are named at once in the list's order, e.g. "2 Pflichtfeld(er)
    // ohne Wert: BT10 (Leitweg-ID), BT1 (Rechnungsnummer)".
    const QList<Pflichtfeld> leer = LeerePflichtfelder(e);
    if (!leer.isEmpty()) {
        QStringList namen;
        for (const Pflichtfeld& f : leer)
            namen << benannt(f.bt, f.bezeichnung);
        return Fehlschlag(QStringLiteral("%1 Pflichtfeld(er) ohne Wert: %2")
                              .arg(leer.size())
                              .arg(namen.join(QStringLiteral(", "))));
    }
    // Invoice and due dates are mandatory, so they are non-empty here and only their format is
    // checked; both keys are in kFelder, so feldZu returns no null for them.
    for (const Feld* f : {feldZu(QStringLiteral("BT2")), feldZu(QStringLiteral("BT9"))})
        if (!DatumLesen(e.rechnungsdaten[f->index]))
            return Fehlschlag(QStringLiteral("%1: \"%2\" ist kein Datum (TT.MM.JJJJ)")
                                  .arg(benannt(f->bt, f->bezeichnung), e.rechnungsdaten[f->index]));
    // The optional dates may be left out, but what is given must be a date.
    for (const Feld& f : kFelder)
        if (f.datum && !(e.*f.wert).isEmpty() && !DatumLesen(e.*f.wert))
            return Fehlschlag(QStringLiteral("%1: \"%2\" ist kein Datum (TT.MM.JJJJ)")
                                  .arg(benannt(f.bt, f.bezeichnung), e.*f.wert));
    EAdressenVorbelegen(e);
    if (!Dezimal::ausText(e.bezahlt))
        return Fehlschlag(QStringLiteral("BT113 (Bereits bezahlt): \"%1\" ist kein Betrag").arg(e.bezahlt));
    if (!Dezimal::ausText(e.gerundet))
        return Fehlschlag(QStringLiteral("BT114 (Rundungsbetrag): \"%1\" ist kein Betrag").arg(e.gerundet));

    const QJsonValue positionen = o.value(QLatin1String("positions"));
    if (!positionen.isUndefined() && !positionen.isArray())
        return Fehlschlag(QStringLiteral("positions: eine Liste [ ... ] erwartet"));
    // An absent key gives an empty array, so a missing positions list gets the same message as an
    // empty one.
    const QJsonArray pos = positionen.toArray();
    if (pos.isEmpty())
        return Fehlschlag(QStringLiteral("positions: die Rechnung hat keine Position"));
    for (qsizetype i = 0; i < pos.size(); ++i) {
        const QString wo = QStringLiteral("Position %1").arg(i + 1);
        if (!pos.at(i).isObject())
            return Fehlschlag(wo + QStringLiteral(": ein Objekt { ... } erwartet"));
        const QJsonObject p = pos.at(i).toObject();
        // One entry per position key with its caption, whether a JSON number is allowed, and the
        // text read for it; the code below reaches the entries by index 0 to 5.
        struct {
            const char* bt;
            const char* bezeichnung;
            bool betrag;
            QString text;
        } felder[] = {{"BT155", "Artikel", false, {}}, {"BT153", "Bezeichnung", false, {}},
                      {"BT129", "Menge", true, {}},    {"BT146", "Preis", true, {}},
                      {"BT152", "Ust", true, {}},      {"BT130", "Einheit", false, {}}};
        // Every one but the unit must have a value (a missing unit is a piece in 3.0).
        constexpr std::size_t kEinheit = 5;
        // Unknown keys in a position are refused before any of its values is read.
        for (auto it = p.begin(); it != p.end(); ++it)
            if (std::none_of(std::begin(felder), std::end(felder),
                             [&](const auto& f) { return it.key() == QLatin1String(f.bt); }))
                return Fehlschlag(wo + QStringLiteral(": unbekannter Schlüssel \"%1\"").arg(it.key()));
        QStringList fehlend;
        for (auto& f : felder) {
            const QString name = wo + QStringLiteral(", ") + benannt(f.bt, f.bezeichnung);
            const auto t = alsText(p.value(QLatin1String(f.bt)), f.betrag, name);
            if (!t)
                return t.fehler();
            f.text = *t;
            // Compares addresses to exempt only the unit entry, so an empty unit is passed on to
            // ArtikelHinzu.
            if (f.text.isEmpty() && &f != &felder[kEinheit])
                fehlend << benannt(f.bt, f.bezeichnung);
        }
        if (!fehlend.isEmpty())
            return Fehlschlag(wo + QStringLiteral(": ohne Wert: ") + fehlend.join(QStringLiteral(", ")));
        // The rate is compared as trimmed text, so " 19 " passes and is handed on trimmed, while
        // "19.0" or "19,00" are refused.
        const QString satz = felder[4].text.trimmed();
        if (satz != QLatin1String("7") && satz != QLatin1String("19"))
            return Fehlschlag(
                wo + QStringLiteral(", BT152 (Ust): \"%1\" ist kein angebotener Steuersatz (7 oder 19)")
                         .arg(felder[4].text));
        // Only a price that parses is checked for its sign here; text that is no number is left to
        // ArtikelHinzu.
        if (const auto preis = Dezimal::ausText(felder[3].text); preis && preis->istNegativ())
            return Fehlschlag(wo + QStringLiteral(", BT146 (Preis): negative Preise sind nicht erlaubt"));
        // The current count of positions is passed as the row count, so rows follow the JSON
        // order, and the version read above goes with each article.
        const auto zeile = ArtikelHinzu(
            e.positionen.size(),
            {felder[0].text, felder[1].text, felder[2].text, felder[3].text, satz, felder[kEinheit].text,
             e.version},
            Zahlenformat::deutsch());
        if (!zeile)
            return Fehlschlag(wo + QStringLiteral(", ") + zeile.text());
        e.positionen.append(*zeile);
    }

    const QJsonValue anlagen = o.value(QLatin1String("attachments"));
    if (!anlagen.isUndefined() && !anlagen.isArray())
        return Fehlschlag(QStringLiteral("attachments: eine Liste [ ... ] erwartet"));
    // Unlike positions, absent or empty attachments are allowed and give no rows.
    const QJsonArray anl = anlagen.toArray();
    for (qsizetype i = 0; i < anl.size(); ++i) {
        const QString wo = QStringLiteral("Anlage %1").arg(i + 1);
        if (!anl.at(i).isObject())
            return Fehlschlag(wo + QStringLiteral(": ein Objekt { ... } erwartet"));
        const QJsonObject a = anl.at(i).toObject();
        for (auto it = a.begin(); it != a.end(); ++it)
            if (it.key() != QLatin1String("BT122") && it.key() != QLatin1String("BT123") &&
                it.key() != QLatin1String("BT124"))
                return Fehlschlag(wo + QStringLiteral(": unbekannter Schlüssel \"%1\"").arg(it.key()));
        auto pfad = alsText(a.value(QLatin1String("BT124")), false, wo + QStringLiteral(", BT124 (Pfad)"));
        auto name = alsText(a.value(QLatin1String("BT122")), false, wo + QStringLiteral(", BT122 (Name)"));
        auto beschreibung =
            alsText(a.value(QLatin1String("BT123")), false, wo + QStringLiteral(", BT123 (Beschreibung)"));
        // Errors are reported in the order description, name, path, though the values were read
        // path first.
        for (const Ergebnis<QString>* t : {&beschreibung, &name, &pfad})
            if (!*t)
                return t->fehler();
        if (pfad->isEmpty())
            return Fehlschlag(wo + QStringLiteral(": BT124 (Pfad oder Adresse) ohne Wert"));
        // Taken for a link exactly when the writer takes it for one.
        const bool link = IstAnlagenVerweis(*pfad);
        // Example: path "/tmp/x/beleg.pdf" without a name gives the name "beleg.pdf"; a link keeps
        // the whole address as its name.
        if (name->isEmpty())
            *name = link ? *pfad : QFileInfo(*pfad).fileName();
        if (beschreibung->isEmpty())
            *beschreibung = QStringLiteral("Datei");
        // A local file must exist and be readable now; the stored path is made absolute so later
        // writing does not depend on the current directory.
        if (!link) {
            const QFileInfo info(*pfad);
            if (!info.isFile() || !info.isReadable())
                return Fehlschlag(wo +
                                  QStringLiteral(": die Datei \"%1\" kann nicht gelesen werden").arg(*pfad));
            *pfad = info.absoluteFilePath();
        }
        // Attachments are numbered 1 … n in their JSON order.
        e.anlagen.append({QString::number(i + 1), *name, *beschreibung, *pfad});
    }

    // The sums come last, from the final positions and the two amounts, and are written into the
    // input in the format "#,##0.00" followed by the euro sign.
    const Summen s = SummenBerechnen(e.positionen, e.bezahlt, e.gerundet, Zahlenformat::deutsch());
    s.eintragen(e, QStringLiteral("#,##0.00 ") + QChar(0x20AC), Zahlenformat::deutsch());
    return e;
}
