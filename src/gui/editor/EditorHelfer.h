#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QList>

class Auswahlliste;
class QWidget;

// The required-field check: every field (TextFeld) whose text is exactly empty, and then every label
// without caption, is painted pale yellow and counted; the others get their normal background back. The
// first empty field receives the focus. When any is empty the count is shown in an error box. Returns
// true when at least one was empty: the caller stops.
bool PflichtfelderPruefen(const QList<QWidget*>& felder, QWidget* eltern = nullptr);

// The fixed pick lists: empty the field, set its columns, add the rows, select the designed row.
void SteuersatzListeFuellen(Auswahlliste* feld);
void LaenderListeFuellen(Auswahlliste* feld);
// Version 1.2 or 2.2; labels in the interface language.
void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version);
