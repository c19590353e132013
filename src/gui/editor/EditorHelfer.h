#pragma once

#include "gui/ui/modPflichtfelder.h"
#include "invoice/RechnungsEingabe.h"

#include <QList>
#include <QString>

struct Pruefbefund;
class Auswahlliste;
class Listenansicht;
class QAbstractItemModel;
class QWidget;

// The fixed pick lists: empty the field, set its columns, add the rows, select the designed row.
void SteuersatzListeFuellen(Auswahlliste* feld);
void LaenderListeFuellen(Auswahlliste* feld);
// The types of the output version; labels in the interface language.
void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version);
// Units of a position (H87 chosen) and schemes of an electronic address (EM chosen), interface language.
void EinheitenListeFuellen(Auswahlliste* feld);
void AdressSchemaListeFuellen(Auswahlliste* feld);

// The message of a check's finding in the interface language, naming its field and value; a finding
// without message of its own gives its line.
QString PruefText(const Pruefbefund& befund);

// The list shows the model's rows, filled from the model on every change of it and never read back: the
// model holds the values. Appended rows are added, removed rows taken out, changed rows set again.
void ListeZeigtModell(Listenansicht* liste, const QAbstractItemModel* modell);
