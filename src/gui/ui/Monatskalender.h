#pragma once

#include <QCalendarWidget>
#include <QDate>

// Month calendar with a date value: week numbers, no mark for today. Leafing to another month moves the
// date into that month (same day, or the month's last), so that the month shown is always the month of
// the value. One signal reports every change of the value.
class Monatskalender : public QCalendarWidget {
    Q_OBJECT
public:
    explicit Monatskalender(const QString& name, QWidget* eltern = nullptr);

    QDate datum() const { return selectedDate(); }
    void setDatum(const QDate& datum);
    // Month and day names in the interface language ("DE" or any other for English).
    void setSprache(const QString& sprache);

signals:
    void datumGeaendert(const QDate& datum);
};
