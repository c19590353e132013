#pragma once

#include "app/Dezimal.h"

#include <QString>
#include <optional>

// The money field's calculator: + − × ÷ ("*", "/", "x", ":" too), parentheses, numbers in the user's
// notation, computed exactly. nullopt for anything else, a division by zero or an overflow.
std::optional<Dezimal> RechenausdruckAuswerten(const QString& ausdruck, const Zahlenformat& zahlen = {});
