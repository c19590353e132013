// The upgrade steps are numbered per database dialect; the current version is read from one of them, so
// every dialect must carry the same numbered steps under the same names.
#include "db/Schema.h"

#include <QDir>
#include <algorithm>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList schritte(const QString& ordner) {
    static const QRegularExpression muster(QStringLiteral("^\\d+_.*\\.sql$"));
    QStringList namen = QDir(ordner).entryList(QDir::Files, QDir::Name);
    namen = namen.filter(muster);
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('_'), 0, 0).toInt() < b.section(QLatin1Char('_'), 0, 0).toInt();
    });
    return namen;
}

TEST(SchemaSchritte, JederDialektHatDieselbenNummeriertenSchritte) {
    const QStringList sqlite = schritte(QStringLiteral(":/db/sqlite"));
    ASSERT_FALSE(sqlite.isEmpty());
    EXPECT_EQ(schritte(QStringLiteral(":/db/postgresql")), sqlite);
    // Numbered 1..n without a gap, so the highest number is the version the program brings.
    for (qsizetype i = 0; i < sqlite.size(); ++i)
        EXPECT_EQ(sqlite[i].section(QLatin1Char('_'), 0, 0).toInt(), i + 1) << sqlite[i].toStdString();
    EXPECT_EQ(AktuelleSchemaVersion(), sqlite.size());
}

} // namespace
