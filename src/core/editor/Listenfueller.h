#pragma once

#include "db/PickerDaten.h"
#include "invoice/RechnungsEingabe.h"

#include <QString>

// The fixed pick lists of the editor and the master-data windows: columns, rows (first cell = code),
// display column and the row selected after the fill (`vorauswahl`, 0-based).
struct FesteListe {
    PickerDaten daten;
    int vorauswahl = 0;
};

// "Ust": "7", "19"; "19" selected.
FesteListe SteuersatzListe();
// "Land", "Bezeichnung": DE, FR, ES, NL; Deutschland selected.
FesteListe LaenderListe();
// "Typ", "Bezeichnung": DE Deutsch, GB Englisch; Englisch selected.
FesteListe SprachenListe();
// "Typ", "Bezeichnung": the document types of the output version in the interface language ("DE" German,
// anything else English); 380 selected.
FesteListe DokumentTypListe(RechnungsEingabe::Version version, const QString& sprache);
