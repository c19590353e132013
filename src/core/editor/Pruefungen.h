#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QList>
#include <QString>

#include <optional>

// The checks an invoice passes before anything is written or stored, for every output version. A
// refusal stops the generation; a warning is put to the user, who decides.

// The numbered messages of the checks. Each names the field (%1, its business term, e.g. "BT-84") and
// the value as typed (%2).
namespace Pruefmeldung {
inline constexpr int Iban = 210;
inline constexpr int Bic = 211;
inline constexpr int Email = 212;
inline constexpr int Betrag = 213;
inline constexpr int LeitwegID = 214;          // warning
inline constexpr int FaelligVorRechnung = 215; // warning
inline constexpr int Zeitraum = 216;
inline constexpr int Einheit = 217;
} // namespace Pruefmeldung

struct Pruefbefund {
    bool warnung = false; // false: refused
    int meldung = 0;      // one of Pruefmeldung; 0 for an empty required value (the window marks those)
    QString feld;         // "BT-84", "BT-131, Pos 2"
    QString wert;         // the value as typed
    QString grund;        // what is wrong, in German (command-line tool, log book)

    // One line naming field, value and reason: `BT-84 "DE00 1234": Prüfziffern stimmen nicht`.
    QString zeile() const;
};

// IBAN: two letters, two check digits and up to 30 letters or digits (the length of the country where
// it is known), check digits by MOD 97-10. Blanks are ignored, letters in either case.
bool IbanGueltig(const QString& iban);
// The IBAN as the document carries it: without blanks.
QString IbanOhneLeerzeichen(const QString& iban);
// BIC: 4 letters (bank), 2 letters (country), 2 letters or digits (place), optionally 3 more (branch).
bool BicGueltig(const QString& bic);
// name@domain.example: one "@", a local part without blanks, a domain of dot-separated labels whose last
// has two letters or more.
bool EmailGueltig(const QString& adresse);
// Leitweg-ID: 2 to 12 digits (coarse address), optionally "-" and up to 30 letters or digits (fine
// address), "-" and two check digits over the whole by MOD 97-10.
bool LeitwegIdGueltig(const QString& id);

// Every finding for the invoice, refusals and warnings: IBAN and BIC, the Leitweg-IDs (BT-10, and
// BT-34/BT-49 of scheme "0204"; each value told once), the e-mail addresses (BT-43, BT-58) and the
// electronic addresses of scheme "EM" (BT-34, BT-49), the due date before the invoice date, an invoicing
// period that ends before it begins, unit codes of the positions, amounts the totals cannot hold. Empty
// values are left to the required fields; totals of 0 are allowed.
QList<Pruefbefund> RechnungPruefen(const RechnungsEingabe& e);

// The totals of the rows with the paid and rounding amounts: a refusal naming the first row whose net
// amount (BT-131) the totals cannot hold, or the paid amount (BT-113) that tips the amount due over;
// nullopt when they hold. Adding, importing and taking over positions ask it before the rows go in.
std::optional<Pruefbefund> SummenPruefen(const QList<RechnungsEingabe::Position>& zeilen,
                                         const QString& bezahlt, const QString& gerundet,
                                         const Zahlenformat& zahlen);
