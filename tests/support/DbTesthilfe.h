#pragma once

#include "app/Ergebnis.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

// True on success; on failure the details go to `fehler` (when given), for a test's message.
template <typename T> bool erfolgreich(const Ergebnis<T>& ergebnis, QString* fehler = nullptr) {
    if (!ergebnis && fehler)
        *fehler = ergebnis.text();
    return ergebnis.ok();
}

// The three ways the tests reach a database: a local SQLite file, the test PostgreSQL server through
// Qt's PostgreSQL driver (postgresql:// URI) and the same server through ODBC (psqlODBC).
enum class Backend { SQLite, PostgreSQL, PostgreSQLOdbc };

std::string BackendName(Backend b);

// The server started by pg_server.sh for this test run.
struct PgServer {
    QString host;
    int port = 0;
    QString benutzer;
    bool vorhanden = false;
    static PgServer lesen();
};

// A fresh database with schema and reference data, opened as the program's shared connection through
// DatenbankOeffnen. Removed again when the object goes.
class TestDatenbank {
public:
    explicit TestDatenbank(Backend backend, bool demo = false);
    // A database as an older program left it: the schema steps up to `version` only, with the rows
    // `fuellen` writes through its own connection (false: it failed); then opened as the program opens
    // it, which brings it up to date. ok() is false when any of that fails.
    TestDatenbank(Backend backend, int version, const std::function<bool(QSqlDatabase)>& fuellen);
    ~TestDatenbank();
    TestDatenbank(const TestDatenbank&) = delete;
    TestDatenbank& operator=(const TestDatenbank&) = delete;

    bool ok() const { return m_ok; }
    const QString& fehler() const { return m_fehler; }
    // DBFile of the context: the SQLite file or the connection file.
    const QString& dbFile() const { return m_dbFile; }
    bool sqlConnect() const { return m_backend != Backend::SQLite; }
    Backend backend() const { return m_backend; }
    QSqlDatabase db() const;
    // A second, independent connection to the same database (closed by the caller's removeDatabase).
    bool zweiteVerbindung(const QString& name, QString* fehler) const;
    const QTemporaryDir& ordner() const { return m_ordner; }

    // Creates an empty server database and returns the connection string for it (URI or ODBC).
    static QString serverDatenbankAnlegen(Backend backend, QString* name, QString* fehler);
    static void serverDatenbankEntfernen(const QString& name);
    static QString verbindungsdateiSchreiben(const QString& pfad, const QString& verbindungstext);

private:
    // An empty database (a new file, or a new database on the test server) connected under `name`.
    bool leerAnlegen(const QString& name);
    // Opens the database as the program's shared connection, as the program does at start.
    void oeffnen();

    Backend m_backend;
    bool m_ok = false;
    QString m_fehler;
    QString m_dbFile;
    QString m_serverDb;
    QTemporaryDir m_ordner;
};

// Creates the QCoreApplication the SQL drivers need and sets the context for tests.
void TestUmgebungVorbereiten();
