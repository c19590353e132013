// What the editor tells at once: a date or amount field that is left with no date or no amount, and
// the cause of a generation that failed.
#include "DbTesthilfe.h"
#include "EditorTesthilfe.h"
#include "app/AnwendungsKontext.h"
#include "db/modMeldungen.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The field is left as by the Tab key, or by switching to another window.
void verlassen(TextFeld& feld, Qt::FocusReason grund = Qt::TabFocusReason) {
    QFocusEvent ereignis(QEvent::FocusOut, grund);
    QApplication::sendEvent(feld.zeile(), &ereignis);
}

} // namespace

TEST(FeldPruefung, UnmoeglichesDatumUndKeinBetragWerdenBeimVerlassenAbgewiesen) {
    TestDatenbank t(Backend::SQLite);
    ASSERT_TRUE(t.ok()) << t.fehler().toStdString();
    Kontext().Sprache = QStringLiteral("DE");
    DialogAntworten a;
    a.box = [](const BoxAnfrage&) { return QMessageBox::Ok; };
    DialogAntwortenSetzen(a);

    struct Fall {
        TextFeld::Format format;
        QString text;
        int meldung; // 0: accepted
    };
    const QList<Fall> faelle = {
        {TextFeld::Datum, QStringLiteral("31.02.2026"), 230},
        {TextFeld::Datum, QStringLiteral("29.02.2025"), 230},
        {TextFeld::Datum, QStringLiteral("28.02.2026"), 0},
        {TextFeld::Datum, QString(), 0},
        {TextFeld::Betrag, QStringLiteral("5x0,-5"), 231},
        {TextFeld::Betrag, QStringLiteral("zwölf"), 231},
        {TextFeld::Betrag, QStringLiteral("1.234,5"), 0},
        {TextFeld::Betrag, QString(), 0},
    };
    for (const Fall& f : faelle) {
        GezeigteBoxen().clear();
        TextFeld feld(QStringLiteral("txtPruef(0)"), QStringLiteral("Feld"), nullptr, f.format);
        feld.zeile()->setText(f.text);
        verlassen(feld);
        const std::string fall = f.text.toStdString();
        if (f.meldung == 0) {
            EXPECT_TRUE(GezeigteBoxen().isEmpty()) << fall;
            continue;
        }
        ASSERT_EQ(GezeigteBoxen().size(), 1) << fall;
        EXPECT_EQ(GezeigteBoxen()[0].text, Meldung(f.meldung)) << fall;
        EXPECT_FALSE(Meldung(f.meldung).isEmpty());
        EXPECT_EQ(GezeigteBoxen()[0].symbol, QMessageBox::Warning) << fall;
        // The text stays for the user to correct.
        EXPECT_EQ(feld.zeile()->text().remove(QLatin1Char(' ')), f.text) << fall;
        // Switching windows is no leaving.
        GezeigteBoxen().clear();
        verlassen(feld, Qt::ActiveWindowFocusReason);
        EXPECT_TRUE(GezeigteBoxen().isEmpty()) << fall;
    }
    DialogAntwortenLoeschen();
}

// A generation that fails names its cause in the box, not only in the log book.
TEST_F(EditorTest, fehlschlagZeigtDenGrundImFenster) {
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-300"));
    Auswahlliste* kunde = liste("txtRE", 13);
    for (int i = 0; i < kunde->anzahl(); ++i)
        if (kunde->List(2, i) == QStringLiteral("Stadt Musterhausen"))
            waehlen(kunde, i);
    waehlen(liste("txtRE", 18), 0);
    position("A-1", "Beratung vor Ort", "2", "95", "19");
    // The attachment goes away between choosing it and generating.
    QTemporaryDir belege;
    const QString beleg = belege.filePath(QStringLiteral("Aufmass.pdf"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf"), beleg));
    tippen(feld("txtAnlage", 0), beleg);
    klick("btnAnlage");
    ASSERT_EQ(lv("lvFiles")->zeilen(), 1);
    ASSERT_TRUE(QFile::remove(beleg));

    GezeigteBoxen().clear();
    klick("btnXRechnung");
    ASSERT_EQ(boxenMit(80), 1);
    const BoxAnfrage& box = GezeigteBoxen().last();
    EXPECT_EQ(box.symbol, QMessageBox::Critical);
    EXPECT_TRUE(box.text.startsWith(Meldung(80) + QStringLiteral("\n\n"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("Aufmass.pdf"))) << box.text.toStdString();
}

// A pasted control character never reaches the invoice or its database row: the field hands on what
// the document can carry.
TEST(FeldPruefung, FelderGebenNurWeiterWasDasDokumentTragenKann) {
    TextFeld zeile(QStringLiteral("txtRE(0)"), QStringLiteral("Name"));
    zeile.zeile()->setText(QStringLiteral("Muster\x01 GmbH") + QChar(0xFFFF));
    EXPECT_EQ(zeile.text(), QStringLiteral("Muster GmbH"));
    TextFeld bereich(QStringLiteral("txtBemerkung(0)"), QStringLiteral("Bemerkung"), nullptr, TextFeld::Text,
                     true);
    bereich.setText(QStringLiteral("Zeile\x1b eins\nZeile\tzwei"));
    EXPECT_EQ(bereich.text(), QStringLiteral("Zeile eins\nZeile\tzwei"));
}
