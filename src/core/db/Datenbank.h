#pragma once

#include "app/Ergebnis.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

// The one database connection of the program: a local SQLite file or a server reached through a
// connection file (third line: an ODBC connection string or a postgresql:// URI).

enum class Dialekt { SQLite, PostgreSQL, SQLServer, Unbekannt };

// Where a connection goes: the Qt driver and what it needs.
struct VerbindungsZiel {
    QString treiber;   // "QSQLITE", "QPSQL", "QODBC"
    QString datenbank; // file path (SQLite), database name (QPSQL), connection string (QODBC)
    QString host;      // QPSQL only
    int port = -1;     // QPSQL only
    QString benutzer;  // QPSQL only
    QString passwort;  // QPSQL only
    QString optionen;  // Qt connect options, "key=value;key=value"
};

// The default DBFile: program folder + "/DB/Connect.udl" in server mode, "/DB/Daten.sqlite" otherwise.
QString StandardDBFile(bool sqlConnect);

// The target of a local database file.
VerbindungsZiel ZielLokal(const QString& datei);
// The target named by a connection string: "postgresql://user:pw@host:port/db?opt=val" for PostgreSQL,
// anything else is handed to ODBC as it stands. Empty text: a failure with the reason.
Ergebnis<VerbindungsZiel> ZielAusVerbindungstext(const QString& text);
// Reads the connection file (UTF-8 or UTF-16 with byte order mark) and takes its third line.
Ergebnis<VerbindungsZiel> ZielAusVerbindungsdatei(const QString& datei);

// Opens a connection under `name` (replacing one of that name). A local file must exist: it is never
// created here. SQLite waits up to five seconds for a lock held by another process.
Ergebnis<> Verbinden(const VerbindungsZiel& ziel, const QString& name);

// The shared connection (invalid while none is open).
QSqlDatabase DB();
// The connection the print report reads: the shared one (single thread, read only, so sharing is safe).
QSqlDatabase Berichtsverbindung();

Dialekt DialektVon(const QSqlDatabase& db);

// A write transaction. SQLite takes the write lock at once (BEGIN IMMEDIATE), so two processes never
// both read and then block each other's upgrade to a writer.
Ergebnis<> TransaktionBeginnen(QSqlDatabase& db);
Ergebnis<> TransaktionAbschliessen(QSqlDatabase& db);
void TransaktionVerwerfen(QSqlDatabase& db);

// Prepares `sql`, binds `werte` in order and runs it; the driver's error text when that fails.
Ergebnis<> AbfrageAusfuehren(QSqlQuery& q, const QString& sql, const QVariantList& werte);
// The same for a query whose rows are read once, front to back: forward-only, so the driver keeps no
// copy of the rows already read.
Ergebnis<> AbfrageLesen(QSqlQuery& q, const QString& sql, const QVariantList& werte = {});
// Runs `arbeit` in one write transaction: committed when it succeeds, rolled back otherwise, so
// nothing of a failed piece of work stays. The failure of the work, the begin or the commit.
Ergebnis<> InTransaktion(QSqlDatabase& db, const std::function<Ergebnis<>()>& arbeit);

// The database refused a change because other rows refer to the row (or a key constraint).
bool IstIntegritaetsFehler(const QSqlError& fehler);
// The engine's error number as far as it is a number, else 0.
qint32 FehlerNummer(const QSqlError& fehler);
// One line describing an error (driver text and database text, without repeats).
QString FehlerText(const QSqlError& fehler);
