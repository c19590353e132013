#include "app/Portale.h"
#include "app/Rechenausdruck.h"

#include <gtest/gtest.h>

namespace {

struct Rechnung {
    const char* ausdruck;
    const char* ergebnis; // shortest form with a decimal point; nullptr: refused
};

class RechenausdruckTest : public testing::TestWithParam<Rechnung> {};

TEST_P(RechenausdruckTest, RechnetExaktInDerSchreibweiseDesAnwenders) {
    const auto w = RechenausdruckAuswerten(QString::fromUtf8(GetParam().ausdruck));
    if (!GetParam().ergebnis) {
        EXPECT_FALSE(w.has_value()) << w->alsTechnischerText().toStdString();
        return;
    }
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->alsTechnischerText().toStdString(), GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RechenausdruckTest,
                         testing::Values(Rechnung{"12,50 * 3 + 4", "41.5"}, Rechnung{"0,1 + 0,2", "0.3"},
                                         Rechnung{"1.234,50 - 234,5", "1000"},
                                         Rechnung{"-(2 + 3) x 4", "-20"}, Rechnung{"10 / 4", "2.5"},
                                         Rechnung{"10 : 4 × 2", "5"}, Rechnung{"2 + 3 * 4", "14"},
                                         Rechnung{"(1 + 2", nullptr}, Rechnung{"1 / 0", nullptr},
                                         Rechnung{"12,5 €", nullptr}, Rechnung{"", nullptr},
                                         Rechnung{"1.5", nullptr}));

TEST(Portale, LaenderMitGemeinsamemPortalOeffnenDasselbeZiel) {
    EXPECT_EQ(PortalAdresse("btnSaarland"), PortalAdresse("btnRheinPf"));
    for (const char* land : {"btnBerlin", "btnBrandenburg", "btnMVor", "btnSachsen", "btnThüringen"})
        EXPECT_EQ(PortalAdresse(QString::fromUtf8(land)), PortalAdresse("btnMiBund")) << land;
    EXPECT_TRUE(PortalAdresse("btnUnBund")->endsWith("/prod/authenticate.do"));
    EXPECT_TRUE(PortalAdresse("btnBayern")->endsWith("/app/#/upload"));
    EXPECT_FALSE(PortalAdresse("btnUnbekannt").has_value());
    EXPECT_FALSE(PortalAdresse("btnEMailDB").has_value()); // a mailbox, not a page
    // Every menu key but the mailbox has a target.
    for (const QString& key : PortalSchluessel()) {
        if (!key.isEmpty() && key != QLatin1String("btnEMailDB")) {
            EXPECT_TRUE(PortalAdresse(key).has_value()) << key.toStdString();
        }
    }
}

} // namespace
