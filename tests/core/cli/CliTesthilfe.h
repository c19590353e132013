#pragma once

// Runs kelno-cli and builds its JSON input from the sample; shared by the tests of the command-line tool.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline const QString kCli = QStringLiteral(KELNO_BINARY_DIR "/src/cli/kelno-cli");
inline const QString kDaten = QStringLiteral(KELNO_TESTDATEN_DIR);

struct Lauf {
    int status = -1;
    QString aus, fehler;
};

inline Lauf starte(const QStringList& argumente, int wartezeitMs = 60000) {
    QProcess p;
    p.setWorkingDirectory(kDaten); // the sample's attachment path is relative to it
    p.start(kCli, argumente);
    if (!p.waitForFinished(wartezeitMs)) {
        ADD_FAILURE() << "kelno-cli antwortet nicht";
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline QByteArray beispielMit(const QByteArray& ersetzeVon, const QByteArray& ersetzeDurch) {
    QFile f(kDaten + QStringLiteral("/rechnung.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().replace(ersetzeVon, ersetzeDurch);
}

inline QString schreibe(const QTemporaryDir& dir, const QByteArray& inhalt,
                        const QString& name = QStringLiteral("eingabe.json")) {
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}
