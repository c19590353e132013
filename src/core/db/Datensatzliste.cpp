/*
 * Computes the clamped position for one navigation step and applies it to a record list.
 */
#include "db/Datensatzliste.h"

#include <algorithm>

int NeuePosition(int aktuell, int anzahl, Richtung richtung) {
    if (anzahl <= 0)
        return -1;
    switch (richtung) {
    case Richtung::Erster:
        return 0;
    case Richtung::Voriger:
        // e.g. aktuell 7 with 5 records gives 4, the last one; aktuell 0 or -1 gives 0.
        return aktuell <= 0 ? 0 : std::min(aktuell, anzahl) - 1;
    case Richtung::Naechster:
        return aktuell < 0 ? 0 : std::min(aktuell + 1, anzahl - 1);
    case Richtung::Letzter:
        return anzahl - 1;
    }
    return aktuell;
}

void Navigieren(Datensatzliste& liste, Richtung richtung) {
    liste.aktuell = NeuePosition(liste.aktuell, int(liste.schluessel.size()), richtung);
}
