#pragma once

#include <QColor>
#include <QList>

class QWidget;

// The pale yellow of a required field left empty.
inline const QColor PflichtfeldFarbe{255, 255, 132};

// Checks required fields (text fields, pick-list fields, labels): every empty one is painted pale
// yellow and a filled one loses the marking, the focus goes to the first empty text field, and a
// message says how many are missing. True when at least one is missing. With `auswahlNoetig`, a
// pick-list field also counts as empty while none of its rows is chosen (where the chosen row's key is
// what gets stored).
bool PflichtfelderPruefen(const QList<QWidget*>& felder, QWidget* eltern, bool auswahlNoetig = false);
