#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The contents of the sender's logo file named by `pfad` (trimmed); nothing when the path is empty or
// the file cannot be read (the window then keeps the picture it has stored).
std::optional<QByteArray> LogoLesen(const QString& pfad);
