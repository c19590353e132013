// The master-data windows' helpers that need no widget: lists, addresses of buttons, logo, settings.
#include "DatenbankFixture.h"

#include "app/Einstellungen.h"
#include "masterdata/Datenbankwahl.h"
#include "masterdata/Logodatei.h"
#include "masterdata/Stammdaten.h"
#include "masterdata/Stammlisten.h"
#include "masterdata/Webadressen.h"
#include "masterdata/Zeichenzaehler.h"

#include <QFile>
#include <QSettings>
#include <QUrlQuery>

namespace {

using StammListenTest = DatenbankTest;

// Opens table t for owner type typ and reference ref, switches to creation mode with Neu and saves
// w. A failed Oeffnen is only a non-fatal EXPECT failure, so the save still runs. The Ergebnis is
// handed back so each caller can ASSERT on it.
Ergebnis<Gespeichert> speichern(const Stammtabelle& t, const QString& typ, qint32 ref, const QVariantMap& w) {
    Stammdaten s;
    EXPECT_TRUE(s.Oeffnen(t, typ, ref));
    s.Neu();
    return s.Speichern(w);
}

// The street carries a blank at each end, so the contact list below can show that it comes back
// trimmed as "Weg 1".
QVariantMap person(const QString& name) {
    return {{QStringLiteral("Name1"), name},
            {QStringLiteral("Strasse"), QStringLiteral(" Weg 1 ")},
            {QStringLiteral("PLZ"), QStringLiteral("10115")},
            {QStringLiteral("Ort"), QStringLiteral("Berlin")}};
}

TEST_P(StammListenTest, ListenDesAdressfensters) {
    // The sender is saved before the customer, so the customer's address key is 2. That is the
    // reference the type "K" contacts below use.
    ASSERT_TRUE(speichern(AdressenTabelle(), QStringLiteral("M"), 0, person(QStringLiteral("Sender"))));
    ASSERT_TRUE(speichern(AdressenTabelle(), QStringLiteral("K"), 0, person(QStringLiteral("Kunde"))));
    ASSERT_TRUE(speichern(KontakteTabelle(), QStringLiteral("K"), 2, person(QStringLiteral("Frau K"))));
    ASSERT_TRUE(speichern(KontakteTabelle(), QStringLiteral("M"), 1, person(QStringLiteral("Herr M"))));
    // Same number, other type: not the customer's contact.
    ASSERT_TRUE(speichern(KontakteTabelle(), QStringLiteral("M"), 2, person(QStringLiteral("Fremd"))));

    // Only the one contact with type "K" and reference 2 is listed. Its row holds the contact's
    // key, then name, trimmed street, postcode and town. The key is 1 because it was the first
    // contact saved.
    const QList<QStringList> kontakte = KontakteDerAdresse(2, QStringLiteral("K"));
    ASSERT_EQ(kontakte.size(), 1);
    EXPECT_EQ(kontakte[0],
              (QStringList{QStringLiteral("1"), QStringLiteral("Frau K"), QStringLiteral("Weg 1"),
                           QStringLiteral("10115"), QStringLiteral("Berlin")}));

    ASSERT_TRUE(speichern(BankenTabelle(), QStringLiteral("M"), 1,
                          {{QStringLiteral("IBAN"), QStringLiteral("DE1")},
                           {QStringLiteral("Bankname"), QStringLiteral("B1")},
                           {QStringLiteral("StandardKontoJN"), true}}));
    ASSERT_TRUE(speichern(BankenTabelle(), QStringLiteral("K"), 2,
                          {{QStringLiteral("IBAN"), QStringLiteral("DE2")},
                           {QStringLiteral("Bankname"), QStringLiteral("B2")},
                           {QStringLiteral("StandardKontoJN"), false}}));
    // Both accounts appear even though they have different owners and types. Column 4 is "X" only
    // for the account saved with StandardKontoJN true. Column 6 carries the fixture's user
    // "tester", and column 5 must contain a dot.
    const QList<QStringList> banken = AlleBanken();
    ASSERT_EQ(banken.size(), 2) << "the bank list shows the accounts of every owner";
    EXPECT_EQ(banken[0][4], QStringLiteral("X"));
    EXPECT_EQ(banken[1][4], QString());
    EXPECT_EQ(banken[0][6], QStringLiteral("tester"));
    EXPECT_TRUE(banken[0][5].contains(QLatin1Char('.'))) << banken[0][5].toStdString();

    // Payment terms live in one column per language. The text saved under ZahlungsbedingungDE
    // shows up in the DE list, while the GB list yields no text at row 0, column 1.
    ASSERT_TRUE(speichern(ZahlungsbedingungenTabelle(QStringLiteral("DE")), QStringLiteral("M"), 1,
                          {{QStringLiteral("ZahlungsbedingungDE"), QStringLiteral("sofort")}}));
    EXPECT_EQ(AlleZahlungsbedingungen(QStringLiteral("DE")).value(0).value(1), QStringLiteral("sofort"));
    EXPECT_EQ(AlleZahlungsbedingungen(QStringLiteral("GB")).value(0).value(1), QString());
}

// Runs each TEST_P of this fixture once for SQLite and once for PostgreSQL, naming each instance
// by BackendName.
INSTANTIATE_TEST_SUITE_P(Backends, StammListenTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return BackendName(info.param); });

// KartenUrl gives an empty URL unless street, postcode and town are all present. '&' and '#' in
// the street must come back intact inside saddr, town first, instead of splitting the query or
// opening a fragment.
TEST(StammHilfen, KartenadresseNurMitAllenTeilenUndKodiert) {
    EXPECT_TRUE(KartenUrl(QStringLiteral("Weg 1"), QStringLiteral("10115"), QString()).isEmpty());
    EXPECT_TRUE(KartenUrl(QString(), QStringLiteral("10115"), QStringLiteral("Berlin")).isEmpty());
    const QUrl url = KartenUrl(QStringLiteral("A & B #3"), QStringLiteral("10115"), QStringLiteral("Berlin"));
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(url.fragment().isEmpty());
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("saddr"), QUrl::FullyDecoded),
              QStringLiteral("Berlin 10115, A & B #3"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("f")), QStringLiteral("d"));
}

TEST(StammHilfen, EmailUndWebPruefung) {
    struct Fall {
        QString text;
        bool email;
        bool web;
    };
    // Per these cases, an '@' with text before it is enough for an e-mail ("x@" passes, "@"
    // fails). A web address needs a scheme, so "ab.de" fails. Empty text passes neither check.
    const QList<Fall> faelle = {
        {QStringLiteral("a@b"), true, false},         {QStringLiteral("@"), false, false},
        {QStringLiteral("x@"), true, false},          {QStringLiteral("ab.de"), false, false},
        {QStringLiteral("http://x.de"), false, true}, {QString(), false, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(EmailBrauchbar(f.text), f.email) << f.text.toStdString();
        EXPECT_EQ(WebBrauchbar(f.text), f.web) << f.text.toStdString();
    }
    EXPECT_EQ(MailtoUrl(QStringLiteral("a@b.de")).toString(), QStringLiteral("mailto:a@b.de"));
}

TEST(StammHilfen, WebKnopfOeffnetNurHttpUndHttps) {
    for (const QString& gut : {QStringLiteral("https://example.org/a?b=http"), QStringLiteral("http://x.de"),
                               QStringLiteral("  https://x.de/http  ")}) {
        EXPECT_TRUE(WebBrauchbar(gut)) << gut.toStdString();
        EXPECT_TRUE(WebUrl(gut).scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive));
    }
    for (const QString& schlecht :
         {QStringLiteral("file:///etc/http.conf"), QStringLiteral("smb://server/http"),
          QStringLiteral("javascript:alert('http')"), QStringLiteral("ftp://http.example.org"),
          QStringLiteral("http:"), QStringLiteral("http://"), QStringLiteral("/home/http/x.html"),
          QStringLiteral("mailto:http@x.de")})
        EXPECT_FALSE(WebBrauchbar(schlecht)) << schlecht.toStdString();
}

TEST(StammHilfen, ZeichenzaehlerUndLogo) {
    // The limit is 2000 counted in QString characters, so three umlauts leave 1997, not 2000 minus
    // their UTF-8 bytes.
    EXPECT_EQ(ZeichenFrei(QString()), QStringLiteral("Max: 2000"));
    EXPECT_EQ(ZeichenFrei(QString(2000, QLatin1Char('x'))), QStringLiteral("Max: 0"));
    EXPECT_EQ(ZeichenFrei(QStringLiteral("äöü")), QStringLiteral("Max: 1997"));

    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("logo.png"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes include a zero, so the read must not stop at it. The path passed in is padded with
    // blanks, which LogoLesen has to trim.
    f.write(QByteArray("\0\1\2", 3));
    f.close();
    EXPECT_EQ(LogoLesen(QStringLiteral("  ") + pfad + QStringLiteral(" ")).value_or(QByteArray()),
              QByteArray("\0\1\2", 3));
    // Empty path, missing file and a directory each give no value rather than an empty array.
    EXPECT_FALSE(LogoLesen(QString()).has_value());
    EXPECT_FALSE(LogoLesen(d.filePath(QStringLiteral("fehlt.png"))).has_value());
    EXPECT_FALSE(LogoLesen(d.path()).has_value()) << "a folder is no logo";
}

TEST(StammHilfen, DatenbankwahlWirdGespeichert) {
    TestUmgebungVorbereiten();
    QTemporaryDir ordner; // never the user's own settings
    // Both formats are redirected to the temporary folder before anything writes, so the saves
    // below cannot reach real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    DatenbankEinstellungenSpeichern(false, QStringLiteral("/tmp/x/Daten.sqlite"));
    Einstellungen e;
    // The flag is stored as the text "False" or "True", and Kontext().SQLConnect follows each save
    // at once. The same Einstellungen object reads the second value without being recreated.
    EXPECT_EQ(e.Lesen(QStringLiteral("SQLConnect")), QStringLiteral("False"));
    EXPECT_EQ(e.Lesen(QStringLiteral("DBFile")), QStringLiteral("/tmp/x/Daten.sqlite"));
    EXPECT_FALSE(Kontext().SQLConnect);
    DatenbankEinstellungenSpeichern(true, QStringLiteral("/tmp/x/Connect.udl"));
    EXPECT_EQ(e.Lesen(QStringLiteral("SQLConnect")), QStringLiteral("True"));
    EXPECT_TRUE(Kontext().SQLConnect);
    // The keys are removed again so later tests in this process start without them.
    e.Loeschen(QStringLiteral("SQLConnect"));
    e.Loeschen(QStringLiteral("DBFile"));
}

} // namespace
