#pragma once

#include <QWidget>

class Listenansicht;
class QLineEdit;

// The log book, read only: every entry newest first, narrowed by a text typed into the filter.
class frmLogbuch : public QWidget {
    Q_OBJECT
public:
    explicit frmLogbuch(QWidget* eltern = nullptr);
    void Aufruf();
    static frmLogbuch* Oeffnen();

    // Fills the list again with the entries that match the filter.
    void Laden();

private:
    QLineEdit* txtFilter = nullptr;
    Listenansicht* lvLogbuch = nullptr;
};
