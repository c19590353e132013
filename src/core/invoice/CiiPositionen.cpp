// The line items, one per row of the positions list.

#include "app/Werthelfer.h"
#include "invoice/CiiBloecke.h"

namespace cii {

namespace {

Fehler KeineZahl(qsizetype zeile, const char* spalte, const QString& text) {
    return Fehlschlag(
        QStringLiteral("Position %1, %2: \"%3\" ist keine Zahl").arg(zeile).arg(QLatin1String(spalte), text));
}

} // namespace

Ergebnis<> PositionenSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const qsizetype n = e.positionen.size();
    // Every line carries the invoice number as the seller's item identifier.
    const QString artikelKennung = Gereinigt(e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    for (qsizetype i = 0; i < n; ++i) {
        const RechnungsEingabe::Position& p = e.positionen.at(i);
        const qsizetype zeile = i + 1;
        bool zahl = false;
        const qlonglong nummer = p[0].trimmed().toLongLong(&zahl);
        if (!zahl)
            return KeineZahl(zeile, "Pos", p[0]);
        const auto menge = Dezimal::ausText(p[3], e.zahlen);
        if (!menge)
            return KeineZahl(zeile, "Menge", p[3]);
        const auto preis = Dezimal::ausText(p[4], e.zahlen);
        if (!preis)
            return KeineZahl(zeile, "Preis", p[4]);
        const Dezimal Q = Runden(*menge, 2);
        const Dezimal P = Runden(*preis, 2);
        const auto produkt = P.mal(Q);
        if (!produkt)
            return Fehlschlag(QStringLiteral("Position %1: Menge mal Preis ist zu groß").arg(zeile));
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
        if (n > 1) {
            z(4, "<ram:GrossPriceProductTradePrice>");
            z(5, "<ram:ChargeAmount>", preisText, "</ram:ChargeAmount>");
            z(5, "<ram:BasisQuantity unitCode=\"XPP\">0.00</ram:BasisQuantity>");
            z(5, "<ram:AppliedTradeAllowanceCharge>");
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
        z(5, "<ram:BilledQuantity unitCode=\"XPP\">", Q, "</ram:BilledQuantity>");
        z(3, "</ram:SpecifiedLineTradeDelivery>");
        z(3, "<ram:SpecifiedLineTradeSettlement>");
        z(4, "<ram:ApplicableTradeTax>");
        z(5, "<ram:TypeCode>VAT</ram:TypeCode>");
        z(5, "<ram:CategoryCode>S</ram:CategoryCode>");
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
