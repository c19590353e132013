/*
 * Records the database choice both in the running context and in the saved settings, with server
 * mode stored as a yes/no value.
 */
#include "masterdata/Datenbankwahl.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"

void DatenbankEinstellungenSpeichern(bool server, const QString& datei) {
    AnwendungsKontext& k = Kontext();
    k.SQLConnect = server;
    k.DBFile = datei;
    Einstellungen e;
    e.SchreibenJN(Einstellungsschluessel::ServerModus, server);
    e.Schreiben(Einstellungsschluessel::Datenbankdatei, datei);
}
