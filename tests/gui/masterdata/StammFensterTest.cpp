// The shared master-data pattern, driven through the bank-account window.
#include "StammTesthilfe.h"

#include "gui/masterdata/frmBanken.h"

#include <QCheckBox>

namespace {

// Address 1 of type M is inserted straight into the database, and the bank window is shown for it
// with Aufruf.
class BankenFensterTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        QSqlQuery q(DB());
        ASSERT_TRUE(AbfrageAusfuehren(
            q, QStringLiteral("INSERT INTO tblAdressen (ID, ATyp, Name1) VALUES (1, 'M', 'S')"), {}));
        f = new frmBanken;
        f->Aufruf(1, QStringLiteral("M"));
    }
    // Index 0 is the IBAN, 1 the bank name, 2 the BIC and 3 the holder. The BIC defaults to "BIC1"
    // because an empty BIC stops the save, as PflichtfelderHaltenDasSpeichernAuf shows.
    void eingeben(const QString& iban, const QString& bank, const QString& bic = QStringLiteral("BIC1"),
                  const QString& inhaber = QString()) {
        tippen(txtDaten(f, 0), iban);
        tippen(txtDaten(f, 1), bank);
        tippen(txtDaten(f, 2), bic);
        tippen(txtDaten(f, 3), inhaber);
    }
    // Three accounts A, B, C; the window shows A.
    void dreiKonten() {
        // Each account is made with New, typing and Save, giving IBANs "DEA", "DEB" and "DEC".
        for (const QString& n : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            druecken(f, "btnNew");
            eingeben(QStringLiteral("DE") + n, n);
            druecken(f, "btnSave");
        }
        druecken(f, "btnFirst");
    }
    QString bank() const { return txtDaten(f, 1)->text(); }

    frmBanken* f = nullptr;
};

// The empty window saves as a new record without New. The IBAN is kept with its blanks, while the
// bank name is trimmed. Status fields 0 and 1 hold the creation stamp and user, and 2 and 3 the
// change stamp and user.
TEST_F(BankenFensterTest, ErstesKontoOhneNeuMitNummerUndAnlagestempel) {
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Banken"));
    EXPECT_EQ(txtDaten(f, 0)->text(), QString());
    eingeben(QStringLiteral("DE12 3456 "), QStringLiteral("  Hausbank  "), QStringLiteral("HAUSDEFF"));
    control<QCheckBox>(f, "chkStandardKontoJN")->setChecked(true);
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    EXPECT_EQ(letztesSymbol(), QMessageBox::Information);
    EXPECT_EQ(wert(QStringLiteral("SELECT BankID FROM tblBanken")).toInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT IBAN FROM tblBanken")).toString(), QStringLiteral("DE12 3456 "));
    EXPECT_EQ(wert(QStringLiteral("SELECT Bankname FROM tblBanken")).toString(), QStringLiteral("Hausbank"));
    EXPECT_EQ(wert(QStringLiteral("SELECT StandardKontoJN FROM tblBanken")).toInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT RefID || ATyp FROM tblBanken")).toString(), QStringLiteral("1M"));
    // The stamps of the creation are on show, the change frame stays empty.
    EXPECT_FALSE(txtStatus(f, 0)->text().isEmpty());
    EXPECT_EQ(txtStatus(f, 1)->text(), QStringLiteral("tester"));
    EXPECT_EQ(txtStatus(f, 2)->text(), QString());
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Hausbank"));
}

// After the first save the window is on the saved record, so the second save changes it and one
// row remains.
TEST_F(BankenFensterTest, NeuSpeichernSpeichernAendertBeimZweitenMal) {
    druecken(f, "btnNew");
    eingeben(QStringLiteral("DE1"), QStringLiteral("Erste"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    tippen(txtDaten(f, 1), QStringLiteral("Zweite"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    EXPECT_EQ(anzahl(QStringLiteral("tblBanken")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bankname FROM tblBanken")).toString(), QStringLiteral("Zweite"));
    EXPECT_FALSE(txtStatus(f, 2)->text().isEmpty()) << "the change stamp is shown";
    EXPECT_EQ(txtStatus(f, 3)->text(), QStringLiteral("tester"));
}

// New starts creation mode; moving to B keeps that mode, so Save adds a copy of B as a fourth row.
TEST_F(BankenFensterTest, NeuWeiterSpeichernLegtAn) {
    dreiKonten();
    druecken(f, "btnNew");
    EXPECT_EQ(bank(), QString());
    EXPECT_FALSE(control<QCheckBox>(f, "chkStandardKontoJN")->isChecked());
    druecken(f, "btnNext"); // shows B, still in creation mode
    EXPECT_EQ(bank(), QStringLiteral("B"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(1));
    EXPECT_EQ(anzahl(QStringLiteral("tblBanken")), 4);
}

// Prev on the first record stays on A, and Next on the last stays on C; an unknown command changes
// nothing.
TEST_F(BankenFensterTest, NavigationAnDenRaendern) {
    dreiKonten();
    druecken(f, "btnPrev");
    EXPECT_EQ(bank(), QStringLiteral("A"));
    druecken(f, "btnLast");
    druecken(f, "btnNext");
    EXPECT_EQ(bank(), QStringLiteral("C"));
    druecken(f, "btnPrev");
    EXPECT_EQ(bank(), QStringLiteral("B"));
    f->Befehl(QStringLiteral("btnUnbekannt"));
    EXPECT_EQ(bank(), QStringLiteral("B"));
}

// With No, one box with Meldung(74) is shown and all three rows stay. With Yes, Meldung(3)
// follows, A is removed and the window, status fields included, is emptied; Next from there shows
// B.
TEST_F(BankenFensterTest, LoeschenMitNeinUndJa) {
    dreiKonten();
    GezeigteBoxen().clear();
    antwort = QMessageBox::No;
    druecken(f, "btnDelete");
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_EQ(GezeigteBoxen()[0].text, Meldung(74));
    EXPECT_EQ(anzahl(QStringLiteral("tblBanken")), 3);
    EXPECT_EQ(bank(), QStringLiteral("A"));

    antwort = QMessageBox::Yes;
    druecken(f, "btnDelete");
    EXPECT_EQ(letzteBox(), Meldung(3));
    EXPECT_EQ(anzahl(QStringLiteral("tblBanken")), 2);
    EXPECT_EQ(bank(), QString());
    EXPECT_EQ(txtStatus(f, 0)->text(), QString());
    druecken(f, "btnNext");
    EXPECT_EQ(bank(), QStringLiteral("B"));
}

// With the BIC empty, the message counts one missing field, the icon is critical, the field turns
// yellow (255, 255, 132) and nothing is stored; after New the background is no colour at all.
TEST_F(BankenFensterTest, PflichtfelderHaltenDasSpeichernAuf) {
    eingeben(QStringLiteral("DE1"), QStringLiteral("Bank"), QString());
    druecken(f, "btnSave");
    EXPECT_TRUE(letzteBox().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")))
        << letzteBox().toStdString();
    EXPECT_EQ(letztesSymbol(), QMessageBox::Critical);
    EXPECT_EQ(txtDaten(f, 2)->hintergrund(), QColor(255, 255, 132));
    EXPECT_EQ(anzahl(QStringLiteral("tblBanken")), 0);
    // New removes the mark.
    druecken(f, "btnNew");
    EXPECT_FALSE(txtDaten(f, 2)->hintergrund().isValid());
}

// The search ignores case, matches inside names and copes with an apostrophe. It runs from Enter,
// from the side button or from Suchen.
TEST_F(BankenFensterTest, SucheMittenImNamenUndMitHochkomma) {
    for (const QString& n :
         {QStringLiteral("Sparkasse Nord"), QStringLiteral("O'Neil Bank"), QStringLiteral("Volksbank")}) {
        druecken(f, "btnNew");
        eingeben(QStringLiteral("DE00"), n);
        druecken(f, "btnSave");
    }
    druecken(f, "btnFirst");
    GezeigteBoxen().clear();
    tippen(txtSuche(f), QStringLiteral("kasse n"));
    emit txtSuche(f)->eingabeTaste();
    EXPECT_EQ(bank(), QStringLiteral("Sparkasse Nord"));
    tippen(txtSuche(f), QStringLiteral("o'neil"));
    emit txtSuche(f)->seitenknopfGeklickt();
    EXPECT_EQ(bank(), QStringLiteral("O'Neil Bank"));
    // Nothing found: the record shown stays current, and the bank window says nothing.
    tippen(txtSuche(f), QStringLiteral("Sparkasse"));
    f->Suchen();
    EXPECT_EQ(bank(), QStringLiteral("O'Neil Bank"));
    EXPECT_TRUE(GezeigteBoxen().isEmpty());
    tippen(txtDaten(f, 3), QStringLiteral("Inhaber"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    EXPECT_EQ(wert(QStringLiteral("SELECT Kontoinhaber FROM tblBanken WHERE Bankname = ?"),
                   {QStringLiteral("O'Neil Bank")})
                  .toString(),
              QStringLiteral("Inhaber"));
}

// Oeffnen hands out a single bank window for any owner. Opening for 2 "K" shows no rows, and
// Aufruf for 1 "M" loads account A again.
TEST_F(BankenFensterTest, ZweiterAufrufLaedtFuerDenNeuenInhaber) {
    dreiKonten();
    frmBanken* wieder = frmBanken::Oeffnen(1, QStringLiteral("M"));
    EXPECT_EQ(frmBanken::Oeffnen(2, QStringLiteral("K")), wieder) << "one bank window";
    EXPECT_EQ(wieder->daten().anzahl(), 0);
    EXPECT_EQ(txtDaten(wieder, 1)->text(), QString());
    wieder->Aufruf(1, QStringLiteral("M"));
    EXPECT_EQ(txtDaten(wieder, 1)->text(), QStringLiteral("A"));
}

} // namespace
