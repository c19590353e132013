// From an empty database to a generated invoice, touching the database only through the windows.
#include "StammTesthilfe.h"

#include "app/Einstellungen.h"
#include "gui/editor/frmXRechnung.h"
#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/masterdata/frmZahlungsbedingungen.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Listenansicht.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Drives every master-data window from an empty database to an invoice file, with the editor held
// by the fixture.
class EndeZuEndeTest : public FensterTest {
protected:
    // The output folder is checked first. German number and euro formats are set, and the setting
    // "LW" points at the temporary folder, where the generated RE-1.xml is read later.
    void SetUp() override {
        ASSERT_TRUE(ausgabe.isValid());
        FensterTest::SetUp();
        Kontext().Zahlen = Zahlenformat::deutsch();
        Kontext().WaehrungsFormat = QStringLiteral("#,##0.00 ") + QChar(0x20AC);
        Einstellungen().Schreiben(QStringLiteral("LW"), ausgabe.path());
    }
    void TearDown() override {
        // The editor is destroyed before the base fixture's TearDown runs.
        editor.reset();
        FensterTest::TearDown();
    }
    // Only the postcode is typed; the city is filled in when the field loses focus, and the first
    // use checks "Berlin". Index 6 holds the telephone.
    static void person(Stammfenster* f, const QString& name, const QString& plz, const QString& email) {
        control<Auswahlliste>(f, "cmbAnreden")->setCode(QStringLiteral("3"));
        tippen(txtDaten(f, 1), name);
        tippen(txtDaten(f, 3), QStringLiteral("Hauptstraße 5"));
        control<Auswahlliste>(f, "cmbLaender")->setCode(QStringLiteral("DE"));
        tippen(txtDaten(f, 4), plz);
        emit txtDaten(f, 4)->fokusVerloren(); // the city comes from the postcode
        tippen(txtDaten(f, 6), QStringLiteral("+49 30 987654"));
        tippen(txtDaten(f, 8), email);
    }
    // The open calls on the sender window return nothing, so the window is found as the first
    // visible top-level widget of type T, or null if there is none.
    template <typename T> static T* offenes() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Editor fields are named like control arrays, for example "txtRE(13)" for array "txtRE" and
    // index 13.
    template <typename T = TextFeld> T* editorFeld(const char* array, int i) const {
        return editor->findChild<T*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }

    QTemporaryDir ausgabe;
    std::unique_ptr<frmXRechnung> editor;
};

TEST_F(EndeZuEndeTest, VomLeerenBestandZurErzeugtenRechnung) {
    ASSERT_EQ(anzahl(QStringLiteral("tblAdressen")), 0);

    // The sender with its Leitweg-ID and VAT number.
    frmAdressen* a = frmAdressen::Oeffnen(QStringLiteral("M"));
    person(a, QStringLiteral("Muster Software GmbH"), QStringLiteral("10115"),
           QStringLiteral("info@muster.example"));
    EXPECT_EQ(txtDaten(a, 5)->text(), QStringLiteral("Berlin"));
    tippen(txtDaten(a, 11), QStringLiteral("04011000-1234512345-06"));
    tippen(txtDaten(a, 12), QStringLiteral("DE123456789"));
    druecken(a, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));

    // Its contact, bank account, payment terms and a text block, each from the sender window.
    a->KontakteOeffnen();
    frmKontakte* k = offenes<frmKontakte>();
    ASSERT_NE(k, nullptr);
    person(k, QStringLiteral("Erika Mustermann"), QStringLiteral("10115"),
           QStringLiteral("erika@muster.example"));
    druecken(k, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));
    a->BankenOeffnen();
    frmBanken* b = offenes<frmBanken>();
    ASSERT_NE(b, nullptr);
    tippen(txtDaten(b, 0), QStringLiteral("DE02100100100006820101"));
    tippen(txtDaten(b, 1), QStringLiteral("Postbank"));
    tippen(txtDaten(b, 2), QStringLiteral("PBNKDEFF"));
    tippen(txtDaten(b, 3), QStringLiteral("Muster Software GmbH"));
    control<QCheckBox>(b, "chkStandardKontoJN")->setChecked(true);
    druecken(b, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));
    a->ZahlungenOeffnen();
    frmZahlungsbedingungen* z = offenes<frmZahlungsbedingungen>();
    ASSERT_NE(z, nullptr);
    tippen(txtDaten(z, 0), QStringLiteral("Zahlbar innerhalb von 14 Tagen"));
    druecken(z, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));
    a->TextbausteineOeffnen();
    frmTextbausteine* t = offenes<frmTextbausteine>();
    ASSERT_NE(t, nullptr);
    // Opened from the sender window, the text block window hides btnVerwenden.
    EXPECT_FALSE(control<QPushButton>(t, "btnVerwenden")->isVisible());
    tippen(txtDaten(t, 0), QStringLiteral("Leistungszeitraum Januar"));
    druecken(t, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));
    t->close();

    // A customer with a contact.
    frmAdressen::Oeffnen(QStringLiteral("K"));
    druecken(a, "btnNew");
    person(a, QStringLiteral("Stadt Musterhausen"), QStringLiteral("80331"),
           QStringLiteral("post@musterhausen.example"));
    druecken(a, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));
    a->KontakteOeffnen();
    ASSERT_EQ(offenes<frmKontakte>(), k);
    EXPECT_EQ(k->daten().refId(), 2);
    EXPECT_EQ(txtDaten(k, 1)->text(), QString()) << "the customer has no contacts yet";
    person(k, QStringLiteral("Anna Schäfer"), QStringLiteral("80331"),
           QStringLiteral("anna@musterhausen.example"));
    druecken(k, "btnSave");
    ASSERT_EQ(letzteBox(), Meldung(1));

    // The invoice in the editor, its remark taken from the text block chooser.
    editor = std::make_unique<frmXRechnung>();
    editor->Aufruf();
    EXPECT_EQ(editorFeld("txtRE", 0)->text(), QStringLiteral("Muster Software GmbH"));
    EXPECT_EQ(editorFeld("txtRechnungdaten", 0)->text(), QStringLiteral("04011000-1234512345-06"));
    EXPECT_EQ(editorFeld("txtRE", 11)->text(), QStringLiteral("Muster Software GmbH"))
        << "the account holder";
    // The editor only signals that a text block is wanted. This handler opens the chooser and
    // wires its verwenden signal to TextbausteinEinsetzen; Qt::UniqueConnection stops a repeated
    // request from wiring it twice.
    QObject::connect(
        editor.get(), &frmXRechnung::textbausteinGewuenscht, editor.get(), [this](bool bemerkung) {
            QObject::connect(frmTextbausteine::AlsAuswahl(bemerkung), &frmTextbausteine::verwenden,
                             editor.get(), &frmXRechnung::TextbausteinEinsetzen, Qt::UniqueConnection);
        });
    // The side button of field 7 asks for a block, and Verwenden inserts the single saved one.
    emit editorFeld("txtRechnungdaten", 7)->seitenknopfGeklickt();
    frmTextbausteine* w = offenes<frmTextbausteine>();
    ASSERT_NE(w, nullptr);
    w->Verwenden();
    EXPECT_EQ(editorFeld("txtRechnungdaten", 7)->text(), QStringLiteral("Leistungszeitraum Januar"));

    tippen(editorFeld("txtRechnungdaten", 4), QStringLiteral("RE-1"));
    // The customer list holds just the one customer. Choosing it fills the city "München" and, in
    // field 19, the contact's e-mail instead of the customer's own.
    auto* kunde = editorFeld<Auswahlliste>("txtRE", 13);
    ASSERT_EQ(kunde->anzahl(), 1);
    kunde->setListIndex(0);
    emit kunde->gewaehlt(0);
    EXPECT_EQ(editorFeld("txtRE", 16)->text(), QStringLiteral("München"));
    EXPECT_EQ(editorFeld("txtRE", 19)->text(), QStringLiteral("anna@musterhausen.example"));
    // A position with quantity 2, price 100 and tax code 19; btnArtikel adds it as one row.
    tippen(editorFeld("txtPos", 0), QStringLiteral("A-1"));
    tippen(editorFeld("txtPos", 1), QStringLiteral("Beratung"));
    tippen(editorFeld("txtPos", 2), QStringLiteral("2"));
    tippen(editorFeld("txtPos", 3), QStringLiteral("100"));
    editorFeld<Auswahlliste>("txtPos", 4)->setCode(QStringLiteral("19"));
    editor->findChild<QPushButton*>(QStringLiteral("btnArtikel"))->click();
    ASSERT_EQ(editor->findChild<Listenansicht*>(QStringLiteral("lvTable"))->zeilen(), 1);

    // The list is cleared so the loop sees only the boxes from generation, none of which may start
    // with the missing-fields text the bank test shows.
    GezeigteBoxen().clear();
    editor->findChild<QPushButton*>(QStringLiteral("btnXRechnung"))->click();
    for (const BoxAnfrage& box : GezeigteBoxen())
        EXPECT_FALSE(box.text.startsWith(QStringLiteral("Sie haben"))) << box.text.toStdString();
    ASSERT_TRUE(editor->Gespeichert());
    // The file is named after the invoice number and must hold text from every master-data window;
    // BT1 in tblRechnungKopf shows the invoice was stored as well.
    QFile xml(ausgabe.filePath(QStringLiteral("RE-1.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray dokument = xml.readAll();
    for (const char* teil :
         {"Muster Software GmbH", "Stadt Musterhausen", "DE02100100100006820101",
          "Zahlbar innerhalb von 14 Tagen", "04011000-1234512345-06", "Leistungszeitraum Januar"})
        EXPECT_TRUE(dokument.contains(teil)) << teil;
    EXPECT_EQ(wert(QStringLiteral("SELECT BT1 FROM tblRechnungKopf")).toString(), QStringLiteral("RE-1"));
}

} // namespace
