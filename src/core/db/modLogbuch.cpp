/*
 * Writes log-book rows to tblLogbuch, builds the text of the detailed error box, and reads the
 * rows back for the log-book window. LogbuchEintragen fills in computer and user from Kontext()
 * and hands over to LogbuchEintrag. LogbuchLesen reads all rows newest first and filters them in
 * memory.
 */
#include "db/modLogbuch.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "db/modMeldungen.h"

#include <QLocale>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// Null would mean "unknown"; the log book keeps what was passed, an empty text as such. A password a
// caller passed along with a connection string never reaches the table or the box.
QString text(const QString& s) {
    // QStringLiteral("") is a non-null empty string, so the bound parameter is stored as empty
    // text rather than SQL Null.
    return s.isNull() ? QStringLiteral("") : ZugangsdatenVerbergen(s);
}

} // namespace

QString LogbuchEintrag(const QString& computer, const QDateTime& zeitpunkt, const QString& funktion,
                       const QString& beschreibung, qint32 fehlerNummer, const QString& fehlerText,
                       const QString& anwender, QString* schreibFehler) {
    QSqlDatabase db = DB();
    // A missing connection or a failed insert only fills schreibFehler; the box text below is
    // built in every case.
    if (!db.isOpen()) {
        if (schreibFehler)
            *schreibFehler = QStringLiteral("No database connection.");
    } else {
        QSqlQuery q(db);
        // The row's Datum is the current time; `zeitpunkt` appears only in the box text.
        const Ergebnis<> geschrieben = AbfrageAusfuehren(
            q,
            QStringLiteral("INSERT INTO tblLogbuch (Computer, Datum, Funktionsname, Beschreibung, FehlerNr, "
                           "Description, Anwender) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {text(computer), QDateTime::currentDateTime(), text(funktion), text(beschreibung), fehlerNummer,
             text(fehlerText), text(anwender)});
        if (!geschrieben && schreibFehler)
            *schreibFehler = geschrieben.text();
    }
    // Only fehlerText passes through text() here; user, computer and function go into the box as
    // given. The date is shown in the system locale's short format.
    const QStringList zeilen = {
        Meldung(75),
        QStringLiteral("Costumer: ") + anwender,
        QStringLiteral("Computer: ") + computer,
        QStringLiteral("Date: ") + QLocale::system().toString(zeitpunkt, QLocale::ShortFormat),
        QStringLiteral("Function: ") + funktion,
        QStringLiteral("Error Number: ") + QString::number(fehlerNummer),
        QStringLiteral("Error Description: ") + text(fehlerText),
        QStringLiteral("When you become this Message, contact the Administration-Person"),
    };
    return zeilen.join(QLatin1Char('\n'));
}

QString LogbuchEintragen(const QString& funktion, const QString& beschreibung, qint32 fehlerNummer,
                         const QString& fehlerText, QString* schreibFehler) {
    const AnwendungsKontext& k = Kontext();
    return LogbuchEintrag(k.ComputerName, QDateTime::currentDateTime(), funktion, beschreibung, fehlerNummer,
                          fehlerText, k.AnwenderName, schreibFehler);
}

Ergebnis<QList<LogbuchZeile>> LogbuchLesen(const QString& filter, int hoechstens) {
    QSqlDatabase db = DB();
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."));
    QSqlQuery q(db);
    // The filter is applied here, not in SQL: LIKE ignores case in SQLite but not in PostgreSQL.
    if (Ergebnis<> gelesen =
            AbfrageLesen(q, QStringLiteral("SELECT Datum, Computer, Anwender, Funktionsname, "
                                           "Beschreibung, FehlerNr, Description FROM tblLogbuch "
                                           "ORDER BY Datum DESC"));
        !gelesen)
        return gelesen.fehler();
    // Trimmed, so a filter of blanks alone lists every row.
    const QString suche = filter.trimmed();
    QList<LogbuchZeile> zeilen;
    // The limit counts kept rows, not rows read: with a filter the loop reads on until
    // `hoechstens` rows match or the table ends, and a limit of 0 or less returns no rows.
    while (zeilen.size() < hoechstens && q.next()) {
        LogbuchZeile z{q.value(0).toDateTime(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toString(),   q.value(4).toString(), q.value(5).toInt(),
                       q.value(6).toString()};
        if (!suche.isEmpty()) {
            // The date is searched in the form dd.MM.yyyy HH:mm:ss, so "05.03." finds rows of that
            // day in any year; the error number is searched as decimal text.
            const QStringList spalten = {z.datum.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                         z.computer,
                                         z.anwender,
                                         z.funktion,
                                         z.beschreibung,
                                         QString::number(z.fehlerNummer),
                                         z.fehlerText};
            if (std::none_of(spalten.begin(), spalten.end(),
                             [&](const QString& s) { return s.contains(suche, Qt::CaseInsensitive); }))
                continue;
        }
        zeilen << z;
    }
    return zeilen;
}
