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
// anything else English); 380 selected. 3.0 has no partial invoice (326) but the construction invoices.
FesteListe DokumentTypListe(RechnungsEingabe::Version version, const QString& sprache);
// "Einheit", "Bezeichnung": the units of a position (BT-130) a small business bills in, in the interface
// language; H87 (piece) selected.
FesteListe EinheitenListe(const QString& sprache);
// "Schema", "Bezeichnung": the kinds of electronic address (BT-34-1, BT-49-1): EM e-mail, 0204 Leitweg-ID,
// 9930 VAT number, 0088 GLN, in the interface language; EM selected.
FesteListe AdressSchemaListe(const QString& sprache);
