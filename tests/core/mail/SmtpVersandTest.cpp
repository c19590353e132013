// Sending through a real SMTP server on loopback: STARTTLS with a certificate made for the run, the login
// only over TLS, the message as a mail program reads it, and the failures the user gets a message for.
#include "mail/SmtpVersand.h"
#include "SmtpServer.h"
#include "mail/EmailKonto.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace {

// The body has umlauts and line breaks; the check below compares it after turning CRLF back into
// LF.
const QString Text =
    QStringLiteral("Sehr geehrte Damen und Herren,\nanbei die Rechnung für März.\nGrüße aus Köln");

SmtpZugang zugang(const SmtpServer& s, bool anmelden = true) {
    SmtpZugang z;
    z.server = QStringLiteral("127.0.0.1");
    z.port = s.port();
    z.anmelden = anmelden;
    z.benutzer = QStringLiteral("kelno");
    z.passwort = QStringLiteral("Geheim-Wort9");
    z.zertifikate = s.zertifikat();
    z.zeitlimitSekunden = 30;
    z.verbindungSekunden = 10;
    return z;
}

// A message with no attachment and untouched options, so none of the option headers appear, as the
// large-attachment test checks.
EmailNachricht nachricht() {
    EmailNachricht n;
    n.absenderAdresse = QStringLiteral("rechnung@mueller-gmbh.de");
    n.absenderName = QStringLiteral("Müller GmbH");
    n.organisation = QStringLiteral("Müller GmbH");
    n.empfaenger = QStringLiteral("einkauf@stadt.example");
    n.betreff = QStringLiteral("Rechnung RE-2023-001 über 226,10 €");
    n.text = Text;
    return n;
}

// One folder serves all tests; the function-level static makes it on first use and removes it when
// the program ends.
QTemporaryDir& ordner() {
    static QTemporaryDir d;
    return d;
}

// Writes inhalt to a file of that name in the shared folder, replacing any earlier one, and
// returns its path.
QString datei(const QString& name, const QByteArray& inhalt) {
    const QString pfad = ordner().filePath(name);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return pfad;
}

// Bytes that do not pack to nothing and are not text.
QByteArray bytes(int n) {
    QByteArray b(n, '\0');
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(i % 7 == 0 ? 0 : (x >> 16) & 0xff);
    }
    return b;
}

// ASSERT_TRUE returns from the test on failure, so the macro fits only in test bodies that return
// void.
#define SERVER(name, art)                                                                                    \
    SmtpServer name(art);                                                                                    \
    ASSERT_TRUE(name.ok()) << name.fehler().toStdString()

// The message options turn into headers: vertraulichkeit 3 becomes Sensitivity
// Company-Confidential, prioritaet 1 becomes Importance high and X-Priority 1, and the read
// receipt becomes Disposition-Notification-To with the sender.
TEST(SmtpVersand, StartTlsMitAnmeldungKommtVollstaendigAn) {
    SERVER(server, SmtpServer::Art::StartTls);
    EmailNachricht n = nachricht();
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\r\n<rsm:CrossIndustryInvoice>Ä</rsm:CrossIndustryInvoice>\r\n";
    // The third argument is a limit in KiB; this XML lies far below 100, so it goes unpacked
    // although packing is on.
    auto anhang = AnhangLaden(datei(QStringLiteral("RE-2023-001.xml"), xml), true, 100);
    ASSERT_TRUE(anhang) << anhang.text().toStdString();
    n.anhang = *anhang;
    n.lesebestaetigung = true;
    n.vertraulichkeit = 3;
    n.prioritaet = 1;
    const Ergebnis<> r = EmailSenden(zugang(server), n);
    ASSERT_TRUE(r) << r.text().toStdString();

    // Exactly one PLAIN login, by the configured user.
    EXPECT_EQ(server.anmeldungen(), QByteArray("PLAIN kelno\n")) << "the login over TLS";
    ASSERT_EQ(server.umschlaege().size(), 1);
    // The envelope file holds the sender, then each recipient, one per line.
    EXPECT_EQ(server.umschlaege()[0], QByteArray("rechnung@mueller-gmbh.de\neinkauf@stadt.example\n"));
    const QJsonObject m = server.gelesen(server.nachrichten()[0]);
    const QJsonObject k = m[QStringLiteral("koepfe")].toObject();
    EXPECT_EQ(k[QStringLiteral("From")].toString(), QStringLiteral("Müller GmbH <rechnung@mueller-gmbh.de>"));
    EXPECT_EQ(k[QStringLiteral("To")].toString(), QStringLiteral("einkauf@stadt.example"));
    EXPECT_EQ(k[QStringLiteral("Subject")].toString(), n.betreff);
    EXPECT_EQ(k[QStringLiteral("Organization")].toString(), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(k[QStringLiteral("Disposition-Notification-To")].toString(),
              QStringLiteral("Müller GmbH <rechnung@mueller-gmbh.de>"));
    EXPECT_EQ(k[QStringLiteral("Sensitivity")].toString(), QStringLiteral("Company-Confidential"));
    EXPECT_EQ(k[QStringLiteral("Importance")].toString(), QStringLiteral("high"));
    EXPECT_EQ(k[QStringLiteral("X-Priority")].toString(), QStringLiteral("1"));
    EXPECT_FALSE(k[QStringLiteral("Date")].toString().isEmpty());
    QString text = m[QStringLiteral("text")].toString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text.trimmed(), Text);
    const QJsonArray a = m[QStringLiteral("anhaenge")].toArray();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0][QStringLiteral("name")].toString(), QStringLiteral("RE-2023-001.xml"))
        << "small: not packed";
    EXPECT_EQ(a[0][QStringLiteral("typ")].toString(), QStringLiteral("application/xml"));
    // The attachment arrives byte for byte, non-ASCII content included.
    EXPECT_EQ(QByteArray::fromBase64(a[0][QStringLiteral("daten")].toString().toLatin1()), xml);
}

TEST(SmtpVersand, ImpliziteTlsMitAnmeldung) {
    SERVER(server, SmtpServer::Art::Implizit);
    SmtpZugang z = zugang(server);
    z.tlsSofort = true; // as on port 465
    const Ergebnis<> r = EmailSenden(z, nachricht());
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(server.anmeldungen(), QByteArray("PLAIN kelno\n"));
    ASSERT_EQ(server.nachrichten().size(), 1);

    // The same server spoken to with STARTTLS first: no greeting in plain text, no login, nothing sent.
    z.tlsSofort = false;
    // The client waits for a plain greeting that the TLS server never sends; the shorter limit
    // ends that attempt after 5 seconds instead of 30.
    z.zeitlimitSekunden = 5;
    EXPECT_FALSE(EmailSenden(z, nachricht()));
    // The failed attempt added no message.
    EXPECT_EQ(server.nachrichten().size(), 1);
}

// 150 KiB is above the 100 KiB limit, so the file is sent as a zip named after it, with ".zip" in
// place of ".pdf".
TEST(SmtpVersand, GrosserAnhangGepacktUndOhneOptionenKeineKoepfe) {
    SERVER(server, SmtpServer::Art::StartTls);
    const QByteArray pdf = bytes(150 * 1024);
    const QString pfad = datei(QStringLiteral("Rechnung März.pdf"), pdf);
    auto anhang = AnhangLaden(pfad, true, 100);
    ASSERT_TRUE(anhang);
    EmailNachricht n = nachricht();
    n.anhang = *anhang;
    ASSERT_TRUE(EmailSenden(zugang(server), n));

    const QJsonObject m = server.gelesen(server.nachrichten()[0]);
    const QJsonObject k = m[QStringLiteral("koepfe")].toObject();
    // With default options the message carries none of these headers.
    for (const char* kopf : {"Sensitivity", "Importance", "X-Priority", "Disposition-Notification-To"})
        EXPECT_FALSE(k.contains(QLatin1String(kopf))) << kopf;
    const QJsonArray a = m[QStringLiteral("anhaenge")].toArray();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0][QStringLiteral("name")].toString(), QStringLiteral("Rechnung März.zip"));
    EXPECT_EQ(a[0][QStringLiteral("typ")].toString(), QStringLiteral("application/zip"));
    const QByteArray zip = QByteArray::fromBase64(a[0][QStringLiteral("daten")].toString().toLatin1());
    const QString zipDatei = datei(QStringLiteral("empfangen.zip"), zip);
    QProcess entpacken;
    // The script prints the first entry's name, a newline and then its raw bytes, so the output is
    // split at the first newline.
    entpacken.start(SmtpServer::python(),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sys,zipfile;z=zipfile.ZipFile(sys.argv[1]);n=z.namelist();"
                                    "print(n[0]);sys.stdout.flush();sys.stdout.buffer.write(z.read(n[0]))"),
                     zipDatei});
    ASSERT_TRUE(entpacken.waitForFinished(30000));
    const QByteArray aus = entpacken.readAllStandardOutput();
    const qsizetype zeile = aus.indexOf('\n');
    EXPECT_EQ(QString::fromUtf8(aus.left(zeile)), QStringLiteral("Rechnung März.pdf"));
    EXPECT_EQ(aus.mid(zeile + 1), pdf) << "the original bytes in the archive";
    // The generated bytes barely compress, so the archive stays within 1024 bytes of the original
    // size.
    EXPECT_LT(zip.size(), pdf.size() + 1024);

    // Below the size the same file goes as it is; not ticked, it is never packed.
    EXPECT_EQ(AnhangLaden(pfad, true, 151)->dateiname, QStringLiteral("Rechnung März.pdf"));
    // With packing off, even a limit of 1 KiB leaves the bytes as they are.
    EXPECT_EQ(AnhangLaden(pfad, false, 1)->daten, pdf);
}

// One message goes to each recipient. The parser drops the spaces and the trailing ';'. The server
// refuses only the middle address, with a 550 reply, and sending goes on with the third.
TEST(SmtpVersand, AbgelehnterEmpfaengerNichtGesendetDieAnderenSchon) {
    SERVER(server, SmtpServer::Art::StartTls);
    const Versandbericht b = EmailsSenden(
        zugang(server), nachricht(),
        EmailEmpfaenger(QStringLiteral("a@stadt.example; abgelehnt@stadt.example;b@stadt.example;")));
    EXPECT_EQ(b.gesendet,
              QStringList({QStringLiteral("a@stadt.example"), QStringLiteral("b@stadt.example")}));
    EXPECT_EQ(b.nichtGesendet, QStringList{QStringLiteral("abgelehnt@stadt.example")});
    ASSERT_EQ(b.fehler.size(), 1);
    EXPECT_EQ(b.fehler[0].meldung, EmailMeldung::Abgelehnt);
    EXPECT_TRUE(b.fehler[0].details.contains(QStringLiteral("550"))) << b.fehler[0].details.toStdString();
    EXPECT_EQ(server.nachrichten().size(), 2) << "one message per recipient";
}

// One failure case: the server kind, the name the certificate is made for, the password, the
// expected message, and whether a login may reach the server.
struct Fehlerfall {
    const char* name;
    SmtpServer::Art art;
    QString zertifikatFuer;
    QString passwort;
    int meldung;
    bool anmeldungErlaubt;
};

class SmtpFehler : public testing::TestWithParam<Fehlerfall> {};

// Each case fails before any message, so both recipients stay unsent and share a single error.
TEST_P(SmtpFehler, KlareMeldungUndNichtsGesendet) {
    const Fehlerfall& f = GetParam();
    SmtpServer server(f.art, f.zertifikatFuer);
    ASSERT_TRUE(server.ok()) << server.fehler().toStdString();
    SmtpZugang z = zugang(server);
    z.passwort = f.passwort;
    const Versandbericht b =
        EmailsSenden(z, nachricht(), {QStringLiteral("a@stadt.example"), QStringLiteral("b@stadt.example")});
    EXPECT_TRUE(b.gesendet.isEmpty());
    EXPECT_EQ(b.nichtGesendet.size(), 2);
    ASSERT_EQ(b.fehler.size(), 1) << "the second recipient is not tried after a failed login or connection";
    EXPECT_EQ(b.fehler[0].meldung, f.meldung) << b.fehler[0].details.toStdString();
    EXPECT_FALSE(b.fehler[0].details.isEmpty());
    EXPECT_TRUE(server.nachrichten().isEmpty());
    if (!f.anmeldungErlaubt) {
        EXPECT_EQ(server.anmeldungen(), QByteArray()) << "no password over a connection that is not verified";
    }
}

// A wrong password over verified TLS may reach the server, but a server without TLS or with a
// certificate for another name must get no password at all. The plain server gets an empty name
// because it makes no certificate.
INSTANTIATE_TEST_SUITE_P(
    Smtp, SmtpFehler,
    testing::Values(Fehlerfall{"FalschesPasswort", SmtpServer::Art::StartTls, QStringLiteral("127.0.0.1"),
                               QStringLiteral("falsch"), EmailMeldung::Anmeldung, true},
                    Fehlerfall{"ServerOhneTls", SmtpServer::Art::Klartext, QString(),
                               QStringLiteral("Geheim-Wort9"), EmailMeldung::KeinTls, false},
                    Fehlerfall{"ZertifikatFuerAnderenNamen", SmtpServer::Art::StartTls,
                               QStringLiteral("mail.anderswo.example"), QStringLiteral("Geheim-Wort9"),
                               EmailMeldung::Zertifikat, false}),
    [](const testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

TEST(SmtpVersand, AnhangZuGrossFuerDenServer) {
    // The test server takes 2 MB; the mail with a 3 MB file is refused as a whole, for every recipient.
    SERVER(server, SmtpServer::Art::StartTls);
    EmailNachricht n = nachricht();
    n.anhang =
        Emailanhang{QStringLiteral("gross.pdf"), bytes(3 * 1024 * 1024), QStringLiteral("application/pdf")};
    const Versandbericht b = EmailsSenden(
        zugang(server), n, {QStringLiteral("a@stadt.example"), QStringLiteral("b@stadt.example")});
    EXPECT_TRUE(b.gesendet.isEmpty());
    // A single error covers both recipients, and nothing was sent to either.
    ASSERT_EQ(b.fehler.size(), 1);
    EXPECT_EQ(b.fehler[0].meldung, EmailMeldung::ZuGross) << b.fehler[0].details.toStdString();
    EXPECT_TRUE(server.nachrichten().isEmpty());
}

TEST(SmtpVersand, ServerNichtErreichbar) {
    SmtpZugang z;
    z.server = QStringLiteral("127.0.0.1");
    z.port = 1; // nothing listens there
    z.verbindungSekunden = 5;
    const Ergebnis<> r = EmailSenden(z, nachricht());
    ASSERT_FALSE(r);
    // A refused connection gives the general failure message with a non-empty detail text.
    EXPECT_EQ(r.fehler().meldung, EmailMeldung::Fehlgeschlagen);
    EXPECT_FALSE(r.text().isEmpty());
}

TEST(SmtpVersand, AnhangOhneDateiStopptMitMeldung) {
    // A path that does not exist and a folder both count as a missing attachment.
    for (const QString& pfad : {ordner().filePath(QStringLiteral("fehlt.pdf")), ordner().path()}) {
        const auto a = AnhangLaden(pfad, false, 100);
        ASSERT_FALSE(a);
        EXPECT_EQ(a.fehler().meldung, EmailMeldung::AnhangFehlt);
    }
}

} // namespace
