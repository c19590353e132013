// The editor end to end: composing an invoice, generating and storing it, the required fields and the
// attachments list.
#include "EditorTesthilfe.h"

#include "CiiTesthilfe.h"

#include <QFile>
#include <QTabWidget>

namespace {

// The background a required field gets when it is left empty; a field without a mark reports an
// invalid colour instead, as the isValid checks below use.
const QColor kBlassgelb(255, 255, 132);

// Reads a whole file, or gives an empty array when it cannot be opened, so a missing file compares
// unequal to any expected content.
QByteArray lesen(const QString& pfad) {
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

// Drives one invoice from the freshly opened window through positions, attachments and generation
// to the stored rows, then generates the same invoice a second time.
TEST_F(EditorTest, vomKundenBisZurGespeichertenRechnung) {
    // The designed document of 2.2, as before the third version.
    f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV2"))->trigger();
    // Opened: sender, Leitweg-ID, dates, folder and the preselected contact and account.
    EXPECT_EQ(feld("txtRE", 0)->text(), QStringLiteral("Muster Software GmbH"));
    // Values the window fills on opening: the sender's Leitweg-ID, today as invoice date, today
    // plus 14 days as due date, the test's output folder and document type code 380.
    EXPECT_EQ(feld("txtRechnungdaten", 0)->text(), QStringLiteral("04011000-12345-67"));
    EXPECT_EQ(feld("txtRechnungdaten", 5)->text(),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(feld("txtRechnungdaten", 6)->text(),
              QDate::currentDate().addDays(14).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(feld("txtFolder", 0)->text(), m_ausgabe.path());
    EXPECT_EQ(feld("txtRE", 11)->text(), QStringLiteral("Muster Software GmbH"));
    EXPECT_EQ(liste("txtRechnungdaten", 8)->Code(), QStringLiteral("380"));

    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-100"));
    Auswahlliste* kunde = liste("txtRE", 13);
    // Linear search on the name in column 2; the last match wins, and -1 stays when none is found,
    // which ASSERT_GE then stops.
    int stadt = -1;
    for (int i = 0; i < kunde->anzahl(); ++i)
        if (kunde->List(2, i) == QStringLiteral("Stadt Musterhausen"))
            stadt = i;
    ASSERT_GE(stadt, 0);
    waehlen(kunde, stadt);
    EXPECT_EQ(feld("txtRE", 16)->text(), QStringLiteral("München"));
    EXPECT_EQ(liste("txtRE", 17)->Code(), QStringLiteral("DE"));
    // Choosing the customer's first contact fills its e-mail into txtRE(19).
    waehlen(liste("txtRE", 18), 0);
    EXPECT_EQ(feld("txtRE", 19)->text(), QStringLiteral("anna.schaefer@musterhausen.example"));

    position("A-1", "Beratung vor Ort", "2", "95", "19");
    position("B-2", "Fachbuch", "1", "100", "7");
    position("C-3", "Wartung & Pflege", "3", "12,5", "19", true);
    ASSERT_EQ(lv("lvTable")->zeilen(), 3);
    // Row 3: quantity 3 at 12,50 gives net 37,5, and 37,5 × 1,19 = 44,625 shows rounded as 44,63;
    // the last column is the unit code H87.
    EXPECT_EQ(lv("lvTable")->zeile(2),
              QStringList({"3", "C-3", "Wartung & Pflege", "3,00", "12,50", "19", "37,5", "44,63", "H87"}));

    const QString pdf = QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf");
    // The first attachment is a file from the source tree; unchecking txtAnlage switches the field
    // to an address, so the second one is a URL and lvFiles holds two rows.
    tippen(feld("txtAnlage", 0), pdf);
    klick("btnAnlage");
    feld("txtAnlage", 0)->setAngehakt(false);
    tippen(feld("txtAnlage", 0), QStringLiteral("https://www.musterhausen.example/vergabe/77"));
    klick("btnAnlage");
    ASSERT_EQ(lv("lvFiles")->zeilen(), 2);

    // Totals traced: the 19 % base is 2 × 95 + 37,5 = 227,5 with tax 43,225 rounded to 43,23; the
    // 7 % row of 100 gives 107,00; net 190 + 100 + 37,5 = 327,50; payable 327,50 + 43,23 + 7,00 =
    // 377,73.
    const RechnungsEingabe e = f->Eingabe();
    EXPECT_EQ(e.steuer19, QStringLiteral("43,23"));
    EXPECT_EQ(e.betrag7, QStringLiteral("107,00"));
    EXPECT_EQ(e.nettoSumme, QStringLiteral("327,50"));
    EXPECT_EQ(e.buchungsbetrag, QStringLiteral("377,73"));
    // The file attachment is listed by its file name alone, without the folder.
    EXPECT_EQ(e.anlagen[0][1], QStringLiteral("Lieferschein.pdf"));

    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(58), 1);
    EXPECT_EQ(boxenMit(59), 1);
    const QString pfad = m_ausgabe.filePath(QStringLiteral("RE-2024-100.xml"));
    EXPECT_EQ(f->XmlDatei(), pfad);
    const QByteArray datei = lesen(pfad);
    // The written file is exactly what XRechnungErzeugen returns for the same input, followed by
    // one "\r\n".
    EXPECT_EQ(datei, XRechnungErzeugen(e).wertOder({}) + "\r\n");
    EXPECT_TRUE(datei.contains("Wartung &amp; Pflege")); // escaped once
    testhilfe::SchemaGueltig(datei);
    EXPECT_TRUE(f->Gespeichert());

    // RGID identifies the stored head row; positions and the stored document are looked up by it.
    const qint32 rgid = f->RGID();
    EXPECT_EQ(wert("SELECT BT1 FROM tblRechnungKopf WHERE RGID = ?", {rgid}).toString(),
              QStringLiteral("RE-2024-100"));
    // Head columns this test never fills are stored as NULL, not as empty text.
    for (const char* nullSpalte : {"BT11", "BT12", "BT13", "BT22"})
        EXPECT_TRUE(
            wert(QStringLiteral("SELECT %1 FROM tblRechnungKopf").arg(QLatin1String(nullSpalte))).isNull())
            << nullSpalte;
    EXPECT_EQ(wert("SELECT BT55 FROM tblRechnungKopf").toString(), QStringLiteral("DE"));
    EXPECT_EQ(wert("SELECT BT57 FROM tblRechnungKopf").toString(), QStringLiteral("+49 89 2333-101"));
    // BT20 must hold whatever txtRE(12) shows; no fixed text is expected.
    EXPECT_EQ(wert("SELECT BT20 FROM tblRechnungKopf").toString(), feld("txtRE", 12)->text());
    EXPECT_DOUBLE_EQ(wert("SELECT Buchungsbetrag FROM tblRechnungKopf").toDouble(), 377.73);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungPositionen WHERE RGID = ?", {rgid}).toInt(), 3);
    EXPECT_EQ(wert("SELECT Bezeichnung FROM tblRechnungPositionen WHERE Pos = 3").toString(),
              QStringLiteral("Wartung & Pflege"));
    EXPECT_EQ(wert("SELECT UstID FROM tblRechnungPositionen WHERE Pos = 2").toInt(), 7);
    // The stored document is byte for byte the file written to the output folder.
    EXPECT_EQ(wert("SELECT Dokument FROM tblDokumente WHERE RGID = ?", {rgid}).toByteArray(), datei);

    // Again: the file exists (81) and the invoice has been stored (79); both answered yes.
    GezeigteBoxen().clear();
    // Generating again under the same number adds a new head row with a higher RGID, two head rows
    // in all, and exactly one document for the new RGID.
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(81), 1);
    EXPECT_EQ(boxenMit(79), 1);
    EXPECT_EQ(boxenMit(59), 1);
    EXPECT_GT(f->RGID(), rgid);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 2);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblDokumente WHERE RGID = ?", {f->RGID()}).toInt(), 1);
}

TEST_F(EditorTest, pflichtfelderZaehlenMarkierenUndFokussieren) {
    // The required fields of 2.2 (3.0 adds its own, see pflichtfelderJeVersion).
    f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV2"))->trigger();
    waehlen(liste("txtRE", 13), 0);
    f->Neu();
    // New empties the buyer country too; its default does not come back.
    EXPECT_EQ(feld("txtRE", 17)->text(), QString());
    // The window is shown and activated so that hasFocus below can report the focused field.
    f->show();
    f->activateWindow();
    klick("btnXRechnung");
    ASSERT_FALSE(GezeigteBoxen().isEmpty());
    // Number, both dates, and the seven buyer fields.
    EXPECT_TRUE(GezeigteBoxen().last().text.startsWith(QStringLiteral("Sie haben 10 Feld(er)")))
        << GezeigteBoxen().last().text.toStdString();
    // Country and number are among the ten marked fields; the sender name, filled on opening,
    // keeps no background.
    EXPECT_EQ(feld("txtRE", 17)->hintergrund(), kBlassgelb);
    EXPECT_EQ(feld("txtRechnungdaten", 4)->hintergrund(), kBlassgelb);
    EXPECT_FALSE(feld("txtRE", 0)->hintergrund().isValid());
    // After the count, the keyboard focus is placed in the invoice number field.
    EXPECT_TRUE(feld("txtRechnungdaten", 4)->zeile()->hasFocus());

    // Blanks are content; three fields left empty.
    tippen(feld("txtRechnungdaten", 4), QStringLiteral(" "));
    feld("txtRechnungdaten", 5)->setText(QStringLiteral("01.03.2024"));
    feld("txtRechnungdaten", 6)->setText(QStringLiteral("15.03.2024"));
    waehlen(liste("txtRE", 13), 0);
    tippen(feld("txtRE", 19), QString());
    tippen(liste("txtRE", 17), QString());
    tippen(liste("txtRE", 18), QString());
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    ASSERT_EQ(GezeigteBoxen().size(), 2); // the question 58 and the check
    EXPECT_TRUE(GezeigteBoxen().last().text.startsWith(QStringLiteral("Sie haben 3 Feld(er)")));
    EXPECT_FALSE(feld("txtRechnungdaten", 4)->hintergrund().isValid());
    EXPECT_TRUE(feld("txtRE", 17)->zeile()->hasFocus());
    // A run stopped by the required-field check stores no head row.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 0);
}

TEST_F(EditorTest, ohnePositionOderAnlageWirdNichtsErzeugt) {
    // Number and customer but no position yet: box 70 appears once and nothing goes further.
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-1"));
    waehlen(liste("txtRE", 13), 0);
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(70), 1);
    position("A", "B", "1", "10", "19");
    // With every question answered no, box 58 ends the run before the attachment question 93 is
    // ever asked.
    antworten(QMessageBox::No);
    // Message 58 answered No: nothing at all.
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(93), 0);
    // Now only box 93 is answered no and every other box yes, so the run reaches the attachment
    // question and stops there.
    DialogAntwortenSetzen(
        {[](const BoxAnfrage& b) { return b.text == Meldung(93) ? QMessageBox::No : QMessageBox::Yes; },
         {},
         {}});
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(93), 1);
    for (const BoxAnfrage& b : GezeigteBoxen()) {
        if (b.text == Meldung(93)) {
            EXPECT_EQ(b.standard, QMessageBox::No); // Enter must not send an invoice without attachment
        }
    }
    // The refused run leaves the recipient tabs on index 2 and writes no file.
    EXPECT_EQ(feld<QTabWidget>(QStringLiteral("ssTabEmpfaenger"))->currentIndex(), 2);
    EXPECT_FALSE(QFile::exists(m_ausgabe.filePath(QStringLiteral("RE-1.xml"))));
    // An empty output folder disables the button.
    feld("txtFolder", 0)->setText(QString());
    EXPECT_FALSE(feld<QPushButton>(QStringLiteral("btnXRechnung"))->isEnabled());
}

// A file attachment row shows number, file name, the type "Datei" and the full path; unchecking
// the box relabels the field "Url".
TEST_F(EditorTest, anlagenDateiUndAdresse) {
    tippen(feld("txtAnlage", 0), QStringLiteral("/home/anna/Belege/Lageplan.png"));
    klick("btnAnlage");
    EXPECT_EQ(lv("lvFiles")->zeile(0),
              QStringList({"1", "Lageplan.png", "Datei", "/home/anna/Belege/Lageplan.png"}));
    feld("txtAnlage", 0)->setAngehakt(false);
    EXPECT_EQ(feld("txtAnlage", 0)->beschriftung(), QStringLiteral("Url"));
    // An upper-case scheme and a scheme without slashes are each refused with box 92, and neither
    // is added.
    for (const char* falsch : {"HTTPS://example.org", "http:example.org"}) {
        GezeigteBoxen().clear();
        tippen(feld("txtAnlage", 0), QLatin1String(falsch));
        klick("btnAnlage");
        EXPECT_EQ(boxenMit(92), 1) << falsch;
    }
    tippen(feld("txtAnlage", 0), QStringLiteral("https://example.org/a"));
    klick("btnAnlage");
    tippen(feld("txtAnlage", 0), QStringLiteral("https://example.org/b"));
    klick("btnAnlage");
    ASSERT_EQ(lv("lvFiles")->zeilen(), 3);

    // Description by double-click and Enter: trimmed, then cleaned.
    lv("lvFiles")->setGewaehlteZeile(1);
    emit lv("lvFiles")->zeileDoppelklick(1);
    TextFeld* beschreibung = feld("txtAnlageBeschreibung", 0);
    EXPECT_FALSE(beschreibung->isHidden());
    EXPECT_EQ(beschreibung->text(), QStringLiteral("Datei"));
    tippen(beschreibung, QStringLiteral(" Angebot (neu) "));
    enter(beschreibung);
    // " Angebot (neu) " is first trimmed to "Angebot (neu)", then each parenthesis becomes a
    // blank, giving "Angebot  neu " with two inner blanks and one trailing blank.
    EXPECT_EQ(lv("lvFiles")->zelle(1, 2), QStringLiteral("Angebot  neu "));
    EXPECT_TRUE(beschreibung->isHidden());

    // Deleting the first of three renumbers; the last one alone keeps its number.
    lv("lvFiles")->setGewaehlteZeile(0);
    // After row 0 of three is deleted, the two left are numbered 1 and 2; deleting the first of
    // those leaves one row still numbered 2.
    f->AnlageLoeschen();
    EXPECT_EQ(lv("lvFiles")->zelle(0, 0), QStringLiteral("1"));
    EXPECT_EQ(lv("lvFiles")->zelle(1, 0), QStringLiteral("2"));
    lv("lvFiles")->setGewaehlteZeile(0);
    f->AnlageLoeschen();
    EXPECT_EQ(lv("lvFiles")->zelle(0, 0), QStringLiteral("2"));
    QStringList punkte;
    for (QAction* a : f->AnlagenMenue()->actions())
        punkte << a->text();
    // The attachments menu holds exactly these two entries, in this order.
    EXPECT_EQ(punkte, QStringList({QStringLiteral("Löschen"), QStringLiteral("Alles löschen")}));
}

// The side buttons ask for a text block through textbausteinGewuenscht, true from the invoice text
// field and false from the position text; TextbausteinEinsetzen writes into the matching field by
// the same flag.
TEST_F(EditorTest, textbausteineUndVersionen) {
    QList<bool> gewuenscht;
    QObject::connect(f.get(), &frmXRechnung::textbausteinGewuenscht, [&](bool b) { gewuenscht << b; });
    feld("txtRechnungdaten", 7)->seitenknopf()->click();
    feld("txtPos", 1)->seitenknopf()->click();
    EXPECT_EQ(gewuenscht, (QList<bool>{true, false}));
    f->TextbausteinEinsetzen(true, QStringLiteral("Vielen Dank"));
    f->TextbausteinEinsetzen(false, QStringLiteral("Wartung"));
    EXPECT_EQ(feld("txtRechnungdaten", 7)->text(), QStringLiteral("Vielen Dank"));
    EXPECT_EQ(feld("txtPos", 1)->text(), QStringLiteral("Wartung"));

    // Opened with 3.0 and its types; a click on a version refills the list.
    auto* leiste = f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_TRUE(leiste->aktion(QStringLiteral("chkV3"))->isChecked());
    EXPECT_EQ(f->Eingabe().version, RechnungsEingabe::Version::V3_0);
    // Document type list sizes per version: 7 for 3.0, 8 for 2.2 and 5 for 1.2.
    EXPECT_EQ(liste("txtRechnungdaten", 8)->anzahl(), 7);
    // Index 0 is chosen before switching; after the refill for 2.2 the list reports code 380.
    liste("txtRechnungdaten", 8)->setListIndex(0);
    leiste->aktion(QStringLiteral("chkV2"))->trigger();
    EXPECT_EQ(liste("txtRechnungdaten", 8)->anzahl(), 8);
    EXPECT_EQ(liste("txtRechnungdaten", 8)->Code(), QStringLiteral("380"));
    leiste->aktion(QStringLiteral("chkV1"))->trigger();
    EXPECT_EQ(f->Eingabe().version, RechnungsEingabe::Version::V1_2);
    EXPECT_EQ(liste("txtRechnungdaten", 8)->anzahl(), 5);

    // The last choice is remembered: the next editor opens with it.
    f = std::make_unique<frmXRechnung>();
    f->Aufruf();
    EXPECT_EQ(f->Eingabe().version, RechnungsEingabe::Version::V1_2);
    EXPECT_TRUE(
        f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV1"))->isChecked());
    EXPECT_EQ(liste("txtRechnungdaten", 8)->anzahl(), 5);
}

} // namespace
