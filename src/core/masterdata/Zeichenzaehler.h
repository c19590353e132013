#pragma once

#include <QString>

// The characters still free in a text of at most `hoechstens` characters: "Max: " and the number.
QString ZeichenFrei(const QString& text, int hoechstens = 2000);
