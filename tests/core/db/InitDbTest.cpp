// kelno-cli init-db: a new local database, the refusal to touch an existing one, the sample data, and
// the same on an empty server database.
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "db/modDatenFelder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// status stays -1 when the process does not finish in time, so a hanging run fails every status
// check instead of passing one.
struct Lauf {
    int status = -1;
    QString aus, fehler;
};

// Runs the built command-line program with "init-db" ahead of the given arguments and waits at
// most 120000 ms (two minutes).
Lauf initDb(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(KELNO_CLI), QStringList{QStringLiteral("init-db")} + argumente);
    Lauf l;
    if (!p.waitForFinished(120000))
        return l;
    l.status = p.exitCode();
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

// SHA-256 of the whole file, so a refused second run can be shown to leave it byte for byte
// unchanged.
QByteArray pruefsumme(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(InitDb, LegtEineLokaleDatenbankAnUndUeberschreibtSieNie) {
    TestUmgebungVorbereiten();
    QTemporaryDir ordner;
    // Neither "neu" nor "DB" exists in the fresh temporary folder, so the run has to create the
    // folders too.
    const QString pfad = ordner.filePath(QStringLiteral("neu/DB/Daten.sqlite"));
    Lauf l = initDb({pfad, "--demo"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    ASSERT_TRUE(QFile::exists(pfad));

    // With SQLConnect false, DBFile names a local database file; the server test below sets it
    // true and points DBFile at a connection file.
    Kontext().SQLConnect = false;
    Kontext().DBFile = pfad;
    ASSERT_TRUE(DatenbankOeffnen());
    MandantLaden();
    EXPECT_EQ(Kontext().Mandant.Unternehmen(), QStringLiteral("Muster Software GmbH"));
    EXPECT_EQ(KundenListe().zeilen.size(), 3);
    EXPECT_EQ(BankListe(1, "M").zeilen.size(), 1);
    EXPECT_EQ(ZahlungsbedingungListe(1, "M").zeilen.size(), 2);
    // The next customer continues after the sample records.
    EXPECT_EQ(NaechsteNummer("ADR", false), 5);
    // Called with false, NaechsteNummer reports the number the next draw would hand out; "REG"
    // still at 1 shows the sample data holds no invoice.
    EXPECT_EQ(NaechsteNummer("REG", false), 1);
    DatenbankSchliessen();

    const QByteArray vorher = pruefsumme(pfad);
    l = initDb({pfad});
    // Exit code 1 is the refusal of an existing file; the checksum shows the file was not touched.
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.fehler.contains("already exists")) << l.fehler.toStdString();
    EXPECT_EQ(pruefsumme(pfad), vorher);

    // A missing path or an unknown option is a usage error with exit code 2, distinct from the
    // refusal.
    EXPECT_EQ(initDb({}).status, 2);
    EXPECT_EQ(initDb({pfad, "--unbekannt"}).status, 2);
}

TEST(InitDb, ProgrammordnerHatEineFrischeDatenbank) {
    TestUmgebungVorbereiten();
    Kontext().SQLConnect = false;
    // The database placed in the build's program folder must already be at the current schema step
    // and carry the postal-code data.
    Kontext().DBFile = QStringLiteral(KELNO_BINARY_DIR "/DB/Daten.sqlite");
    ASSERT_TRUE(DatenbankOeffnen());
    EXPECT_EQ(SchemaVersion(DB()), AktuelleSchemaVersion());
    EXPECT_EQ(OrtZurPLZ("DE", "20095").toString(), QStringLiteral("Hamburg"));
    DatenbankSchliessen();
}

TEST(InitDb, LeereServerDatenbank) {
    if (!PgServer::lesen().vorhanden)
        GTEST_SKIP() << "test PostgreSQL server not running (ctest starts it)";
    TestUmgebungVorbereiten();
    QTemporaryDir ordner;
    // Each server backend is run in turn: the native PostgreSQL driver and the one through ODBC.
    for (Backend b : {Backend::PostgreSQL, Backend::PostgreSQLOdbc}) {
        QString name, fehler;
        // An empty returned text means the server database could not be created, and fehler then
        // holds why.
        const QString text = TestDatenbank::serverDatenbankAnlegen(b, &name, &fehler);
        ASSERT_FALSE(text.isEmpty()) << fehler.toStdString();
        const QString datei =
            TestDatenbank::verbindungsdateiSchreiben(ordner.filePath(QStringLiteral("Connect.udl")), text);
        Lauf l = initDb({"--server", datei, "--demo"});
        EXPECT_EQ(l.status, 0) << BackendName(b) << ": " << l.fehler.toStdString();

        Kontext().SQLConnect = true;
        Kontext().DBFile = datei;
        ASSERT_TRUE(erfolgreich(DatenbankOeffnen(), &fehler)) << fehler.toStdString();
        EXPECT_EQ(KundenListe().zeilen.size(), 3);
        DatenbankSchliessen();

        // A second run against the now filled server database is refused with its own message,
        // "already holds", not the file message.
        l = initDb({"--server", datei});
        EXPECT_EQ(l.status, 1) << BackendName(b);
        EXPECT_TRUE(l.fehler.contains("already holds")) << l.fehler.toStdString();
        TestDatenbank::serverDatenbankEntfernen(name);
    }
}

} // namespace
