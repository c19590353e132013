#pragma once

#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QList>
#include <QString>

// The rows of the attachments list: a local file (embedded when the document is written) or a web
// address (referenced).

// The row appended as number `zeilenAnzahl + 1`: in file mode the name is the part after the last
// backslash or slash, in address mode the whole text, which must begin with "http" and contain "//"
// (else message 92). Description "Datei" ("DE") or "File".
Ergebnis<RechnungsEingabe::Anlage> AnlageZeile(qsizetype zeilenAnzahl, const QString& text, bool dateiModus,
                                               const QString& sprache);

// A description as it is taken over: trimmed, then cleaned (no entity references).
QString AnlageBeschreibung(const QString& text);

// Removes row `index`; when more than one row remains the rows are numbered 1 … n again.
void AnlageEntfernen(QList<RechnungsEingabe::Anlage>& anlagen, qsizetype index);
