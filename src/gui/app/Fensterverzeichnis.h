#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's windows by their designed names, created without being shown (for the developer's
// caption recording). nullptr for an unknown name.
QWidget* FensterErzeugen(const QString& name);
QStringList Fensternamen();

// Developer operation at start ("kelno --beschriftungen-erfassen frmXRechnung"): records the German
// captions of the named window into the open database. Prints the number of rows; exit code 0 on success.
int BeschriftungenErfassenAusStart(const QString& name);
