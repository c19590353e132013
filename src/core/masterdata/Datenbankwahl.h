#pragma once

#include <QString>

// Stores the database the program uses from its next start: the context values and the settings
// "SQLConnect" ("True"/"False") and "DBFile".
void DatenbankEinstellungenSpeichern(bool server, const QString& datei);
