// The line items, one per row of the positions list.

#include "app/Werthelfer.h"
#include "invoice/CiiBloecke.h"

#include <algorithm>

namespace cii {

namespace {

using E = RechnungsEingabe;

// `zeile` is the 1-based row number. The cell text is quoted untrimmed, as the user typed it.
Fehler KeineZahl(qsizetype zeile, const char* spalte, const QString& text) {
    return Fehlschlag(
        QStringLiteral("Position %1, %2: \"%3\" ist keine Zahl").arg(zeile).arg(QLatin1String(spalte), text));
}

// The numbers of a position row, read as the user wrote them.
struct Zahlen {
    qlonglong nummer = 0;
    Dezimal menge, preis;
};

// Reads the cells in the order Pos, Menge, Preis and names the first one that fails. The number is
// trimmed before toLongLong; the amounts are read in the user's number format.
Ergebnis<Zahlen> ZahlenLesen(const E::Position& p, qsizetype zeile, const Zahlenformat& format) {
    Zahlen r;
    bool zahl = false;
    r.nummer = p[E::PosNr].trimmed().toLongLong(&zahl);
    if (!zahl)
        return KeineZahl(zeile, "Pos", p[E::PosNr]);
    const auto menge = Dezimal::ausText(p[E::Menge], format);
    if (!menge)
        return KeineZahl(zeile, "Menge", p[E::Menge]);
    const auto preis = Dezimal::ausText(p[E::Preis], format);
    if (!preis)
        return KeineZahl(zeile, "Preis", p[E::Preis]);
    r.menge = *menge;
    r.preis = *preis;
    return r;
}

// Reported when the product of quantity and price cannot be represented.
Fehler ZuGross(qsizetype zeile) {
    return Fehlschlag(QStringLiteral("Position %1: Menge mal Preis ist zu groß").arg(zeile));
}

// A quantity or unit price of the 3.0 document: all the places it was given with, at least two.
QString Stellen(const Dezimal& d) {
    // Keeps the places the value carries but never fewer than two: for example 3 becomes "3.00",
    // and 0.125 stays "0.125".
    return d.formatiert(std::max(2, d.skala()), Zahlenformat::punkt());
}

// The line items of the 3.0 document: article as the seller's item identifier, description as the item
// name, the unit from the unit cell, quantity and price with the places they were given.
Ergebnis<> Positionen30Schreiben(Zeilen& z, const RechnungsEingabe& e) {
    // The unit code written when the unit cell is blank or holds only blanks.
    static const QString kStueck = QStringLiteral("H87");
    for (qsizetype i = 0; i < e.positionen.size(); ++i) {
        const E::Position& p = e.positionen.at(i);
        const qsizetype zeile = i + 1;
        const Ergebnis<Zahlen> zahlen = ZahlenLesen(p, zeile, e.zahlen);
        if (!zahlen)
            return zahlen.fehler();
        // Example: quantity 2 at price -5 becomes quantity -2 at price 5. The product stays -10,
        // and the price line stays positive.
        Dezimal menge = zahlen->menge, preis = zahlen->preis;
        // A net price is never negative: a credit line bills a negative quantity at a positive price.
        if (preis.istNegativ()) {
            preis = preis.negiert();
            menge = menge.negiert();
        }
        // Multiplied at full precision and checked before any line of this item is written. An
        // overflow still leaves the earlier items in the buffer.
        const auto produkt = menge.mal(preis);
        if (!produkt)
            return ZuGross(zeile);

        z(2, "<ram:IncludedSupplyChainTradeLineItem>");
        z(3, "<ram:AssociatedDocumentLineDocument>");
        z(4, "<ram:LineID>", QString::number(zahlen->nummer), "</ram:LineID>");
        z(3, "</ram:AssociatedDocumentLineDocument>");
        z(3, "<ram:SpecifiedTradeProduct>");
        // z.text trims and escapes, and in 3.0 it drops a blank article or description line.
        z.text(4, "<ram:SellerAssignedID>", p[E::Artikel], "</ram:SellerAssignedID>");
        z.text(4, "<ram:Name>", p[E::Bezeichnung], "</ram:Name>");
        z(3, "</ram:SpecifiedTradeProduct>");
        z(3, "<ram:SpecifiedLineTradeAgreement>");
        z(4, "<ram:NetPriceProductTradePrice>");
        z(5, "<ram:ChargeAmount>", Stellen(preis), "</ram:ChargeAmount>");
        z(4, "</ram:NetPriceProductTradePrice>");
        z(3, "</ram:SpecifiedLineTradeAgreement>");
        z(3, "<ram:SpecifiedLineTradeDelivery>");
        const QString& einheit = p[E::Einheit];
        // A non-blank unit is passed untrimmed, because the attribute overload trims and escapes
        // it itself.
        z(4, "<ram:BilledQuantity unitCode=\"", einheit.trimmed().isEmpty() ? kStueck : einheit, "\">",
          Stellen(menge), "</ram:BilledQuantity>");
        z(3, "</ram:SpecifiedLineTradeDelivery>");
        z(3, "<ram:SpecifiedLineTradeSettlement>");
        z(4, "<ram:ApplicableTradeTax>");
        z(5, "<ram:TypeCode>VAT</ram:TypeCode>");
        z(5, "<ram:CategoryCode>S</ram:CategoryCode>");
        // The rate follows ImSatz19, not the cell's text, so a cell "0" or a blank cell writes 19
        // and the line agrees with the totals' tax groups.
        z(5, ImSatz19(p[E::Ust]) ? "<ram:RateApplicablePercent>19</ram:RateApplicablePercent>"
                                 : "<ram:RateApplicablePercent>7</ram:RateApplicablePercent>");
        z(4, "</ram:ApplicableTradeTax>");
        z(4, "<ram:SpecifiedTradeSettlementLineMonetarySummation>");
        // Rounded once, after the multiplication: 3 × 0.333 = 0.999 gives 1.00 here, whereas the
        // 1.2/2.2 path rounds the price to 0.33 first and writes 0.99.
        z(5, "<ram:LineTotalAmount>", Runden(*produkt, 2), "</ram:LineTotalAmount>");
        z(4, "</ram:SpecifiedTradeSettlementLineMonetarySummation>");
        z(3, "</ram:SpecifiedLineTradeSettlement>");
        z(2, "</ram:IncludedSupplyChainTradeLineItem>");
    }
    return {};
}

} // namespace

Ergebnis<> PositionenSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    if (e.version == E::Version::V3_0)
        return Positionen30Schreiben(z, e);
    // The row count also decides below whether the gross price block is written.
    const qsizetype n = e.positionen.size();
    // Every line carries the invoice number as the seller's item identifier.
    const QString artikelKennung = Gereinigt(e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    for (qsizetype i = 0; i < n; ++i) {
        const RechnungsEingabe::Position& p = e.positionen.at(i);
        const qsizetype zeile = i + 1;
        const Ergebnis<Zahlen> zahlen = ZahlenLesen(p, zeile, e.zahlen);
        if (!zahlen)
            return zahlen.fehler();
        const qlonglong nummer = zahlen->nummer;
        // Quantity and price are rounded to two places before they are multiplied, so the line
        // total is built from the printed values.
        const Dezimal Q = Runden(zahlen->menge, 2);
        const Dezimal P = Runden(zahlen->preis, 2);
        const auto produkt = P.mal(Q);
        if (!produkt)
            return ZuGross(zeile);
        const Dezimal summe = Runden(*produkt, 2);
        const QString preisText = P.alsBetragText();

        z(2, "<ram:IncludedSupplyChainTradeLineItem>");
        z(3, "<ram:AssociatedDocumentLineDocument>");
        z(4, "<ram:LineID>", QString::number(nummer), "</ram:LineID>");
        z(3, "</ram:AssociatedDocumentLineDocument>");
        z(3, "<ram:SpecifiedTradeProduct>");
        z(4, "<ram:SellerAssignedID>", artikelKennung, "</ram:SellerAssignedID>");
        z(4, "<ram:Name>", Gereinigt(p[1]), "</ram:Name>");
        z(4, "<ram:Description>", Gereinigt(p[2]), "</ram:Description>");
        z(3, "</ram:SpecifiedTradeProduct>");
        z(3, "<ram:SpecifiedLineTradeAgreement>");
        // The gross price block with its zero allowance appears only when the list has more than
        // one row.
        if (n > 1) {
            z(4, "<ram:GrossPriceProductTradePrice>");
            z(5, "<ram:ChargeAmount>", preisText, "</ram:ChargeAmount>");
            z(5, "<ram:BasisQuantity unitCode=\"XPP\">0.00</ram:BasisQuantity>");
            z(5, "<ram:AppliedTradeAllowanceCharge>");
            // The indicator's value sits on the same tab level as its element, as the document was
            // designed.
            z(6, "<ram:ChargeIndicator>");
            z(6, "<udt:Indicator>false</udt:Indicator>");
            z(6, "</ram:ChargeIndicator>");
            z(6, "<ram:ActualAmount>0.00</ram:ActualAmount>");
            z(5, "</ram:AppliedTradeAllowanceCharge>");
            z(4, "</ram:GrossPriceProductTradePrice>");
        }
        z(4, "<ram:NetPriceProductTradePrice>");
        z(5, "<ram:ChargeAmount>", preisText, "</ram:ChargeAmount>");
        z(4, "</ram:NetPriceProductTradePrice>");
        z(3, "</ram:SpecifiedLineTradeAgreement>");
        z(3, "<ram:SpecifiedLineTradeDelivery>");
        // Written one tab deeper than its parent. The Dezimal overload writes Q with two decimals.
        z(5, "<ram:BilledQuantity unitCode=\"XPP\">", Q, "</ram:BilledQuantity>");
        z(3, "</ram:SpecifiedLineTradeDelivery>");
        z(3, "<ram:SpecifiedLineTradeSettlement>");
        z(4, "<ram:ApplicableTradeTax>");
        z(5, "<ram:TypeCode>VAT</ram:TypeCode>");
        z(5, "<ram:CategoryCode>S</ram:CategoryCode>");
        // Here the rate cell goes in as typed (escaped), not through ImSatz19 as in 3.0.
        z(5, "<ram:RateApplicablePercent>", AlsGetippt(p[5]), "</ram:RateApplicablePercent>");
        z(4, "</ram:ApplicableTradeTax>");
        z(4, "<ram:SpecifiedTradeSettlementLineMonetarySummation>");
        z(5, "<ram:LineTotalAmount>", summe, "</ram:LineTotalAmount>");
        z(4, "</ram:SpecifiedTradeSettlementLineMonetarySummation>");
        z(3, "</ram:SpecifiedLineTradeSettlement>");
        z(2, "</ram:IncludedSupplyChainTradeLineItem>");
    }
    return {};
}

} // namespace cii
