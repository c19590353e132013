#pragma once

#include <QList>
#include <QVariant>

// The records a master-data window moves through: their keys in display order and the current one.
struct Datensatzliste {
    QList<QVariant> schluessel;
    int aktuell = -1; // -1: no current record

    bool leer() const { return schluessel.isEmpty(); }
    QVariant aktuellerSchluessel() const {
        return aktuell >= 0 && aktuell < schluessel.size() ? schluessel.at(aktuell) : QVariant();
    }
};

// 0 first, 1 previous, 2 next, 3 last.
enum class Richtung { Erster = 0, Voriger = 1, Naechster = 2, Letzter = 3 };

// Moves the current record; a step past either end stays on the first or last record. An empty list
// stays without a current record.
void Navigieren(Datensatzliste& liste, Richtung richtung);
// The same step on a position: the new position among `anzahl` records (−1 when there are none).
int NeuePosition(int aktuell, int anzahl, Richtung richtung);
