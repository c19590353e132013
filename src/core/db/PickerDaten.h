#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a pick-list field shows: its columns, its rows (cells separated by a tab), the column whose cell
// the field shows (1-based) and whether the first row is selected after the fill. No rows: the window
// leaves its picker as it was.
struct PickerDaten {
    struct Spalte {
        QString caption;
        int width = 0; // twips; 0 hides the column
    };
    QList<Spalte> spalten;
    QStringList zeilen;
    int anzeigeSpalte = 1;
    bool auswahl = true;

    bool leer() const { return zeilen.isEmpty(); }
};
