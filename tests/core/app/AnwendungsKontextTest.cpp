#include "app/AnwendungsKontext.h"

#include <gtest/gtest.h>

namespace {

TEST(AnwendungsKontext, WaehrungsFormatAusSymbolUndZiffern) {
    const QString euro = QString(QChar(0x20AC));
    EXPECT_EQ(WaehrungsFormatBilden(euro, 2), QStringLiteral("#,##0.00 ") + euro);
    EXPECT_EQ(WaehrungsFormatBilden(QStringLiteral("KD"), 3), QStringLiteral("#,##0.000 KD"));
    EXPECT_EQ(WaehrungsFormatBilden(QStringLiteral("X"), 1), QStringLiteral("#,##0.0 X"));
    EXPECT_EQ(WaehrungsFormatBilden(QStringLiteral("X"), 5), QStringLiteral("#,##0.00000 X"));
    EXPECT_EQ(WaehrungsFormatBilden(QStringLiteral("Y"), 0), QStringLiteral("0"));
    EXPECT_EQ(WaehrungsFormatBilden(QStringLiteral("Y"), 6), QStringLiteral("6"));
    EXPECT_EQ(WaehrungsFormatBilden(QString(), 2), QStringLiteral("#,##0.00 "));
}

TEST(AnwendungsKontext, StartwerteUndProgrammTitel) {
    EXPECT_EQ(VersionTextBilden(2, 0, 3), QStringLiteral("V2.0.3"));
    AnwendungsKontext k;
    k.startwerteSetzen();
    EXPECT_TRUE(k.VersionText.startsWith(QLatin1Char('V')));
    EXPECT_EQ(k.ProgrammTitel, QStringLiteral("Kelno XRechnung ") + k.VersionText);
    EXPECT_FALSE(k.AnwenderName.isEmpty());
    EXPECT_FALSE(k.ComputerName.isEmpty());
    EXPECT_FALSE(k.ComputerName.contains(QChar(0)));
    EXPECT_FALSE(k.WaehrungsFormat.isEmpty());
}

TEST(AnwendungsKontext, CLocaleNimmtDieDeutschenKonventionen) {
    // The test runs with whatever locale the environment has; under C/POSIX the German euro format.
    const char* lang = std::getenv("LC_ALL");
    if (!lang || std::string(lang) != "C")
        GTEST_SKIP() << "nur unter LC_ALL=C aussagekräftig (ctest setzt es für diesen Test)";
    EXPECT_EQ(SystemWaehrung().symbol, QString(QChar(0x20AC)));
    EXPECT_EQ(SystemWaehrung().ziffern, 2);
    EXPECT_EQ(SystemZahlenformat().dezimal, QLatin1Char(','));
}

} // namespace
