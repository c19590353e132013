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

// The JSON input names its attachments by path; it is small, so a larger file is refused unread.
inline constexpr qint64 kJsonHoechstgroesse = 16 * 1024 * 1024;

// A text for one error line on stderr: control characters (line breaks included) shown escaped ("\n",
// "\x01"), so that every error is one line and no input can forge another line or a terminal command.
QString EineZeile(const QString& text);

// Reads the arguments of `befehl` ("xrechnung", "pdf") and the invoice of its JSON file. On failure one
// line went to `fehler` and `status` holds the exit status (2 wrong call, 1 bad input).
std::optional<JsonAuftrag> JsonAuftragLesen(const char* befehl, const QStringList& argumente,
                                            QTextStream& fehler, int& status);
