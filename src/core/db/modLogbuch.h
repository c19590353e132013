#pragma once

#include "app/Ergebnis.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Writes one row of the log book (tblLogbuch; its time is taken now) and returns the text of the
// detailed error box, which the window shows when it is asked to. When the row cannot be written,
// `schreibFehler` says why; the box text is returned all the same.
QString LogbuchEintrag(const QString& computer, const QDateTime& zeitpunkt, const QString& funktion,
                       const QString& beschreibung, qint32 fehlerNummer, const QString& fehlerText,
                       const QString& anwender, QString* schreibFehler = nullptr);
// The same for the running program: its computer and user, the current time.
QString LogbuchEintragen(const QString& funktion, const QString& beschreibung, qint32 fehlerNummer,
                         const QString& fehlerText, QString* schreibFehler = nullptr);

// One row of the log book as the log-book window lists it.
struct LogbuchZeile {
    QDateTime datum;
    QString computer, anwender, funktion, beschreibung;
    qint32 fehlerNummer = 0;
    QString fehlerText;
};
// The rows of the log book, newest first; with a `filter` only those that contain it in any column
// (without regard to case). At most `hoechstens` rows, so that a long-grown log book opens quickly.
Ergebnis<QList<LogbuchZeile>> LogbuchLesen(const QString& filter = QString(), int hoechstens = 2000);
