/*
 * Implements the init-db sub-command. It accepts the flags --demo and --server and exactly one
 * path. It then either creates a local database file through LokaleDatenbankAnlegen or, with
 * --server, reads a connection file, connects under a fixed connection name and lays out the
 * schema there. The server path writes only into a database whose schema version is 0 and refuses
 * one that already reports a version. The exit status is 2 for wrong usage, 1 for any failed step
 * and 0 on success.
 */
#include "Befehle.h"

#include "db/Datenbank.h"
#include "db/Schema.h"

#include <QDir>
#include <QSqlDatabase>

namespace {

int serverAnlegen(const QString& datei, bool demo, QTextStream& aus, QTextStream& fehler) {
    const QString name = QStringLiteral("kelno-init-db");
    const Ergebnis<VerbindungsZiel> ziel = ZielAusVerbindungsdatei(datei);
    // A failure to read the connection file is carried into verbunden, so both failures are
    // reported through the same message below.
    const Ergebnis<> verbunden = ziel ? Verbinden(*ziel, name) : Ergebnis<>(ziel.fehler());
    if (!verbunden) {
        fehler << "kelno-cli init-db: " << verbunden.text() << '\n';
        return 1;
    }
    int status = 0;
    {
        // false: no second open is attempted; the connection opened by Verbinden is reused.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        const Ergebnis<int> version = SchemaVersion(db);
        Ergebnis<> angelegt;
        // Demo data is loaded only after the schema has been created successfully, and only on a
        // database at version 0.
        if (version && *version == 0) {
            angelegt = SchemaAnlegen(db);
            if (angelegt && demo)
                angelegt = DemoDatenEinspielen(db);
        }
        // Example: a database reporting version 3 gets the message naming version 3 and status 1,
        // and nothing is written to it.
        if (!version || *version != 0) {
            fehler << "kelno-cli init-db: "
                   << (!version ? version.text()
                                : QStringLiteral("the database already holds the data of this program "
                                                 "(version %1); it is left as it is")
                                      .arg(*version))
                   << '\n';
            status = 1;
        } else if (!angelegt) {
            fehler << "kelno-cli init-db: " << angelegt.text() << '\n';
            status = 1;
        } else {
            aus << "Datenbank angelegt (Version " << AktuelleSchemaVersion()
                << (demo ? ", mit Beispieldaten" : "") << ")\n";
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return status;
}

} // namespace

int BefehlInitDb(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    bool demo = false;
    bool server = false;
    QStringList pfade;
    // Options may appear anywhere among the arguments. Every argument not starting with "--" is
    // collected as a path.
    for (const QString& a : argumente) {
        if (a == QLatin1String("--demo"))
            demo = true;
        else if (a == QLatin1String("--server"))
            server = true;
        else if (a.startsWith(QLatin1String("--"))) {
            fehler << "kelno-cli init-db: unbekannte Option " << a << '\n';
            return 2;
        } else
            pfade << a;
    }
    // Zero paths or two paths ("--server a b") both count as wrong usage with status 2. The
    // message names the kind of path expected.
    if (pfade.size() != 1) {
        fehler << "kelno-cli init-db: genau ein " << (server ? "VERBINDUNGSDATEI" : "PFAD")
               << " erwartet (kelno-cli --help)\n";
        return 2;
    }
    if (server)
        return serverAnlegen(pfade.front(), demo, aus, fehler);
    if (const Ergebnis<> angelegt = LokaleDatenbankAnlegen(pfade.front(), demo); !angelegt) {
        fehler << "kelno-cli init-db: " << angelegt.text() << '\n';
        return 1;
    }
    // On success, only the absolute path of the created file is printed, with native separators.
    aus << QDir::toNativeSeparators(QDir(pfade.front()).absolutePath()) << '\n';
    return 0;
}
