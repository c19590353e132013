#pragma once

#include "gui/ui/modPflichtfelder.h"
#include "invoice/RechnungsEingabe.h"

#include <QList>

class Auswahlliste;
class Listenansicht;
class QAbstractItemModel;
class QWidget;

// The fixed pick lists: empty the field, set its columns, add the rows, select the designed row.
void SteuersatzListeFuellen(Auswahlliste* feld);
void LaenderListeFuellen(Auswahlliste* feld);
// Version 1.2 or 2.2; labels in the interface language.
void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version);

// The list shows the model's rows, filled from the model on every change of it and never read back: the
// model holds the values. Appended rows are added, removed rows taken out, changed rows set again.
void ListeZeigtModell(Listenansicht* liste, const QAbstractItemModel* modell);
