#include "db/ProgrammDatenbank.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/Schema.h"

#include <QSqlDatabase>

bool DatenbankOeffnen(QString* fehlermeldung) {
    AnwendungsKontext& k = Kontext();
    if (k.Datenbankverbindung.isEmpty())
        k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
    k.DBVerbunden = false;

    QString fehler;
    VerbindungsZiel ziel;
    bool ok;
    if (k.SQLConnect) {
        if (k.DBFile.isEmpty())
            k.DBFile = StandardDBFile(true);
        ok = ZielAusVerbindungsdatei(k.DBFile, &ziel, &fehler);
    } else {
        if (k.DBFile.isEmpty())
            k.DBFile = StandardDBFile(false);
        ziel = ZielLokal(k.DBFile);
        ok = true;
    }
    ok = ok && Verbinden(ziel, k.Datenbankverbindung, &fehler);
    if (ok) {
        ok = SchemaAktualisieren(QSqlDatabase::database(k.Datenbankverbindung, false), &fehler);
        if (!ok)
            DatenbankSchliessen();
    }
    k.DBVerbunden = ok;
    if (!ok && fehlermeldung)
        *fehlermeldung = QStringLiteral("Data-Connect failed! Please control connect.udl in Folder \\DB") +
                         QLatin1Char('\n') + QStringLiteral("Error Message: ") + fehler;
    return ok;
}

void DatenbankSchliessen() {
    AnwendungsKontext& k = Kontext();
    k.DBVerbunden = false;
    if (k.Datenbankverbindung.isEmpty() || !QSqlDatabase::contains(k.Datenbankverbindung))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(k.Datenbankverbindung, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(k.Datenbankverbindung);
}
