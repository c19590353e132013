/*
 * Tests how forms take their captions from translation tables. FormularUebersetzen reads label,
 * tab and command-bar rows keyed by the form's object name. FormularTitel reads tblFormularName,
 * and ListenkoepfeSetzen and SpaltenbreitenSichern load and store list headers and widths.
 * BeschriftungenErfassen records a form's German captions. Testfenster carries one control of each
 * translated kind. The fixture stores rows for "frmTest", and tests rename the window to reach
 * forms that have no rows.
 */
#include "GuiDatenbank.h"

#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modSprache.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A window with one control of each kind the translation knows.
struct Testfenster : QWidget {
    // The object name "frmTest" is the FormularName under which the fixture's rows are found.
    // AlsFormularMarkieren marks the widget as a form for the translation functions.
    Testfenster() {
        setObjectName(QStringLiteral("frmTest"));
        setWindowTitle(QStringLiteral("Entwurf"));
        AlsFormularMarkieren(this);
        auto* s = new QVBoxLayout(this);
        leiste = new Befehlsleiste(QStringLiteral("tbTest"), this);
        leiste->knopf(QStringLiteral("btnNeu"), QStringLiteral("Neu"));
        s->addWidget(leiste);
        glied = new QLabel(QStringLiteral("Daten"), this);
        // "lblDaten(1)" has the array-member form and is translated. "lblEinzeln" has a row of its
        // own but no index, and keeps its text.
        glied->setObjectName(QStringLiteral("lblDaten(1)"));
        einzeln = new QLabel(QStringLiteral("Einzeln"), this);
        einzeln->setObjectName(QStringLiteral("lblEinzeln"));
        feld = new TextFeld(QStringLiteral("txtRE(3)"), QStringLiteral("RG-Nr."), this);
        ok = new QPushButton(QStringLiteral("Übernehmen"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        option = new QRadioButton(QStringLiteral("Datei"), this);
        option->setObjectName(QStringLiteral("optDatei"));
        reiter = new QTabWidget(this);
        // The tab rows use TabIndex counted from 1: index 1 "Seller" goes to tabText(0) and index
        // 2 "Buyer" to tabText(1).
        reiter->setObjectName(QStringLiteral("SSTab1"));
        reiter->addTab(new QWidget, QStringLiteral("Verkäufer"));
        reiter->addTab(new QWidget, QStringLiteral("Käufer"));
        liste = new Listenansicht(QStringLiteral("lvPositionen"), this);
        // Design widths are in twips. The width test below reads them back through breiteTwips
        // with a tolerance.
        liste->spalteHinzu(QStringLiteral("Pos."), 600);
        liste->spalteHinzu(QStringLiteral("Artikel"), 3000);
        for (QWidget* w : std::initializer_list<QWidget*>{glied, einzeln, feld, ok, option, reiter, liste})
            s->addWidget(w);
    }
    Befehlsleiste* leiste;
    QLabel* glied;
    QLabel* einzeln;
    TextFeld* feld;
    QPushButton* ok;
    QRadioButton* option;
    QTabWidget* reiter;
    Listenansicht* liste;
};

class Uebersetzung : public MitDatenbank {
protected:
    void SetUp() override {
        MitDatenbank::SetUp();
        // One parameterised insert serves all label rows. QVariant() binds SQL NULL, used for a
        // missing tooltip or a missing GB caption.
        const QString label =
            QStringLiteral("INSERT INTO tblLabelUebersetzung (FormularName, Feldname, DE, GB, "
                           "ToolTipTextGB) VALUES ('frmTest', ?, ?, ?, ?)");
        sql(label,
            {QStringLiteral("lblDaten(1)"), QStringLiteral("Daten"), QStringLiteral("Data"), QVariant()});
        sql(label,
            {QStringLiteral("lblEinzeln"), QStringLiteral("Einzeln"), QStringLiteral("Single"), QVariant()});
        sql(label, {QStringLiteral("txtRE(3)"), QStringLiteral("RG-Nr."), QStringLiteral("Invoice no."),
                    QStringLiteral("Number of the invoice")});
        sql(label,
            {QStringLiteral("cmdOK"), QStringLiteral("Übernehmen"), QStringLiteral("Apply"), QVariant()});
        // A Null caption leaves the control's text alone.
        sql(label, {QStringLiteral("optDatei"), QStringLiteral("Datei"), QVariant(), QVariant()});
        sql("INSERT INTO tblLabelUebersetzungSSTab (FormularName, SSTab, TabIndex, DE, GB) VALUES "
            "('frmTest', 'SSTab1', 1, 'Verkäufer', 'Seller'), ('frmTest', 'SSTab1', 2, 'Käufer', 'Buyer')");
        sql("INSERT INTO tblLabelUebersetzungBar (FormularName, Feldname, POS, DE, GB, ToolTipTextGB, "
            "ToolTipTitelGB) VALUES ('frmTest', 'btnNeu', 1, 'Neu', 'New', 'Empty form', 'Note')");
        // The German title is stored with spaces on both sides so that the test can check
        // FormularTitel trims it.
        sql("INSERT INTO tblFormularName (Formularname, DE, GB) VALUES ('frmTest', ' Testfenster ', 'Test "
            "window')");
    }
};

TEST_F(Uebersetzung, NurGliederVonSteuerelementfeldernUndBenannteKnoepfeWerdenUebersetzt) {
    Testfenster f;
    // Running the translation twice checks that it reads the tables only and leaves the captions
    // unchanged on the second pass.
    for (int mal = 0; mal < 2; ++mal) { // translating reads only: twice gives the same captions
        FormularUebersetzen(&f, QStringLiteral("GB"));
        EXPECT_EQ(f.glied->text(), QStringLiteral("Data"));
        EXPECT_EQ(f.einzeln->text(), QStringLiteral("Einzeln")); // not an array member: never translated
        EXPECT_EQ(f.feld->beschriftung(), QStringLiteral("Invoice no."));
        // The GB tooltip reaches the TextFeld's input widget, not its caption label.
        EXPECT_TRUE(f.feld->eingabe()->toolTip().contains(QStringLiteral("Number of the invoice")));
        EXPECT_EQ(f.ok->text(), QStringLiteral("Apply"));
        EXPECT_EQ(f.option->text(), QStringLiteral("Datei"));
        EXPECT_EQ(f.reiter->tabText(0), QStringLiteral("Seller"));
        EXPECT_EQ(f.reiter->tabText(1), QStringLiteral("Buyer"));
        EXPECT_EQ(f.leiste->aktion(QStringLiteral("btnNeu"))->text(), QStringLiteral("New"));
        EXPECT_EQ(f.leiste->tippTitel(QStringLiteral("btnNeu")), QStringLiteral("Note"));
        EXPECT_EQ(f.leiste->tippText(QStringLiteral("btnNeu")), QStringLiteral("Empty form"));
    }
    Kontext().Sprache = QStringLiteral("GB");
    EXPECT_EQ(FormularTitel(&f), QStringLiteral("Test window"));
    Kontext().Sprache = QStringLiteral("DE");
    EXPECT_EQ(FormularTitel(&f), QStringLiteral("Testfenster")); // trimmed

    // Translating back to DE restores the German texts from the same rows.
    FormularUebersetzen(&f, QStringLiteral("DE"));
    EXPECT_EQ(f.glied->text(), QStringLiteral("Daten"));
    EXPECT_EQ(f.reiter->tabText(0), QStringLiteral("Verkäufer"));
}

// A form with no rows keeps its captions, and its title becomes "No Entry in Database". With the
// database closed and DBVerbunden false, even the title keeps the design caption.
TEST_F(Uebersetzung, OhneZeileOderOhneDatenbankBleibtDerText) {
    Testfenster f;
    f.setObjectName(QStringLiteral("frmOhneZeilen"));
    FormularUebersetzen(&f, QStringLiteral("GB"));
    EXPECT_EQ(f.glied->text(), QStringLiteral("Daten"));
    EXPECT_EQ(FormularTitel(&f), QStringLiteral("No Entry in Database"));

    DatenbankSchliessen();
    // Both the connection and the Kontext flag are cleared before the second window is built.
    Kontext().DBVerbunden = false;
    Testfenster g;
    FormularUebersetzen(&g, QStringLiteral("GB"));
    EXPECT_EQ(g.glied->text(), QStringLiteral("Daten"));
    EXPECT_EQ(FormularTitel(&g), QStringLiteral("Entwurf")); // the design caption stays
}

// The two scopes destroy and rebuild the window, as closing and reopening would. The first
// SpaltenbreitenSichern creates rows; the second updates them.
TEST_F(Uebersetzung, SpaltenbreitenBleibenUeberSchliessenUndOeffnenErhalten) {
    {
        Testfenster f;
        ListenkoepfeSetzen(&f, f.liste); // no rows yet: the design widths stay
        EXPECT_NEAR(f.liste->breiteTwips(1), 3000, 15);
        f.liste->setBreiteTwips(1, 4500);
        SpaltenbreitenSichern(&f, f.liste);
    }
    {
        Testfenster f;
        ListenkoepfeSetzen(&f, f.liste);
        EXPECT_NEAR(f.liste->breiteTwips(1), 4500, 15);
        EXPECT_EQ(f.liste->kopf(1), QStringLiteral("Artikel"));
        f.liste->setBreiteTwips(0, 900);
        SpaltenbreitenSichern(&f, f.liste); // rows exist now: widths are updated, none added
    }
    QSqlQuery q(DB());
    ASSERT_TRUE(q.exec("SELECT COUNT(*), SUM(Width) FROM tblLabelUebersetzungListView WHERE FormularName = "
                       "'frmTest'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    // The stored widths are 900 for column 0 and 4500 for column 1, giving a sum of 5400 in two
    // rows.
    EXPECT_NEAR(q.value(1).toDouble(), 5400, 30);

    // Index1 counts columns from 1, so Index1 = 2 is the header read back as kopf(1).
    sql("UPDATE tblLabelUebersetzungListView SET GB = 'Item' WHERE Index1 = 2");
    Kontext().Sprache = QStringLiteral("GB");
    Testfenster f;
    ListenkoepfeSetzen(&f, f.liste);
    EXPECT_EQ(f.liste->kopf(1), QStringLiteral("Item"));
    EXPECT_EQ(f.liste->kopf(0), QStringLiteral("Pos.")); // a Null header text keeps the design text
}

// Under a new form name, BeschriftungenErfassen inserts the German captions of the translatable
// controls and of the tabs. It returns how many rows it wrote.
TEST_F(Uebersetzung, BeschriftungenErfassenFuegtDieDeutschenTexteHinzu) {
    Testfenster f;
    f.setObjectName(QStringLiteral("frmNeu"));
    const int zeilen = BeschriftungenErfassen(&f);
    EXPECT_GE(zeilen, 6);
    QSqlQuery q(DB());
    ASSERT_TRUE(q.exec(
        "SELECT DE FROM tblLabelUebersetzung WHERE FormularName = 'frmNeu' AND Feldname = 'txtRE(3)'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("RG-Nr."));
    ASSERT_TRUE(
        q.exec("SELECT DE FROM tblLabelUebersetzungSSTab WHERE FormularName = 'frmNeu' ORDER BY TabIndex"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Verkäufer"));
}

} // namespace
