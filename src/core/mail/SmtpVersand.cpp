/*
 * Sends e-mails over SMTP with libcurl. AnhangLaden reads a file and may pack it into a ZIP with
 * libzip. EmailSenden puts the headers, a plain-text body and the optional attachment into one
 * MIME message for a single recipient, over a connection that must be encrypted. EmailsSenden
 * repeats this for each recipient. A failure is mapped from the libcurl code and the server's
 * reply code to a numbered message, and the server's last answer line is added to the details.
 */
#include "mail/SmtpVersand.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QUuid>

#include <curl/curl.h>
#include <zip.h>

#include <memory>

namespace {

// A header value: plain ASCII as it is, anything else as one UTF-8 encoded word.
QByteArray kopfwert(const QString& text) {
    // A character below 32 or above 126 makes the whole value one Base64 word: "Rechnung" stays as
    // it is, while "Prüfung" goes out as =?UTF-8?B?...?=.
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray adresse(const QString& name, const QString& mail) {
    if (name.trimmed().isEmpty())
        return "<" + mail.toUtf8() + ">";
    QByteArray n = kopfwert(name.trimmed());
    // An encoded word stays unquoted; plain ASCII goes into a quoted string with backslash and
    // quote escaped, so A "B" becomes "A \"B\"".
    if (!n.startsWith("=?"))
        n = "\"" + n.replace('\\', "\\\\").replace('"', "\\\"") + "\"";
    return n + " <" + mail.toUtf8() + ">";
}

QList<QByteArray> kopfzeilen(const EmailNachricht& n) {
    QList<QByteArray> k;
    // The date is in local time and RFC 2822 form; the Message-ID pairs a fresh UUID with a fixed
    // domain part.
    k << "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    k << "From: " + adresse(n.absenderName, n.absenderAdresse);
    k << "To: <" + n.empfaenger.toUtf8() + ">";
    k << "Subject: " + kopfwert(n.betreff);
    k << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@kelno>";
    if (!n.organisation.trimmed().isEmpty())
        k << "Organization: " + kopfwert(n.organisation.trimmed());
    if (n.lesebestaetigung)
        k << "Disposition-Notification-To: " + adresse(n.absenderName, n.absenderAdresse);
    static const char* const stufen[] = {nullptr, "Personal", "Private", "Company-Confidential"};
    if (n.vertraulichkeit >= 1 && n.vertraulichkeit <= 3)
        k << QByteArray("Sensitivity: ") + stufen[n.vertraulichkeit];
    // Normal priority 3, like any other value besides 1 and 5, adds no priority headers.
    if (n.prioritaet == 1 || n.prioritaet == 5) {
        k << QByteArray("Importance: ") + (n.prioritaet == 1 ? "high" : "low");
        k << "X-Priority: " + QByteArray::number(n.prioritaet);
    }
    return k;
}

struct CurlLoeschen {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The server's last answer line, for the error text.
int mitschreiben(CURL*, curl_infotype art, char* daten, size_t laenge, void* ziel) {
    // libcurl hands the server's reply lines to the debug callback as incoming header data. Each
    // non-empty line overwrites the previous one, so only the last answer remains.
    if (art == CURLINFO_HEADER_IN) {
        const QByteArray zeile = QByteArray(daten, qsizetype(laenge)).trimmed();
        if (!zeile.isEmpty())
            *static_cast<QByteArray*>(ziel) = zeile;
    }
    return 0;
}

// Example: a refused login maps to Anmeldung whatever the reply code. For other curl errors, reply
// 550 gives Abgelehnt, 552 gives ZuGross, and 421 or no reply gives Fehlgeschlagen.
int meldungZu(CURLcode code, long antwort) {
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        return EmailMeldung::KeinTls;
    case CURLE_LOGIN_DENIED:
        return EmailMeldung::Anmeldung;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return EmailMeldung::Zertifikat;
    default:
        break;
    }
    // 552: the message exceeds the size the server takes (said at MAIL FROM or after the data).
    if (antwort == 552)
        return EmailMeldung::ZuGross;
    // Any other refusal answered by the server concerns the recipient.
    if (antwort >= 500 && antwort < 600)
        return EmailMeldung::Abgelehnt;
    return EmailMeldung::Fehlgeschlagen;
}

// Only Abgelehnt lets EmailsSenden go on with the next recipient.
bool nurDieserEmpfaenger(const Fehler& f) {
    return f.meldung == EmailMeldung::Abgelehnt;
}

Ergebnis<QByteArray> zippen(const QString& pfad, const QByteArray& daten) {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("anhang.zip"));
    int fehler = 0;
    // The archive is built in a temporary folder, which is removed together with the file when
    // this function returns.
    zip_t* archiv = zip_open(QFile::encodeName(ziel).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!archiv)
        return Fehlschlag(QStringLiteral("ZIP: ") + QString::number(fehler), EmailMeldung::Fehlgeschlagen);
    // With freep 0, libzip does not free the buffer and reads it only at zip_close, so `daten`
    // must stay alive until then.
    zip_source_t* quelle = zip_source_buffer(archiv, daten.constData(), zip_uint64_t(daten.size()), 0);
    const QByteArray name = QFileInfo(pfad).fileName().toUtf8();
    if (!quelle || zip_file_add(archiv, name.constData(), quelle, ZIP_FL_ENC_UTF_8) < 0) {
        const QString text = QString::fromUtf8(zip_strerror(archiv));
        // The source is freed here only when adding it failed; once it has been added, the archive
        // owns it.
        if (quelle)
            zip_source_free(quelle);
        zip_discard(archiv);
        return Fehlschlag(QStringLiteral("ZIP: ") + text, EmailMeldung::Fehlgeschlagen);
    }
    if (zip_close(archiv) != 0) {
        const QString text = QString::fromUtf8(zip_strerror(archiv));
        // A failed zip_close leaves the archive open, so it is discarded.
        zip_discard(archiv);
        return Fehlschlag(QStringLiteral("ZIP: ") + text, EmailMeldung::Fehlgeschlagen);
    }
    QFile f(ziel);
    if (!f.open(QIODevice::ReadOnly))
        return Fehlschlag(f.errorString(), EmailMeldung::Fehlgeschlagen);
    return f.readAll();
}

} // namespace

Ergebnis<Emailanhang> AnhangLaden(const QString& pfad, bool packen, int abKB) {
    const QFileInfo info(pfad);
    if (pfad.trimmed().isEmpty() || !info.isFile())
        return Fehlschlag(pfad, EmailMeldung::AnhangFehlt);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return Fehlschlag(pfad + QStringLiteral(": ") + f.errorString(), EmailMeldung::AnhangFehlt);
    // The MIME type comes from the file's name and contents; the file is read into memory whole.
    Emailanhang a{info.fileName(), f.readAll(), QMimeDatabase().mimeTypeForFile(info).name()};
    // abKB is in kilobytes: 500 packs files of 512000 bytes and more. The ZIP holds the original
    // file name and is itself named after it without the last extension, so RE-1.xml becomes
    // RE-1.zip.
    if (packen && a.daten.size() >= qint64(abKB) * 1024) {
        auto zip = zippen(pfad, a.daten);
        if (!zip)
            return zip.fehler();
        a = Emailanhang{info.completeBaseName() + QStringLiteral(".zip"), *zip,
                        QStringLiteral("application/zip")};
    }
    return a;
}

Ergebnis<> EmailSenden(const SmtpZugang& z, const EmailNachricht& n) {
    std::unique_ptr<CURL, CurlLoeschen> curl(curl_easy_init());
    if (!curl)
        return Fehlschlag(QStringLiteral("libcurl"), EmailMeldung::Fehlgeschlagen);
    CURL* c = curl.get();
    const bool implizit = z.tlsSofort.value_or(z.port == 465);
    const QByteArray url =
        (implizit ? "smtps://" : "smtp://") + z.server.trimmed().toUtf8() + ":" + QByteArray::number(z.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Always encrypted: without STARTTLS the exchange stops before the login.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(z.zertifikate);
    if (!z.zertifikate.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    const QByteArray benutzer = z.benutzer.toUtf8();
    const QByteArray passwort = z.passwort.toUtf8();
    if (z.anmelden) {
        curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(z.verbindungSekunden));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(z.zeitlimitSekunden));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    const QByteArray von = "<" + n.absenderAdresse.trimmed().toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    const QByteArray an = "<" + n.empfaenger.trimmed().toUtf8() + ">";
    // The envelope recipient list holds exactly one address.
    std::unique_ptr<curl_slist, CurlLoeschen> empfaenger(curl_slist_append(nullptr, an.constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger.get());

    std::unique_ptr<curl_slist, CurlLoeschen> koepfe;
    // Each append takes the list released from the pointer and returns its head, which the pointer
    // then owns again.
    for (const QByteArray& zeile : kopfzeilen(n))
        koepfe.reset(curl_slist_append(koepfe.release(), zeile.constData()));
    // For SMTP with a MIME post, libcurl sends these lines as the message headers; the list must
    // outlive the perform call.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, koepfe.get());

    std::unique_ptr<curl_mime, CurlLoeschen> mime(curl_mime_init(c));
    curl_mimepart* teil = curl_mime_addpart(mime.get());
    QString text = n.text;
    // Line ends become CRLF without doubling: "a\r\nb\nc" first turns into "a\nb\nc" and then into
    // "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray rumpf = text.toUtf8();
    curl_mime_data(teil, rumpf.constData(), size_t(rumpf.size()));
    curl_mime_type(teil, "text/plain; charset=UTF-8");
    curl_mime_encoder(teil, "quoted-printable");
    QByteArray anhangName;
    QByteArray anhangTyp;
    if (n.anhang) {
        curl_mimepart* a = curl_mime_addpart(mime.get());
        curl_mime_data(a, n.anhang->daten.constData(), size_t(n.anhang->daten.size()));
        anhangName = n.anhang->dateiname.toUtf8();
        anhangTyp =
            n.anhang->mimeTyp.isEmpty() ? QByteArray("application/octet-stream") : n.anhang->mimeTyp.toUtf8();
        curl_mime_filename(a, anhangName.constData());
        curl_mime_type(a, anhangTyp.constData());
        curl_mime_encoder(a, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    char puffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    QByteArray letzteAntwort;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &mitschreiben);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &letzteAntwort);
    // libcurl calls the debug callback only in verbose mode, so verbose mode must be on for the
    // last answer line to be captured.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK)
        return {};
    long antwort = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &antwort);
    // The error buffer, when libcurl filled it, is more specific than the generic text for the
    // code.
    QString details = QString::fromUtf8(puffer[0] ? puffer : curl_easy_strerror(code));
    if (!letzteAntwort.isEmpty() && code != CURLE_PEER_FAILED_VERIFICATION)
        details += QStringLiteral(" (") + QString::fromUtf8(letzteAntwort) + QLatin1Char(')');
    Fehler f = Fehlschlag(details, meldungZu(code, antwort));
    f.code = qint32(code);
    return f;
}

// The message is taken by value so that each recipient can be set on this copy.
Versandbericht EmailsSenden(const SmtpZugang& zugang, EmailNachricht nachricht,
                            const QStringList& empfaenger) {
    Versandbericht b;
    bool abbrechen = false;
    for (const QString& e : empfaenger) {
        if (abbrechen) {
            b.nichtGesendet << e;
            continue;
        }
        nachricht.empfaenger = e;
        const Ergebnis<> r = EmailSenden(zugang, nachricht);
        if (r) {
            b.gesendet << e;
            continue;
        }
        b.nichtGesendet << e;
        b.fehler << r.fehler();
        // Example with a, b, c: a is refused by the server (Abgelehnt) and b is still tried. A
        // failed login at b stops the loop, so c counts as not sent without a try, and two
        // failures are recorded.
        abbrechen = !nurDieserEmpfaenger(r.fehler());
    }
    return b;
}
