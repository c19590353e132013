// The sender and customer window, and the contacts window opened from it.
#include "StammTesthilfe.h"

#include "app/Einstellungen.h"
#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Listenansicht.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrlQuery>

namespace {

// Each test opens the address window through frmAdressen::Oeffnen, with "M" for the sender and "K"
// for customers; the helpers below work for both modes and for the contacts window.
class AdressenFensterTest : public FensterTest {
protected:
    // Fills the required fields of an address or contact window.
    static void adresseEingeben(Stammfenster* f, const QString& name,
                                const QString& plz = QStringLiteral("10115")) {
        // Index 1 is the name, 3 the street, 4 the postcode, 5 the city and 8 the e-mail; the
        // later map and mailto checks read these values back, so tests that need other fields type
        // them after this call.
        tippen(txtDaten(f, 1), name);
        tippen(txtDaten(f, 3), QStringLiteral("Hauptstraße 1"));
        tippen(txtDaten(f, 4), plz);
        tippen(txtDaten(f, 5), QStringLiteral("Berlin"));
        tippen(txtDaten(f, 8), QStringLiteral("info@example.org"));
        // Salutation and country are chosen by code, not typed; the customer test later reads
        // AnredeID 3 back from tblAdressen.
        control<Auswahlliste>(f, "cmbAnreden")->setCode(QStringLiteral("3"));
        control<Auswahlliste>(f, "cmbLaender")->setCode(QStringLiteral("DE"));
    }
    // Reports whether the command under the given key can be used; the first test compares the
    // sender and customer modes with it.
    static bool aktiv(Stammfenster* f, const char* k) { return befehl(f, k)->isEnabled(); }
};

// Sender mode has no new, delete or navigation commands and no search box, and tabs 2 and 4 are
// enabled; the last test shows that tab 2 holds the bank list.
TEST_F(AdressenFensterTest, MandantOhneNeuLoeschenNavigationUndSuche) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("M"));
    const QTabWidget* seiten = control<QTabWidget>(f, "ssTab");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Mandant"));
    for (const char* k : {"btnNew", "btnDelete", "btnFirst", "btnPrev", "btnNext", "btnLast"})
        EXPECT_FALSE(aktiv(f, k)) << k;
    EXPECT_TRUE(aktiv(f, "btnSave"));
    EXPECT_FALSE(txtSuche(f)->isVisible());
    EXPECT_TRUE(seiten->isTabEnabled(2));
    EXPECT_TRUE(seiten->isTabEnabled(4));
    EXPECT_EQ(seiten->tabText(1), QStringLiteral("Kontaktdaten"));

    // Related windows need a saved address first.
    f->BankenOeffnen();
    // Before the first save the address has no number, so opening banks only shows Meldung(160);
    // the second check makes sure the message text is not empty, so the comparison cannot pass on
    // two empty strings.
    EXPECT_EQ(letzteBox(), Meldung(160));
    EXPECT_FALSE(letzteBox().isEmpty());

    adresseEingeben(f, QStringLiteral("Muster Software GmbH"));
    // The Leitweg-ID is typed with blanks around it; the sender in the context reads it back
    // without them, so the save trims it.
    tippen(txtDaten(f, 11), QStringLiteral(" 04011000-1234512345-06 "));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    // The first save shows Meldung(1) and gives the number 1, and the context's Mandant is
    // refreshed from the saved record straight away.
    EXPECT_EQ(txtDaten(f, 0)->text(), QStringLiteral("1"))
        << "the first address is the sender the invoices read";
    EXPECT_EQ(Kontext().Mandant.Unternehmen(), QStringLiteral("Muster Software GmbH"));
    EXPECT_EQ(Kontext().Mandant.LeitwegID(), QStringLiteral("04011000-1234512345-06"));
    // The sender's electronic address is its e-mail unless the user names another; the save keeps it.
    EXPECT_EQ(Kontext().Mandant.EAdresseSchema(), QStringLiteral("EM"));
    EXPECT_EQ(Kontext().Mandant.EAdresse(), QStringLiteral("info@example.org"));
    // A second save of the shown record shows Meldung(2) and still leaves one row, so it changes
    // the record instead of adding one.
    tippen(txtDaten(f, 1), QStringLiteral("Muster Software AG"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    EXPECT_EQ(Kontext().Mandant.Unternehmen(), QStringLiteral("Muster Software AG"));
    EXPECT_EQ(anzahl(QStringLiteral("tblAdressen")), 1);

    // The same window turns into the customer window.
    EXPECT_EQ(frmAdressen::Oeffnen(QStringLiteral("K")), f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kunden"));
    EXPECT_FALSE(seiten->isTabEnabled(2));
    EXPECT_FALSE(seiten->isTabEnabled(4));
    for (const char* k : {"btnNew", "btnDelete", "btnFirst", "btnPrev", "btnNext", "btnLast"})
        EXPECT_TRUE(aktiv(f, k)) << k;
    EXPECT_TRUE(txtSuche(f)->isVisible());
    EXPECT_EQ(txtDaten(f, 1)->text(), QString()) << "no customer yet";
}

// Only the customer is saved here (one row in tblAdressen below), yet it gets number 2.
TEST_F(AdressenFensterTest, KundeAnlegenAendernSuchenUndVerweigertesLoeschen) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("K"));
    druecken(f, "btnNew");
    adresseEingeben(f, QStringLiteral("Stadt Musterhausen"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    const QString nummer = txtDaten(f, 0)->text();
    EXPECT_EQ(nummer, QStringLiteral("2")) << "1 is kept for the sender";
    // Index 12 is stored in the UstID column; the test reads it straight from the database.
    tippen(txtDaten(f, 12), QStringLiteral("DE999"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    EXPECT_EQ(wert(QStringLiteral("SELECT UstID FROM tblAdressen WHERE ID = 2")).toString(),
              QStringLiteral("DE999"));
    EXPECT_EQ(wert(QStringLiteral("SELECT AnredeID FROM tblAdressen WHERE ID = 2")).toInt(), 3);

    // A contact of this customer, made in the contacts window the customer window opens.
    f->KontakteOeffnen();
    frmKontakte* k = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* kontakte = qobject_cast<frmKontakte*>(w); kontakte && kontakte->isVisible())
            k = kontakte;
    ASSERT_NE(k, nullptr);
    // The contacts window uses the same field indices, so adresseEingeben fills it too; index 6 is
    // the telephone. RefID joined with ATyp gives "2K", which ties the contact to customer 2.
    adresseEingeben(k, QStringLiteral("Frau Kontakt"));
    tippen(txtDaten(k, 6), QStringLiteral("+49 30 555123"));
    druecken(k, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    EXPECT_EQ(wert(QStringLiteral("SELECT RefID || ATyp FROM tblKontakte")).toString(), QStringLiteral("2K"));
    tippen(txtSuche(k), QStringLiteral("555"));
    k->Suchen();
    EXPECT_EQ(txtDaten(k, 1)->text(), QStringLiteral("Frau Kontakt")) << "telephone numbers are searched";
    // Column 1 of lvKontakte holds the contact's name.
    control<QTabWidget>(f, "ssTab")
        ->setCurrentIndex(1); // the list shows the contact once the tab is chosen again
    ASSERT_EQ(control<Listenansicht>(f, "lvKontakte")->zeilen(), 1);
    EXPECT_EQ(control<Listenansicht>(f, "lvKontakte")->zelle(0, 1), QStringLiteral("Frau Kontakt"));

    // A customer with contacts is not deleted; the window keeps showing it.
    GezeigteBoxen().clear();
    druecken(f, "btnDelete");
    EXPECT_EQ(letzteBox(), Meldung(28));
    EXPECT_EQ(letztesSymbol(), QMessageBox::Critical);
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Stadt Musterhausen"));
    EXPECT_EQ(anzahl(QStringLiteral("tblAdressen")), 1);

    // A search without a match says so and keeps the customer.
    tippen(txtSuche(f), QStringLiteral("gibt es nicht"));
    f->Suchen();
    EXPECT_EQ(letzteBox(), Meldung(95));
    tippen(txtSuche(f), QStringLiteral("MUSTERH"));
    f->Suchen();
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Stadt Musterhausen"));
}

// Each case types a postcode and a city, then raises fokusVerloren as if the user left the
// postcode field. A known postcode replaces any city ("x" becomes Berlin, Berlin becomes München),
// the unknown "00000" empties it, and an empty postcode leaves the city alone.
TEST_F(AdressenFensterTest, PostleitzahlFuelltUndLeertDenOrt) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("K"));
    control<Auswahlliste>(f, "cmbLaender")->setCode(QStringLiteral("DE"));
    struct Fall {
        QString plz;
        QString ortVorher;
        QString ortNachher;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("10115"), QStringLiteral("x"), QStringLiteral("Berlin")},
        {QStringLiteral("80331"), QStringLiteral("Berlin"), QStringLiteral("München")},
        {QStringLiteral("00000"), QStringLiteral("Berlin"), QString()},
        {QString(), QStringLiteral("Berlin"), QStringLiteral("Berlin")}};
    for (const Fall& c : faelle) {
        tippen(txtDaten(f, 4), c.plz);
        tippen(txtDaten(f, 5), c.ortVorher);
        emit txtDaten(f, 4)->fokusVerloren();
        EXPECT_EQ(txtDaten(f, 5)->text(), c.ortNachher) << c.plz.toStdString();
    }
}

// A field takes no more than its column holds; fields of unlimited columns take everything.
TEST_F(AdressenFensterTest, FelderNehmenHoechstensWasDieSpalteFasst) {
    // No expected length goes above 300, so an expected 300 means the field kept the whole string.
    const QString lang(300, QLatin1Char('x'));
    frmAdressen* a = frmAdressen::Oeffnen(QStringLiteral("K"));
    // Windows for address 1 are opened without any saved record, because only the length limits of
    // their fields are checked.
    frmKontakte* k = frmKontakte::Oeffnen(1, QStringLiteral("K"));
    frmBanken* b = frmBanken::Oeffnen(1, QStringLiteral("M"));
    struct Fall {
        TextFeld* feld;
        qsizetype laenge;
    };
    const QList<Fall> faelle = {{txtDaten(a, 1), 100}, {txtDaten(a, 3), 150},  {txtDaten(a, 4), 300},
                                {txtDaten(a, 5), 50},  {txtDaten(a, 10), 100}, {txtDaten(a, 11), 50},
                                {txtDaten(a, 12), 50}, {txtDaten(a, 13), 100}, {txtDaten(k, 2), 100},
                                {txtDaten(k, 9), 50},  {txtDaten(k, 10), 300}, {txtDaten(b, 0), 100},
                                {txtDaten(b, 2), 150}, {txtDaten(b, 3), 150}};
    // The failure message names the window and the field by object name, so a wrong limit points
    // straight at its field.
    for (const Fall& c : faelle) {
        tippen(c.feld, lang);
        EXPECT_EQ(c.feld->text().size(), c.laenge)
            << c.feld->window()->objectName().toStdString() << " " << c.feld->objectName().toStdString();
    }
}

// A customer's electronic address follows its e-mail, then its Leitweg-ID, until the user names one of
// their own; an e-mail address must look like one.
TEST_F(AdressenFensterTest, ElektronischeAdresseDesKunden) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("K"));
    auto* schema = control<Auswahlliste>(f, "cmbEAdresseSchema", 0);
    TextFeld* adresse = txtDaten(f, 13);
    // After New the electronic address is empty; once adresseEingeben types the e-mail, the
    // suggestion becomes schema "EM" (shown as "E-Mail") with the e-mail as the address.
    druecken(f, "btnNew");
    EXPECT_EQ(adresse->text(), QString());
    adresseEingeben(f, QStringLiteral("Stadt Musterhausen"));
    EXPECT_EQ(schema->Code(), QStringLiteral("EM"));
    EXPECT_EQ(adresse->text(), QStringLiteral("info@example.org"));
    EXPECT_EQ(schema->text(), QStringLiteral("E-Mail"));
    EXPECT_TRUE(txtDaten(f, 11)->isVisibleTo(f)) << "customers have a Leitweg-ID too";
    // Typing a Leitweg-ID turns the suggestion to schema "0204" with the Leitweg-ID as the
    // address, taking precedence over the e-mail; the save stores all three values.
    tippen(txtDaten(f, 11), QStringLiteral("09162000-00001-12"));
    EXPECT_EQ(schema->Code(), QStringLiteral("0204"));
    EXPECT_EQ(adresse->text(), QStringLiteral("09162000-00001-12"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    // Reads one column of customer 2; the column name is pasted into the SQL text.
    const auto gespeichert = [this](const char* spalte) {
        return wert(QStringLiteral("SELECT %1 FROM tblAdressen WHERE ID = 2").arg(QLatin1String(spalte)));
    };
    EXPECT_EQ(gespeichert("LeitwegID").toString(), QStringLiteral("09162000-00001-12"));
    EXPECT_EQ(gespeichert("EAdresse").toString(), QStringLiteral("09162000-00001-12"));
    EXPECT_EQ(gespeichert("EAdresseSchema").toString(), QStringLiteral("0204"));

    // An address of the user's own stays when the e-mail changes.
    schema->setCode(QStringLiteral("9930"));
    tippen(adresse, QStringLiteral("DE999999999"));
    tippen(txtDaten(f, 8), QStringLiteral("neu@example.org"));
    EXPECT_EQ(adresse->text(), QStringLiteral("DE999999999"));
    EXPECT_EQ(schema->Code(), QStringLiteral("9930"));

    // An e-mail address that does not look like one is not saved.
    schema->setCode(QStringLiteral("EM"));
    tippen(adresse, QStringLiteral("kein-at"));
    GezeigteBoxen().clear();
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(76));
    EXPECT_EQ(gespeichert("EMail").toString(), QStringLiteral("info@example.org")) << "nothing was written";
    tippen(adresse, QStringLiteral("einkauf@musterhausen.example"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    EXPECT_EQ(gespeichert("EAdresse").toString(), QStringLiteral("einkauf@musterhausen.example"));

    // A record stored without an address shows the suggestion, and is left as it is until saved.
    ASSERT_TRUE(QSqlQuery(DB()).exec(
        QStringLiteral("UPDATE tblAdressen SET EAdresse = NULL, EAdresseSchema = NULL, LeitwegID = NULL")));
    frmAdressen::Oeffnen(QStringLiteral("K"));
    EXPECT_EQ(schema->Code(), QStringLiteral("EM"));
    EXPECT_EQ(adresse->text(), QStringLiteral("neu@example.org"));
    EXPECT_TRUE(gespeichert("EAdresse").isNull());
}

// Sprache "GB" gives English captions. The sender keeps the e-mail as its suggestion even with a
// Leitweg-ID typed, unlike a customer. Opening again after switching back to "DE" relabels the
// same window, and the language is reset here for the tests that follow.
TEST_F(AdressenFensterTest, ElektronischeAdresseAufEnglisch) {
    Kontext().Sprache = QStringLiteral("GB");
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("M"));
    auto* schema = control<Auswahlliste>(f, "cmbEAdresseSchema", 0);
    EXPECT_EQ(txtDaten(f, 13)->beschriftung(), QStringLiteral("Electronic address:"));
    EXPECT_EQ(schema->beschriftung(), QStringLiteral("Address type:"));
    adresseEingeben(f, QStringLiteral("Sender"));
    tippen(txtDaten(f, 11), QStringLiteral("04011000-1234512345-06"));
    EXPECT_EQ(schema->text(), QStringLiteral("E-mail")) << "the sender's suggestion is always its e-mail";
    EXPECT_EQ(txtDaten(f, 13)->text(), QStringLiteral("info@example.org"));
    Kontext().Sprache = QStringLiteral("DE");
    frmAdressen::Oeffnen(QStringLiteral("M"));
    EXPECT_EQ(txtDaten(f, 13)->beschriftung(), QStringLiteral("Elektronische Adresse:"));
    EXPECT_EQ(schema->beschriftung(), QStringLiteral("Adressart:"));
}

// Without a city KarteOeffnen opens nothing. GeoeffneteAdressen records each URL handed out, in
// order, and the map URL's saddr reads "city postcode, street".
TEST_F(AdressenFensterTest, KarteEmailUndWebKnoepfe) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("K"));
    adresseEingeben(f, QStringLiteral("Kunde"));
    tippen(txtDaten(f, 5), QString());
    f->KarteOeffnen();
    EXPECT_TRUE(GeoeffneteAdressen().isEmpty()) << "without a city the map stays shut";
    tippen(txtDaten(f, 5), QStringLiteral("Berlin"));
    f->KarteOeffnen();
    ASSERT_EQ(GeoeffneteAdressen().size(), 1);
    EXPECT_EQ(QUrlQuery(GeoeffneteAdressen()[0]).queryItemValue(QStringLiteral("saddr"), QUrl::FullyDecoded),
              QStringLiteral("Berlin 10115, Hauptstraße 1"));

    // mnuStandardEMail hands out a mailto URL built from field 8; "kein-at" is refused with
    // Meldung(76), the same message as for the electronic address.
    EXPECT_TRUE(control<QAction>(f, "mnuInternEMail")->isEnabled()); // the send window of the program
    control<QAction>(f, "mnuStandardEMail")->trigger();
    ASSERT_EQ(GeoeffneteAdressen().size(), 2);
    EXPECT_EQ(GeoeffneteAdressen()[1].toString(), QStringLiteral("mailto:info@example.org"));
    tippen(txtDaten(f, 8), QStringLiteral("kein-at"));
    control<QAction>(f, "mnuStandardEMail")->trigger();
    EXPECT_EQ(letzteBox(), Meldung(76));

    tippen(txtDaten(f, 9), QStringLiteral("www.example.org"));
    emit txtDaten(f, 9)->seitenknopfGeklickt();
    EXPECT_EQ(letzteBox(), Meldung(77));
    tippen(txtDaten(f, 9), QStringLiteral("https://www.example.org"));
    emit txtDaten(f, 9)->seitenknopfGeklickt();
    ASSERT_EQ(GeoeffneteAdressen().size(), 3);
    EXPECT_EQ(GeoeffneteAdressen()[2].host(), QStringLiteral("www.example.org"));
}

// A 16×16 PNG is written to a temporary folder. Typing its path into txtFolder on tab 4 shows the
// logo, and the save stores the file's bytes in Blob, so the stored length equals the file size.
TEST_F(AdressenFensterTest, LogoBleibtAlsBytesErhalten) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("logo.png"));
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(pfad));

    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("M"));
    adresseEingeben(f, QStringLiteral("Sender"));
    control<QTabWidget>(f, "ssTab")->setCurrentIndex(4);
    tippen(control(f, "txtFolder"), pfad);
    EXPECT_TRUE(f->logoGezeigt());
    druecken(f, "btnSave");
    QFile datei(pfad);
    const qint64 groesse = datei.size();
    EXPECT_EQ(wert(QStringLiteral("SELECT length(Blob) FROM tblAdressen")).toLongLong(), groesse);
    // With the file gone, the picture after reopening can only come from the database, even though
    // txtFolder still shows the path.
    ASSERT_TRUE(QFile::remove(pfad));

    frmAdressen::Oeffnen(QStringLiteral("M"));
    EXPECT_EQ(control(f, "txtFolder")->text(), pfad);
    EXPECT_TRUE(f->logoGezeigt()) << "the picture comes from the stored bytes";
    // An emptied path keeps the stored picture.
    emit control<QPushButton>(f, "btnDelete")->clicked();
    EXPECT_FALSE(f->logoGezeigt());
    druecken(f, "btnSave");
    // The length is compared with the size read before the file was removed.
    EXPECT_EQ(wert(QStringLiteral("SELECT length(Blob) FROM tblAdressen")).toLongLong(), groesse);
}

// Option 0 shows the test database file, and option 1 empties the field. An empty dateiAntwort
// acts as a cancelled file choice; a set answer is copied into the field.
TEST_F(AdressenFensterTest, DatenbankEinstellungenSpeichern) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("M"));
    EXPECT_TRUE(control<QRadioButton>(f, "optDB", 0)->isChecked());
    EXPECT_EQ(control(f, "txtConnect")->text(), t->dbFile());
    control<QRadioButton>(f, "optDB", 1)->click();
    EXPECT_EQ(control(f, "txtConnect")->text(), QString());
    // Cancelling the file choice puts the current database back.
    dateiAntwort.clear();
    emit control(f, "txtConnect")->seitenknopfGeklickt();
    EXPECT_EQ(control(f, "txtConnect")->text(), t->dbFile());
    control<QRadioButton>(f, "optDB", 0)->click();
    dateiAntwort = QStringLiteral("/daten/andere.sqlite");
    emit control(f, "txtConnect")->seitenknopfGeklickt();
    EXPECT_EQ(control(f, "txtConnect")->text(), dateiAntwort);

    // The answerer records whether each question is Meldung(78) or Meldung(87), with 0 for any
    // other, and says Yes only to the first. After saving, SQLConnect is "False" and DBFile is the
    // chosen file; both are removed afterwards so later tests start without them.
    QList<int> gefragt;
    DialogAntwortenSetzen({[&](const BoxAnfrage& a) {
                               gefragt << (a.text == Meldung(78) ? 78 : a.text == Meldung(87) ? 87 : 0);
                               return gefragt.size() == 1 ? QMessageBox::Yes : QMessageBox::No;
                           },
                           {},
                           {}});
    emit control<QPushButton>(f, "btnEinstellungenSpeichern")->clicked();
    EXPECT_EQ(gefragt, (QList<int>{78, 87}));
    Einstellungen e;
    EXPECT_EQ(e.Lesen(QStringLiteral("SQLConnect")), QStringLiteral("False"));
    EXPECT_EQ(e.Lesen(QStringLiteral("DBFile")), QStringLiteral("/daten/andere.sqlite"));
    e.Loeschen(QStringLiteral("SQLConnect"));
    e.Loeschen(QStringLiteral("DBFile"));
}

// After the sender is saved as number 1, Oeffnen(1, "M") returns the bank window that
// BankenOeffnen showed. Switching from tab 0 back to tab 2 reloads lvBanken, whose column 2 holds
// the bank name under the heading "Bank".
TEST_F(AdressenFensterTest, ListenDesMandantenZeigenAlleBankenUndBedingungen) {
    frmAdressen* f = frmAdressen::Oeffnen(QStringLiteral("M"));
    adresseEingeben(f, QStringLiteral("Sender"));
    druecken(f, "btnSave");
    f->BankenOeffnen();
    frmBanken* b = frmBanken::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(b, 0), QStringLiteral("DE02100100100006820101"));
    tippen(txtDaten(b, 1), QStringLiteral("Postbank"));
    tippen(txtDaten(b, 2), QStringLiteral("PBNKDEFF"));
    druecken(b, "btnSave");
    control<QTabWidget>(f, "ssTab")->setCurrentIndex(0);
    control<QTabWidget>(f, "ssTab")->setCurrentIndex(2);
    ASSERT_EQ(control<Listenansicht>(f, "lvBanken")->zeilen(), 1);
    EXPECT_EQ(control<Listenansicht>(f, "lvBanken")->zelle(0, 2), QStringLiteral("Postbank"));
    EXPECT_EQ(control<Listenansicht>(f, "lvBanken")->kopf(2), QStringLiteral("Bank"));
}

} // namespace
