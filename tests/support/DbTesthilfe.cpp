/*
 * Builds the databases the tests run on: a SQLite file in the object's temporary folder, or a new
 * database on the test PostgreSQL server reached by URI or through an ODBC connection file. Each
 * constructor creates an empty database under a temporary connection name, fills it (full schema,
 * or the numbered schema scripts up to a version), removes that connection, and only then opens
 * the database as the program's shared connection through oeffnen, which writes the global
 * context. Server databases are created and dropped over one administration connection to the
 * postgres database, reused while it is open.
 */
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <atomic>

std::string BackendName(Backend b) {
    switch (b) {
    case Backend::SQLite:
        return "SQLite";
    case Backend::PostgreSQL:
        return "PostgreSQL";
    case Backend::PostgreSQLOdbc:
        return "PostgreSQL_ODBC";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "?";
}

// Reads KEY=VALUE lines; a missing file leaves the defaults, so vorhanden stays false. Lines
// without '=' and unknown keys are skipped; values are trimmed, which also drops a trailing CR.
// Example: "PORT=5433" and "HOST=localhost" give port 5433 and vorhanden true; a non-numeric PORT
// gives 0.
PgServer PgServer::lesen() {
    PgServer s;
    QFile f(QStringLiteral(KELNO_PG_ZUSTAND "/pg.env"));
    if (!f.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const int gleich = zeile.indexOf('=');
        if (gleich < 0)
            continue;
        const QString schluessel = QString::fromUtf8(zeile.left(gleich));
        const QString wert = QString::fromUtf8(zeile.mid(gleich + 1)).trimmed();
        if (schluessel == QLatin1String("PORT"))
            s.port = wert.toInt();
        else if (schluessel == QLatin1String("HOST"))
            s.host = wert;
        else if (schluessel == QLatin1String("BENUTZER"))
            s.benutzer = wert;
    }
    s.vorhanden = s.port > 0 && !s.host.isEmpty();
    return s;
}

void TestUmgebungVorbereiten() {
    // Static because QCoreApplication keeps referring to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "kelno_db_tests";
    static char* argv[] = {name, nullptr};
    // Created only when none exists, so every TestDatenbank and fixture shares one application
    // object.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    AnwendungsKontext& k = Kontext();
    k.AnwenderName = QStringLiteral("tester");
    k.ComputerName = QStringLiteral("testrechner");
    k.ProgrammTitel = QStringLiteral("Kelno XRechnung Test");
    k.Sprache = QStringLiteral("DE");
    k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
}

// Returns the path even when the file could not be opened, leaving the failure to whatever reads
// it next.
QString TestDatenbank::verbindungsdateiSchreiben(const QString& pfad, const QString& verbindungstext) {
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream s(&f);
        s << "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
          << verbindungstext << "\r\n";
    }
    return pfad;
}

namespace {

const QString kVerwaltung = QStringLiteral("kelno-test-verwaltung");

// CREATE and DROP DATABASE cannot run on the database they name, so this connection uses the
// postgres database.
bool verwaltungOeffnen(const PgServer& s, QString* fehler) {
    if (QSqlDatabase::contains(kVerwaltung) && QSqlDatabase::database(kVerwaltung, false).isOpen())
        return true;
    VerbindungsZiel z;
    z.treiber = QStringLiteral("QPSQL");
    z.host = s.host;
    z.port = s.port;
    z.benutzer = s.benutzer;
    z.datenbank = QStringLiteral("postgres");
    return erfolgreich(Verbinden(z, kVerwaltung), fehler);
}

} // namespace

QString TestDatenbank::serverDatenbankAnlegen(Backend backend, QString* name, QString* fehler) {
    const PgServer s = PgServer::lesen();
    if (!s.vorhanden) {
        *fehler = QStringLiteral("no test PostgreSQL server (pg.env missing)");
        return QString();
    }
    if (!verwaltungOeffnen(s, fehler))
        return QString();
    // Process id plus counter keep names apart across parallel test processes and within one: pid
    // 4242, third call gives kelno_t_4242_3.
    static std::atomic<int> zaehler{0};
    *name = QStringLiteral("kelno_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++zaehler);
    QSqlQuery q(QSqlDatabase::database(kVerwaltung, false));
    // template0 is needed to choose an encoding that may differ from template1's.
    if (!q.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(*name))) {
        *fehler = FehlerText(q.lastError());
        return QString();
    }
    // The multi-argument arg fills %3 and %4 together; the URI below fills %1 and %2 from user and
    // host the same way.
    if (backend == Backend::PostgreSQLOdbc)
        return QStringLiteral("Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=kelno;")
            .arg(s.host)
            .arg(s.port)
            .arg(*name, s.benutzer);
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(s.benutzer, s.host).arg(s.port).arg(*name);
}

void TestDatenbank::serverDatenbankEntfernen(const QString& name) {
    // Nothing to drop for SQLite (empty name) or when the administration connection was never
    // made.
    if (name.isEmpty() || !QSqlDatabase::contains(kVerwaltung))
        return;
    QSqlQuery q(QSqlDatabase::database(kVerwaltung, false));
    // FORCE ends sessions still on the database; the result is ignored.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

TestDatenbank::TestDatenbank(Backend backend, bool demo) : m_backend(backend) {
    TestUmgebungVorbereiten();
    if (backend == Backend::SQLite) {
        m_dbFile = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
        if (!erfolgreich(LokaleDatenbankAnlegen(m_dbFile, demo), &m_fehler))
            return;
    } else {
        const QString name = QStringLiteral("kelno-test-anlegen");
        if (!leerAnlegen(name))
            return;
        bool ok;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            ok = erfolgreich(SchemaAnlegen(db), &m_fehler) &&
                 (!demo || erfolgreich(DemoDatenEinspielen(db), &m_fehler));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // Returning before oeffnen leaves m_ok false with the reason in m_fehler.
        if (!ok)
            return;
    }
    oeffnen();
}

TestDatenbank::TestDatenbank(Backend backend, int version, const std::function<bool(QSqlDatabase)>& fuellen)
    : m_backend(backend) {
    TestUmgebungVorbereiten();
    const QString name = QStringLiteral("kelno-test-alt");
    if (!leerAnlegen(name))
        return;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        const QString ordner = DialektVon(db) == Dialekt::SQLite ? QStringLiteral(":/db/sqlite")
                                                                 : QStringLiteral(":/db/postgresql");
        const QDir dir(ordner);
        for (int schritt = 1; ok && schritt <= version; ++schritt) {
            // Step n runs the first resource file matching "n_*.sql": version 3 runs steps 1, 2, 3
            // in order. An absent step leaves the list empty, the open fails, and m_fehler names
            // the step unless the script already set an error.
            const QStringList skript = dir.entryList({QStringLiteral("%1_*.sql").arg(schritt)}, QDir::Files);
            QFile f(dir.filePath(skript.value(0)));
            ok = !skript.isEmpty() && f.open(QIODevice::ReadOnly) &&
                 erfolgreich(SkriptAusfuehren(db, QString::fromUtf8(f.readAll())), &m_fehler);
            if (!ok && m_fehler.isEmpty())
                m_fehler = QStringLiteral("no schema step %1").arg(schritt);
        }
        QSqlQuery q(db);
        // Records the chosen version, so opening sees an older database and brings it up to date.
        if (ok &&
            !q.exec(QStringLiteral("INSERT INTO tblSchemaVersion (Version) VALUES (%1)").arg(version))) {
            m_fehler = FehlerText(q.lastError());
            ok = false;
        }
        if (ok && !fuellen(db)) {
            m_fehler = QStringLiteral("the older database could not be filled");
            ok = false;
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (ok)
        oeffnen();
}

bool TestDatenbank::leerAnlegen(const QString& name) {
    // Starts as a failure; every branch that gets past its early returns assigns it.
    Ergebnis<VerbindungsZiel> z = Fehlschlag(QString());
    if (m_backend == Backend::SQLite) {
        m_dbFile = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
        QFile datei(m_dbFile); // the connection opens only a file that exists
        if (!datei.open(QIODevice::WriteOnly)) {
            m_fehler = datei.errorString();
            return false;
        }
        z = ZielLokal(m_dbFile);
    } else {
        const QString text = serverDatenbankAnlegen(m_backend, &m_serverDb, &m_fehler);
        if (text.isEmpty())
            return false;
        m_dbFile = verbindungsdateiSchreiben(m_ordner.filePath(QStringLiteral("Connect.udl")), text);
        z = ZielAusVerbindungsdatei(m_dbFile);
    }
    // Short-circuit keeps *z from being read when z failed.
    return erfolgreich(z, &m_fehler) && erfolgreich(Verbinden(*z, name), &m_fehler);
}

void TestDatenbank::oeffnen() {
    AnwendungsKontext& k = Kontext();
    // DatenbankOeffnen takes its target from SQLConnect and DBFile, so both are set first; m_ok is
    // set only here.
    k.SQLConnect = sqlConnect();
    k.DBFile = m_dbFile;
    k.Sprache = QStringLiteral("DE");
    m_ok = erfolgreich(DatenbankOeffnen(), &m_fehler);
}

TestDatenbank::~TestDatenbank() {
    // The shared connection is closed before the server database is dropped.
    DatenbankSchliessen();
    serverDatenbankEntfernen(m_serverDb);
}

QSqlDatabase TestDatenbank::db() const {
    return DB();
}

bool TestDatenbank::zweiteVerbindung(const QString& name, QString* fehler) const {
    // Uses the same route as the first connection: the SQLite file, or the connection file for the
    // server.
    const Ergebnis<VerbindungsZiel> z =
        m_backend == Backend::SQLite ? Ergebnis<VerbindungsZiel>(ZielLokal(m_dbFile)) : ZielAusVerbindungsdatei(m_dbFile);
    return erfolgreich(z, fehler) && erfolgreich(Verbinden(*z, name), fehler);
}
