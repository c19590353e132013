#include "Befehle.h"

#include "db/Datenbank.h"
#include "db/Schema.h"

#include <QDir>
#include <QSqlDatabase>

namespace {

int serverAnlegen(const QString& datei, bool demo, QTextStream& aus, QTextStream& fehler) {
    VerbindungsZiel ziel;
    QString f;
    const QString name = QStringLiteral("kelno-init-db");
    if (!ZielAusVerbindungsdatei(datei, &ziel, &f) || !Verbinden(ziel, name, &f)) {
        fehler << "kelno-cli init-db: " << f << '\n';
        return 1;
    }
    int status = 0;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        const int version = SchemaVersion(db, &f);
        if (version != 0) {
            fehler << "kelno-cli init-db: "
                   << (version < 0 ? f
                                   : QStringLiteral("the database already holds the data of this program "
                                                    "(version %1); it is left as it is")
                                         .arg(version))
                   << '\n';
            status = 1;
        } else if (!SchemaAnlegen(db, &f) || (demo && !DemoDatenEinspielen(db, &f))) {
            fehler << "kelno-cli init-db: " << f << '\n';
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
    if (pfade.size() != 1) {
        fehler << "kelno-cli init-db: genau ein " << (server ? "VERBINDUNGSDATEI" : "PFAD")
               << " erwartet (kelno-cli --help)\n";
        return 2;
    }
    if (server)
        return serverAnlegen(pfade.front(), demo, aus, fehler);
    QString f;
    if (!LokaleDatenbankAnlegen(pfade.front(), demo, &f)) {
        fehler << "kelno-cli init-db: " << f << '\n';
        return 1;
    }
    aus << QDir::toNativeSeparators(QDir(pfade.front()).absolutePath()) << '\n';
    return 0;
}
