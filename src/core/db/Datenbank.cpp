#include "db/Datenbank.h"

#include "app/AnwendungsKontext.h"
#include "app/Programmordner.h"
#include "app/Werthelfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringConverter>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>

QString StandardDBFile(bool sqlConnect) {
    // If DatenOrdner() ends in a separator, cleanPath folds the doubled slash before the file name
    // into one.
    return QDir::cleanPath(DatenOrdner() +
                           (sqlConnect ? QStringLiteral("/Connect.udl") : QStringLiteral("/Daten.sqlite")));
}

VerbindungsZiel ZielLokal(const QString& datei) {
    VerbindungsZiel z;
    z.treiber = QStringLiteral("QSQLITE");
    z.datenbank = datei;
    return z;
}

Ergebnis<VerbindungsZiel> ZielAusVerbindungstext(const QString& roh) {
    // Blanks around the string in the file line are dropped, so an indented third line still
    // counts as a connection string.
    const QString text = roh.trimmed();
    if (text.isEmpty())
        return Fehlschlag(QStringLiteral("The connection string is empty."));
    VerbindungsZiel z;
    if (text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        // StrictMode rejects bad percent-escapes instead of repairing them. The error text can
        // quote the URI, so it is passed through ZugangsdatenVerbergen.
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid())
            return Fehlschlag(ZugangsdatenVerbergen(
                QStringLiteral("Malformed PostgreSQL connection URI: %1").arg(url.errorString())));
        z.treiber = QStringLiteral("QPSQL");
        z.host = url.host();
        // Gives -1 when the URI names no port; Verbinden sets only ports above 0, so the driver
        // default applies.
        z.port = url.port(-1);
        z.benutzer = url.userName(QUrl::FullyDecoded);
        z.passwort = url.password(QUrl::FullyDecoded);
        // The URI path starts with '/', so '/rechnungen' gives the database 'rechnungen'; an empty
        // path gives an empty name.
        z.datenbank = url.path(QUrl::FullyDecoded).mid(1);
        QStringList optionen;
        bool zeitgrenze = false;
        // Each query item becomes one key=value connect option, e.g. '?sslmode=require' ends as
        // 'sslmode=require;connect_timeout=15'.
        for (const auto& [schluessel, wert] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            optionen << schluessel + QLatin1Char('=') + wert;
            zeitgrenze = zeitgrenze || schluessel == QLatin1String("connect_timeout");
        }
        // A server that does not answer is given up after 15 seconds, as in every mode.
        if (!zeitgrenze)
            optionen << QStringLiteral("connect_timeout=15");
        z.optionen = optionen.join(QLatin1Char(';'));
    } else {
        // Any other text, including a URI with another scheme, goes to ODBC unchanged as the
        // database name. It gets login and connection timeouts of 15 seconds to match the
        // PostgreSQL default.
        z.treiber = QStringLiteral("QODBC");
        z.datenbank = text;
        z.optionen = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_CONNECTION_TIMEOUT=15");
    }
    return z;
}

Ergebnis<VerbindungsZiel> ZielAusVerbindungsdatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return Fehlschlag(QStringLiteral("Cannot read the connection file %1: %2").arg(datei, f.errorString()));
    const QByteArray bytes = f.readAll();
    // Data-link files written by Windows tools are UTF-16 with a byte order mark.
    const auto kodierung = QStringConverter::encodingForData(bytes);
    // When no encoding is recognised from the leading bytes, the file is read as UTF-8.
    QStringDecoder dekoder(kodierung.value_or(QStringConverter::Utf8));
    const QString text = dekoder.decode(bytes);
    // All three line-end styles split the text; the first two lines are ignored and only the line
    // at index 2 is used.
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (zeilen.size() < 3 || zeilen.at(2).trimmed().isEmpty())
        return Fehlschlag(
            QStringLiteral("The connection file %1 has no connection string in its third line.").arg(datei));
    return ZielAusVerbindungstext(zeilen.at(2));
}

// A database text that already contains the driver text is returned alone, so nothing is repeated.
// With only one of the two texts non-empty, that one is returned, and with both empty the result
// is empty.
QString FehlerText(const QSqlError& fehler) {
    const QString db = fehler.databaseText().trimmed();
    const QString treiber = fehler.driverText().trimmed();
    if (db.isEmpty())
        return treiber;
    if (treiber.isEmpty() || db.contains(treiber))
        return db;
    return treiber + QStringLiteral(": ") + db;
}

// An empty code or one with letters, such as a SQLSTATE like 42P01, gives 0.
qint32 FehlerNummer(const QSqlError& fehler) {
    bool ok = false;
    const qint32 n = fehler.nativeErrorCode().toInt(&ok);
    return ok ? n : 0;
}

// The tests are independent and one match is enough, so a driver text that mentions FOREIGN KEY
// counts even when the code is empty.
bool IstIntegritaetsFehler(const QSqlError& fehler) {
    const QString code = fehler.nativeErrorCode();
    const QString text = fehler.databaseText() + QLatin1Char(' ') + fehler.driverText();
    // SQLite: 19 / 787 (constraint / foreign key); PostgreSQL: SQLSTATE 23503 / 23xxx;
    // SQL Server: 547 (REFERENCE constraint); ODBC drivers put the SQLSTATE into the text.
    return code == QLatin1String("19") || code == QLatin1String("787") ||
           code.startsWith(QLatin1String("23")) || code == QLatin1String("547") ||
           text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("REFERENCE constraint"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("23503"));
}

namespace {

// Runs one unprepared statement and turns its Qt error into the failure text.
Ergebnis<> ausfuehren(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return {};
    return Fehlschlag(FehlerText(q.lastError()));
}

} // namespace

Ergebnis<> Verbinden(const VerbindungsZiel& ziel, const QString& name) {
    // An existing connection of this name is closed and unregistered first, so a second call
    // replaces the first; the handle used to close it is only a temporary.
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Checked after the removal, so a missing driver leaves nothing registered under the name.
    if (!QSqlDatabase::isDriverAvailable(ziel.treiber))
        return Fehlschlag(QStringLiteral("The database driver %1 is not installed.").arg(ziel.treiber));
    QSqlDatabase db = QSqlDatabase::addDatabase(ziel.treiber, name);
    QString optionen = ziel.optionen;
    if (ziel.treiber == QLatin1String("QSQLITE")) {
        // Qt's SQLite driver would create a missing file; an empty new database is never what the
        // user meant, so a missing file is an error and the file is opened read-write only.
        const QFileInfo info(ziel.datenbank);
        if (!info.exists() || !info.isFile())
            return Fehlschlag(QStringLiteral("The database file %1 does not exist.")
                                  .arg(QDir::toNativeSeparators(ziel.datenbank)));
        // With QSQLITE_OPEN_URI, SQLite takes the mode from the URI query. 'mode=rw' opens an
        // existing file for reading and writing and never creates one.
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setQuery(QStringLiteral("mode=rw"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        // The busy timeout is in milliseconds, so 5000 waits five seconds. Options from the target
        // follow after a ';'.
        optionen = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000") +
                   (optionen.isEmpty() ? QString() : QLatin1Char(';') + optionen);
    } else {
        db.setDatabaseName(ziel.datenbank);
        if (!ziel.host.isEmpty())
            db.setHostName(ziel.host);
        // Zero and the -1 default leave the driver's own port.
        if (ziel.port > 0)
            db.setPort(ziel.port);
        if (!ziel.benutzer.isEmpty())
            db.setUserName(ziel.benutzer);
        if (!ziel.passwort.isEmpty())
            db.setPassword(ziel.passwort);
    }
    db.setConnectOptions(optionen);
    // A driver may repeat the connection string it was given, password included.
    Ergebnis<> ok = db.open() ? Ergebnis<>() : Fehlschlag(ZugangsdatenVerbergen(FehlerText(db.lastError())));
    // Setup runs only after a successful open. A failing statement replaces ok, and the cleanup
    // below handles it.
    if (ok) {
        switch (DialektVon(db)) {
        case Dialekt::SQLite:
            // The first statement also proves that the file is a database at all.
            ok = ausfuehren(db, QStringLiteral("PRAGMA foreign_keys = ON"));
            if (ok)
                ok = ausfuehren(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            break;
        case Dialekt::PostgreSQL:
            // Makes the server exchange text in UTF-8 whatever its default client encoding is.
            ok = ausfuehren(db, QStringLiteral("SET client_encoding = 'UTF8'"));
            break;
        default:
            break;
        }
    }
    // One way out for every failure: no half-opened connection stays registered under the name.
    if (!ok) {
        db.close();
        // The local handle is reset before removeDatabase, so this function holds no copy of the
        // connection while it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    return ok;
}

// The driver name decides first. Other drivers, such as QODBC, are judged by the dbmsType their
// driver reports, e.g. ODBC to SQL Server gives SQLServer. A missing driver gives Unbekannt.
Dialekt DialektVon(const QSqlDatabase& db) {
    const QString treiber = db.driverName();
    if (treiber == QLatin1String("QSQLITE"))
        return Dialekt::SQLite;
    if (treiber == QLatin1String("QPSQL"))
        return Dialekt::PostgreSQL;
    if (!db.driver())
        return Dialekt::Unbekannt;
    switch (db.driver()->dbmsType()) {
    case QSqlDriver::PostgreSQL:
        return Dialekt::PostgreSQL;
    case QSqlDriver::MSSqlServer:
        return Dialekt::SQLServer;
    case QSqlDriver::SQLite:
        return Dialekt::SQLite;
    default:
        return Dialekt::Unbekannt;
    }
}

// Gives an invalid handle when no name is set or nothing is registered under it. database(name,
// false) never opens a closed connection, so callers check isOpen().
QSqlDatabase DB() {
    const QString& name = Kontext().Datenbankverbindung;
    if (name.isEmpty() || !QSqlDatabase::contains(name))
        return QSqlDatabase();
    return QSqlDatabase::database(name, false);
}

QSqlDatabase Berichtsverbindung() {
    return DB();
}

Ergebnis<> TransaktionBeginnen(QSqlDatabase& db) {
    // For SQLite the explicit statement is used, because db.transaction() offers no way to ask for
    // IMMEDIATE.
    if (db.driverName() == QLatin1String("QSQLITE"))
        return ausfuehren(db, QStringLiteral("BEGIN IMMEDIATE"));
    if (db.transaction())
        return {};
    return Fehlschlag(FehlerText(db.lastError()));
}

Ergebnis<> TransaktionAbschliessen(QSqlDatabase& db) {
    if (db.driverName() == QLatin1String("QSQLITE"))
        return ausfuehren(db, QStringLiteral("COMMIT"));
    if (db.commit())
        return {};
    return Fehlschlag(FehlerText(db.lastError()));
}

// The result of the rollback is ignored; it only runs after a failure, and that failure is the one
// reported.
void TransaktionVerwerfen(QSqlDatabase& db) {
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    db.rollback();
}

// Values are bound by position in list order, so werte must match the '?' placeholders one to one.
Ergebnis<> AbfrageAusfuehren(QSqlQuery& q, const QString& sql, const QVariantList& werte) {
    if (!q.prepare(sql))
        return Fehlschlag(FehlerText(q.lastError()));
    for (const QVariant& w : werte)
        q.addBindValue(w);
    if (!q.exec())
        return Fehlschlag(FehlerText(q.lastError()));
    return {};
}

Ergebnis<> AbfrageLesen(QSqlQuery& q, const QString& sql, const QVariantList& werte) {
    // Has to be set before the query is prepared and run to take effect.
    q.setForwardOnly(true);
    return AbfrageAusfuehren(q, sql, werte);
}

Ergebnis<> InTransaktion(QSqlDatabase& db, const std::function<Ergebnis<>()>& arbeit) {
    if (Ergebnis<> begonnen = TransaktionBeginnen(db); !begonnen)
        return begonnen;
    // The work runs only after a successful begin.
    Ergebnis<> ergebnis = arbeit();
    // A commit that fails (SQLite busy) leaves the transaction open: it is rolled back as well.
    if (ergebnis)
        ergebnis = TransaktionAbschliessen(db);
    if (!ergebnis)
        TransaktionVerwerfen(db);
    return ergebnis;
}
