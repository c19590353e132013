#include "db/Datensatzliste.h"

#include <algorithm>

void Navigieren(Datensatzliste& liste, Richtung richtung) {
    const int anzahl = int(liste.schluessel.size());
    if (anzahl == 0) {
        liste.aktuell = -1;
        return;
    }
    switch (richtung) {
    case Richtung::Erster:
        liste.aktuell = 0;
        break;
    case Richtung::Voriger:
        liste.aktuell = liste.aktuell <= 0 ? 0 : std::min(liste.aktuell, anzahl) - 1;
        break;
    case Richtung::Naechster:
        liste.aktuell = liste.aktuell < 0 ? 0 : std::min(liste.aktuell + 1, anzahl - 1);
        break;
    case Richtung::Letzter:
        liste.aktuell = anzahl - 1;
        break;
    }
}
