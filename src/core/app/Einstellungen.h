#pragma once

#include <QLatin1StringView>
#include <QString>

// One setting of the program: the key it is stored under and its default. Where the default depends on
// the machine or the screen, the reader passes it instead.
struct Einstellung {
    QLatin1StringView schluessel;
    QLatin1StringView standard = {};
};

// Every setting of the program, named once (section "Settings" of the program's settings store).
namespace Einstellungsschluessel {
// Placement of the main window in twips; a minimised window stores -32000.
inline constexpr Einstellung HauptfensterLinks{QLatin1StringView("Mainleft"), QLatin1StringView("0")};
inline constexpr Einstellung HauptfensterOben{QLatin1StringView("MainTop"), QLatin1StringView("0")};
inline constexpr Einstellung HauptfensterBreite{QLatin1StringView("MainWidth")};  // default: screen - 1000
inline constexpr Einstellung HauptfensterHoehe{QLatin1StringView("MainHeight")}; // default: screen - 1000
// Interface language, "DE" or "GB".
inline constexpr Einstellung Sprache{QLatin1StringView("Language"), QLatin1StringView("DE")};
// Server mode ("True") or the local database file ("False").
inline constexpr Einstellung ServerModus{QLatin1StringView("SQLConnect"), QLatin1StringView("False")};
// The database file or the connection file; default: the one in the program folder for the mode.
inline constexpr Einstellung Datenbankdatei{QLatin1StringView("DBFile")};
// The folder the editor writes its XML files into; default: the TEMP folder beside the program, the
// user's data folder for an installed program.
inline constexpr Einstellung Ausgabeordner{QLatin1StringView("LW")};
// The pattern of the invoice numbers the editor proposes, e.g. "RE-{JJJJ}-{NNNN}" (empty: none).
inline constexpr Einstellung Nummernkreis{QLatin1StringView("Nummernkreis")};
// The largest document kelno-cli writes, in MB.
inline constexpr Einstellung DokumentGrenzeMB{QLatin1StringView("MaxXmlMB"), QLatin1StringView("100")};
// The output version the editor opens with ("1.2", "2.2" or "3.0"): the user's last choice.
inline constexpr Einstellung Ausgabeversion{QLatin1StringView("XRVersion"), QLatin1StringView("3.0")};
} // namespace Einstellungsschluessel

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

    // The same by the program's key table: its default unless the caller passes one.
    QString Lesen(const Einstellung& e) const { return Lesen(QString(e.schluessel), QString(e.standard)); }
    QString Lesen(const Einstellung& e, const QString& standard) const {
        return Lesen(QString(e.schluessel), standard);
    }
    void Schreiben(const Einstellung& e, const QString& wert) { Schreiben(QString(e.schluessel), wert); }
    bool LesenJN(const Einstellung& e) const {
        return LesenJN(QString(e.schluessel), e.standard.compare(QLatin1StringView("True")) == 0);
    }
    void SchreibenJN(const Einstellung& e, bool wert) { SchreibenJN(QString(e.schluessel), wert); }

private:
    QString m_anwendung;
    QString m_abschnitt;
};
