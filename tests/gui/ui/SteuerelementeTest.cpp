/*
 * Tests the shared input controls. Auswahlliste shows one column of tab-separated rows and answers
 * with the first cell as its code. TextFeld is tested in its date, amount, folder, file,
 * length-limited and multi-line kinds, and Befehlsleiste reports actions by key and keeps check
 * buttons of one group exclusive. FormularPosition places a window in an area. Dialogs are
 * answered either through DialogAntwortenSetzen or by a zero timer that reaches the modal dialog.
 * Tests that switch Kontext().Sprache set it back to "DE" at their end.
 */
#include "app/AnwendungsKontext.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/Twips.h"
#include "gui/ui/modFormular.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Column widths are in twips, and width 0 is the code column. Each row is one string with its
// cells separated by tabs. anzeigeSpalte 2 picks the second column, "Firma", as the shown text, so
// it counts from 1.
PickerDaten kunden() {
    PickerDaten d;
    d.spalten = {{QStringLiteral("Nr"), 0}, {QStringLiteral("Firma"), 2500}, {QStringLiteral("Ort"), 1500}};
    d.zeilen = {QStringLiteral("K1\tAmt für Straßenbau\tBonn"), QStringLiteral("K2\tStadtwerke\tKöln"),
                QStringLiteral("K3\tSchulamt\tTrier")};
    d.anzeigeSpalte = 2;
    return d;
}

TEST(Auswahlliste, ZeigtDieAnzeigespalteUndLiefertDieErsteZelleAlsCode) {
    Auswahlliste feld(QStringLiteral("txtKunde(0)"), QStringLiteral("Kunde"));
    feld.fuellen(kunden());
    EXPECT_EQ(feld.ListIndex(), 0);
    EXPECT_EQ(feld.text(), QStringLiteral("Amt für Straßenbau"));
    EXPECT_EQ(feld.Code(), QStringLiteral("K1"));
    // List takes a column counted from 1 and a row counted from 0. Column 3 of row 1 is "Köln".
    // Column 4 does not exist and row 3 is past the last row, so both of those answer an empty
    // string.
    EXPECT_EQ(feld.List(3, 1), QStringLiteral("Köln"));
    EXPECT_EQ(feld.List(4, 1), QString());
    EXPECT_EQ(feld.List(1, 3), QString());
    EXPECT_TRUE(feld.klappliste()->isColumnHidden(0)); // width 0 hides the code column

    feld.setCode(QStringLiteral("K3"));
    EXPECT_EQ(feld.ListIndex(), 2);
    EXPECT_EQ(feld.text(), QStringLiteral("Schulamt"));
    // A code that matches no row sets ListIndex to -1, and Code then answers empty rather than the
    // old code.
    feld.setCode(QStringLiteral("K9")); // unknown code: no row chosen, the text stays
    EXPECT_EQ(feld.ListIndex(), -1);
    EXPECT_EQ(feld.Code(), QString());

    // Whatever the user types stays the text; the code is undefined until a row is chosen.
    feld.setListIndex(1);
    feld.zeile()->selectAll();
    QTest::keyClicks(feld.zeile(), QStringLiteral("Neue Firma"));
    EXPECT_EQ(feld.text(), QStringLiteral("Neue Firma"));
    EXPECT_EQ(feld.Code(), QString());

    // Choosing a row in the drop-down reports it.
    QSignalSpy gewaehlt(&feld, &Auswahlliste::gewaehlt);
    feld.aufklappen();
    // Emitting itemActivated stands in for a click on the second row. gewaehlt carries that row
    // index, and both the code and the text follow it.
    emit feld.klappliste()->itemActivated(feld.klappliste()->topLevelItem(1), 0);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).toInt(), 1);
    EXPECT_EQ(feld.Code(), QStringLiteral("K2"));
    EXPECT_EQ(feld.text(), QStringLiteral("Stadtwerke"));

    // An empty fill leaves the field as it was; an ordinary field answers the code with its text.
    feld.fuellen(PickerDaten{});
    EXPECT_EQ(feld.Code(), QStringLiteral("K2"));
    // A plain TextFeld has no list, so setCode and Code just store and return the value.
    TextFeld einfach(QStringLiteral("txtRE(1)"));
    einfach.setCode(QStringLiteral("DE"));
    EXPECT_EQ(einfach.Code(), QStringLiteral("DE"));
}

// The shown mask and text follow the interface language, while text() always answers
// day.month.year. Checks elsewhere can therefore parse one format.
TEST(TextFeld, DatumsfeldZeigtDieMaskeDerSpracheUndLiefertImmerTagMonatJahr) {
    Kontext().Sprache = QStringLiteral("DE");
    TextFeld feld(QStringLiteral("txtRechnungdaten(5)"), QStringLiteral("RG-Datum"), nullptr,
                  TextFeld::Datum);
    EXPECT_EQ(feld.zeile()->inputMask(), QStringLiteral("99.99.9999"));
    EXPECT_EQ(feld.text(), QString());
    // Single-digit day and month are padded, so "1.2.2026" becomes "01.02.2026".
    feld.setText(QStringLiteral("1.2.2026"));
    EXPECT_EQ(feld.zeile()->text(), QStringLiteral("01.02.2026"));
    EXPECT_EQ(feld.text(), QStringLiteral("01.02.2026"));
    EXPECT_TRUE(feld.seitenTipp().contains(QStringLiteral("Kalender öffnen")));

    Kontext().Sprache = QStringLiteral("GB");
    feld.spracheAnwenden();
    // After switching to GB and calling spracheAnwenden, the same date is shown in ISO order. The
    // value handed on stays German.
    EXPECT_EQ(feld.zeile()->inputMask(), QStringLiteral("9999-99-99"));
    EXPECT_EQ(feld.zeile()->text(), QStringLiteral("2026-02-01"));
    EXPECT_EQ(feld.text(), QStringLiteral("01.02.2026"));
    EXPECT_TRUE(feld.seitenTipp().contains(QStringLiteral("Open Calendar")));
    // Typed only in part: handed on as typed, so that a check can name it.
    feld.zeile()->clear();
    QTest::keyClicks(feld.zeile(), QStringLiteral("2026"));
    EXPECT_FALSE(feld.datum().isValid());
    EXPECT_FALSE(feld.text().isEmpty());
    Kontext().Sprache = QStringLiteral("DE");
}

// startwerteSetzen is called first so the number format is the default. The amount is shown with
// German grouping and two decimals even under GB: "1234,5" becomes "1.234,50".
TEST(TextFeld, BetragsfeldRechnetUndZeigtZweiStellen) {
    Kontext().startwerteSetzen();
    Kontext().Sprache = QStringLiteral("GB");
    TextFeld feld(QStringLiteral("txtBezahlt(0)"), QStringLiteral("Bezahlt"), nullptr, TextFeld::Betrag);
    feld.spracheAnwenden();
    EXPECT_TRUE(feld.seitenTipp().contains(QStringLiteral("Currency incl. Calculator")));
    feld.setText(QStringLiteral("1234,5"));
    EXPECT_EQ(feld.text(), QStringLiteral("1.234,50"));
    feld.setText(QStringLiteral("zwölf"));
    EXPECT_EQ(feld.text(), QStringLiteral("zwölf")); // not a number: left for the check to name

    // The calculator opens with its caption in the interface language and writes its result.
    QString titel;
    // click() blocks while the calculator runs modally, so the zero-delay timer fires inside the
    // dialog's event loop and can reach it as the active modal widget. The ASSERT there leaves
    // only the lambda.
    QTimer::singleShot(0, [&] {
        auto* rechner = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(rechner, nullptr);
        titel = rechner->windowTitle();
        auto* ausdruck = rechner->findChild<QLineEdit*>();
        // The expression is evaluated with a decimal comma: 12,50 × 3 gives 37,50, written back
        // with two decimals.
        ausdruck->setText(QStringLiteral("12,50 * 3"));
        rechner->accept();
    });
    feld.seitenknopf()->click();
    EXPECT_EQ(titel, QStringLiteral("Calculator"));
    EXPECT_EQ(feld.text(), QStringLiteral("37,50"));
    Kontext().Sprache = QStringLiteral("DE");
}

TEST(TextFeld, DateiUndOrdnerKommenAusDemDialog) {
    DialogAntworten a;
    DateiAnfrage gefragt;
    // The scripted file dialog returns a path only for folder requests. A file request gets an
    // empty string, which the field treats as cancelled.
    a.datei = [&](const DateiAnfrage& anfrage) {
        gefragt = anfrage;
        return anfrage.art == DateiDialogArt::Ordner ? QStringLiteral("/tmp/ausgabe") : QString();
    };
    DialogAntwortenSetzen(a);
    TextFeld ordner(QStringLiteral("txtLW(0)"), QStringLiteral("Ordner"), nullptr, TextFeld::Ordner);
    ordner.setText(QStringLiteral("/alt"));
    ordner.seitenknopf()->click();
    EXPECT_EQ(ordner.text(), QStringLiteral("/tmp/ausgabe"));
    // The dialog starts at the field's current text.
    EXPECT_EQ(gefragt.start, QStringLiteral("/alt"));
    TextFeld datei(QStringLiteral("txtAnlage(0)"), QStringLiteral("Datei"), nullptr, TextFeld::Datei);
    datei.setDateifilter(QStringLiteral("PDF (*.pdf)"));
    datei.setText(QStringLiteral("/vorher.pdf"));
    datei.seitenknopf()->click(); // cancelled: the text stays
    EXPECT_EQ(datei.text(), QStringLiteral("/vorher.pdf"));
    EXPECT_EQ(gefragt.filter, QStringLiteral("PDF (*.pdf)"));
    DialogAntwortenLoeschen();
}

// A single-line field drops keystrokes past the limit. A multi-line field with a limit of 10 keeps
// "Zeile eins", exactly 10 characters, and loses the newline and the second line.
TEST(TextFeld, HoechstlaengeUndMehrzeilig) {
    TextFeld kurz(QStringLiteral("txtPLZ(0)"), QString());
    kurz.setMaxLaenge(5);
    QTest::keyClicks(kurz.zeile(), QStringLiteral("1234567"));
    EXPECT_EQ(kurz.text(), QStringLiteral("12345"));
    TextFeld lang(QStringLiteral("txtText(0)"), QString(), nullptr, TextFeld::Text, true);
    lang.setMaxLaenge(10);
    lang.setText(QStringLiteral("Zeile eins\nZeile zwei"));
    EXPECT_EQ(lang.text(), QStringLiteral("Zeile eins"));
}

// menuePunkte lists only item keys, in the order added; the separator is not listed. geklickt
// carries the action's key. Two pruefKnopf entries in the group "Version" behave as option
// buttons, so checking the second unchecks the first.
TEST(Befehlsleiste, MeldetKnoepfeUndMenuepunkteMitIhremSchluessel) {
    Befehlsleiste leiste(QStringLiteral("tbTest"));
    leiste.knopf(QStringLiteral("btnNeu"), QStringLiteral("Neu"));
    leiste.menueKnopf(QStringLiteral("btnImport"), QStringLiteral("Import"));
    leiste.menuePunkt(QStringLiteral("btnImport"), QStringLiteral("btnCSV"), QStringLiteral("CSV"));
    leiste.trenner(QStringLiteral("btnImport"));
    leiste.menuePunkt(QStringLiteral("btnImport"), QStringLiteral("btnTXT"), QStringLiteral("Text"));
    leiste.pruefKnopf(QStringLiteral("btnV12"), QStringLiteral("1.2"), QStringLiteral("Version"));
    leiste.pruefKnopf(QStringLiteral("btnV22"), QStringLiteral("2.2"), QStringLiteral("Version"));
    EXPECT_EQ(leiste.menuePunkte(QStringLiteral("btnImport")),
              (QStringList{QStringLiteral("btnCSV"), QStringLiteral("btnTXT")}));
    QSignalSpy geklickt(&leiste, &Befehlsleiste::geklickt);
    leiste.aktion(QStringLiteral("btnTXT"))->trigger();
    leiste.aktion(QStringLiteral("btnV12"))->trigger();
    leiste.aktion(QStringLiteral("btnV22"))->trigger();
    ASSERT_EQ(geklickt.count(), 3);
    EXPECT_EQ(geklickt.at(0).at(0).toString(), QStringLiteral("btnTXT"));
    EXPECT_FALSE(leiste.aktion(QStringLiteral("btnV12"))->isChecked()); // option buttons: one on
    EXPECT_TRUE(leiste.aktion(QStringLiteral("btnV22"))->isChecked());
    leiste.setAktiv(QStringLiteral("btnNeu"), false);
    EXPECT_FALSE(leiste.aktion(QStringLiteral("btnNeu"))->isEnabled());
}

// The window is centred, then moved 200 twips left and 300 twips up. For a 400×300 window in a
// 1000×800 area the centre is (300, 250) before that shift.
TEST(FormularStart, FensterLiegtEtwasLinksUndOberhalbDerMitte) {
    const QPoint klein = FormularPosition(QSize(1000, 800), QSize(400, 300));
    EXPECT_EQ(klein, QPoint(300 - TwipsZuPixel(200), 250 - TwipsZuPixel(300)));
    const QPoint gross = FormularPosition(QSize(400, 300), QSize(1000, 800));
    // When the window is larger than the area, the result is not clamped, so both coordinates come
    // out negative.
    EXPECT_LT(gross.x(), 0); // larger than the area: negative, and shown all the same
    EXPECT_LT(gross.y(), 0);
}

} // namespace
