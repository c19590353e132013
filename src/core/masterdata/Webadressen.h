#pragma once

#include <QString>
#include <QUrl>

// The addresses the map, e-mail and web buttons of the address and contact windows open.

// The route page of the web map for an address; an empty URL unless street, postcode and city are all
// given. The parts are encoded, so that "&" or "#" in a street cannot cut the address short.
QUrl KartenUrl(const QString& strasse, const QString& plz, const QString& ort);
// An e-mail entry the mail buttons accept: it contains "@" and has at least two characters.
bool EmailBrauchbar(const QString& text);
// A web entry the web button accepts: it contains "http" and is an http or https address with a host;
// the button shows a message for anything else.
bool WebBrauchbar(const QString& text);
QUrl MailtoUrl(const QString& adresse);
QUrl WebUrl(const QString& text);
