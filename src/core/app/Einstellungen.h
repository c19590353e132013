#pragma once

#include <QString>

// The per-user settings store: text values by application name, section and key, kept in the
// platform's settings store. Key names are compared without regard to case: a value written as
// "Mainleft" is read back as "MainLeft".
class Einstellungen {
public:
    // The program's settings: application Kontext().ProgrammTitel, section "Settings".
    Einstellungen();
    Einstellungen(const QString& anwendung, const QString& abschnitt);

    // The stored value, or `standard` when the key is missing.
    QString Lesen(const QString& schluessel, const QString& standard = QString()) const;
    void Schreiben(const QString& schluessel, const QString& wert);
    void Loeschen(const QString& schluessel);

    // Boolean values are stored as the text "True" or "False"; reading also accepts "1"/"0" and any case.
    bool LesenJN(const QString& schluessel, bool standard) const;
    void SchreibenJN(const QString& schluessel, bool wert);

private:
    QString m_anwendung;
    QString m_abschnitt;
};
