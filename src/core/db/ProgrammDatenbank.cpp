/*
 * Opens and closes the program's single shared connection. The mode and path come from the
 * application context: a connection file in server mode, a local SQLite file otherwise. Missing
 * names and paths are filled in there first.
 */
#include "db/ProgrammDatenbank.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "db/Schema.h"

#include <QSqlDatabase>

Ergebnis<> DatenbankOeffnen() {
    AnwendungsKontext& k = Kontext();
    if (k.Datenbankverbindung.isEmpty())
        k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
    k.DBVerbunden = false;

    Ergebnis<VerbindungsZiel> ziel = Fehlschlag(QString());
    if (k.SQLConnect) {
        if (k.DBFile.isEmpty())
            k.DBFile = StandardDBFile(true);
        ziel = ZielAusVerbindungsdatei(k.DBFile);
    } else {
        if (k.DBFile.isEmpty())
            k.DBFile = StandardDBFile(false);
        ziel = ZielLokal(k.DBFile);
    }
    Ergebnis<> ok = ziel ? Verbinden(*ziel, k.Datenbankverbindung) : Ergebnis<>(ziel.fehler());
    if (ok) {
        // If the schema update fails, the connection is closed again, so a false DBVerbunden never
        // leaves an open connection behind.
        ok = SchemaAktualisieren(QSqlDatabase::database(k.Datenbankverbindung, false));
        if (!ok)
            DatenbankSchliessen();
    }
    k.DBVerbunden = ok.ok();
    if (!ok)
        return Fehlschlag(QStringLiteral("Data-Connect failed! Please control connect.udl in Folder \\DB") +
                          QLatin1Char('\n') + QStringLiteral("Error Message: ") +
                          ZugangsdatenVerbergen(ok.text()));
    return {};
}
void DatenbankSchliessen() {
    AnwendungsKontext& k = Kontext();
    k.DBVerbunden = false;
    if (k.Datenbankverbindung.isEmpty() || !QSqlDatabase::contains(k.Datenbankverbindung))
        return;
    {
        // The handle lives in its own scope, so it is gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(k.Datenbankverbindung, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(k.Datenbankverbindung);
}
