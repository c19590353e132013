#include "db/modLogbuch.h"

#include "app/AnwendungsKontext.h"
#include "db/modMeldungen.h"
#include "db/Datenbank.h"

#include <QLocale>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Null would mean "unknown"; the log book keeps what was passed, an empty text as such.
QString text(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

QString LogbuchEintrag(const QString& computer, const QDateTime& zeitpunkt, const QString& funktion,
                       const QString& beschreibung, qint32 fehlerNummer, const QString& fehlerText,
                       const QString& anwender, QString* schreibFehler) {
    QSqlDatabase db = DB();
    if (!db.isOpen()) {
        if (schreibFehler)
            *schreibFehler = QStringLiteral("No database connection.");
    } else {
        QSqlQuery q(db);
        const Ergebnis<> geschrieben = AbfrageAusfuehren(
            q,
            QStringLiteral("INSERT INTO tblLogbuch (Computer, Datum, Funktionsname, Beschreibung, FehlerNr, "
                           "Description, Anwender) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {text(computer), QDateTime::currentDateTime(), text(funktion), text(beschreibung), fehlerNummer,
             text(fehlerText), text(anwender)});
        if (!geschrieben && schreibFehler)
            *schreibFehler = geschrieben.text();
    }
    const QStringList zeilen = {
        Meldung(75),
        QStringLiteral("Costumer: ") + anwender,
        QStringLiteral("Computer: ") + computer,
        QStringLiteral("Date: ") + QLocale::system().toString(zeitpunkt, QLocale::ShortFormat),
        QStringLiteral("Function: ") + funktion,
        QStringLiteral("Error Number: ") + QString::number(fehlerNummer),
        QStringLiteral("Error Description: ") + fehlerText,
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
