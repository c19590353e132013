// Settlement: payment means, tax breakdown, payment terms and totals, and the amounts they are written
// from.

#include "app/Werthelfer.h"
#include "invoice/CiiBloecke.h"

#include <iterator>
#include <utility>

namespace cii {

namespace {

using E = RechnungsEingabe;

// A totals text as shown ("1.234,50 €"). A blank field counts as 0: the paid and rounding amounts are
// free input and may be left empty.
Ergebnis<Dezimal> BetragLesen(const QString& text, const Zahlenformat& zahlen, const char* feld) {
    if (const auto d = BetragOderNull(text, zahlen))
        return *d;
    return Fehlschlag(QStringLiteral("%1: \"%2\" ist kein Betrag").arg(QString::fromUtf8(feld), text));
}

void SteuergruppeSchreiben(Zeilen& z, const Dezimal& steuer, const Dezimal& basis, std::string_view satz) {
    z(2, "<ram:ApplicableTradeTax>");
    z(3, "<ram:CalculatedAmount>", steuer, "</ram:CalculatedAmount>");
    z(3, "<ram:TypeCode>VAT</ram:TypeCode>");
    z(3, "<ram:BasisAmount>", basis, "</ram:BasisAmount>");
    z(3, "<ram:CategoryCode>S</ram:CategoryCode>");
    z(3, satz);
    z(2, "</ram:ApplicableTradeTax>");
}

} // namespace

Ergebnis<Betraege> BetraegeLesen(const RechnungsEingabe& e) {
    // In the order of the totals frame: the first field that is not an amount is the one reported.
    const std::pair<const QString*, const char*> felder[] = {
        {&e.steuer19, "Summe Steuer 19 % (BT-117)"}, {&e.betrag19, "Summe Beträge 19 % (BT-116)"},
        {&e.steuer7, "Summe Steuer 7 % (BT-117)"},   {&e.betrag7, "Summe Beträge 7 % (BT-116)"},
        {&e.nettoSumme, "Endbetrag netto (BT-109)"}, {&e.bezahlt, "Bereits bezahlt (BT-113)"},
        {&e.gerundet, "Gerundet (BT-114)"}};
    Dezimal werte[std::size(felder)];
    for (size_t i = 0; i < std::size(felder); ++i) {
        const Ergebnis<Dezimal> wert = BetragLesen(*felder[i].first, e.zahlen, felder[i].second);
        if (!wert)
            return wert.fehler();
        werte[i] = *wert;
    }
    const auto& [t19, g19, t7, g7, nt, bezahlt, gerundet] = werte;
    Betraege b;
    b.P = bezahlt;
    b.R = gerundet;
    b.T19 = Runden(t19, 2);
    b.G19 = Runden(g19, 2);
    b.T7 = Runden(t7, 2);
    b.G7 = Runden(g7, 2);
    b.NT = Runden(nt, 2);
    b.G19Wert = g19;
    b.G7Wert = g7;
    // The tax total is rounded once from the unrounded sum; paid and rounding amounts enter unrounded.
    const auto tt = t7.plus(t19);
    const auto gesamt = tt ? b.NT.plus(Runden(*tt, 2)) : std::nullopt;
    const auto ohneBezahlt = gesamt ? gesamt->minus(b.P) : std::nullopt;
    const auto faellig = ohneBezahlt ? ohneBezahlt->plus(b.R) : std::nullopt;
    const auto basis19 = b.G19.minus(b.T19);
    const auto basis7 = b.G7.minus(b.T7);
    if (!faellig || !basis19 || !basis7)
        return Fehlschlag(QStringLiteral("Die Summen sind zu groß für eine Rechnung."));
    b.TT = Runden(*tt, 2);
    b.gesamt = *gesamt;
    b.faellig = *faellig;
    b.basis19 = *basis19;
    b.basis7 = *basis7;
    if (e.version == E::Version::V3_0)
        for (const auto& p : e.positionen)
            (ImSatz19(p[E::Ust]) ? b.zeilen19 : b.zeilen7) = true;
    return b;
}

namespace {

void ZahlungsmittelSchreiben(Zeilen& z, const RechnungsEingabe& e) {
    const auto& re = e.re;
    // 3.0 leaves out the account or the bank when there is nothing to write in it.
    const QString iban = WieGetippt(z, re[E::IBAN]);
    const QString inhaber = WieGetippt(z, re[E::Kontoinhaber]);
    const QString bic = WieGetippt(z, re[E::BIC]);
    z(3, "<ram:SpecifiedTradeSettlementPaymentMeans>");
    z(4, "<ram:TypeCode>30</ram:TypeCode>");
    if (!z.ohneLeere() || !iban.isEmpty()) {
        z(4, "<ram:PayeePartyCreditorFinancialAccount>");
        z(5, "<ram:IBANID>", iban, "</ram:IBANID>");
        z(5, "<ram:AccountName>", inhaber, "</ram:AccountName>");
        z(4, "</ram:PayeePartyCreditorFinancialAccount>");
    }
    if (!z.ohneLeere() || !bic.isEmpty()) {
        z(4, "<ram:PayeeSpecifiedCreditorFinancialInstitution>");
        z(5, "<ram:BICID>", bic, "</ram:BICID>");
        z(4, "</ram:PayeeSpecifiedCreditorFinancialInstitution>");
    }
    z(3, "</ram:SpecifiedTradeSettlementPaymentMeans>");
}

// The invoicing period (3.0), with a start, an end or both.
void ZeitraumSchreiben(Zeilen& z, const clsRechnungsdaten& daten) {
    if (daten.LeistungVon().isEmpty() && daten.LeistungBis().isEmpty())
        return;
    z(2, "<ram:BillingSpecifiedPeriod>");
    if (!daten.LeistungVon().isEmpty()) {
        z(3, "<ram:StartDateTime>");
        z(4, "<udt:DateTimeString format=\"102\">", daten.LeistungVon(), "</udt:DateTimeString>");
        z(3, "</ram:StartDateTime>");
    }
    if (!daten.LeistungBis().isEmpty()) {
        z(3, "<ram:EndDateTime>");
        z(4, "<udt:DateTimeString format=\"102\">", daten.LeistungBis(), "</udt:DateTimeString>");
        z(3, "</ram:EndDateTime>");
    }
    z(2, "</ram:BillingSpecifiedPeriod>");
}

void ZahlungsbedingungenSchreiben(Zeilen& z, const RechnungsEingabe& e, const QString& faelligkeitXml) {
    const QString& bedingung = e.re[E::Zahlungsbedingung];
    const QString text = WieGetippt(z, bedingung);
    if (z.ohneLeere() && text.isEmpty() && faelligkeitXml.isEmpty())
        return;
    z(2, "<ram:SpecifiedTradePaymentTerms>");
    z(3, "<ram:Description>", text, "</ram:Description>");
    if (!z.ohneLeere() || !faelligkeitXml.isEmpty()) {
        z(3, "<ram:DueDateDateTime>");
        z(4, "<udt:DateTimeString format=\"102\">", faelligkeitXml, "</udt:DateTimeString>");
        z(3, "</ram:DueDateDateTime>");
    }
    z(2, "</ram:SpecifiedTradePaymentTerms>");
}

void SummenSchreiben(Zeilen& z, const Betraege& b) {
    // 3.0 leaves out a rounding or paid amount of 0.
    const bool alle = !z.ohneLeere();
    z(2, "<ram:SpecifiedTradeSettlementHeaderMonetarySummation>");
    z(3, "<ram:LineTotalAmount>", b.NT, "</ram:LineTotalAmount>");
    z(3, "<ram:TaxBasisTotalAmount>", b.NT, "</ram:TaxBasisTotalAmount>");
    z(3, "<ram:TaxTotalAmount currencyID=\"EUR\">", b.TT, "</ram:TaxTotalAmount>");
    if (alle || !b.R.istNull())
        z(3, "<ram:RoundingAmount>", b.R, "</ram:RoundingAmount>");
    z(3, "<ram:GrandTotalAmount>", b.gesamt, "</ram:GrandTotalAmount>");
    if (alle || !b.P.istNull())
        z(3, "<ram:TotalPrepaidAmount>", b.P, "</ram:TotalPrepaidAmount>");
    z(3, "<ram:DuePayableAmount>", b.faellig, "</ram:DuePayableAmount>");
    z(2, "</ram:SpecifiedTradeSettlementHeaderMonetarySummation>");
}

// The preceding invoice (3.0) a credit note or corrected invoice refers to; its date is optional.
void VorrechnungSchreiben(Zeilen& z, const clsRechnungsdaten& daten) {
    if (daten.VorrechnungNummer().isEmpty())
        return;
    z(2, "<ram:InvoiceReferencedDocument>");
    z(3, "<ram:IssuerAssignedID>", daten.VorrechnungNummer(), "</ram:IssuerAssignedID>");
    if (!daten.VorrechnungDatum().isEmpty()) {
        z(3, "<ram:FormattedIssueDateTime>");
        z(4, "<qdt:DateTimeString format=\"102\">", daten.VorrechnungDatum(), "</qdt:DateTimeString>");
        z(3, "</ram:FormattedIssueDateTime>");
    }
    z(2, "</ram:InvoiceReferencedDocument>");
}

} // namespace

void AbrechnungSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                         const Betraege& b) {
    z(2, "<ram:ApplicableHeaderTradeSettlement>");
    if (e.version == E::Version::V1_2)
        z(3, "<ram:TaxCurrencyCode>EUR</ram:TaxCurrencyCode>");
    z(3, "<ram:InvoiceCurrencyCode>EUR</ram:InvoiceCurrencyCode>");
    ZahlungsmittelSchreiben(z, e);

    // A rate with any gross amount has its group, also a negative one (credit lines); in 3.0 also a rate
    // some line bills at, when its amounts are 0.
    if (!b.G19Wert.istNull() || b.zeilen19)
        SteuergruppeSchreiben(z, b.T19, b.basis19,
                              "<ram:RateApplicablePercent>19.00</ram:RateApplicablePercent>");
    if (!b.G7Wert.istNull() || b.zeilen7)
        SteuergruppeSchreiben(z, b.T7, b.basis7,
                              "<ram:RateApplicablePercent>7.00</ram:RateApplicablePercent>");

    ZeitraumSchreiben(z, daten);
    ZahlungsbedingungenSchreiben(z, e, daten.Faelligkeitsdatum());
    SummenSchreiben(z, b);
    VorrechnungSchreiben(z, daten);
    z(2, "</ram:ApplicableHeaderTradeSettlement>");
}

} // namespace cii
