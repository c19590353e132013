#pragma once

#include <QString>

// Opens Kontext().Datenbankverbindung for the current mode (SQLConnect, DBFile) and brings the schema to
// the current version. Sets Kontext().DBVerbunden. On failure the text for the user's message box.
bool DatenbankOeffnen(QString* fehlermeldung = nullptr);
// Closes the shared connection (at exit).
void DatenbankSchliessen();
