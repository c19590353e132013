/*
 * Shows the log book in a list that reloads from LogbuchLesen once the filter text settles. The
 * constructor builds the filter line and seven columns with empty captions. Oeffnen returns the
 * one shared instance. Aufruf sets the title and captions for the current language, shows the
 * window and loads. Laden clears the list and refills it, or shows the read error instead.
 */
#include "gui/app/frmLogbuch.h"

#include "app/AnwendungsKontext.h"
#include "db/modLogbuch.h"
#include "gui/ui/EinzigesFenster.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/modFormular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

frmLogbuch::frmLogbuch(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmLogbuch"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    auto* zeile = new QHBoxLayout;
    auto* beschriftung = new QLabel(QStringLiteral("Filter:"), this);
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setClearButtonEnabled(true);
    beschriftung->setBuddy(txtFilter);
    zeile->addWidget(beschriftung);
    zeile->addWidget(txtFilter, 1);
    spalte->addLayout(zeile);
    lvLogbuch = new Listenansicht(QStringLiteral("lvLogbuch"), this);
    // The date column holds "dd.MM.yyyy HH:mm:ss" whole; captions follow the language in Aufruf.
    const double breiten[] = {2300, 1300, 1200, 1800, 3500, 1100, 3500};
    for (int i = 0; i < 7; ++i)
        lvLogbuch->spalteHinzu(QString(), breiten[i], i == 5 ? Qt::AlignRight : Qt::AlignLeft);
    spalte->addWidget(lvLogbuch, 1);
    // Typing narrows the list after a short pause, not on every key of a long log book.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setInterval(250);
    // Every change restarts the single-shot timer, so Laden runs once, 250 ms after the last
    // keystroke. qOverload selects QTimer::start() without an interval argument.
    connect(txtFilter, &QLineEdit::textChanged, pause, qOverload<>(&QTimer::start));
    connect(pause, &QTimer::timeout, this, &frmLogbuch::Laden);
    resize(900, 500);
}

frmLogbuch* frmLogbuch::Oeffnen() {
    return EinzigesFenster<frmLogbuch>();
}

void frmLogbuch::Aufruf() {
    // The one window is kept between openings: its captions follow the language of each opening.
    const bool de = Kontext().Sprache == QLatin1String("DE");
    setWindowTitle(de ? QStringLiteral("Logbuch") : QStringLiteral("Log book"));
    const QStringList koepfe =
        de ? QStringList{"Datum",        "Computer",   "Anwender",  "Funktion",
                         "Beschreibung", "Fehler-Nr.", "Fehlertext"}
           : QStringList{"Date", "Computer", "User", "Function", "Description", "Error no.", "Error text"};
    for (int i = 0; i < koepfe.size(); ++i)
        lvLogbuch->setKopf(i, koepfe.at(i));
    FormularStart(this);
    Laden();
}

void frmLogbuch::Laden() {
    // The list is cleared first so an error or an empty result never leaves old rows visible.
    lvLogbuch->leeren();
    const Ergebnis<QList<LogbuchZeile>> zeilen = LogbuchLesen(txtFilter->text());
    if (!zeilen) {
        // The error text goes into the fifth column, Beschreibung, and the other columns stay
        // empty.
        lvLogbuch->zeileHinzu({QString(), QString(), QString(), QString(), zeilen.text()});
        return;
    }
    // The date format matches the width chosen for the first column.
    for (const LogbuchZeile& z : *zeilen)
        lvLogbuch->zeileHinzu({z.datum.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), z.computer,
                               z.anwender, z.funktion, z.beschreibung, QString::number(z.fehlerNummer),
                               z.fehlerText});
}
