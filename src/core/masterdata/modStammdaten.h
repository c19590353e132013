#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the master-data windows decide without a widget: the rows of the address window's lists, the
// addresses of map, mail and web buttons, the logo bytes, the database choice and the text counter.

// Contacts of one address: KontaktID, Name1, Strasse, PLZ, Ort (trimmed), in key order.
QList<QStringList> KontakteDerAdresse(qint32 id, const QString& typ);
// Every payment term, whatever its owner: ID, the condition in the interface language, DatumAnlage,
// Anwender.
QList<QStringList> AlleZahlungsbedingungen(const QString& sprache);
// Every bank account, whatever its owner: ID, IBAN, Bankname, Kontoinhaber, "X" for the standard
// account, DatumAnlage, Anwender.
QList<QStringList> AlleBanken();

// The route page of the web map for an address; an empty URL unless street, postcode and city are all
// given. The parts are encoded, so that "&" or "#" in a street cannot cut the address short.
QUrl KartenUrl(const QString& strasse, const QString& plz, const QString& ort);
// An e-mail entry the mail buttons accept: it contains "@" and has at least two characters.
bool EmailBrauchbar(const QString& text);
// A web entry the web button accepts: it contains "http" and has at least two characters.
bool WebBrauchbar(const QString& text);
QUrl MailtoUrl(const QString& adresse);
QUrl WebUrl(const QString& text);

// The contents of the logo file named by `pfad` (trimmed); nothing when the path is empty or the file
// cannot be read.
std::optional<QByteArray> LogoLesen(const QString& pfad);

// Stores the database the program uses from its next start: the context values and the settings
// "SQLConnect" ("True"/"False") and "DBFile".
void DatenbankEinstellungenSpeichern(bool server, const QString& datei);

// The characters still free in a text of at most `hoechstens` characters: "Max: " and the number.
QString ZeichenFrei(const QString& text, int hoechstens = 2000);
