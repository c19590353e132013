#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "db/Schema.h"
#include "gui/app/frmMDI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Settings go to a temporary folder, never to the user's.
class Hauptfenster : public testing::Test {
protected:
    static void SetUpTestSuite() { Kontext().startwerteSetzen(); }
    void SetUp() override {
        ASSERT_TRUE(m_einstellungen.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_einstellungen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_einstellungen.path());
    }
    void TearDown() override { Kontext().DBVerbunden = false; }

    QTemporaryDir m_einstellungen;
    QTemporaryDir m_ordner;
};

TEST_F(Hauptfenster, oeffnetDieDatenbankUndLaedtDenMandanten) {
    const QString datei = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
    QString fehler;
    ASSERT_TRUE(LokaleDatenbankAnlegen(datei, true, &fehler)) << fehler.toStdString();
    Einstellungen().Schreiben(QStringLiteral("DBFile"), datei);
    Einstellungen().Schreiben(QStringLiteral("Language"), QStringLiteral("GB"));

    frmMDI fenster;
    fenster.FensterStart(false);
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(fenster.windowTitle(), Kontext().ProgrammTitel);
    EXPECT_TRUE(fenster.windowTitle().startsWith(QStringLiteral("Kelno XRechnung V")));
    EXPECT_NE(fenster.findChild<QMdiArea*>(), nullptr);
    EXPECT_TRUE(Kontext().DBVerbunden);
    EXPECT_EQ(fenster.statusText(), QStringLiteral("Verbindung zur Datenbank hergestellt"));
    EXPECT_EQ(Kontext().Sprache, QStringLiteral("GB"));
    EXPECT_EQ(Kontext().Mandant.ID(), 1);
    EXPECT_FALSE(Kontext().Mandant.Briefkopf().isEmpty()); // loaded from the database, not the sample

    // Closing saves placement and settings (the position key is written as "Mainleft").
    fenster.move(144, 96);
    fenster.close();
    const Einstellungen e;
    EXPECT_FALSE(e.Lesen(QStringLiteral("MainLeft")).isEmpty());
    EXPECT_EQ(e.Lesen(QStringLiteral("DBFile")), datei);
    EXPECT_EQ(e.Lesen(QStringLiteral("Language")), QStringLiteral("GB"));
    Kontext().Sprache = QStringLiteral("DE");
}

TEST_F(Hauptfenster, ohneDatenbankOeffnetEsTrotzdem) {
    Einstellungen().Schreiben(QStringLiteral("DBFile"), m_ordner.filePath(QStringLiteral("fehlt.sqlite")));
    Einstellungen().Schreiben(QStringLiteral("MainLeft"), QStringLiteral("-32000"));
    frmMDI fenster;
    fenster.FensterStart(false);
    fenster.show();
    QApplication::processEvents();
    EXPECT_FALSE(Kontext().DBVerbunden);
    EXPECT_EQ(fenster.statusText(), QStringLiteral("Verbindung konnte nicht hergestellt werden"));
    EXPECT_EQ(fenster.x(), 0); // a minimised window's stored position brings it back to the edge
    EXPECT_FALSE(QFileInfo::exists(m_ordner.filePath(QStringLiteral("fehlt.sqlite"))));
    EXPECT_FALSE(Kontext().Mandant.Unternehmen().isEmpty()); // the built-in sample sender
    EXPECT_TRUE(Kontext().Mandant.Briefkopf().isEmpty());
}

} // namespace
