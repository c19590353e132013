#pragma once

#include "app/Ergebnis.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Numbered messages of sending (tblMeldungen); `Fehler::details` carries the server's answer.
namespace EmailMeldung {
inline constexpr int Ungueltig = 20;        // an address fails the check
inline constexpr int KeineEinstellung = 43; // no account saved yet
inline constexpr int Frage = 71;            // send now?
inline constexpr int Beendet = 72;          // sending has finished
inline constexpr int Fehlgeschlagen = 73;   // no connection / nothing sent
inline constexpr int KeinTls = 251;         // the server offers no TLS: the password is not sent
inline constexpr int Anmeldung = 252;       // user name or password refused
inline constexpr int Zertifikat = 253;      // the server's certificate does not check out
inline constexpr int Abgelehnt = 254;       // the server refused the recipient or the message
inline constexpr int AnhangFehlt = 255;     // the attachment path names no file
inline constexpr int GesendetAn = 256;      // "Sent to:" in the final message
inline constexpr int NichtGesendetAn = 257; // "Not sent to:" in the final message
inline constexpr int JetztSenden = 258;     // mail the invoice just written?
inline constexpr int ZuGross = 259;         // the server takes no message of that size
} // namespace EmailMeldung

// Where and how to log in. Port 465 speaks TLS from the start; any other port must offer STARTTLS.
// The password goes only over the encrypted connection.
struct SmtpZugang {
    QString server;
    int port = 25;
    bool anmelden = false;
    QString benutzer;
    QString passwort;
    std::optional<bool> tlsSofort; // TLS from the first byte; unset: so on port 465, STARTTLS elsewhere
    QString zertifikate;           // an extra trusted CA file (PEM); empty: the system's trust store
    int zeitlimitSekunden = 120;   // the whole exchange of one message
    int verbindungSekunden = 20;   // building the connection
};

struct Emailanhang {
    QString dateiname;
    QByteArray daten;
    QString mimeTyp;
};

struct EmailNachricht {
    QString absenderAdresse;
    QString absenderName;
    QString organisation;
    QString empfaenger;
    QString betreff;
    QString text;
    std::optional<Emailanhang> anhang;
    bool lesebestaetigung = false;
    int vertraulichkeit = 0; // 0 normal, 1 personal, 2 private, 3 confidential
    int prioritaet = 3;      // 1 high, 3 normal, 5 low
};

// The file at `pfad` as an attachment; packed into a ZIP archive when `packen` and it has at least
// `abKB` kilobytes. A path that names no file is message 255.
Ergebnis<Emailanhang> AnhangLaden(const QString& pfad, bool packen, int abKB);

// Sends one message to its one recipient. The failure carries the numbered message and the server's
// answer.
Ergebnis<> EmailSenden(const SmtpZugang& zugang, const EmailNachricht& nachricht);

// One message per recipient. After a failure that concerns the connection or the account (not one
// recipient), the remaining recipients are not tried and count as not sent.
struct Versandbericht {
    QStringList gesendet;
    QStringList nichtGesendet;
    QList<Fehler> fehler; // one per recipient tried and not sent, in order
};
Versandbericht EmailsSenden(const SmtpZugang& zugang, EmailNachricht nachricht,
                            const QStringList& empfaenger);
