#pragma once

#include <QString>

// The scrambler of the stored e-mail account: each character XOR the key character at its position
// (the key repeated), in the Windows-1252 code page; a character equal to its key character stays as it
// is, so no character 0 arises. Applying it twice with the same key gives the text back.
QString Verschluesseln(const QString& text, const QString& schluessel);

// The one key of the e-mail settings, the same for storing and reading.
QString EmailSchluessel();
