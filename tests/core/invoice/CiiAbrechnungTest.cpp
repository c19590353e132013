// Payment means, tax breakdown, payment terms and the totals computed from the totals frame.

#include "CiiTesthilfe.h"

namespace {

using E = RechnungsEingabe;
using namespace testhilfe;

struct SummenFall {
    const char* name;
    QString netto, steuer19, betrag19, steuer7, betrag7, bezahlt, gerundet;
    QStringList steuergruppen; // "calculated/basis/rate" per group, in document order
    QStringList summen;        // line, basis, tax, rounding, grand, prepaid, due
};
void PrintTo(const SummenFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiSummen : public ::testing::TestWithParam<SummenFall> {};

// Fills a complete input, overwrites only the seven totals fields with the row's strings, and
// checks the generated output twice: once per tax group, and once for the whole summation block.
TEST_P(CiiSummen, SteuergruppenUndSummen) {
    const SummenFall& f = GetParam();
    RechnungsEingabe e = Vollstaendig();
    e.nettoSumme = f.netto;
    e.steuer19 = f.steuer19;
    e.betrag19 = f.betrag19;
    e.steuer7 = f.steuer7;
    e.betrag7 = f.betrag7;
    e.bezahlt = f.bezahlt;
    e.gerundet = f.gerundet;
    // z holds one entry per line of the generated document, so the searches below compare exact
    // lines, indentation tabs included.
    const QStringList z = Zeilen(Erzeugt(e));

    QStringList gruppen;
    // Finds each tax group's opening line. Each search restarts at i + 1, so every group is
    // visited once, in document order. A group is expected to span exactly seven lines, from the
    // opening line at i to the closing line at i + 6.
    for (qsizetype i = z.indexOf(QStringLiteral("\t\t<ram:ApplicableTradeTax>")); i >= 0;
         i = z.indexOf(QStringLiteral("\t\t<ram:ApplicableTradeTax>"), i + 1)) {
        // Reads line i + k, expects it to open with the named element at three tabs, and returns
        // the text up to the next '<'. For example,
        // "\t\t\t<ram:BasisAmount>100.00</ram:BasisAmount>" gives "100.00". z.value gives an empty
        // string past the end, so a cut-off group fails the startsWith check instead of reading
        // out of range.
        const auto wert = [&](int k, const char* element) {
            QString t = z.value(i + k);
            const QString auf = QStringLiteral("\t\t\t<ram:%1>").arg(QLatin1String(element));
            EXPECT_TRUE(t.startsWith(auf)) << qPrintable(t);
            return t.mid(auf.size()).section(QLatin1Char('<'), 0, 0);
        };
        // TypeCode, CategoryCode and the closing tag sit at fixed offsets between the three
        // amounts, so the whole seven-line shape is pinned down.
        EXPECT_EQ(z.value(i + 2), QStringLiteral("\t\t\t<ram:TypeCode>VAT</ram:TypeCode>"));
        EXPECT_EQ(z.value(i + 4), QStringLiteral("\t\t\t<ram:CategoryCode>S</ram:CategoryCode>"));
        EXPECT_EQ(z.value(i + 6), QStringLiteral("\t\t</ram:ApplicableTradeTax>"));
        // For Nur19, this builds "19.00/100.00/19.00". The basis is gross minus tax: 119,00 −
        // 19,00 = 100.00, and in SteuersummeAusUngerundetenWerten 6,29 − 1,004 = 5.286, written as
        // 5.29.
        gruppen.append(wert(1, "CalculatedAmount") + "/" + wert(3, "BasisAmount") + "/" +
                       wert(5, "RateApplicablePercent"));
    }
    // The lists are compared in order, so BeideSaetze19Zuerst also requires the 19 % group to come
    // before the 7 % group. OhneSteuer requires that no group is written at all.
    EXPECT_EQ(gruppen, f.steuergruppen);

    // The lines are joined with CR LF so Abschnitt can cut the summation block out of the whole
    // text, from its opening tag to its closing tag.
    const QStringList summe =
        Abschnitt(z.join(QStringLiteral("\r\n")),
                  QStringLiteral("\t\t<ram:SpecifiedTradeSettlementHeaderMonetarySummation>"),
                  QStringLiteral("\t\t</ram:SpecifiedTradeSettlementHeaderMonetarySummation>"));
    // The seven amounts have a fixed order, and only TaxTotalAmount carries a currency. Due =
    // grand + rounding − paid. In BezahltUndGerundet that is 119.00 + 0.01 − 50.00 = 69.01, and in
    // Tausenderpunkt 1469.06 − 0.06 = 1469.00. In SteuersummeAusUngerundetenWerten the tax total
    // is 1.004 + 1.004 = 2.008, written as 2.01, even though each group shows 1.00; the grand
    // total is 10.57 + 2.01 = 12.58.
    const QStringList erwartet = {
        QStringLiteral("\t\t<ram:SpecifiedTradeSettlementHeaderMonetarySummation>"),
        QStringLiteral("\t\t\t<ram:LineTotalAmount>%1</ram:LineTotalAmount>").arg(f.summen[0]),
        QStringLiteral("\t\t\t<ram:TaxBasisTotalAmount>%1</ram:TaxBasisTotalAmount>").arg(f.summen[1]),
        QStringLiteral("\t\t\t<ram:TaxTotalAmount currencyID=\"EUR\">%1</ram:TaxTotalAmount>")
            .arg(f.summen[2]),
        QStringLiteral("\t\t\t<ram:RoundingAmount>%1</ram:RoundingAmount>").arg(f.summen[3]),
        QStringLiteral("\t\t\t<ram:GrandTotalAmount>%1</ram:GrandTotalAmount>").arg(f.summen[4]),
        QStringLiteral("\t\t\t<ram:TotalPrepaidAmount>%1</ram:TotalPrepaidAmount>").arg(f.summen[5]),
        QStringLiteral("\t\t\t<ram:DuePayableAmount>%1</ram:DuePayableAmount>").arg(f.summen[6]),
        QStringLiteral("\t\t</ram:SpecifiedTradeSettlementHeaderMonetarySummation>"),
    };
    EXPECT_EQ(summe, erwartet);
}

// clang-format off
// Columns: net, tax 19, gross 19, tax 7, gross 7, paid, rounding.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CiiSummen,
    ::testing::Values(
        SummenFall{"Nur19", "100,00 €", "19,00 €", "119,00 €", "0,00 €", "0,00 €", "0", "0",
                   {"19.00/100.00/19.00"},
                   {"100.00", "100.00", "19.00", "0.00", "119.00", "0.00", "119.00"}},
        SummenFall{"BezahltUndGerundet", "100,00", "19,00", "119,00", "0", "0", "50,00 €", "0,01 €",
                   {"19.00/100.00/19.00"},
                   {"100.00", "100.00", "19.00", "0.01", "119.00", "50.00", "69.01"}},
        // The paid amount is written rounded but enters the amount due unrounded.
        SummenFall{"BezahltDreiStellen", "100,00", "19,00", "119,00", "0", "0", "33,333", "0",
                   {"19.00/100.00/19.00"},
                   {"100.00", "100.00", "19.00", "0.00", "119.00", "33.33", "85.67"}},
        SummenFall{"BeideSaetze19Zuerst", "120,00", "3,80", "23,80", "7,00", "107,00", "0", "0",
                   {"3.80/20.00/19.00", "7.00/100.00/7.00"},
                   {"120.00", "120.00", "10.80", "0.00", "130.80", "0.00", "130.80"}},
        SummenFall{"Nur7", "100,00", "0,00", "0,00", "7,00", "107,00", "0", "0",
                   {"7.00/100.00/7.00"},
                   {"100.00", "100.00", "7.00", "0.00", "107.00", "0.00", "107.00"}},
        // The tax total is rounded once from the unrounded sum of both taxes.
        SummenFall{"SteuersummeAusUngerundetenWerten", "10,57", "1,004", "6,29", "1,004", "6,29", "0", "0",
                   {"1.00/5.29/19.00", "1.00/5.29/7.00"},
                   {"10.57", "10.57", "2.01", "0.00", "12.58", "0.00", "12.58"}},
        // A credit note: negative gross amounts still get their tax group.
        SummenFall{"Gutschrift", "-100,00 €", "-19,00 €", "-119,00 €", "0,00 €", "0,00 €", "0", "0",
                   {"-19.00/-100.00/19.00"},
                   {"-100.00", "-100.00", "-19.00", "0.00", "-119.00", "0.00", "-119.00"}},
        // Empty paid and rounding fields count as 0.
        SummenFall{"OhneSteuer", "0,00", "0,00", "0,00", "0,00", "0,00", "", "",
                   {},
                   {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        SummenFall{"Tausenderpunkt", "1.234,5 €", "234,56", "1.469,06", "0", "0", "0", "-0,06",
                   {"234.56/1234.50/19.00"},
                   {"1234.50", "1234.50", "234.56", "-0.06", "1469.06", "0.00", "1469.00"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CiiAbrechnung, ZahlungsmittelUndZahlungsbedingungen) {
    // The BIC and the payment terms are cleared, and the account holder contains an ampersand, to
    // show how empty and special fields are written.
    RechnungsEingabe e = Vollstaendig();
    e.re[E::BIC].clear();
    e.re[E::Zahlungsbedingung].clear();
    e.re[E::Kontoinhaber] = QStringLiteral("Müller & Co");
    const QString dok = Erzeugt(e);
    const QStringList mittel =
        Abschnitt(dok, QStringLiteral("\t\t\t<ram:SpecifiedTradeSettlementPaymentMeans>"),
                  QStringLiteral("\t\t\t</ram:SpecifiedTradeSettlementPaymentMeans>"));
    // An empty BIC still yields the financial-institution group with an empty BICID element. The
    // '&' in the account name appears as &amp;.
    EXPECT_EQ(mittel, (QStringList{
                          QStringLiteral("\t\t\t<ram:SpecifiedTradeSettlementPaymentMeans>"),
                          QStringLiteral("\t\t\t\t<ram:TypeCode>30</ram:TypeCode>"),
                          QStringLiteral("\t\t\t\t<ram:PayeePartyCreditorFinancialAccount>"),
                          QStringLiteral("\t\t\t\t\t<ram:IBANID>DE02120300000000202051</ram:IBANID>"),
                          QStringLiteral("\t\t\t\t\t<ram:AccountName>Müller &amp; Co</ram:AccountName>"),
                          QStringLiteral("\t\t\t\t</ram:PayeePartyCreditorFinancialAccount>"),
                          QStringLiteral("\t\t\t\t<ram:PayeeSpecifiedCreditorFinancialInstitution>"),
                          QStringLiteral("\t\t\t\t\t<ram:BICID></ram:BICID>"),
                          QStringLiteral("\t\t\t\t</ram:PayeeSpecifiedCreditorFinancialInstitution>"),
                          QStringLiteral("\t\t\t</ram:SpecifiedTradeSettlementPaymentMeans>"),
                      }));
    const QStringList z = Zeilen(dok);
    // With nothing to say about delivery, the delivery element is written self-closing, directly
    // after the agreement block closes.
    EXPECT_EQ(z.value(z.indexOf(QStringLiteral("\t\t</ram:ApplicableHeaderTradeAgreement>")) + 1),
              QStringLiteral("\t\t<ram:ApplicableHeaderTradeDelivery/>"));
    // An empty payment condition still writes an empty Description element, and the due date is
    // written regardless.
    const QStringList bedingungen = Abschnitt(dok, QStringLiteral("\t\t<ram:SpecifiedTradePaymentTerms>"),
                                              QStringLiteral("\t\t</ram:SpecifiedTradePaymentTerms>"));
    EXPECT_EQ(bedingungen,
              (QStringList{
                  QStringLiteral("\t\t<ram:SpecifiedTradePaymentTerms>"),
                  QStringLiteral("\t\t\t<ram:Description></ram:Description>"),
                  QStringLiteral("\t\t\t<ram:DueDateDateTime>"),
                  QStringLiteral("\t\t\t\t<udt:DateTimeString format=\"102\">20230201</udt:DateTimeString>"),
                  QStringLiteral("\t\t\t</ram:DueDateDateTime>"),
                  QStringLiteral("\t\t</ram:SpecifiedTradePaymentTerms>"),
              }));
}

} // namespace

TEST(CiiAbrechnung, BetraegeInDerSchreibweiseDesAnwenders) {
    // A user whose system writes 1,234.50 sees the totals that way; the writer reads them the same way.
    RechnungsEingabe e = Vollstaendig();
    // With the dot format, "1,234.50" is read as 1234.50. The lines checked below show the amount
    // written without a thousands separator and with two decimals.
    e.zahlen = Zahlenformat::punkt();
    e.positionen = {Position(1, QStringLiteral("4711"), QStringLiteral("Beratung"), QStringLiteral("1.00"),
                             QStringLiteral("1,234.50"), QStringLiteral("19"))};
    e.steuer19 = QStringLiteral("234.56 €");
    e.betrag19 = QStringLiteral("1,469.06 €");
    e.steuer7 = e.betrag7 = QStringLiteral("0.00 €");
    e.nettoSumme = QStringLiteral("1,234.50 €");
    // Zero paid and zero rounding keep the grand total at 1469.06, which is the gross amount at 19
    // %.
    e.bezahlt = e.gerundet = QStringLiteral("0");
    const QStringList z = Zeilen(Erzeugt(e));
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t\t<ram:ChargeAmount>1234.50</ram:ChargeAmount>")));
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t<ram:GrandTotalAmount>1469.06</ram:GrandTotalAmount>")));
}
