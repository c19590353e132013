#pragma once

#include <QString>

#include <optional>

// The e-mail password in the desktop's credential store (qtkeychain). Where there is no store (no
// desktop session, no running event loop), both calls fail and the caller keeps the password in the
// settings row, scrambled.

// The entry of an account: user and server.
QString PasswortEintrag(const QString& benutzer, const QString& server);
// True when the store took the password.
bool PasswortAblegen(const QString& eintrag, const QString& passwort);
// The stored password; no value when the store has none or there is no store.
std::optional<QString> PasswortHolen(const QString& eintrag);
