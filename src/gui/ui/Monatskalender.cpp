/*
 * Sets up the month calendar with ISO week numbers, Monday first and a locale chosen by language
 * code. It turns both a selection change and a page flip into one date value: flipping pages moves
 * the selection into the shown month, and that selection change emits datumGeaendert.
 */
#include "gui/ui/Monatskalender.h"

#include <QLocale>
#include <QTextCharFormat>

Monatskalender::Monatskalender(const QString& name, QWidget* eltern) : QCalendarWidget(eltern) {
    setObjectName(name);
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(false);
    setSprache(QStringLiteral("DE"));
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { emit datumGeaendert(selectedDate()); });
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int jahr, int monat) {
        const QDate d = selectedDate();
        // Returns when the page already shows the selected date's month, for example after
        // setSelectedDate itself turned the page, so the value is not moved twice.
        if (d.year() == jahr && d.month() == monat)
            return;
        const QDate erster(jahr, monat, 1);
        // Keeps the day but clamps it to the month's length: day 31 leafed into a 28-day month
        // gives the first plus min(31, 28) − 1 = 27 days, the 28th.
        setSelectedDate(erster.addDays(std::min(d.day(), erster.daysInMonth()) - 1));
    });
}

void Monatskalender::setDatum(const QDate& datum) {
    setSelectedDate(datum);
}

void Monatskalender::setSprache(const QString& sprache) {
    setLocale(sprache == QLatin1String("DE") ? QLocale(QLocale::German, QLocale::Germany)
                                             : QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Today looks like any other day.
    setDateTextFormat(QDate::currentDate(), QTextCharFormat());
}
