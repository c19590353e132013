/*
 * Checks an invoice's entered values (payment data, addresses, dates, unit codes and totals) and
 * collects each problem as a Pruefbefund marked as refusal or warning. The single-field tests for
 * IBAN, BIC, e-mail and Leitweg-ID are plain functions built on regular patterns and a shared MOD
 * 97-10 check. RechnungPruefen runs them over the invoice's fields in a fixed order, skipping
 * empty values, and appends what SummenPruefen reports. SummenPruefen reruns SummenBerechnen and
 * turns only its overflow row into a finding.
 */
#include "editor/Pruefungen.h"

#include "app/Werthelfer.h"
#include "editor/Positionen.h"

#include <QRegularExpression>

namespace {

using E = RechnungsEingabe;

// MOD 97-10 over letters and digits, letters counted as 10 … 35: true when the remainder is 1. Digit by
// digit, so that any length fits.
bool mod97Eins(QStringView text) {
    // The remainder stays below 97 after each step, so rest * 100 + 35 fits in an int however long
    // the text is.
    int rest = 0;
    for (QChar c : text) {
        const int wert = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        // A letter stands for two decimal digits, so it shifts the remainder by 100, a digit by
        // 10. E.g. "A1": A gives 10, then (10 * 10 + 1) % 97 = 4. Callers pass only text their
        // patterns have limited to letters and digits.
        rest = wert >= 10 ? (rest * 100 + wert) % 97 : (rest * 10 + wert) % 97;
    }
    return rest == 1;
}

// The lengths of the IBANs of the SEPA countries; other countries are held to 15 … 34 characters.
int ibanLaenge(QStringView land) {
    // Country codes are compared case-insensitively, so lower-case country letters find their
    // length too.
    static const std::pair<const char*, int> kLaengen[] = {
        {"AD", 24}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"CH", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
        {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FR", 27}, {"GB", 22}, {"GI", 23}, {"GR", 27},
        {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IS", 26}, {"IT", 27}, {"LI", 21}, {"LT", 20}, {"LU", 20},
        {"LV", 21}, {"MC", 27}, {"MT", 31}, {"NL", 18}, {"NO", 15}, {"PL", 28}, {"PT", 25}, {"RO", 24},
        {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"VA", 22}};
    for (const auto& [code, laenge] : kLaengen)
        if (land.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
            return laenge;
    // 0 for a country not in the table, which IbanGueltig reads as no fixed length, leaving only
    // the 15 to 34 characters of its pattern.
    return 0;
}

bool passt(const QString& text, const QRegularExpression& muster) {
    return muster.match(text).hasMatch();
}

Pruefbefund befund(bool warnung, int meldung, const QString& feld, const QString& wert, const char* grund) {
    return {warnung, meldung, feld, wert, QString::fromUtf8(grund)};
}

} // namespace

QString Pruefbefund::zeile() const {
    return QStringLiteral("%1 \"%2\": %3").arg(feld, wert, grund);
}

QString IbanOhneLeerzeichen(const QString& iban) {
    QString ohne = iban;
    // Every whitespace character is removed, not only blanks, so tabs and line breaks inside a
    // pasted IBAN vanish too.
    ohne.remove(QRegularExpression(QStringLiteral("\\s")));
    return ohne;
}

bool IbanGueltig(const QString& iban) {
    // Two letters, two digits and 11 to 30 letters or digits: 15 to 34 characters in all, checked
    // after blanks are removed.
    static const QRegularExpression kForm(QStringLiteral("^[A-Za-z]{2}[0-9]{2}[A-Za-z0-9]{11,30}$"));
    const QString t = IbanOhneLeerzeichen(iban);
    if (!passt(t, kForm))
        return false;
    // A German IBAN must have exactly 22 characters, while one from a country missing from the
    // table passes with any length the pattern allows.
    const int laenge = ibanLaenge(QStringView(t).left(2));
    if (laenge > 0 && t.size() != laenge)
        return false;
    // The check digits are computed with country and check digits moved to the end.
    return mod97Eins(QString(t.mid(4) + t.left(4)));
}

bool BicGueltig(const QString& bic) {
    // Accepts 8 or 11 characters in either case. The value is not trimmed, so a leading or
    // trailing blank fails.
    static const QRegularExpression kForm(QStringLiteral("^[A-Z]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return passt(bic, kForm);
}

bool EmailGueltig(const QString& adresse) {
    // Local part: the characters mail programs accept, no leading, trailing or double dot. Domain: labels
    // of letters (also umlauts), digits and inner hyphens.
    static const QRegularExpression kForm(
        QStringLiteral("^[\\w!#$%&'*+/=?^`{|}~-]+(\\.[\\w!#$%&'*+/=?^`{|}~-]+)*"
                       "@([\\p{L}\\p{N}]([\\p{L}\\p{N}-]*[\\p{L}\\p{N}])?\\.)+\\p{L}{2,}$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return passt(adresse, kForm);
}

bool LeitwegIdGueltig(const QString& id) {
    // The hyphens are dropped before MOD 97-10, so the check runs over all letters and digits with
    // the two check digits at the end.
    static const QRegularExpression kForm(QStringLiteral("^[0-9]{2,12}(-[A-Za-z0-9]{1,30})?-[0-9]{2}$"));
    if (!passt(id, kForm))
        return false;
    return mod97Eins(QString(id).remove(QLatin1Char('-')));
}

// Findings come out in a fixed order: IBAN, BIC, BT-10, BT-43, BT-34, BT-58, BT-49, due date,
// invoicing period, unit codes by position, then the totals.
QList<Pruefbefund> RechnungPruefen(const RechnungsEingabe& e) {
    QList<Pruefbefund> b;
    const QString& iban = e.re[E::IBAN];
    if (!iban.isEmpty() && !IbanGueltig(iban))
        b << befund(false, Pruefmeldung::Iban, QStringLiteral("BT-84"), iban,
                    "keine gültige IBAN (Länge oder Prüfziffern stimmen nicht)");
    const QString& bic = e.re[E::BIC];
    if (!bic.isEmpty() && !BicGueltig(bic))
        b << befund(false, Pruefmeldung::Bic, QStringLiteral("BT-86"), bic, "keine gültige BIC");

    const auto email = [&b](const char* feld, const QString& adresse) {
        if (!adresse.isEmpty() && !EmailGueltig(adresse))
            b << befund(false, Pruefmeldung::Email, QLatin1String(feld), adresse,
                        "keine gültige E-Mail-Adresse");
    };
    // A Leitweg-ID is told once, also where the buyer's address repeats the one of the header.
    QStringList gewarnt;
    const auto leitweg = [&b, &gewarnt](const char* feld, const QString& id) {
        // An invalid Leitweg-ID only warns, whereas a bad e-mail address is refused. IDs already
        // warned about are remembered, so the same ID in BT-34 or BT-49 after BT-10 adds no second
        // warning.
        if (id.isEmpty() || LeitwegIdGueltig(id) || gewarnt.contains(id))
            return;
        gewarnt << id;
        b << befund(true, Pruefmeldung::LeitwegID, QLatin1String(feld), id,
                    "keine gültige Leitweg-ID (Form oder Prüfziffern)");
    };
    // Electronic addresses are checked by their scheme: "EM" as an e-mail address, "0204" as a
    // Leitweg-ID. Any other scheme is not checked here.
    const auto eAdresse = [&](const char* feld, const QString& schema, const QString& adresse) {
        if (schema == QLatin1String("EM"))
            email(feld, adresse);
        else if (schema == QLatin1String("0204"))
            leitweg(feld, adresse);
    };
    leitweg("BT-10", e.rechnungsdaten[E::LeitwegID]);
    email("BT-43", e.re[E::StellerKontaktEmail]);
    eAdresse("BT-34", e.stellerEAdresseSchema, e.stellerEAdresse);
    email("BT-58", e.re[E::EmpfaengerKontaktEmail]);
    eAdresse("BT-49", e.kaeuferEAdresseSchema, e.kaeuferEAdresse);

    const auto rechnung = DatumLesen(e.rechnungsdaten[E::Rechnungsdatum]);
    const auto faellig = DatumLesen(e.rechnungsdaten[E::Faelligkeitsdatum]);
    // Only two dates that both parse are compared. A due date on the invoice date itself passes,
    // and an unreadable date raises nothing here.
    if (rechnung && faellig && *faellig < *rechnung)
        b << befund(true, Pruefmeldung::FaelligVorRechnung, QStringLiteral("BT-9"),
                    e.rechnungsdaten[E::Faelligkeitsdatum], "fällig vor dem Rechnungsdatum");
    const auto von = DatumLesen(e.leistungVon);
    const auto bis = DatumLesen(e.leistungBis);
    // The same comparison for the invoicing period, but an end before the beginning is a refusal,
    // not a warning.
    if (von && bis && *bis < *von)
        b << befund(false, Pruefmeldung::Zeitraum, QStringLiteral("BT-74"), e.leistungBis,
                    "Ende des Leistungszeitraums vor seinem Beginn");

    // Each position whose unit is no unit code gets its own refusal, naming its position number.
    for (const E::Position& p : e.positionen)
        if (!p[E::Einheit].isEmpty() && !EinheitGueltig(p[E::Einheit]))
            b << befund(false, Pruefmeldung::Einheit, QStringLiteral("BT-130, Pos %1").arg(p[E::PosNr]),
                        p[E::Einheit], "kein Einheitencode");
    if (const auto summen = SummenPruefen(e.positionen, e.bezahlt, e.gerundet, e.zahlen))
        b << *summen;
    return b;
}

std::optional<Pruefbefund> SummenPruefen(const QList<RechnungsEingabe::Position>& zeilen,
                                         const QString& bezahlt, const QString& gerundet,
                                         const Zahlenformat& zahlen) {
    // Only the overflow row of the totals is used; the totals themselves are discarded.
    const qsizetype zeile = SummenBerechnen(zeilen, bezahlt, gerundet, zahlen).ueberlaufZeile;
    if (zeile < 0)
        return std::nullopt;
    // An index at or past the row count means no row overflowed, but the paid or rounding amount
    // tipped the amount due over. In both cases the finding names BT-113 with the paid amount.
    if (zeile >= zeilen.size())
        return befund(false, Pruefmeldung::Betrag, QStringLiteral("BT-113"), bezahlt,
                      "Betrag zu groß für die Summen");
    // Otherwise the finding names the first row that no longer fits by its position number and its
    // net cell, e.g. "BT-131, Pos 7".
    return befund(false, Pruefmeldung::Betrag,
                  QStringLiteral("BT-131, Pos %1").arg(zeilen.at(zeile)[E::PosNr]),
                  zeilen.at(zeile)[E::Netto], "Betrag zu groß für die Summen");
}
