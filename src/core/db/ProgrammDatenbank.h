#pragma once

#include "app/Ergebnis.h"

// Opens Kontext().Datenbankverbindung for the current mode (SQLConnect, DBFile) and brings the schema to
// the current version. Sets Kontext().DBVerbunden. On failure its details are the text for the user's
// message box.
Ergebnis<> DatenbankOeffnen();
// Closes the shared connection (at exit).
void DatenbankSchliessen();
