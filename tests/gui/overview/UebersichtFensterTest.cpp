// The overview window on a database with invoices in several months: the month's rows and sums, the
// documents of the selected invoice, the export of the stored bytes, preview, printing and PDF, and its
// entry in the main window's command bar.
#include "DbTesthilfe.h"
#include "RechnungsBestand.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/modMeldungen.h"
#include "gui/app/frmMDI.h"
#include "gui/ui/Monatskalender.h"
#include "gui/overview/frmXRechnungsUebersicht.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "overview/Monatsuebersicht.h"
#include "printing/Rechnungsbericht.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using bestand::Posten;

// Each test gets its own temporary folders for settings, stored documents and export targets. It
// also gets a new SQLite test database, German number and currency formats and scripted dialogs.
// Four invoices are stored, one in January and three in February, and R-1 and R/4 are stored with
// document bytes.
class UebersichtFenster : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(einstellungen.isValid());
        ASSERT_TRUE(ablage.isValid());
        ASSERT_TRUE(ziel.isValid());
        // QSettings is redirected for both native and ini formats, so column widths saved in one
        // test start over in the next.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
        t = std::make_unique<TestDatenbank>(Backend::SQLite);
        ASSERT_TRUE(t->ok()) << t->fehler().toStdString();
        Kontext().Zahlen = Zahlenformat::deutsch();
        Kontext().WaehrungsFormat = QStringLiteral("#,##0.00 €");
        // Message boxes answer with antwort. File dialogs record each request in anfragen and
        // return dateiAntwort, which is empty until a test sets it, so an unset answer acts as
        // cancelled. Opening a URL always reports success.
        DialogAntwortenSetzen({[this](const BoxAnfrage&) { return antwort; },
                               [this](const DateiAnfrage& a) {
                                   anfragen << a;
                                   return dateiAntwort;
                               },
                               [](const QUrl&) { return true; }});

        // Each position is quantity, price and tax rate. R-1 has 2 × 50 at 19 % and 1 × 10 at 7 %:
        // 19,00 and 0,70 tax, 129,70 gross. The returned ID is the internal ID shown in column 0.
        januar =
            bestand::Speichern(bestand::Rechnung("R-1", "31.01.2024", {{"2", "50", "19"}, {"1", "10", "7"}}),
                               bestand::Dokumentbytes("R-1"), ablage.path());
        bestand::Speichern(bestand::Rechnung("R-2", "01.02.2024", {{"1", "100", "19"}}));
        bestand::Speichern(bestand::Rechnung("R-3", "29.02.2024", {{"1", "100", "7"}}));
        mitDokument = bestand::Speichern(
            bestand::Rechnung("R/4", "15.02.2024", {{"1", "100", "19"}, {"1", "100", "7"}}),
            bestand::Dokumentbytes("R/4"), ablage.path());
    }
    // fenster is a QPointer, so the delete is skipped when a test has already destroyed the
    // window. The dialog answers are removed before the database goes, and the language is set
    // back because some tests switch it to GB.
    void TearDown() override {
        delete fenster.data();
        DialogAntwortenLoeschen();
        t.reset();
        Kontext().Sprache = QStringLiteral("DE");
    }

    // The calendar's date chooses the month whose invoices the window lists.
    frmXRechnungsUebersicht* oeffnen(const QDate& tag) {
        fenster = frmXRechnungsUebersicht::Oeffnen();
        kalender()->setDatum(tag);
        return fenster;
    }
    // A missing child is reported with its name but does not stop the test; the returned pointer
    // may then be null.
    template <typename T> T* control(const char* name) const {
        T* w = fenster->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    Monatskalender* kalender() const { return control<Monatskalender>("svMonth"); }
    Listenansicht* rechnungen() const { return control<Listenansicht>("lvTable"); }
    Listenansicht* dokumente() const { return control<Listenansicht>("lvDatei"); }
    // The five labels are 7 % tax, 7 % gross, 19 % tax, 19 % gross and the total, in that order.
    QStringList summen() const {
        QStringList s;
        for (const char* name : {"lblUst7", "lblUst7Betrag", "lblUst19", "lblUst19Betrag", "lblGesamt"})
            s << control<QLabel>(name)->text();
        return s;
    }
    QStringList spalte(Listenansicht* liste, int s) const {
        QStringList werte;
        for (int z = 0; z < liste->zeilen(); ++z)
            werte << liste->zelle(z, s);
        return werte;
    }
    // The row is found by invoice number in column 1. A failing ASSERT here leaves only this
    // helper, and the test goes on.
    void waehlen(const QString& rechnungsnummer) {
        const int zeile = int(spalte(rechnungen(), 1).indexOf(rechnungsnummer));
        ASSERT_GE(zeile, 0) << rechnungsnummer.toStdString();
        rechnungen()->setGewaehlteZeile(zeile);
    }
    void klicken(const char* schluessel) {
        QAction* a = control<Befehlsleiste>("fnBar")->aktion(QLatin1String(schluessel));
        ASSERT_NE(a, nullptr) << schluessel;
        a->trigger();
    }
    QStringList boxen() const {
        QStringList texte;
        for (const BoxAnfrage& b : GezeigteBoxen())
            texte << b.text;
        return texte;
    }
    // A file that cannot be opened reads as empty bytes, so comparisons fail instead of crashing.
    static QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir einstellungen, ablage, ziel;
    std::unique_ptr<TestDatenbank> t;
    QPointer<frmXRechnungsUebersicht> fenster;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
    QString dateiAntwort;
    QList<DateiAnfrage> anfragen;
    qint32 januar = 0, mitDokument = 0;
};

TEST_F(UebersichtFenster, MonatMitZeilenUndSummenAusDenGespeichertenPositionen) {
    oeffnen(QDate(2024, 2, 10));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Rechnungsübersicht"));
    EXPECT_EQ(spalte(rechnungen(), 1), (QStringList{"R-2", "R/4", "R-3"}));
    // Gross per invoice: R-2 is 100 + 19 = 119, R/4 is 100 + 19 + 100 + 7 = 226 and R-3 is 100 + 7
    // = 107. The expected order matches the invoice dates.
    EXPECT_EQ(spalte(rechnungen(), 7), (QStringList{"119,00 €", "226,00 €", "107,00 €"}));
    // The February sums are 7 + 7 = 14 tax on 214 gross and 19 + 19 = 38 tax on 238 gross, for a
    // total of 452.
    EXPECT_EQ(summen(), (QStringList{"14,00 €", "214,00 €", "38,00 €", "238,00 €", "452,00 €"}));
    EXPECT_EQ(rechnungen()->zeile(1).mid(2, 5),
              (QStringList{"15.02.2024", "01.02.2023", "Zahlbar innerhalb von 30 Tagen ohne Abzug",
                           "Stadt Musterhausen", "Müller GmbH"}));

    // Another day of the month changes nothing; the 31st of January is January's.
    kalender()->setDatum(QDate(2024, 1, 31));
    EXPECT_EQ(spalte(rechnungen(), 0), QStringList{QString::number(januar)});
    EXPECT_EQ(summen(), (QStringList{"0,70 €", "10,70 €", "19,00 €", "119,00 €", "129,70 €"}));

    // Leafing to the next month moves the value with it; the empty month clears both lists.
    EXPECT_EQ(dokumente()->zeilen(), 1);
    // Turning the page to March keeps the day, giving 31 March. March has no invoices, so both
    // lists empty and all five sums show zero.
    kalender()->setCurrentPage(2024, 3);
    EXPECT_EQ(kalender()->datum(), QDate(2024, 3, 31));
    EXPECT_EQ(rechnungen()->zeilen(), 0);
    EXPECT_EQ(dokumente()->zeilen(), 0);
    EXPECT_EQ(summen(), QStringList(5, "0,00 €"));

    // "Aktualisieren" reads invoices stored meanwhile.
    bestand::Speichern(bestand::Rechnung("R-5", "02.03.2024", {{"1", "10", "19"}}));
    EXPECT_EQ(rechnungen()->zeilen(), 0);
    control<QPushButton>("btnRefresh")->click();
    EXPECT_EQ(spalte(rechnungen(), 1), QStringList{"R-5"});
    EXPECT_EQ(summen().last(), "11,90 €");
}

TEST_F(UebersichtFenster, KoepfeBreitenUndBeschriftungenJeSprache) {
    oeffnen(QDate(2024, 2, 10));
    Listenansicht* lv = rechnungen();
    QStringList koepfe;
    for (int i = 0; i < lv->spalten(); ++i)
        koepfe << lv->kopf(i);
    EXPECT_EQ(koepfe, (QStringList{"Interne ID", "BT 1", "BT 2", "BT 9", "BT 20", "BT 44", "BT 85",
                                   "Buchungsbetrag"}));
    EXPECT_EQ(dokumente()->kopf(3), "Groesse");
    // The tolerance allows for rounding when twips are converted to pixels and back.
    EXPECT_NEAR(lv->breiteTwips(4), 2300, 30);

    // Widths the user set are kept for the next time the window opens.
    lv->setBreiteTwips(4, 4000);
    // Closing stores the widths the user set, and the next opening reads them back from the
    // redirected settings.
    fenster->close();
    oeffnen(QDate(2024, 2, 10));
    EXPECT_NEAR(rechnungen()->breiteTwips(4), 4000, 30);
    fenster->close();

    // Under GB the title, headers, group box, button, label and command-bar caption are all
    // English.
    Kontext().Sprache = QStringLiteral("GB");
    oeffnen(QDate(2024, 2, 10));
    EXPECT_EQ(fenster->windowTitle(), "Invoice Overview");
    EXPECT_EQ(rechnungen()->kopf(0), "Internal ID");
    EXPECT_EQ(dokumente()->kopf(2), "File name");
    EXPECT_EQ(control<QGroupBox>("fraRechnungen")->title(), "Invoices");
    EXPECT_EQ(control<QPushButton>("btnRefresh")->text(), "Refresh");
    EXPECT_EQ(control<QLabel>("lblBeschriftung(4)")->text(), "Booking amount");
    EXPECT_EQ(control<Befehlsleiste>("fnBar")->aktion("btnPrev")->text(), "Preview");
}

TEST_F(UebersichtFenster, DokumenteDerGewaehltenRechnungUndExportDerGespeichertenBytes) {
    oeffnen(QDate(2024, 2, 10));
    waehlen("R/4");
    EXPECT_EQ(spalte(dokumente(), 1), QStringList{"R/4"});
    // The size column is built with GroesseText from the stored byte count and the current number
    // format.
    EXPECT_EQ(spalte(dokumente(), 3),
              QStringList{GroesseText(bestand::Dokumentbytes("R/4").size(), Kontext().Zahlen)});
    waehlen("R-2");
    EXPECT_EQ(dokumente()->zeilen(), 0);

    // Cancelling the folder choice ends the export without a word.
    waehlen("R/4");
    // With dateiAntwort still empty, the folder choice counts as cancelled. One folder request is
    // made and no box is shown.
    klicken("btnExport");
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(anfragen[0].art, DateiDialogArt::Ordner);
    EXPECT_TRUE(boxen().isEmpty());

    dateiAntwort = ziel.path();
    klicken("btnExport");
    // The slash in "R/4" becomes an underscore in the file name, and the file holds exactly the
    // stored bytes.
    const QString pfad = ziel.filePath("R_4.xml");
    EXPECT_EQ(lesen(pfad), bestand::Dokumentbytes("R/4"));
    EXPECT_EQ(boxen(), QStringList{Meldung(UebersichtMeldung::Exportiert)});

    // The file is there: No leaves it untouched, Yes replaces it.
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // For an existing file, message 85 asks first. The answer No leaves the old contents, and Yes
    // writes the stored bytes over them.
    antwort = QMessageBox::No;
    GezeigteBoxen().clear();
    klicken("btnExport");
    EXPECT_EQ(boxen(), QStringList{Meldung(85)});
    EXPECT_EQ(lesen(pfad), "alt");
    antwort = QMessageBox::Yes;
    klicken("btnExport");
    EXPECT_EQ(lesen(pfad), bestand::Dokumentbytes("R/4"));

    // An invoice without a stored document: a message and a log-book entry, no file.
    waehlen("R-2");
    GezeigteBoxen().clear();
    klicken("btnExport");
    EXPECT_EQ(boxen(), QStringList{Meldung(UebersichtMeldung::KeinDokument)});
    EXPECT_FALSE(QFileInfo::exists(ziel.filePath("R-2.xml")));
    QSqlQuery q(DB());
    ASSERT_TRUE(q.exec("SELECT Funktionsname, Beschreibung FROM tblLogbuch"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Export");
    EXPECT_EQ(q.value(1).toString(), "Fehler beim Dateiexport frmXRechnungsUebersicht");
}

TEST_F(UebersichtFenster, VorschauDruckenUndPdfDerGewaehltenRechnung) {
    oeffnen(QDate(2024, 2, 10));
    waehlen("R/4");
    klicken("btnPrev");
    // The window keeps its open preview reachable through offeneVorschau. It is closed here so
    // that it does not stay open for the rest of the test.
    QPrintPreviewDialog* vorschau = fenster->offeneVorschau();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_EQ(vorschau->objectName(), "rptRechnungLokal");
    EXPECT_EQ(vorschau->windowTitle(), "Rechnung R/4");
    EXPECT_TRUE(vorschau->isVisible());
    vorschau->close();

    // Without a printer the print command says so.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        klicken("btnPrint");
        EXPECT_EQ(boxen(), QStringList{Meldung(DruckMeldung::DruckFehler)});
    }

    // The PDF goes where the user says, named after the invoice number by default.
    GezeigteBoxen().clear();
    // The answer has no extension, and the file is written as "Rechnung.pdf". The dialog's
    // suggested start ends in "R_4.pdf", again with the slash replaced.
    dateiAntwort = ziel.filePath("Rechnung");
    klicken("btnPdf");
    EXPECT_TRUE(anfragen.last().start.endsWith("R_4.pdf")) << anfragen.last().start.toStdString();
    EXPECT_TRUE(lesen(ziel.filePath("Rechnung.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(boxen(), QStringList{Meldung(DruckMeldung::PdfGespeichert)});

    // A target that cannot be written: a message, and no file.
    GezeigteBoxen().clear();
    // A target in a folder that does not exist fails with PdfFehler, and the folder is not
    // created.
    dateiAntwort = ziel.filePath("fehlt/R.pdf");
    klicken("btnPdf");
    EXPECT_EQ(boxen(), QStringList{Meldung(DruckMeldung::PdfFehler)});
    EXPECT_FALSE(QFileInfo::exists(ziel.filePath("fehlt")));

    // A logo that is no picture: the invoice comes all the same, and the message says why.
    QFile logo(ziel.filePath("logo.png"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("kein Bild");
    logo.close();
    Kontext().Mandant.setLogo(logo.fileName());
    GezeigteBoxen().clear();
    dateiAntwort = ziel.filePath("MitLogo.pdf");
    klicken("btnPdf");
    // The logo is cleared before the checks so that a failing check cannot leave it set.
    Kontext().Mandant.setLogo(QString());
    // The unreadable logo is reported first, and the PDF is still written and reported as saved.
    EXPECT_EQ(boxen(),
              (QStringList{Meldung(DruckMeldung::LogoUnlesbar), Meldung(DruckMeldung::PdfGespeichert)}));
    EXPECT_TRUE(QFileInfo::exists(dateiAntwort));
}

TEST_F(UebersichtFenster, BefehlsleisteOeffnetDieUebersicht) {
    frmMDI haupt;
    // With Hauptfenster set, the overview opens as a child of haupt, where findChild finds it. The
    // pointer is cleared at the end because haupt lives on the stack.
    Kontext().Hauptfenster = &haupt;
    haupt.show();
    QAction* eintrag = haupt.befehlsleiste()->aktion("btnXRechnungUebersicht");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    fenster = haupt.findChild<frmXRechnungsUebersicht*>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    // Opened twice it stays one window.
    eintrag->trigger();
    // A second trigger brings back the open window instead of making another.
    EXPECT_EQ(haupt.findChildren<frmXRechnungsUebersicht*>().size(), 1);
    // The window is deleted while haupt still exists. The QPointer then turns null, so TearDown's
    // delete does nothing.
    delete fenster.data();
    Kontext().Hauptfenster = nullptr;
}

} // namespace
