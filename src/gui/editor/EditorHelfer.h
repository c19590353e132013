#pragma once

#include "gui/ui/modPflichtfelder.h"
#include "invoice/RechnungsEingabe.h"

#include <QList>

class Auswahlliste;
class QWidget;

// The fixed pick lists: empty the field, set its columns, add the rows, select the designed row.
void SteuersatzListeFuellen(Auswahlliste* feld);
void LaenderListeFuellen(Auswahlliste* feld);
// Version 1.2 or 2.2; labels in the interface language.
void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version);
