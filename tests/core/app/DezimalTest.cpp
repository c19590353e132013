#include "app/Dezimal.h"

#include <gtest/gtest.h>

namespace {

Dezimal D(const char* technisch) {
    return *Dezimal::ausTechnisch(QString::fromLatin1(technisch));
}

struct TextFall {
    const char* eingabe;
    const char* erwartet; // technical notation, or nullptr when the text is no number
};

class DezimalAusText : public testing::TestWithParam<TextFall> {};

TEST_P(DezimalAusText, liestDeutscheSchreibweise) {
    const auto& f = GetParam();
    const auto d = Dezimal::ausText(QString::fromUtf8(f.eingabe));
    if (!f.erwartet) {
        EXPECT_FALSE(d.has_value()) << f.eingabe << " -> " << d->alsTechnischerText().toStdString();
        return;
    }
    ASSERT_TRUE(d.has_value()) << f.eingabe;
    EXPECT_EQ(d->alsTechnischerText().toStdString(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, DezimalAusText,
    testing::Values(TextFall{"1.234,50 €", "1234.5"}, TextFall{"12,5", "12.5"}, TextFall{"-3,2", "-3.2"},
                    TextFall{"  7 ", "7"}, TextFall{"0,125", "0.125"}, TextFall{"€ 19,00", "19"},
                    TextFall{"1.234.567,891", "1234567.891"}, TextFall{"100 EUR", "100"}, TextFall{"+5", "5"},
                    TextFall{",5", "0.5"}, TextFall{"1\u00a0234", nullptr}, TextFall{"1.5", nullptr},
                    TextFall{"12.34", nullptr}, TextFall{"1,2,3", nullptr}, TextFall{"abc", nullptr},
                    TextFall{"", nullptr}, TextFall{"€", nullptr}, TextFall{"12a", nullptr},
                    TextFall{"--1", nullptr}, TextFall{"1.234,5", "1234.5"}));

TEST(Dezimal, rundetHalbeVonNullWeg) {
    struct Fall {
        const char* wert;
        int stellen;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"2.675", 2, "2.68"}, {"-2.675", 2, "-2.68"}, {"0.125", 2, "0.13"}, {"-0.125", 2, "-0.13"},
        {"1.005", 2, "1.01"}, {"-1.005", 2, "-1.01"}, {"0", 2, "0"},        {"125", -1, "130"},
        {"-125", -1, "-130"}, {"124.999", 0, "125"},  {"0.0049", 2, "0"},   {"12.5", 4, "12.5"},
        {"9.995", 2, "10"},   {"1234.5", -28, "0"},
    };
    for (const auto& f : faelle) {
        const auto r = D(f.wert).gerundet(f.stellen);
        ASSERT_TRUE(r) << f.wert;
        EXPECT_EQ(r->alsTechnischerText().toStdString(), f.erwartet) << f.wert << " @" << f.stellen;
    }
    EXPECT_FALSE(D("1").gerundet(29));
    EXPECT_FALSE(D("1").gerundet(-29));
}

TEST(Dezimal, rechnetExaktMitAchtundzwanzigStellen) {
    // 0.1 + 0.2 is exactly 0.3, which binary floating point misses.
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ((D("1.19") * D("33.33")).alsTechnischerText(), QStringLiteral("39.6627"));
    EXPECT_EQ((D("-2") * D("10")).alsTechnischerText(), QStringLiteral("-20"));
    // 28 significant digits survive; the 29th is rounded half away from zero.
    EXPECT_EQ(D("1234567890123456789012345678").alsTechnischerText(),
              QStringLiteral("1234567890123456789012345678"));
    EXPECT_EQ(D("0.12345678901234567890123456785").alsTechnischerText(),
              QStringLiteral("0.1234567890123456789012345679"));
    EXPECT_EQ(D("1").durch(D("3"))->alsTechnischerText(), QStringLiteral("0.3333333333333333333333333333"));
    EXPECT_EQ(D("2").durch(D("3"))->alsTechnischerText(), QStringLiteral("0.6666666666666666666666666667"));
    EXPECT_EQ(D("19").durch(D("100"))->alsTechnischerText(), QStringLiteral("0.19"));
    EXPECT_FALSE(D("1").durch(D("0")));
    // A sum beyond 28 digits in the integer part cannot be held: an overflow, not a wrong number.
    EXPECT_FALSE(D("9999999999999999999999999999").plus(D("1")));
    EXPECT_FALSE(D("99999999999999").mal(D("99999999999999999")));
    // A product with too many places keeps 28 digits, rounded.
    EXPECT_EQ(D("0.00000000000001").mal(D("0.000000000000015"))->alsTechnischerText(),
              QStringLiteral("0.0000000000000000000000000002"));
}

TEST(Dezimal, vergleichtUnabhaengigVonDerSkala) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-1"), D("0.001"));
    EXPECT_GT(D("-0.5"), D("-0.51"));
    EXPECT_EQ(D("-0.00"), D("0"));
}

TEST(Dezimal, schreibtBetragsTexte) {
    struct Fall {
        const char* wert;
        const char* betrag;
        const char* deutsch2; // two places, grouping
    };
    const Fall faelle[] = {
        {"12.5", "12.50", "12,50"},
        {"0", "0.00", "0,00"},
        {"234.567", "234.57", "234,57"},
        {"-3.2", "-3.20", "-3,20"},
        {"1234.5", "1234.50", "1.234,50"},
        {"-0.001", "0.00", "0,00"},
        {"1234567.891", "1234567.89", "1.234.567,89"},
        {"0.005", "0.01", "0,01"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(D(f.wert).alsBetragText().toStdString(), f.betrag);
        EXPECT_EQ(D(f.wert).formatiert(2, Zahlenformat::deutsch(), true).toStdString(), f.deutsch2);
    }
    EXPECT_EQ(D("12.500").alsText(), QStringLiteral("12,5"));
    EXPECT_EQ(D("119.00").alsText(), QStringLiteral("119"));
    EXPECT_EQ(D("-0.30").alsText(), QStringLiteral("-0,3"));
}

TEST(Dezimal, ausDoubleNimmtFuenfzehnStellen) {
    EXPECT_EQ(Dezimal::ausDouble(0.1)->alsTechnischerText(), QStringLiteral("0.1"));
    EXPECT_EQ(Dezimal::ausDouble(1.005)->alsTechnischerText(), QStringLiteral("1.005"));
    EXPECT_EQ(Dezimal::ausDouble(-23.8)->alsTechnischerText(), QStringLiteral("-23.8"));
    EXPECT_FALSE(Dezimal::ausDouble(std::numeric_limits<double>::infinity()));
}

} // namespace
