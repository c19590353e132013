// What a killed init-db leaves behind is cleared by the next run.
#include "DbTesthilfe.h"

#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The four leftovers are the target name plus ".neu-" and an eight-digit hex suffix, alone or with
// a "-wal", "-shm" or "-journal" ending; the foreign names differ in the base name, the suffix or
// a trailing extension.
TEST(InitDbRest, ResteEinesAbgebrochenenLaufsVerschwinden) {
    TestUmgebungVorbereiten();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QStringList reste = {"Daten.sqlite.neu-1a2b3c4d", "Daten.sqlite.neu-1a2b3c4d-wal",
                               "Daten.sqlite.neu-1a2b3c4d-shm", "Daten.sqlite.neu-0f0f0f0f-journal"};
    // Other files with a similar name are not ours to remove.
    const QStringList fremde = {"Andere.sqlite.neu-1a2b3c4d", "Daten.sqlite.neu-notizen.txt",
                                "Daten.sqlite.neu-1a2b3c4d.bak"};
    for (const QString& name : reste + fremde) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("halb");
    }
    // The target file does not exist yet, and its name is the one the leftovers are built from.
    const Ergebnis<> angelegt = LokaleDatenbankAnlegen(ordner.filePath("Daten.sqlite"), false);
    ASSERT_TRUE(angelegt.ok()) << angelegt.text().toStdString();
    QStringList erwartet = fremde;
    erwartet << QStringLiteral("Daten.sqlite");
    erwartet.sort();
    // QDir::Hidden also lists hidden entries, so the exact match proves each leftover went, each
    // foreign file stayed, and the run left only the new database.
    QStringList da = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
    da.sort();
    EXPECT_EQ(da, erwartet);
}
