/*
 * Tests the main MDI window by driving its command bar, checking what it writes into the
 * process-wide application context (Kontext): connection flag, language, client and database file.
 * Each test redirects user settings to a temporary folder and, where needed, creates an SQLite
 * database there and records it as DBFile. Settings must be written before frmMDI is built and
 * FensterStart or Laden is called, because those read them. Message boxes and URL openings are
 * intercepted, then inspected through GezeigteBoxen and GeoeffneteAdressen. Because Kontext
 * outlives each test, TearDown resets what the tests change.
 */
#include "DbTesthilfe.h"
#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "db/Datenbank.h"
#include "db/Schema.h"
#include "gui/app/Fensterverzeichnis.h"
#include "gui/app/frmAbout.h"
#include "gui/app/frmBackground.h"
#include "gui/app/frmMDI.h"
#include "gui/editor/frmXRechnung.h"
#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Settings go to a temporary folder, never to the user's.
class Hauptfenster : public testing::Test {
protected:
    // Context start values are set once for the whole suite; changes made by single tests are
    // undone in TearDown instead.
    static void SetUpTestSuite() { Kontext().startwerteSetzen(); }
    // Both native and INI settings of the user scope are pointed at this test's temporary folder,
    // so every Einstellungen read and write lands there; this must happen before any window reads
    // its settings.
    void SetUp() override {
        ASSERT_TRUE(m_einstellungen.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_einstellungen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_einstellungen.path());
    }
    // Kontext is process-wide, so the connection flag and language one test sets are reset here
    // and the recorded boxes and addresses cleared, keeping the next test independent.
    void TearDown() override {
        DialogAntwortenLoeschen();
        Kontext().DBVerbunden = false;
        Kontext().Sprache = QStringLiteral("DE");
    }
    // Boxes are answered with OK and recorded; addresses handed to the system are recorded.
    void dialogeAbfangen() {
        // Each box is answered OK and each URL open reports success, so nothing blocks and no
        // system handler runs, while the calls stay recorded.
        DialogAntworten a;
        a.box = [](const BoxAnfrage&) { return QMessageBox::Ok; };
        a.oeffnen = [](const QUrl&) { return true; };
        DialogAntwortenSetzen(a);
    }
    // Creates the sample database in the test folder and stores it as DBFile, which the window
    // reads on start; EXPECT is used because ASSERT cannot be used in a function that returns a
    // value.
    QString datenbankAnlegen() {
        const QString datei = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
        QString fehler;
        EXPECT_TRUE(erfolgreich(LokaleDatenbankAnlegen(datei, true), &fehler)) << fehler.toStdString();
        Einstellungen().Schreiben(QStringLiteral("DBFile"), datei);
        return datei;
    }
    // Triggers the action stored under the key as a click would; the key must exist, since the
    // result of aktion is dereferenced.
    static void klicken(frmMDI& f, const char* schluessel) {
        f.befehlsleiste()->aktion(QString::fromUtf8(schluessel))->trigger();
    }

    QTemporaryDir m_einstellungen;
    QTemporaryDir m_ordner;
};

TEST_F(Hauptfenster, oeffnetDieDatenbankUndLaedtDenMandanten) {
    const QString datei = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
    QString fehler;
    ASSERT_TRUE(erfolgreich(LokaleDatenbankAnlegen(datei, true), &fehler)) << fehler.toStdString();
    Einstellungen().Schreiben(QStringLiteral("DBFile"), datei);
    // Language GB is stored before the window starts, so the start reads it into Kontext.Sprache.
    Einstellungen().Schreiben(QStringLiteral("Language"), QStringLiteral("GB"));

    frmMDI fenster;
    // FensterStart reads the settings, opens the database named by DBFile and loads the client;
    // show plus processEvents lets pending setup run before the checks.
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
    // Closing is what writes the settings back; a fresh Einstellungen then reads them from the
    // temporary folder.
    fenster.close();
    const Einstellungen e;
    EXPECT_FALSE(e.Lesen(QStringLiteral("MainLeft")).isEmpty());
    EXPECT_EQ(e.Lesen(QStringLiteral("DBFile")), datei);
    EXPECT_EQ(e.Lesen(QStringLiteral("Language")), QStringLiteral("GB"));
    Kontext().Sprache = QStringLiteral("DE");
}

// DBFile names a missing file: the window still opens, does not create that file, and Kontext
// falls back to the built-in sample client.
TEST_F(Hauptfenster, ohneDatenbankOeffnetEsTrotzdem) {
    Einstellungen().Schreiben(QStringLiteral("DBFile"), m_ordner.filePath(QStringLiteral("fehlt.sqlite")));
    // The stored left position of -32000 is the case checked further down.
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

// With empty settings the window sits at the origin, sized to the available screen area less 1000
// twips in each direction; the expected size goes through twips and back, so one pixel of rounding
// is allowed.
TEST_F(Hauptfenster, ErsterStartOhneEinstellungen) {
    frmMDI fenster;
    fenster.FensterStart(false);
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(fenster.pos(), QPoint(0, 0));
    EXPECT_NEAR(fenster.width(), TwipsZuPixel(PixelZuTwips(bildschirm.width()) - 1000), 1);
    EXPECT_NEAR(fenster.height(), TwipsZuPixel(PixelZuTwips(bildschirm.height()) - 1000), 1);
    EXPECT_EQ(Kontext().Sprache, QStringLiteral("DE"));
    EXPECT_FALSE(Kontext().SQLConnect);
    // With no stored DBFile the context takes StandardDBFile(false), which ends in
    // /DB/Daten.sqlite.
    EXPECT_EQ(Kontext().DBFile, StandardDBFile(false));
    EXPECT_TRUE(Kontext().DBFile.endsWith(QStringLiteral("/DB/Daten.sqlite")));
}

// Laden fills status panels 1 to 3 in the current language: load state, user name, computer name.
TEST_F(Hauptfenster, LadenSchreibtDieStatusleisteInDerSprache) {
    datenbankAnlegen();
    frmMDI fenster;
    fenster.Laden(false);
    EXPECT_EQ(fenster.statusText(1),
              QStringLiteral("Status: Programm geladen, Datenbank vorhanden und geöffnet!"));
    EXPECT_EQ(fenster.statusText(2), QStringLiteral("Anwender: ") + Kontext().AnwenderName);
    EXPECT_EQ(fenster.statusText(3), QStringLiteral("PC: ") + Kontext().ComputerName);
    // Another language code leaves the panels as they are.
    Kontext().Sprache = QStringLiteral("FR");
    fenster.StatusleisteSetzen();
    EXPECT_EQ(fenster.statusText(2), QStringLiteral("Anwender: ") + Kontext().AnwenderName);
}

// Kontext.Hauptfenster must point at this window before btnInfo, so the about box opens as a
// subwindow of its MDI area.
TEST_F(Hauptfenster, SprachwechselUebersetztLeisteStatusUndOffeneFenster) {
    datenbankAnlegen();
    dialogeAbfangen();
    frmMDI fenster;
    Kontext().Hauptfenster = &fenster;
    fenster.Laden(false);
    fenster.show();
    klicken(fenster, "btnInfo"); // the about box opens inside the main window
    ASSERT_EQ(fenster.flaeche()->subWindowList().size(), 1);
    QWidget* info = fenster.flaeche()->subWindowList().first()->widget();
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Info über"));

    Befehlsleiste* leiste = fenster.befehlsleiste();
    // English is chosen twice: captions, status texts and the open about box's title must be the
    // same after the second click.
    for (int mal = 0; mal < 2; ++mal) {
        klicken(fenster, "btnEnglisch");
        EXPECT_EQ(Kontext().Sprache, QStringLiteral("GB"));
        EXPECT_EQ(leiste->aktion(QStringLiteral("btnMandant"))->text(), QStringLiteral("Client"));
        EXPECT_EQ(leiste->aktion(QStringLiteral("btnXRechnung"))->text(), QStringLiteral("Create"));
        EXPECT_EQ(fenster.statusText(1),
                  QStringLiteral("Status: Program loaded database available and open!"));
        EXPECT_EQ(fenster.statusText(2), QStringLiteral("User: ") + Kontext().AnwenderName);
        EXPECT_EQ(info->windowTitle(), QStringLiteral("About"));
    }
    klicken(fenster, "btnDeutsch");
    EXPECT_EQ(leiste->aktion(QStringLiteral("btnMandant"))->text(), QStringLiteral("Mandant"));
    EXPECT_EQ(leiste->aktion(QStringLiteral("btnXRG"))->text(), QStringLiteral("XRechnung"));
    EXPECT_EQ(fenster.statusText(1),
              QStringLiteral("Status: Programm geladen, Datenbank vorhanden und geöffnet!"));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Info über"));
    // With the database connected, no box appeared during the switches.
    EXPECT_TRUE(GezeigteBoxen().isEmpty());
    fenster.close(); // closes the about box first
    EXPECT_TRUE(fenster.flaeche()->subWindowList().isEmpty());
}

// Without a database btnInfo only shows the critical connection box and opens no subwindow.
TEST_F(Hauptfenster, OhneDatenbankAntwortenKnoepfeMitDerMeldungMenuepunkteArbeiten) {
    Einstellungen().Schreiben(QStringLiteral("DBFile"), m_ordner.filePath(QStringLiteral("fehlt.sqlite")));
    dialogeAbfangen();
    frmMDI fenster;
    fenster.Laden(false);
    klicken(fenster, "btnInfo");
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_EQ(GezeigteBoxen()[0].text, QStringLiteral("Connection failed to Database!"));
    EXPECT_EQ(GezeigteBoxen()[0].titel, QStringLiteral("Kelno XRechnung"));
    EXPECT_EQ(GezeigteBoxen()[0].symbol, QMessageBox::Critical);
    EXPECT_TRUE(fenster.flaeche()->subWindowList().isEmpty());

    // The language menu works; captions from the database and the start texts stay.
    klicken(fenster, "btnEnglisch");
    EXPECT_EQ(Kontext().Sprache, QStringLiteral("GB"));
    EXPECT_EQ(fenster.befehlsleiste()->aktion(QStringLiteral("btnMandant"))->text(),
              QStringLiteral("Mandant"));
    // Panel 1 keeps the failed-connection text, while panel 2 switches to English.
    EXPECT_EQ(fenster.statusText(1), QStringLiteral("Verbindung konnte nicht hergestellt werden"));
    EXPECT_EQ(fenster.statusText(2), QStringLiteral("User: ") + Kontext().AnwenderName);
    klicken(fenster, "btnBayern"); // portals need no database either
    ASSERT_EQ(GeoeffneteAdressen().size(), 1);
    EXPECT_TRUE(GeoeffneteAdressen()[0].toString().endsWith(QStringLiteral("/app/#/upload")));
}

// Neither Laden nor a database is needed: the portal and mailbox buttons only hand addresses to
// the system, in click order. Two pairs of portal buttons open the same address, and the fifth
// address is a mailto link.
TEST_F(Hauptfenster, PortaleUndPostfachGehenAnDasSystem) {
    dialogeAbfangen();
    frmMDI fenster;
    for (const char* key : {"btnSaarland", "btnRheinPf", "btnBerlin", "btnMiBund", "btnEMailDB"})
        klicken(fenster, key);
    const QList<QUrl>& adressen = GeoeffneteAdressen();
    ASSERT_EQ(adressen.size(), 5);
    EXPECT_EQ(adressen[0], adressen[1]);
    EXPECT_EQ(adressen[2], adressen[3]);
    EXPECT_EQ(adressen[4].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(adressen[4].path().endsWith(QStringLiteral("@deutschebahn.com")));
}

// The manual is looked up in a Hilfe folder next to the test binary. It is removed first, so the
// first click finds none and shows a box, then created, so the second click opens it as a local
// file URL. GB is set after Laden, so the box text is English.
TEST_F(Hauptfenster, HandbuchInDerSpracheOderEineMeldung) {
    datenbankAnlegen();
    dialogeAbfangen();
    frmMDI fenster;
    fenster.Laden(false);
    const QString ordner = QApplication::applicationDirPath() + QStringLiteral("/Hilfe");
    QFile::remove(ordner + QStringLiteral("/Manuel.pdf"));
    Kontext().Sprache = QStringLiteral("GB");
    klicken(fenster, "btnHilfe");
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_EQ(GezeigteBoxen()[0].text, QStringLiteral("Manual was not found in the .\\Help directory!"));
    EXPECT_EQ(GezeigteBoxen()[0].titel, QStringLiteral("Dravo Software Vorerezuviz"));

    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile pdf(ordner + QStringLiteral("/Manuel.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    klicken(fenster, "btnHilfe");
    ASSERT_EQ(GeoeffneteAdressen().size(), 1);
    EXPECT_EQ(GeoeffneteAdressen()[0], QUrl::fromLocalFile(pdf.fileName()));
    // Removed again, so the next run's first click once more finds no manual.
    QFile::remove(pdf.fileName());
}

// The about window is built on its own; Aufruf fills the version label, and a click on the link
// label opens the maker's page through the intercepted opener.
TEST_F(Hauptfenster, InfoZeigtVersionUndOeffnetDieSeite) {
    datenbankAnlegen();
    dialogeAbfangen();
    frmMDI fenster;
    fenster.Laden(false);
    frmAbout info;
    info.Aufruf();
    const auto* version = info.findChild<QLabel*>(QStringLiteral("sevLabel2"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version: ") + Kontext().VersionText);
    auto* link = info.findChild<QLabel*>(QStringLiteral("sevLabel1(0)"));
    // A single left-button release at (2, 2) is sent straight to the label, with no press before
    // it.
    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &klick);
    ASSERT_EQ(GeoeffneteAdressen().size(), 1);
    EXPECT_EQ(GeoeffneteAdressen()[0], QUrl(frmAbout::Herstellerseite()));
}

// BeschriftungenErfassenAusStart stores caption rows in tblLabelUebersetzung for the named window,
// returning 0 for a known name and 1 for an unknown one; counting rows before and after shows rows
// were added.
TEST_F(Hauptfenster, BeschriftungenErfassenNimmtDieDeutschenTexteEinesFensters) {
    datenbankAnlegen();
    frmMDI fenster;
    fenster.FensterStart(false);
    QSqlQuery q(DB());
    auto zeilen = [&q] {
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM tblLabelUebersetzung WHERE FormularName = 'frmXRechnung'"));
        // Gives -1 if the count query yields no row, which fails the comparison below.
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int vorher = zeilen();
    EXPECT_EQ(BeschriftungenErfassenAusStart(QStringLiteral("frmXRechnung")), 0);
    EXPECT_GT(zeilen(), vorher); // rows are always added (developer tool, never a user button)
    EXPECT_EQ(BeschriftungenErfassenAusStart(QStringLiteral("frmGibtEsNicht")), 1);
    // Every name Fensternamen lists must be creatable through FensterErzeugen; the windows are
    // created without a parent and deleted here.
    for (const QString& name : Fensternamen()) {
        QWidget* w = FensterErzeugen(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(w->objectName(), name); // the caption rows are keyed by this name
        delete w;
    }
}

// The command bar opens the master-data and editor windows inside the main window; the editor's text-block
// button brings up the chooser, and its "Verwenden" fills the editor's remark.
TEST_F(Hauptfenster, BefehlsleisteOeffnetStammdatenUndEditorMitTextbausteinen) {
    datenbankAnlegen();
    dialogeAbfangen();
    frmMDI fenster;
    Kontext().Hauptfenster = &fenster;
    fenster.Laden(false);
    fenster.show();
    // Object names of the MDI subwindows' widgets, in list order.
    auto offene = [&fenster] {
        QStringList namen;
        for (QMdiSubWindow* r : fenster.flaeche()->subWindowList())
            namen << r->widget()->objectName();
        return namen;
    };
    klicken(fenster, "btnMandant");
    klicken(fenster, "btnXRechnung");
    klicken(fenster, "btnXRechnung"); // a second click brings the same editor to the front
    // The two clicks on btnXRechnung leave exactly one editor, next to the address window.
    EXPECT_EQ(offene(), (QStringList{QStringLiteral("frmAdressen"), QStringLiteral("frmXRechnung")}));

    auto* editor = fenster.findChild<frmXRechnung*>();
    ASSERT_NE(editor, nullptr);
    // Its side button opens the text-block chooser, and Verwenden copies the chosen block into
    // this field.
    auto* bemerkung = editor->findChild<TextFeld*>(QStringLiteral("txtRechnungdaten(7)"));
    ASSERT_NE(bemerkung, nullptr);
    bemerkung->seitenknopf()->click();
    auto* auswahl = fenster.findChild<frmTextbausteine*>();
    ASSERT_NE(auswahl, nullptr);
    auto* text = auswahl->findChild<TextFeld*>(QStringLiteral("txtDaten(0)"));
    ASSERT_FALSE(text->text().isEmpty()); // the sample database has text blocks of the sender
    const QString baustein = text->text();
    auswahl->findChild<QPushButton*>(QStringLiteral("btnVerwenden"))->click();
    EXPECT_EQ(bemerkung->text(), baustein);
    // Asking again does not fill the remark twice.
    bemerkung->setText(QString());
    bemerkung->seitenknopf()->click();
    fenster.findChild<frmTextbausteine*>()->findChild<QPushButton*>(QStringLiteral("btnVerwenden"))->click();
    EXPECT_EQ(bemerkung->text(), baustein);
    fenster.close();
}

} // namespace
