// kelno-cli pdf as a whole process: the invoice of a JSON file as <invoice number>.pdf.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Exit code of one CLI run, with its standard output and standard error decoded as UTF-8.
struct Lauf {
    int status = -1;
    QString aus, fehler;
};

// Runs the program named by KELNO_CLI with a limit of 60 seconds. A timeout only fails the
// expectation; the exit code and output are read anyway.
Lauf starte(const QStringList& argumente) {
    QProcess p;
    // The sample's attachment path is relative to its folder.
    p.setWorkingDirectory(QStringLiteral(KELNO_SOURCE_DIR "/tests/core/cli/daten"));
    p.start(QStringLiteral(KELNO_CLI), argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(PdfBefehl, RechnungAusJsonAlsPdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir ziel;
    const Lauf lauf = starte({"pdf", "rechnung.json", "--out", ziel.path()});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QString pfad = ziel.filePath("RE-2026-001.pdf");
    // The command prints the written path, with native separators, on standard output.
    EXPECT_EQ(lauf.aus.trimmed(), QDir::toNativeSeparators(pfad));

    QProcess text;
    text.start("pdftotext", {pfad, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* erwartet :
         {"RE-2026-001", "Bezirksamt Mitte <Finanzen>", "Karl-Marx-Allee 31", "10178 Berlin", "Beratung",
          "Verlegung", "Seite: 1 / 1", "2.197,47 €", "Rechnungsdatum: 12.12.2026"})
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(erwartet))) << erwartet;
    // The output folder holds only the PDF, named after the invoice number from the JSON file.
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files), QStringList{"RE-2026-001.pdf"});
}

TEST(PdfBefehl, FalscheAufrufe) {
    QTemporaryDir ziel;
    // A missing --out and an unknown option both end with status 2; a missing folder or missing
    // input file ends with 1.
    EXPECT_EQ(starte({"pdf", "rechnung.json"}).status, 2);
    EXPECT_EQ(starte({"pdf", "rechnung.json", "--out", ziel.path(), "--farbe"}).status, 2);
    const Lauf ohneOrdner = starte({"pdf", "rechnung.json", "--out", ziel.filePath("fehlt")});
    EXPECT_EQ(ohneOrdner.status, 1);
    EXPECT_TRUE(ohneOrdner.fehler.contains("existiert nicht")) << ohneOrdner.fehler.toStdString();
    const Lauf ohneDatei = starte({"pdf", ziel.filePath("keine.json"), "--out", ziel.path()});
    EXPECT_EQ(ohneDatei.status, 1);
    // Neither failing run leaves a file in the folder.
    EXPECT_TRUE(QDir(ziel.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
