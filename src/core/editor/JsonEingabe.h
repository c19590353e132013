#pragma once

#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QString>

// An invoice described in JSON as a user would type it into the editor: keys are the business terms of
// the editor's fields ("BT1", "BT44", ...), values the field texts (amounts in German notation, dates
// as dd.mm.yyyy; a JSON number is also taken for an amount), positions and attachments as arrays.
// The positions are added as the editor's add-position step does, the totals computed as the editor
// computes them, and the checks before generation are made (required fields, at least one position).
// Without "version" the invoice is written as 3.0; empty electronic addresses get the defaults of
// EAdressenVorbelegen. A failure has no message of its own; its details are one line naming the value
// at fault.
Ergebnis<RechnungsEingabe> RechnungAusJson(const QByteArray& json);

// The 21 fields that must not be empty before a document is generated, in the order they are checked.
struct Pflichtfeld {
    bool kopf; // true: header field (rechnungsdaten), false: party field (re)
    int index; // index in that array
    const char* bt;
    const char* bezeichnung;
};
const QList<Pflichtfeld>& PflichtfelderXRechnung();

// The empty required fields of an invoice (blanks count as content), in check order.
QList<Pflichtfeld> LeerePflichtfelder(const RechnungsEingabe& e);
