// Payment terms and text blocks: the language column, the character counter and "Verwenden".
#include "StammTesthilfe.h"

#include "gui/masterdata/frmTextbausteine.h"
#include "gui/masterdata/frmZahlungsbedingungen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The fixture inserts one address with ID 1 and type 'M', which every test here passes to Oeffnen
// or Aufruf. A failed insert is fatal in SetUp, so the test body does not run.
class TexteFensterTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        QSqlQuery q(DB());
        ASSERT_TRUE(AbfrageAusfuehren(
            q, QStringLiteral("INSERT INTO tblAdressen (ID, ATyp, Name1) VALUES (1, 'M', 'S')"), {}));
    }
};

// Two saves of the same payment term are made, first in German, then under GB. They must end up in
// the DE and GB columns of a single row.
TEST_F(TexteFensterTest, ZahlungsbedingungDeutschDannEnglisch) {
    frmZahlungsbedingungen* f = frmZahlungsbedingungen::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(f, 0), QStringLiteral("Zahlbar sofort ohne Abzug "));
    druecken(f, "btnSave");
    // The first save is answered with message 1 and the second, on the now existing row, with
    // message 2.
    EXPECT_EQ(letzteBox(), Meldung(1));

    Kontext().Sprache = QStringLiteral("GB");
    // The returned pointer is dropped and f is used further, so reopening must bring back the same
    // window, now with empty English text and English captions.
    frmZahlungsbedingungen::Oeffnen(1, QStringLiteral("M"));
    EXPECT_EQ(txtDaten(f, 0)->text(), QString()) << "nothing in English yet";
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Payment Terms"));
    EXPECT_EQ(txtDaten(f, 0)->beschriftung(), QStringLiteral("Condition:"));
    EXPECT_EQ(control<QGroupBox>(f, "frmStammdatenAnlage")->title(), QStringLiteral("Record created"));
    tippen(txtDaten(f, 0), QStringLiteral("Payable immediately"));
    druecken(f, "btnSave");
    EXPECT_EQ(letzteBox(), Meldung(2));
    QSqlQuery q(DB());
    ASSERT_TRUE(AbfrageAusfuehren(
        q, QStringLiteral("SELECT ZahlungsbedingungDE, ZahlungsbedingungGB FROM tblZahlungsbedingungen"),
        {}));
    ASSERT_TRUE(q.next());
    // The trailing space of the German text is stored unchanged.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Zahlbar sofort ohne Abzug "));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Payable immediately"));
    // A second row would mean the English save had created a new record instead of filling the GB
    // column.
    EXPECT_FALSE(q.next());
}

TEST_F(TexteFensterTest, ZeichenzaehlerBisNull) {
    frmTextbausteine* f = frmTextbausteine::Oeffnen(1, QStringLiteral("M"));
    // The counter is the lblDaten control with index 1. It shows the characters still allowed,
    // starting at 2000.
    const QLabel* zaehler = control<QLabel>(f, "lblDaten", 1);
    EXPECT_EQ(zaehler->text(), QStringLiteral("Max: 2000")) << "also after the translation";
    // Opened through Oeffnen, the window is for maintenance and hides "Verwenden". AlsAuswahl
    // shows it.
    EXPECT_FALSE(control<QPushButton>(f, "btnVerwenden")->isVisible()) << "opened for maintenance";
    tippen(txtDaten(f, 0), QString(1990, QLatin1Char('a')));
    // 1990 typed characters leave 2000 − 1990 = 10.
    EXPECT_EQ(zaehler->text(), QStringLiteral("Max: 10"));
    tippen(txtDaten(f, 0), QString(2005, QLatin1Char('b')));
    // Typing 2005 characters leaves the field at its 2000-character limit, so the counter reads 0
    // and the database gets exactly 2000.
    EXPECT_EQ(txtDaten(f, 0)->text().size(), 2000) << "the field takes no more";
    EXPECT_EQ(zaehler->text(), QStringLiteral("Max: 0"));
    druecken(f, "btnSave");
    EXPECT_EQ(wert(QStringLiteral("SELECT length(TextbausteinDE) FROM tblTextbausteine")).toInt(), 2000);
    druecken(f, "btnNew");
    // btnNew clears the text, and the counter returns to the full 2000.
    EXPECT_EQ(zaehler->text(), QStringLiteral("Max: 2000"));
}

TEST_F(TexteFensterTest, VerwendenErsetztDieBemerkungUndSchliesst) {
    frmTextbausteine* f = frmTextbausteine::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(f, 0), QStringLiteral("Leistungszeitraum: Januar"));
    druecken(f, "btnSave");

    // The editor's remark, as the editor window would hold it.
    QString bemerkung = QStringLiteral("alter Text");
    QString beschreibung = QStringLiteral("Position");
    // The lambda stands in for the editor's slot: inBemerkung chooses which of the two strings the
    // chosen text overwrites.
    auto ziel = [&](bool inBemerkung, const QString& text) {
        (inBemerkung ? bemerkung : beschreibung) = text;
    };

    // AlsAuswahl returns the text-block window that is already open, switched to kind "RGB" and
    // showing "Verwenden".
    frmTextbausteine* w = frmTextbausteine::AlsAuswahl(true);
    EXPECT_EQ(w, f) << "one text-block window";
    EXPECT_EQ(w->art(), QStringLiteral("RGB"));
    EXPECT_TRUE(control<QPushButton>(w, "btnVerwenden")->isVisible());
    // With w as context, the connection goes when the window is deleted.
    QObject::connect(w, &frmTextbausteine::verwenden, w, ziel);
    // Emitting clicked runs the button's handler without a mouse event. It sends the saved text to
    // the remark and hides the window.
    emit control<QPushButton>(w, "btnVerwenden")->clicked();
    EXPECT_EQ(bemerkung, QStringLiteral("Leistungszeitraum: Januar"));
    EXPECT_EQ(beschreibung, QStringLiteral("Position"));
    EXPECT_FALSE(w->isVisible()) << "the chooser closes";

    // For a position, and in an owner without text blocks the field is emptied.
    w->Aufruf(1, QStringLiteral("M"), QStringLiteral("RGP"), true);
    druecken(w, "btnNew");
    w->Verwenden();
    EXPECT_EQ(beschreibung, QString());
    EXPECT_EQ(bemerkung, QStringLiteral("Leistungszeitraum: Januar"));
}

} // namespace
