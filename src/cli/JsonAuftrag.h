#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

// What a sub-command over a JSON invoice works on: "EINGABE.json --out ORDNER", read and checked.
struct JsonAuftrag {
    QString eingabe; // the JSON file, for messages
    QString ordner;  // an existing folder
    RechnungsEingabe rechnung;
};

// Reads the arguments of `befehl` ("xrechnung", "pdf") and the invoice of its JSON file. On failure one
// line went to `fehler` and `status` holds the exit status (2 wrong call, 1 bad input).
std::optional<JsonAuftrag> JsonAuftragLesen(const char* befehl, const QStringList& argumente, QTextStream& fehler,
                                            int& status);
