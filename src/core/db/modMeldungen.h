#pragma once

#include <QString>

// The text of a numbered message in the interface language (column "DE", or "GB" for any other
// language). Without database: "". A number without row: "Not Entry in Database". Null: "".
QString Meldung(int nummer);
