#pragma once

#include "app/Ergebnis.h"

#include <QList>
#include <QString>

#include <optional>

// The e-mail account and the defaults of a message: the one row of tblEmailOption, unscrambled.
struct EmailKonto {
    QString server;
    QString port = QStringLiteral("25");
    QString benutzer;
    QString passwort;
    QString absenderName;
    QString emailAbsender;
    int vertraulichkeit = 0; // 0 to 3
    int prioritaet = 3;      // 1, 3 or 5
    bool lesebestaetigung = false;
    bool authentifizierung = false;

    // The sender address: the stored sender e-mail when it is one, else the user name (which for most
    // accounts is the address).
    QString absenderAdresse() const;
};

// The stored account; no value when none has been saved yet.
Ergebnis<std::optional<EmailKonto>> EmailKontoLesen();
// Writes the account as the one row (added when the table is empty).
Ergebnis<> EmailKontoSpeichern(const EmailKonto& konto);

// One entry of the sensitivity or priority list: the stored key and the text in the interface language.
struct EmailOption {
    int schluessel = 0;
    QString text;
};
// Sensitivity: 0 normal, 1 personal, 2 private, 3 confidential; preselected is row 1.
QList<EmailOption> Vertraulichkeitsstufen(const QString& sprache);
// Priority: 1 high, 3 normal, 5 low; preselected is row 2.
QList<EmailOption> Prioritaeten(const QString& sprache);
inline constexpr int VertraulichkeitVorwahl = 1;
inline constexpr int PrioritaetVorwahl = 2;
// The row of `schluessel` in `liste`, or -1.
int OptionsZeile(const QList<EmailOption>& liste, int schluessel);

// An address passes when it holds "@" and, at or after the first "@", a ".".
bool EmailAdresseGueltig(const QString& adresse);
// The recipients of an address field: split at ";", trimmed; empty parts (a trailing ";") are dropped.
QStringList EmailEmpfaenger(const QString& feld);
