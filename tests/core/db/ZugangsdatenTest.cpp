// A password of the connection string never shows in the start-up message or the log book.
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/modLogbuch.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QLatin1String kPasswort("Geheim42");

class ZugangsdatenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUmgebungVorbereiten();
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override {
        DatenbankSchliessen();
        Kontext().SQLConnect = false;
        Kontext().DBFile.clear();
    }
    QTemporaryDir ordner;
};

} // namespace

TEST_F(ZugangsdatenTest, FehlerhafteVerbindungszeileZeigtKeinPasswort) {
    const QStringList zeilen = {
        QStringLiteral("postgresql://kelno:Geheim42@localhost:99x/kelno"),
        QStringLiteral("postgresql://kelno:Geh eim42@localhost/kelno"),
        QStringLiteral("postgres://kelno:Geheim42%zz@localhost/kelno"),
        QStringLiteral("Driver={Kein Treiber};Server=localhost;Uid=kelno;Pwd=Geheim42;"),
        QStringLiteral("Driver={Kein Treiber};Uid=kelno;PASSWORD={Geheim42;x}"),
    };
    for (const QString& zeile : zeilen) {
        const QString datei = TestDatenbank::verbindungsdateiSchreiben(ordner.filePath("c.udl"), zeile);
        Kontext().SQLConnect = true;
        Kontext().DBFile = datei;
        QString meldung;
        EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung)) << zeile.toStdString();
        EXPECT_FALSE(meldung.contains(kPasswort) || meldung.contains(QLatin1String("eim42")))
            << meldung.toStdString();
        const Ergebnis<VerbindungsZiel> ziel = ZielAusVerbindungstext(zeile);
        if (!ziel) {
            EXPECT_FALSE(ziel.text().contains(QLatin1String("eim42"))) << ziel.text().toStdString();
        }
    }
}

TEST_F(ZugangsdatenTest, LogbuchZeileUndFehlerfensterOhnePasswort) {
    TestDatenbank t(Backend::SQLite);
    ASSERT_TRUE(t.ok()) << t.fehler().toStdString();
    QString fehler;
    const QString box = LogbuchEintrag(
        QStringLiteral("PC"), QDateTime::currentDateTime(), QStringLiteral("Verbinden"),
        QStringLiteral("Zeile postgresql://kelno:Geheim42@h/db"), 1,
        QStringLiteral("Connection failed: Driver={X};Pwd=Geheim42;Server=h"), QStringLiteral("u"), &fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_FALSE(box.contains(kPasswort)) << box.toStdString();
    EXPECT_TRUE(box.contains(QLatin1String("Pwd=***;Server=h"))) << box.toStdString();
    QSqlQuery q(t.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Beschreibung, Description FROM tblLogbuch")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Zeile postgresql://kelno:***@h/db"));
    EXPECT_FALSE(q.value(1).toString().contains(kPasswort));
}
