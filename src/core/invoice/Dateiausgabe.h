#pragma once

#include "app/Ergebnis.h"

#include <QByteArray>
#include <QString>

// The invoice number as a file name: path separators, control characters and the characters Windows
// refuses become "_"; a name that would not stay inside the folder ("", ".", "..", blanks) or that
// Windows reserves for a device ("CON", "NUL", …) is made safe as well.
QString DateinameFuerRechnungsnummer(const QString& nr);

// Output folder + separator + safe file name + ".xml". An empty folder gives an empty path, which
// SaveFile refuses.
QString XmlDateiPfad(const QString& ordner, const QString& rechnungsnummer);

// Writes text followed by CR LF, as is (UTF-8 without byte-order mark), replacing an existing file.
// The bytes go to a temporary file in the same folder that is renamed into place only when complete:
// a failure leaves neither a new nor a partial file. The details of a failure read
// "Fehler beim erstellen der Datei <path>: <reason>".
Ergebnis<> SaveFile(const QByteArray& text, const QString& pfad);

// The invoice number a CII file carries (the ID of its ExchangedDocument). Read as a stream and stopped
// there, so a large file is not read whole. A failure when the file cannot be read or is no CII invoice.
Ergebnis<QString> RechnungsnummerInDatei(const QString& pfad);
