// The stored e-mail account: scrambled columns, defaults, option lists, the address rules.
#include "mail/EmailKonto.h"
#include "DbTesthilfe.h"
#include "SmtpServer.h"
#include "db/Datenbank.h"
#include "mail/Verschluesselung.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

// Each character is XORed with the key character at its position modulo the key length, except
// that a character equal to its key character stays as it is. So "aKb" with key "K" keeps the
// middle 'K', and "abcd" with "xy" uses x, y, x, y in turn. Applying it twice with the stored key
// gives back any text, umlauts, € and the empty string included.
TEST(EmailVerschluesselung, ZeichenGleichDemSchluesselBleibenSonstXor) {
    EXPECT_EQ(Verschluesseln(QStringLiteral("aKb"), QStringLiteral("K")),
              QString(QChar('a' ^ 'K')) + QLatin1Char('K') + QChar('b' ^ 'K'));
    EXPECT_EQ(Verschluesseln(QStringLiteral("abcd"), QStringLiteral("xy")),
              QString(QChar('a' ^ 'x')) + QChar('b' ^ 'y') + QChar('c' ^ 'x') + QChar('d' ^ 'y'));
    for (const QString& t : {QStringLiteral("Geheim-Wort9"), QStringLiteral("smtp.müller-gmbh.de"),
                             QStringLiteral("Grüße €"), QString()})
        EXPECT_EQ(Verschluesseln(Verschluesseln(t, EmailSchluessel()), EmailSchluessel()), t);
}

// An address needs an '@' with a dot after it: "a.b@de" fails and "ab.de" has no '@'. Several
// addresses joined by ';' pass. The recipient list splits at ';', trims each part and drops empty
// ones, so the trailing ';' adds nothing.
TEST(EmailAdressen, PruefungUndEmpfaengerliste) {
    EXPECT_TRUE(EmailAdresseGueltig(QStringLiteral("a@b.de")));
    EXPECT_TRUE(EmailAdresseGueltig(QStringLiteral("a@b.de;c@d.de")));
    EXPECT_FALSE(EmailAdresseGueltig(QStringLiteral("a.b@de")));
    EXPECT_FALSE(EmailAdresseGueltig(QStringLiteral("ab.de")));
    EXPECT_EQ(EmailEmpfaenger(QStringLiteral(" a@b.de ;c@d.de;")),
              QStringList({QStringLiteral("a@b.de"), QStringLiteral("c@d.de")}));
    EXPECT_EQ(EmailEmpfaenger(QStringLiteral("a@b.de")), QStringList{QStringLiteral("a@b.de")});
}

// The four confidentiality levels use their row as key. OptionsZeile maps a key back to its row:
// priority key 3 is row 1, and key 4, which no row has, gives -1.
TEST(EmailOptionen, ListenInBeidenSprachen) {
    const auto v = Vertraulichkeitsstufen(QStringLiteral("DE"));
    ASSERT_EQ(v.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(v[i].schluessel, i) << "the key is the row";
    EXPECT_EQ(v[VertraulichkeitVorwahl].text, QStringLiteral("Persönlich"));
    EXPECT_EQ(Vertraulichkeitsstufen(QStringLiteral("GB"))[3].text, QStringLiteral("Confidential"));
    const auto p = Prioritaeten(QStringLiteral("GB"));
    EXPECT_EQ(p[0].text, QStringLiteral("High"));
    EXPECT_EQ(p[PrioritaetVorwahl].schluessel, 5);
    EXPECT_EQ(OptionsZeile(p, 3), 1);
    EXPECT_EQ(OptionsZeile(p, 4), -1);
}

// Each test gets a fresh SQLite test database, and SetUp stops the test with the database's error
// if it did not open.
class EmailKontoDb : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_db.ok()) << m_db.fehler().toStdString(); }
    TestDatenbank m_db{Backend::SQLite};
};

TEST_F(EmailKontoDb, GespeichertVerschluesseltUndZurueckgelesen) {
    // On an empty table the read succeeds but holds no account.
    auto leer = EmailKontoLesen();
    ASSERT_TRUE(leer);
    EXPECT_FALSE(leer->has_value());

    EmailKonto k = TestKonto(587);
    k.vertraulichkeit = 2;
    k.prioritaet = 1;
    ASSERT_TRUE(EmailKontoSpeichern(k));
    k.prioritaet = 5;
    ASSERT_TRUE(EmailKontoSpeichern(k)) << "the second save updates the one row";

    QSqlQuery q(DB());
    ASSERT_TRUE(AbfrageAusfuehren(
        q, QStringLiteral("SELECT COUNT(*), MAX(Passwort), MAX(Port) FROM tblEmailOption"), {}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // The Passwort column holds the password XORed with the stored key, and the port is kept as
    // text.
    EXPECT_EQ(q.value(1).toString(), Verschluesseln(k.passwort, EmailSchluessel())) << "not stored as typed";
    EXPECT_NE(q.value(1).toString(), k.passwort);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("587"));

    auto gelesen = EmailKontoLesen();
    ASSERT_TRUE(gelesen && gelesen->has_value());
    const EmailKonto& g = **gelesen;
    EXPECT_EQ(g.server, k.server);
    EXPECT_EQ(g.passwort, k.passwort);
    EXPECT_EQ(g.absenderName, k.absenderName);
    EXPECT_EQ(g.prioritaet, 5);
    EXPECT_EQ(g.vertraulichkeit, 2);
    EXPECT_TRUE(g.authentifizierung);
    EXPECT_FALSE(g.lesebestaetigung);
    EXPECT_EQ(g.absenderAdresse(), k.emailAbsender);

    // A port left empty by another program reads as 25; a sender e-mail that is none falls back.
    ASSERT_TRUE(
        AbfrageAusfuehren(q, QStringLiteral("UPDATE tblEmailOption SET Port = '', EmailAbsender = ''"), {}));
    // An empty Port column reads as "25", and an empty sender address makes absenderAdresse fall
    // back to the user name.
    EXPECT_EQ((*EmailKontoLesen())->port, QStringLiteral("25"));
    EXPECT_EQ((*EmailKontoLesen())->absenderAdresse(), QStringLiteral("kelno"));
}

} // namespace
