#pragma once

#include "app/Dezimal.h"
#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QString>

#include <optional>

// The inputs of a new position, as typed: article (BT-155), description (BT-153), quantity (BT-129),
// unit price (BT-146), VAT rate (BT-152), and the code of its unit (BT-130, e.g. "H87"; may be empty).
struct PositionsEingabe {
    QString artikel, bezeichnung, menge, preis, ust;
    QString einheit = {}; // optional: callers without unit leave it out
    // 3.0 keeps article and description as typed and the quantity with up to three places; the earlier
    // versions clean the texts and round the quantity to two places, as their documents do.
    RechnungsEingabe::Version version = RechnungsEingabe::Version::V2_2;
};

// The VAT rate of a position as the list holds it: "7" or "19" for a number equal to 7 or 19 ("19,0"
// included); nullopt for any other text. The totals and the writer know only these two rates.
std::optional<QString> SteuersatzText(const QString& text, const Zahlenformat& zahlen);

// A unit code as the documents carry it (BT-130, UN/ECE Rec 20): two or three capital letters or digits.
bool EinheitGueltig(const QString& code);

// Net = quantity × price and gross = (1 + rate/100) × net, both unrounded, for a rate as SteuersatzText
// gives it; nullopt when a product is too large. The import and the take-over compute their rows so.
struct PositionsBetraege {
    Dezimal netto, brutto;
};
std::optional<PositionsBetraege> NettoUndBrutto(const Dezimal& menge, const Dezimal& preis,
                                                const QString& satz);

// The cells of the row the add-position step appends as row number `zeilenAnzahl + 1`: article and
// description cleaned (the XML characters are kept; the writer escapes them once), quantity and price
// with two places, rate, net = Runden(quantity × price, 2) and gross = Runden((1 + rate/100) × net, 2),
// both keeping the sign of the quantity, and the unit code trimmed. Fails (no message of its own; the details
// name the field and the value) when quantity or price is no number, the rate is not 7 or 19 (an empty rate
// means 19) or a unit is given that is no unit code.
Ergebnis<RechnungsEingabe::Position> ArtikelHinzu(qsizetype zeilenAnzahl, const PositionsEingabe& e,
                                                  const Zahlenformat& zahlen);

// The totals frame computed from the rows and the two entered amounts.
struct Summen {
    Dezimal steuer7, brutto7, steuer19, brutto19; // accumulators, unrounded (10 places)
    Dezimal netto;                                // net total, rounded to 2
    Dezimal buchungsbetrag;                       // amount due, rounded to 2
    // Rows whose net cell is no number; they count as 0.
    QList<qsizetype> ungueltigeZeilen;
    // The first row whose amounts the totals can no longer hold (more than 28 digits): it and the rows
    // after it are not counted; the last row when only the net total overflows, zeilen.size() when the
    // paid or rounding amount tips the amount due over; -1 when everything fits.
    qsizetype ueberlaufZeile = -1;

    // The totals fields as shown, in the currency format ("3,80 €").
    void eintragen(RechnungsEingabe& e, const QString& waehrungsFormat, const Zahlenformat& zahlen) const;
};

// Rate texts "19", "0" and "" count at 19 %, every other rate at 7 %. An unparsable paid or rounding
// amount counts as 0 (the window makes sure it is a number).
Summen SummenBerechnen(const QList<RechnungsEingabe::Position>& zeilen, const QString& bezahlt,
                       const QString& gerundet, const Zahlenformat& zahlen);
