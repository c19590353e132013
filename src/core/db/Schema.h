#pragma once

#include "db/Datenbank.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The stored schema: ordered steps per dialect under ":/db/<dialect>/<n>_<name>.sql", the version in
// tblSchemaVersion, and the reference data shipped with every database (":/db/daten/*.tsv").

// The version the program expects: the number of the highest step.
int AktuelleSchemaVersion();
// The version stored in the database; 0 when it has no version table.
Ergebnis<int> SchemaVersion(QSqlDatabase db);

// Creates schema and reference data in an empty database, all in one transaction.
Ergebnis<> SchemaAnlegen(QSqlDatabase db);
// Runs the missing steps of an existing database in one transaction and adds reference rows that are
// new since; nothing happens when the database is current. A database without our schema, or newer
// than the program, is refused.
Ergebnis<> SchemaAktualisieren(QSqlDatabase db);
// Adds the sample sender, three customers with contacts, a bank account and payment terms.
Ergebnis<> DemoDatenEinspielen(QSqlDatabase db);

// Creates a new local database file with schema and reference data (and the sample data when asked).
// An existing file is never touched.
Ergebnis<> LokaleDatenbankAnlegen(const QString& pfad, bool demo);

// Statements of an SQL script: split at ";" outside quotes and comments; comments dropped.
QStringList SkriptZerlegen(const QString& skript);
Ergebnis<> SkriptAusfuehren(QSqlDatabase db, const QString& skript);

// Loads rows given as tab-separated text into a table with bound parameters. First line: the column
// names, each optionally with ":int", ":real", ":bool" or ":jetzt" (current time, cell ignored) and a
// leading "*" for the key columns. Cells: "\N" is Null; "\t", "\n", "\\" are escapes. Lines starting
// with "#" are comments. With `nurFehlende`, rows whose key already exists are skipped.
Ergebnis<> TabelleEinspielen(QSqlDatabase db, const QString& tabelle, const QString& tsv, bool nurFehlende);
