#pragma once

#include "app/Ergebnis.h"

#include <QString>

// What the send window needs to mail a stored invoice: its file, the buyer's e-mail and a subject.
struct RechnungsEmail {
    QString anhang;     // the stored document, written into a folder
    QString empfaenger; // the buyer's e-mail of the invoice (may be empty)
    QString betreff;
};

// "Rechnung RE-1" / "Invoice RE-1".
QString RechnungsBetreff(const QString& rechnungsnummer, const QString& sprache);

// Writes the stored document of invoice `rgid` into `ordner` under its stored file name (else the
// invoice number with ".xml") and reads the buyer's e-mail and the number from the invoice header.
Ergebnis<RechnungsEmail> RechnungsEmailVorbereiten(qint32 rgid, const QString& ordner,
                                                   const QString& sprache);
