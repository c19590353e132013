// kelno-cli has no database: the file already in the folder tells which invoice number it belongs to.
#include "CliTesthilfe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Lauf erzeugen(const QTemporaryDir& aus, const char* nummer) {
    const QString eingabe = schreibe(aus, beispielMit("\"RE-2026-001\"", QByteArray("\"") + nummer + "\""));
    return starte({QStringLiteral("xrechnung"), eingabe, QStringLiteral("--out"), aus.path()});
}

TEST(KelnoCliNummern, eineAndereNummerUeberschreibtDieDateiNicht) {
    QTemporaryDir aus;
    const QString pfad = aus.filePath(QStringLiteral("RE_2026_1.xml"));
    ASSERT_EQ(erzeugen(aus, "RE/2026/1").status, 0);
    const QByteArray erste = lesen(pfad);
    ASSERT_TRUE(erste.contains("<ram:ID>RE/2026/1</ram:ID>"));

    // Numbers that map to the same file name: refused, one line naming both numbers, the file stays.
    for (const char* andere : {"RE_2026_1", "RE:2026:1"}) {
        const Lauf l = erzeugen(aus, andere);
        EXPECT_EQ(l.status, 1) << andere;
        EXPECT_TRUE(l.aus.isEmpty()) << andere;
        EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QStringLiteral("RE/2026/1")) &&
                    l.fehler.contains(QLatin1String(andere)))
            << l.fehler.toStdString();
        EXPECT_EQ(lesen(pfad), erste) << andere;
    }

    // The same number again replaces its own file, as before.
    EXPECT_EQ(erzeugen(aus, "RE/2026/1").status, 0);

    // A file that is no invoice carries no number: it is replaced.
    QFile fremd(pfad);
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("keine Rechnung");
    fremd.close();
    EXPECT_EQ(erzeugen(aus, "RE:2026:1").status, 0);
    EXPECT_TRUE(lesen(pfad).contains("<ram:ID>RE:2026:1</ram:ID>"));
}

} // namespace
