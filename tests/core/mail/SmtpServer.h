/*
 * Runs a Python SMTP server script as a child process for one test, in StartTLS, implicit TLS or
 * plain-text mode; for the TLS modes openssl first makes a one-day self-signed certificate and key
 * in a temporary folder. The constructor takes the script's first output line as the port, ok() is
 * true only once a positive port arrived, and otherwise fehler() holds the reason. The script gets
 * the folder's "post" subfolder, from which the accessors read messages (.eml), envelopes (.env)
 * and the login log. gelesen hands a raw message to a second script that returns it as JSON. The
 * destructor stops the process.
 */
#pragma once

// A real SMTP server on loopback for one test (aiosmtpd), with a certificate made for the run.

#include "mail/EmailKonto.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class SmtpServer {
public:
    // The system's Python, where Debian's aiosmtpd is installed (not one of a user's own environments).
    static QString python() {
        // Falls back to python3 on the search path when /usr/bin/python3 is absent.
        return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
    }

    // The connection kind; each value maps to the mode word handed to the server script.
    enum class Art { StartTls, Implizit, Klartext };

    // `name`: the host name the certificate is made for (a mismatch test uses another one).
    explicit SmtpServer(Art art, const QString& name = QStringLiteral("127.0.0.1")) {
        // Every failure below returns early with m_port still 0, so ok() is false and fehler()
        // holds the reason, which stays empty when the temporary folder could not be made.
        if (!m_ordner.isValid())
            return;
        QDir(m_ordner.path()).mkdir(QStringLiteral("post"));
        // A plain-text server needs no certificate; the certificate and key paths are still passed
        // to the script, though no files exist there.
        if (art != Art::Klartext && !zertifikatMachen(name))
            return;
        const QString modus = art == Art::StartTls   ? QStringLiteral("starttls")
                              : art == Art::Implizit ? QStringLiteral("implizit")
                                                     : QStringLiteral("klartext");
        // Arguments in order: script, folder for received mail, mode, certificate, key.
        m_prozess.start(python(), {QStringLiteral(KELNO_SMTP_SERVER), post(), modus, zertifikat(),
                                   pfad("schluessel.pem")});
        // Without output within 20 seconds, the script's error output becomes the reason.
        if (!m_prozess.waitForReadyRead(20000)) {
            m_fehler = QString::fromUtf8(m_prozess.readAllStandardError());
            return;
        }
        // A line that is not a number gives 0, which again leaves ok() false.
        m_port = m_prozess.readLine().trimmed().toInt();
    }
    // Asks the process to stop, kills it if it has not ended after 5 seconds, then waits again so
    // it has ended before the process object is destroyed.
    ~SmtpServer() {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.terminate();
            if (!m_prozess.waitForFinished(5000))
                m_prozess.kill();
            m_prozess.waitForFinished(2000);
        }
    }

    bool ok() const { return m_port > 0; }
    QString fehler() const { return m_fehler; }
    int port() const { return m_port; }
    QString zertifikat() const { return pfad("zertifikat.pem"); }
    QString post() const { return pfad("post"); }

    // The received messages (raw) and their envelopes ("from\nrcpt...").
    QList<QByteArray> nachrichten() const { return dateien(QStringLiteral("*.eml")); }
    QList<QByteArray> umschlaege() const { return dateien(QStringLiteral("*.env")); }
    // Empty when no login arrived, because the log file then does not exist.
    QByteArray anmeldungen() const {
        QFile f(post() + QStringLiteral("/auth.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A received message as a mail program reads it: {"koepfe": {...}, "text": "...", "anhaenge":
    // [{"name", "typ", "daten" (base64)}]}.
    QJsonObject gelesen(const QByteArray& roh) const {
        // The message goes into one fixed file in the temporary folder, overwritten by each call,
        // and the reading script gets its path. An unwritable file, a timeout or output that is
        // not JSON each give an empty object.
        QFile f(pfad("lesen.eml"));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(roh);
        f.close();
        QProcess p;
        p.start(python(), {QStringLiteral(KELNO_MAIL_LESEN), f.fileName()});
        p.waitForFinished(30000);
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

private:
    QString pfad(const char* name) const { return m_ordner.filePath(QString::fromLatin1(name)); }

    bool zertifikatMachen(const QString& name) {
        const bool ip = !name.isEmpty() && name.at(0).isDigit();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                       pfad("schluessel.pem"), QStringLiteral("-out"), zertifikat(), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                       QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=") +
                           (ip ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + name});
        // openssl gets 60 seconds; a timeout or a nonzero exit stores its error output and stops
        // the constructor.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            m_fehler = QString::fromUtf8(openssl.readAllStandardError());
            return false;
        }
        return true;
    }

    // Returns the contents of the matching files in the mail folder, sorted by name length and
    // then by name, so numbered names keep numeric order ("9.eml" before "10.eml"). Files that
    // cannot be opened are left out.
    QList<QByteArray> dateien(const QString& muster) const {
        QList<QByteArray> liste;
        const QDir d(post());
        QStringList namen = d.entryList({muster}, QDir::Files);
        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        for (const QString& n : namen) {
            QFile f(d.filePath(n));
            if (f.open(QIODevice::ReadOnly))
                liste << f.readAll();
        }
        return liste;
    }

    // Declared before m_prozess, so it is destroyed after it, and the folder with the script's
    // files outlasts the process object.
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    QString m_fehler;
    // Stays 0 until the server reports its port.
    int m_port = 0;
};

// The account the test server accepts, as the settings window stores it.
inline EmailKonto TestKonto(int port = 25) {
    EmailKonto k;
    k.server = QStringLiteral("127.0.0.1");
    // The port is kept as text, as the account stores it.
    k.port = QString::number(port);
    k.benutzer = QStringLiteral("kelno");
    k.passwort = QStringLiteral("Geheim-Wort9");
    k.absenderName = QStringLiteral("Müller GmbH");
    k.emailAbsender = QStringLiteral("rechnung@mueller-gmbh.de");
    k.authentifizierung = true;
    return k;
}
