#pragma once

#include <QStringList>
#include <QTextStream>

// Each sub-command of kelno-cli: takes the arguments after its name, prints its result on `aus` and one
// clear line per failure on `fehler`, and returns the exit status.
int BefehlXRechnung(const QStringList& argumente, QTextStream& aus, QTextStream& fehler);
int BefehlInitDb(const QStringList& argumente, QTextStream& aus, QTextStream& fehler);
// The PDF of an invoice needs a GUI application of its own (offscreen): it takes the whole command line
// and is called before any other application object exists.
int BefehlPdf(int argc, char** argv);
