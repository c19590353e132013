/*
 * Builds and upgrades the database schema from numbered SQL scripts embedded as resources, one
 * folder per server dialect, and loads the shipped reference tables from tab-separated files.
 * Creation runs every step and then all reference rows in one transaction; an upgrade runs only
 * the steps above the stored version and adds reference rows whose keys are missing. A SHA-1
 * fingerprint over the reference files, stored in tblReferenzStand, lets an upgrade return at once
 * when both schema and reference data are current. A new local file is built under a temporary
 * name and renamed only once everything succeeded.
 */
#include "db/Schema.h"

#include "app/AnwendungsKontext.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>
#include <map>

namespace {

// An unknown dialect yields an empty path; dialektPruefen turns that into a refusal before any
// script runs.
QString dialektOrdner(Dialekt d) {
    switch (d) {
    case Dialekt::SQLite:
        return QStringLiteral(":/db/sqlite");
    case Dialekt::PostgreSQL:
        return QStringLiteral(":/db/postgresql");
    default:
        return QString();
    }
}

// Step number → resource path, for one dialect.
std::map<int, QString> schritte(const QString& ordner) {
    std::map<int, QString> ergebnis;
    // Only names such as "3_tabellen.sql" count; the leading digits become the step number, and
    // other files in the folder are ignored.
    static const QRegularExpression muster(QStringLiteral("^(\\d+)_.*\\.sql$"));
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files)) {
        const auto m = muster.match(name);
        if (m.hasMatch())
            ergebnis[m.captured(1).toInt()] = dir.filePath(name);
    }
    return ergebnis;
}

// An unreadable resource gives an empty script or table text, which then runs no statements and
// loads no rows.
QString ressource(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

Ergebnis<> ausfuehren(QSqlDatabase& db, const QString& sql, const QVariantList& werte = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool ok = werte.isEmpty() ? q.exec(sql) : AbfrageAusfuehren(q, sql, werte).ok();
    if (!ok)
        return Fehlschlag(FehlerText(q.lastError()) + QStringLiteral(" [") + sql.left(200) + QLatin1Char(']'));
    return {};
}

// Reference tables; the keyed ones get rows added by later versions, never changed or removed.
const QStringList& referenzTabellen() {
    static const QStringList t = {
        QStringLiteral("tblNummernkreise"),
        QStringLiteral("tblMeldungen"),
        QStringLiteral("tblAnreden"),
        QStringLiteral("tblFormularName"),
        QStringLiteral("tblLabelUebersetzung"),
        QStringLiteral("tblLabelUebersetzungBar"),
        QStringLiteral("tblLabelUebersetzungSSTab"),
        QStringLiteral("tblLabelUebersetzungListView"),
        QStringLiteral("kelno_Berichte"),
        QStringLiteral("tblPLZ"),
    };
    return t;
}

// A table's rows may be spread over "<table>.tsv" and "<table>.<part>.tsv", one file per window.
QStringList referenzDateien(const QString& tabelle) {
    // The resources never change while the program runs: list them once.
    static const QStringList alle = QDir(QStringLiteral(":/db/daten")).entryList(QDir::Files, QDir::Name);
    // The dot after the table name keeps "tblLabelUebersetzung" from also picking up the files of
    // "tblLabelUebersetzungBar"; files are taken in name order.
    const QDir dir(QStringLiteral(":/db/daten"));
    QStringList dateien;
    for (const QString& name : alle) {
        if (name == tabelle + QStringLiteral(".tsv") ||
            (name.startsWith(tabelle + QLatin1Char('.')) && name.endsWith(QStringLiteral(".tsv"))))
            dateien << dir.filePath(name);
    }
    return dateien;
}

// Fingerprint over every keyed reference file (the postcode directory is loaded once and left out).
QString referenzPruefsumme() {
    // The path goes into the hash along with the contents, so renaming or splitting a file also
    // changes the fingerprint; a file that cannot be opened adds nothing.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& tabelle : referenzTabellen()) {
        if (tabelle == QLatin1String("tblPLZ"))
            continue;
        for (const QString& pfad : referenzDateien(tabelle)) {
            QFile f(pfad);
            if (f.open(QIODevice::ReadOnly)) {
                h.addData(pfad.toUtf8());
                h.addData(f.readAll());
            }
        }
    }
    return QString::fromLatin1(h.result().toHex());
}

// Exactly one fingerprint row is kept: the old one is deleted before the new one goes in.
Ergebnis<> referenzStandSchreiben(QSqlDatabase& db) {
    if (Ergebnis<> ok = ausfuehren(db, QStringLiteral("DELETE FROM tblReferenzStand")); !ok)
        return ok;
    return ausfuehren(db, QStringLiteral("INSERT INTO tblReferenzStand (Pruefsumme) VALUES (?)"),
                      {referenzPruefsumme()});
}

// With `nurFehlende` false every row of every table, the postcode directory included, is inserted;
// with true only rows whose key is absent are added. Either way the fingerprint is rewritten
// afterwards.
Ergebnis<> referenzdatenEinspielen(QSqlDatabase& db, bool nurFehlende) {
    for (const QString& tabelle : referenzTabellen()) {
        // The postcode directory has no key; it is loaded once with the database.
        if (nurFehlende && tabelle == QLatin1String("tblPLZ"))
            continue;
        for (const QString& pfad : referenzDateien(tabelle)) {
            if (Ergebnis<> ok = TabelleEinspielen(db, tabelle, ressource(pfad), nurFehlende); !ok)
                return ok;
        }
    }
    return referenzStandSchreiben(db);
}

// True when the database already holds the reference rows of this program.
bool referenzAktuell(QSqlDatabase& db) {
    // A failed query, an empty table or a different fingerprint all count as not current, which
    // sends SchemaAktualisieren on to adding reference rows.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    return q.exec(QStringLiteral("SELECT Pruefsumme FROM tblReferenzStand")) && q.next() &&
           q.value(0).toString() == referenzPruefsumme();
}

// Runs the steps with von < number ≤ bis; for von = 3 and bis = 5 that is steps 4 and 5. The
// version row is then replaced by bis, so the table holds one row after each run.
Ergebnis<> schritteAusfuehren(QSqlDatabase& db, int von, int bis) {
    const auto alle = schritte(dialektOrdner(DialektVon(db)));
    for (const auto& [nummer, pfad] : alle) {
        if (nummer <= von || nummer > bis)
            continue;
        if (Ergebnis<> ok = SkriptAusfuehren(db, ressource(pfad)); !ok)
            return ok;
    }
    if (Ergebnis<> ok = ausfuehren(db, QStringLiteral("DELETE FROM tblSchemaVersion")); !ok)
        return ok;
    return ausfuehren(db, QStringLiteral("INSERT INTO tblSchemaVersion (Version) VALUES (?)"), {bis});
}

Ergebnis<> dialektPruefen(const QSqlDatabase& db) {
    if (!dialektOrdner(DialektVon(db)).isEmpty())
        return {};
    return Fehlschlag(QStringLiteral("There are no schema scripts for this database server (driver %1).").arg(db.driverName()));
}

} // namespace

int AktuelleSchemaVersion() {
    // The SQLite folder alone decides the expected version, so every dialect folder needs the same
    // highest step number.
    const auto s = schritte(dialektOrdner(Dialekt::SQLite));
    return s.empty() ? 0 : s.rbegin()->first;
}

Ergebnis<int> SchemaVersion(QSqlDatabase db) {
    const QStringList tabellen = db.tables(QSql::Tables);
    // Compared case-insensitively, so a server that reports table names in lower case still counts
    // as having the table.
    const bool vorhanden = std::any_of(tabellen.begin(), tabellen.end(), [](const QString& t) {
        return t.compare(QLatin1String("tblSchemaVersion"), Qt::CaseInsensitive) == 0;
    });
    if (!vorhanden)
        return 0;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MAX(Version) FROM tblSchemaVersion")))
        return Fehlschlag(FehlerText(q.lastError()));
    // MAX over an empty table gives Null, which reads as 0 here.
    return q.next() ? q.value(0).toInt() : 0;
}

Ergebnis<> SchemaAnlegen(QSqlDatabase db) {
    if (Ergebnis<> ok = dialektPruefen(db); !ok)
        return ok;
    // Schema steps and reference rows share one transaction, so a failing reference file leaves no
    // half-created schema behind.
    return InTransaktion(db, [&]() -> Ergebnis<> {
        if (Ergebnis<> ok = schritteAusfuehren(db, 0, AktuelleSchemaVersion()); !ok)
            return ok;
        return referenzdatenEinspielen(db, false);
    });
}

Ergebnis<> SchemaAktualisieren(QSqlDatabase db) {
    const Ergebnis<int> gelesen = SchemaVersion(db);
    if (!gelesen)
        return gelesen.fehler();
    const int version = *gelesen;
    const int aktuell = AktuelleSchemaVersion();
    // Version 0 means the version table is absent; such a database is refused rather than created
    // over.
    if (version == 0)
        return Fehlschlag(QStringLiteral("The database holds no data of this program (table tblSchemaVersion "
                                         "is missing); create one with \"kelno-cli init-db\"."));
    if (version > aktuell) {
        return Fehlschlag(QStringLiteral("The database has version %1, newer than this program (%2).").arg(version).arg(aktuell));
    }
    // Only when both the step number and the reference fingerprint match is nothing done; a
    // matching version with changed reference files still adds the new rows.
    if (version == aktuell && referenzAktuell(db))
        return {};
    // Checked before the transaction starts, so a server without scripts opens no transaction.
    if (Ergebnis<> ok = dialektPruefen(db); !ok)
        return ok;
    // The reference pass runs even when no step was missing, which is how reference rows added
    // since get in.
    return InTransaktion(db, [&]() -> Ergebnis<> {
        if (version != aktuell)
            if (Ergebnis<> ok = schritteAusfuehren(db, version, aktuell); !ok)
                return ok;
        return referenzdatenEinspielen(db, true);
    });
}

Ergebnis<> DemoDatenEinspielen(QSqlDatabase db) {
    static const QStringList tabellen = {
        QStringLiteral("tblAdressen"),      QStringLiteral("tblKontakte"),
        QStringLiteral("tblBanken"),        QStringLiteral("tblZahlungsbedingungen"),
        QStringLiteral("tblTextbausteine"), QStringLiteral("tblNummernkreise")};
    return InTransaktion(db, [&]() -> Ergebnis<> {
        // Holds the first failure; every later step is skipped once it fails, and that failure is
        // what the transaction callback returns.
        Ergebnis<> ok;
        for (const QString& tabelle : tabellen) {
            const QString pfad = QStringLiteral(":/db/demo/") + tabelle + QStringLiteral(".tsv");
            if (tabelle == QLatin1String("tblNummernkreise")) {
                // The sample records used the first numbers of their ranges.
                const QString tsv = ressource(pfad);
                for (const QString& zeile : tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    const QStringList z = zeile.split(QLatin1Char('\t'));
                    // Skips comment lines, lines that do not have exactly two cells, and the
                    // header line, whose first cell begins with "*".
                    if (z.size() != 2 || zeile.startsWith(QLatin1Char('#')) ||
                        z[0].startsWith(QLatin1Char('*')))
                        continue;
                    if (ok)
                        ok = ausfuehren(db,
                                        QStringLiteral("UPDATE tblNummernkreise SET Wert = ? WHERE Schluessel = ?"),
                                        {z[1].toInt(), z[0]});
                }
                continue;
            }
            if (ok)
                ok = TabelleEinspielen(db, tabelle, ressource(pfad), false);
        }
        return ok;
    });
}

Ergebnis<> LokaleDatenbankAnlegen(const QString& pfad, bool demo) {
    const QFileInfo info(pfad);
    // An existing file is refused before anything is created or removed.
    if (info.exists())
        return Fehlschlag(
            QStringLiteral("%1 already exists; it is left as it is.").arg(QDir::toNativeSeparators(pfad)));
    if (!QDir().mkpath(info.absolutePath())) {
        return Fehlschlag(QStringLiteral("Cannot create the folder %1.").arg(info.absolutePath()));
    }
    // What a killed run left behind under this name (the file with its log files) goes first.
    const QRegularExpression rest(QStringLiteral("^%1\\.neu-[0-9a-f]{8}(-wal|-shm|-journal)?$")
                                      .arg(QRegularExpression::escape(info.fileName())));
    const QDir ordner = info.absoluteDir();
    for (const QString& name : ordner.entryList({info.fileName() + QStringLiteral(".neu-*")},
                                                QDir::Files | QDir::Hidden | QDir::System))
        if (rest.match(name).hasMatch())
            QFile::remove(ordner.filePath(name));
    // Built under a temporary name and renamed at the end, so no half-made database carries the name.
    const QString temp = info.absoluteFilePath() + QStringLiteral(".neu-") +
                         QUuid::createUuid().toString(QUuid::Id128).left(8);
    {
        // Creating the empty file first shows early whether the folder is writable, with the
        // system's error text.
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly)) {
            return Fehlschlag(QStringLiteral("Cannot write %1: %2").arg(temp, f.errorString()));
        }
    }
    // A unique connection name keeps this connection apart from the program's shared one.
    const QString name = QStringLiteral("kelno-anlegen-") + QUuid::createUuid().toString(QUuid::Id128);
    Ergebnis<> ok = Verbinden(ZielLokal(temp), name);
    if (ok) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // Write-ahead log: readers never block a writer, and a commit costs one sync instead of
        // several, so workstations drawing numbers at once take turns quickly. Kept in the file.
        ok = ausfuehren(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (ok)
            ok = SchemaAnlegen(db);
        if (ok && demo)
            ok = DemoDatenEinspielen(db);
        // The database handle goes out of scope before removeDatabase, as Qt requires that no
        // QSqlDatabase still uses the connection when it is removed.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The rename runs only after a full success; QFile::rename does not overwrite, so a file that
    // appeared under the name meanwhile makes this fail.
    if (ok && !QFile::rename(temp, info.absoluteFilePath()))
        ok = Fehlschlag(QStringLiteral("Cannot rename %1 to %2.").arg(temp, pfad));
    if (!ok)
        for (const QString& endung :
             {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
            QFile::remove(temp + endung);
    return ok;
}

QStringList SkriptZerlegen(const QString& skript) {
    QStringList anweisungen;
    QString aktuell;
    const qsizetype n = skript.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = skript.at(i);
        // A quote starts a literal that runs to the matching quote; a doubled quote such as in
        // 'it''s' is kept and does not end it, so a ";" inside never splits.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            aktuell += c;
            for (++i; i < n; ++i) {
                aktuell += skript.at(i);
                if (skript.at(i) == c) {
                    if (i + 1 < n && skript.at(i + 1) == c) {
                        aktuell += c;
                        ++i;
                    } else {
                        break;
                    }
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && skript.at(i + 1) == QLatin1Char('-')) {
            // A line comment is dropped up to its line end; the newline is kept so the words on
            // either side stay apart.
            while (i < n && skript.at(i) != QLatin1Char('\n'))
                ++i;
            aktuell += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < n && skript.at(i + 1) == QLatin1Char('*')) {
            const qsizetype ende = skript.indexOf(QLatin1String("*/"), i + 2);
            i = ende < 0 ? n : ende + 1;
            aktuell += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            // Empty statements, as from ";;" or a trailing ";" followed only by spaces, are
            // dropped; "a; b" gives "a" and "b".
            if (!aktuell.trimmed().isEmpty())
                anweisungen << aktuell.trimmed();
            aktuell.clear();
        } else {
            aktuell += c;
        }
    }
    // A last statement without a closing ";" is still kept.
    if (!aktuell.trimmed().isEmpty())
        anweisungen << aktuell.trimmed();
    return anweisungen;
}

Ergebnis<> SkriptAusfuehren(QSqlDatabase db, const QString& skript) {
    // Statements run in order and the first failure stops the script; earlier statements are not
    // undone here.
    for (const QString& anweisung : SkriptZerlegen(skript))
        if (Ergebnis<> ok = ausfuehren(db, anweisung); !ok)
            return ok;
    return {};
}

namespace {

struct Spaltenangabe {
    QString name;
    // An empty type keeps the cell as text; "jetzt" ignores the cell and stores the time of
    // loading.
    QString typ; // "", "int", "real", "bool", "jetzt"
    bool schluessel = false;
};

QVariant zellwert(const QString& zelle, const Spaltenangabe& spalte) {
    // Checked before "\N", so a "jetzt" column is never Null.
    if (spalte.typ == QLatin1String("jetzt"))
        return QDateTime::currentDateTime();
    if (zelle == QLatin1String("\\N"))
        return QVariant(spalte.typ == QLatin1String("int")    ? QMetaType(QMetaType::Int)
                        : spalte.typ == QLatin1String("real") ? QMetaType(QMetaType::Double)
                        : spalte.typ == QLatin1String("bool") ? QMetaType(QMetaType::Bool)
                                                              : QMetaType(QMetaType::QString));
    QString text;
    text.reserve(zelle.size());
    for (qsizetype i = 0; i < zelle.size(); ++i) {
        const QChar c = zelle.at(i);
        if (c == QLatin1Char('\\') && i + 1 < zelle.size()) {
            const QChar e = zelle.at(++i);
            // After a backslash, "t" and "n" become tab and newline and any other character stands
            // for itself, so "\\" gives one backslash; a backslash as last character is kept.
            text += e == QLatin1Char('t') ? QLatin1Char('\t') : e == QLatin1Char('n') ? QLatin1Char('\n') : e;
        } else {
            text += c;
        }
    }
    if (spalte.typ == QLatin1String("int"))
        return text.toInt();
    if (spalte.typ == QLatin1String("real"))
        return text.toDouble();
    if (spalte.typ == QLatin1String("bool"))
        return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return text;
}

} // namespace

Ergebnis<> TabelleEinspielen(QSqlDatabase db, const QString& tabelle, const QString& tsv, bool nurFehlende) {
    QList<Spaltenangabe> spalten;
    QList<QVariantList> zeilen;
    int zeilenNr = 0;
    for (QStringView zeile : QStringView(tsv).split(QLatin1Char('\n'))) {
        ++zeilenNr;
        // Lines ending in CR LF lose the CR, so files saved with either line ending load alike.
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const auto zellen = zeile.split(QLatin1Char('\t'));
        // The first non-comment line is the header; "*Schluessel:int" makes a key column named
        // Schluessel of type int.
        if (spalten.isEmpty()) {
            for (QStringView z : zellen) {
                Spaltenangabe s;
                s.schluessel = z.startsWith(QLatin1Char('*'));
                if (s.schluessel)
                    z = z.mid(1);
                const auto teile = z.split(QLatin1Char(':'));
                s.name = teile.at(0).toString();
                s.typ = teile.size() > 1 ? teile.at(1).toString() : QString();
                spalten << s;
            }
            continue;
        }
        // Every data row must have as many cells as the header; the message names the line counted
        // from the top of the text, comments included.
        if (zellen.size() != spalten.size()) {
            return Fehlschlag(QStringLiteral("%1, line %2: %3 cells, %4 expected").arg(tabelle).arg(zeilenNr).arg(zellen.size()).arg(spalten.size()));
        }
        QVariantList werte;
        for (int i = 0; i < spalten.size(); ++i)
            werte << zellwert(zellen.at(i).toString(), spalten.at(i));
        zeilen << werte;
    }
    // A text without header or without data rows loads nothing and is not a failure.
    if (spalten.isEmpty() || zeilen.isEmpty())
        return {};

    QStringList namen;
    for (const auto& s : spalten)
        namen << s.name;
    const QString einzel = QLatin1Char('(') +
                           QStringList(spalten.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                           QLatin1Char(')');
    const QString kopf =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabelle, namen.join(QStringLiteral(", ")));

    if (nurFehlende) {
        QStringList bedingung;
        QList<int> schluesselIndex;
        for (int i = 0; i < spalten.size(); ++i)
            if (spalten[i].schluessel) {
                bedingung << spalten[i].name + QStringLiteral(" = ?");
                schluesselIndex << i;
            }
        // A table without key columns gets no rows at all in this mode, since there is nothing to
        // check existence by.
        if (schluesselIndex.isEmpty())
            return {};
        const QString pruefung = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                     .arg(tabelle, bedingung.join(QStringLiteral(" AND ")));
        QSqlQuery q(db), einfuegen(db);
        q.setForwardOnly(true);
        // Both statements are prepared once and reused for every row, with values bound anew each
        // time.
        if (!q.prepare(pruefung) || !einfuegen.prepare(kopf + einzel)) {
            return Fehlschlag(FehlerText(q.lastError().isValid() ? q.lastError() : einfuegen.lastError()));
        }
        for (const QVariantList& werte : zeilen) {
            for (int i : schluesselIndex)
                q.addBindValue(werte[i]);
            if (!q.exec() || !q.next()) {
                return Fehlschlag(FehlerText(q.lastError()));
            }
            const bool vorhanden = q.value(0).toLongLong() > 0;
            // Releases the count's result before the next execution of the same query.
            q.finish();
            if (vorhanden)
                continue;
            for (const QVariant& w : werte)
                einfuegen.addBindValue(w);
            if (!einfuegen.exec()) {
                return Fehlschlag(FehlerText(einfuegen.lastError()));
            }
        }
        return {};
    }

    // Many rows per statement: a few dozen round trips instead of thousands on a server.
    const int proAnweisung = std::max(1, 900 / int(spalten.size()));
    for (int start = 0; start < zeilen.size(); start += proAnweisung) {
        const int anzahl = std::min<int>(proAnweisung, zeilen.size() - start);
        // Repeats the "(?,?,…)" group once per row, giving one multi-row INSERT.
        const QString sql = kopf + QStringList(anzahl, einzel).join(QLatin1Char(','));
        QSqlQuery q(db);
        if (!q.prepare(sql)) {
            return Fehlschlag(tabelle + QStringLiteral(": ") + FehlerText(q.lastError()));
        }
        // Values are bound row by row in column order, matching the order of the groups.
        for (int z = start; z < start + anzahl; ++z)
            for (const QVariant& w : zeilen[z])
                q.addBindValue(w);
        if (!q.exec()) {
            return Fehlschlag(tabelle + QStringLiteral(": ") + FehlerText(q.lastError()));
        }
    }
    return {};
}
