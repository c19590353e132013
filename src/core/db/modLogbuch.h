#pragma once

#include <QDateTime>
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
