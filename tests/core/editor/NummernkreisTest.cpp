// The next invoice number from the user's pattern and the numbers already given.
#include "editor/XRechnungErstellung.h"

#include <gtest/gtest.h>

namespace {

TEST(Nummernkreis, naechsteNummerJeJahr) {
    const QStringList vergeben = {QStringLiteral("RE-2026-0007"),  QStringLiteral("RE-2026-0012"),
                                  QStringLiteral("RE-2025-0044"),  QStringLiteral("RE-2026-0013-K"),
                                  QStringLiteral("XRE-2026-0099"), QStringLiteral("RE-2026-abc")};
    const struct {
        const char* muster;
        int jahr;
        const char* erwartet;
    } faelle[] = {
        {"RE-{JJJJ}-{NNNN}", 2026, "RE-2026-0013"}, // highest of the year + 1; others ignored
        {"RE-{JJJJ}-{NNNN}", 2025, "RE-2025-0045"},
        {"RE-{JJJJ}-{NNNN}", 2027, "RE-2027-0001"}, // a new year starts at 1
        {"RE-{JJJJ}-{NN}", 2026, "RE-2026-13"},     // fewer digits match the longer numbers too
        {"{NNN}/{JJJJ}", 2026, "001/2026"},
        {"R.{JJJJ}+{N}", 2026, "R.2026+1"}, // characters of a pattern are not patterns
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NaechsteRechnungsnummer(QLatin1String(f.muster), f.jahr, vergeben),
                  std::optional<QString>(QLatin1String(f.erwartet)))
            << f.muster << " " << f.jahr;

    EXPECT_EQ(NaechsteRechnungsnummer(QStringLiteral("RE-{NNNN}"), 2026, {QStringLiteral("RE-9999")}),
              std::optional<QString>(QStringLiteral("RE-10000")));
    EXPECT_FALSE(NaechsteRechnungsnummer(QStringLiteral("RE-{JJJJ}"), 2026, vergeben));
    EXPECT_FALSE(NaechsteRechnungsnummer(QString(), 2026, vergeben));
}

} // namespace
