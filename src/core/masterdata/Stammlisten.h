#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the address window's lists, as the list views show them (Null as empty text, stamps as
// "dd.MM.yyyy hh:mm:ss"); empty without database or when the query fails.

// Contacts of one address: KontaktID, Name1, Strasse, PLZ, Ort (trimmed), in key order.
QList<QStringList> KontakteDerAdresse(qint32 id, const QString& typ);
// Every payment term, whatever its owner: ID, the condition in the interface language, DatumAnlage,
// Anwender.
QList<QStringList> AlleZahlungsbedingungen(const QString& sprache);
// Every bank account, whatever its owner: ID, IBAN, Bankname, Kontoinhaber, "X" for the standard
// account, DatumAnlage, Anwender.
QList<QStringList> AlleBanken();
