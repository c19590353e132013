// Positions of the editor: totals, deleting, the context menu, export and import, take-over.
#include "EditorTesthilfe.h"

#include <QFile>

namespace {

QStringList menuePunkte(QMenu* m) {
    QStringList p;
    for (QAction* a : m->actions()) {
        if (a->isSeparator())
            p << QStringLiteral("-");
        else if (a->menu())
            p << a->text() + QStringLiteral(" > ") + menuePunkte(a->menu()).join(QStringLiteral(", "));
        else
            p << a->text();
    }
    return p;
}

// Worked totals: A is 2 × 10,00 = 20,00 net with 3,80 tax at 19 %, and B is 100,00 net with 7,00
// tax at 7 %. So the net sum is 120,00, the 7 % field at index 1 shows 100 + 7 = 107,00, and the
// amount due is 120,00 + 3,80 + 7,00 = 130,80.
TEST_F(EditorTest, summenDesBeispielsUndLoeschenMitNeuerNummer) {
    position("A", "Schrauben", "2", "10,00", "19");
    position("B", "Buch", "1", "100,00", "7");
    EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("120,00"));
    EXPECT_EQ(feld("txtSumme19", 0)->text(), QStringLiteral("3,80"));
    EXPECT_EQ(feld("txtSumme7", 1)->text(), QStringLiteral("107,00"));
    EXPECT_EQ(feld("txtBuchungsbetrag", 0)->text(), QStringLiteral("130,80"));
    // After adding, the newest row (index 1) is the selected one.
    EXPECT_EQ(lv("lvTable")->gewaehlteZeile(), 1);

    // A rate the totals do not know is refused, nothing is added.
    GezeigteBoxen().clear();
    // Index -1 clears any chosen entry, so the typed "16" is all the rate field holds. No total
    // exists for that rate, so the add is refused with one box that names it.
    liste("txtPos", 4)->setListIndex(-1);
    tippen(liste("txtPos", 4), QStringLiteral("16"));
    klick("btnArtikel");
    EXPECT_EQ(lv("lvTable")->zeilen(), 2);
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_TRUE(GezeigteBoxen().last().text.contains(QStringLiteral("16")));

    // The paid amount counts when its field is left; an empty one becomes 0 without recomputing.
    tippen(feld("txtBezahlt", 0), QStringLiteral("30,80"));
    // The signal is emitted directly because nothing moves real focus in the test. Leaving the
    // field with 30,80 paid gives 130,80 − 30,80 = 100,00.
    emit feld("txtBezahlt", 0)->fokusVerloren();
    EXPECT_EQ(feld("txtBuchungsbetrag", 0)->text(), QStringLiteral("100,00"));
    tippen(feld("txtBezahlt", 0), QString());
    emit feld("txtBezahlt", 0)->fokusVerloren();
    EXPECT_EQ(feld("txtBezahlt", 0)->text(), QStringLiteral("0,00"));
    // Had the emptied field been recomputed as 0,00 paid, the amount would be back to 130,80; it
    // stays 100,00.
    EXPECT_EQ(feld("txtBuchungsbetrag", 0)->text(), QStringLiteral("100,00"));

    // C adds 1 × 1 = 1,00 net. Deleting row 0 (A, 20,00) leaves 100 + 1 = 101,00, and the
    // remaining rows are renumbered from 1.
    position("C", "Dritte", "1", "1", "19");
    lv("lvTable")->setGewaehlteZeile(0);
    f->PositionLoeschen();
    ASSERT_EQ(lv("lvTable")->zeilen(), 2);
    EXPECT_EQ(lv("lvTable")->zelle(0, 0), QStringLiteral("1"));
    EXPECT_EQ(lv("lvTable")->zelle(0, 1), QStringLiteral("B"));
    EXPECT_EQ(lv("lvTable")->zelle(1, 0), QStringLiteral("2"));
    EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("101,00"));

    // Edit copies the selected row back into the inputs.
    lv("lvTable")->setGewaehlteZeile(0);
    // Column values go back into the input fields, and the rate list is set by its code rather
    // than its text.
    f->PositionBearbeiten();
    EXPECT_EQ(feld("txtPos", 1)->text(), QStringLiteral("Buch"));
    EXPECT_EQ(liste("txtPos", 4)->Code(), QStringLiteral("7"));

    // Removing every row also resets the totals to zero.
    f->AllePositionenLoeschen();
    EXPECT_EQ(lv("lvTable")->zeilen(), 0);
    EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("0,00"));
}

TEST_F(EditorTest, dieListenZeigenNurWasDieModelleHalten) {
    position("A", "Schrauben", "2", "10,00", "19");
    tippen(feld("txtAnlage", 0), QStringLiteral("/home/anna/Belege/Lageplan.png"));
    klick("btnAnlage");
    // A cell changed behind the window's back is no value: totals and input read the models.
    lv("lvTable")->topLevelItem(0)->setText(6, QStringLiteral("999"));
    lv("lvFiles")->topLevelItem(0)->setText(3, QStringLiteral("/anders.png"));
    // The sum stays 2 × 10,00 = 20,00, so the 999 in the view cell is ignored.
    f->SummenBerechnen();
    EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("20,00"));
    const RechnungsEingabe e = f->Eingabe();
    EXPECT_EQ(e.positionen.at(0)[6], QStringLiteral("20"));
    EXPECT_EQ(e.anlagen.at(0)[3], QStringLiteral("/home/anna/Belege/Lageplan.png"));
}

TEST_F(EditorTest, kontextmenueInBeidenSprachen) {
    // The menu is compared as flattened by menuePunkte. Under German the export entry is labelled
    // Excel; under English it is labelled CSV.
    EXPECT_EQ(menuePunkte(f->PositionenMenue()),
              QStringList({"Bearbeiten", "Löschen > Position, Alles Löchen", "-", "Export (Text)",
                           "Export (Excel)"}));
    // Switching the context language changes what the next PositionenMenue call returns.
    Kontext().Sprache = QStringLiteral("GB");
    EXPECT_EQ(menuePunkte(f->PositionenMenue()),
              QStringList({"Edit", "Delete > Position, All", "-", "Export (Text)", "Export (CSV)"}));
    EXPECT_EQ(f->PositionenMenue()->title(), QStringLiteral("File"));
}

TEST_F(EditorTest, exportUndImportDerselbenDatei) {
    position("A-1", "Beratung", "2", "50", "19");
    position("B-2", "Buch", "1", "10", "7");
    const QString pfad = m_ausgabe.filePath(QStringLiteral("positionen.csv"));
    // The answers the dialogs get: No for the message box, and the path for the file choice.
    antworten(QMessageBox::No, pfad);
    f->ExportCSV();
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    // Rows end in CRLF and fields are split by semicolons. Quantity and price carry two decimals,
    // while net and gross do not (1 × 10 at 7 % gives 10,7). The unit defaults to H87.
    EXPECT_EQ(d.readAll(), QByteArray("Pos;Artikel;Bezeichnung;Menge;Preis;Ust;Netto;Brutto;Einheit\r\n"
                                      "1;A-1;Beratung;2,00;50,00;19;100;119;H87\r\n"
                                      "2;B-2;Buch;1,00;10,00;7;10;10,7;H87\r\n"));
    d.close();

    // The same file is read back. Its two positions are added after the existing ones as rows 3
    // and 4, and the net sum doubles to (100 + 10) × 2 = 220,00.
    f->ImportText();
    ASSERT_EQ(lv("lvTable")->zeilen(), 4);
    EXPECT_EQ(lv("lvTable")->zeile(2),
              QStringList({"3", "A-1", "Beratung", "2,00", "50,00", "19", "100", "119", "H87"}));
    EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("220,00"));

    // A file that cannot be read whole adds nothing and names the line.
    const QString kaputt = m_ausgabe.filePath(QStringLiteral("kaputt.csv"));
    QFile k(kaputt);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("X;Gut;1;1;19\r\nY;Schlecht;1;1;16\r\n");
    k.close();
    antworten(QMessageBox::Ok, kaputt);
    GezeigteBoxen().clear();
    f->ImportText();
    EXPECT_EQ(lv("lvTable")->zeilen(), 4);
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_TRUE(GezeigteBoxen().last().text.contains(QStringLiteral("Zeile 2")));

    // The text export asks whether to open the file (18).
    antworten(QMessageBox::No, m_ausgabe.filePath(QStringLiteral("positionen.txt")));
    GezeigteBoxen().clear();
    f->ExportText();
    // boxenMit counts the shown boxes that carry the given message number.
    EXPECT_EQ(boxenMit(18), 1);
    EXPECT_EQ(GezeigteBoxen().last().titel, QStringLiteral("Dravo Software Vorerezuviz"));
    EXPECT_TRUE(QFile::exists(m_ausgabe.filePath(QStringLiteral("positionen.txt"))));
}

TEST_F(EditorTest, uebernahmeDreierDatensaetze) {
    position("A", "Vorhanden", "1", "1", "19");
    {
        auto fremd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fremd"));
        fremd.setDatabaseName(m_ordner.filePath(QStringLiteral("fremd.sqlite")));
        ASSERT_TRUE(fremd.open());
        QSqlQuery q(fremd);
        // The columns are named after the invoice fields the take-over reads. The first record
        // carries header data and a position; the other two carry only positions.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Auftrag (BT13, BT11, BT12, BT1, BT2, BT9, BT22, "
                                          "BT44, BT50, BT53, BT52, BT56, BT58, "
                                          "BT57, BT113, BT155, BT153, BT129, BT146, BT152)")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO Auftrag VALUES ('B-9', NULL, NULL, 'RE-77', '2024-03-05', NULL, 'Dank', "
            "'Bäckerei Süß', 'Weg 1', '12345', 'Ulm', 'Ida Roth', 'ida@example.org', NULL, 0, "
            "'X-1', 'Brot', 2, 3.5, 7), "
            "(NULL, NULL, NULL, 'anders', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "'X-2', 'Kuchen', 1, 10, 19), "
            "(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "'X-3', 'Torte', 1, 20, 19)")));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM Auftrag")));
        // The header fields come from the first record: the later BT1 value does not replace
        // RE-77. The ISO date is shown as day.month.year, and the umlauts and ß in the name are
        // spelled out.
        ASSERT_TRUE(f->PositionenAusDB(q));
        EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QStringLiteral("RE-77"));
        EXPECT_EQ(feld("txtRechnungdaten", 5)->text(), QStringLiteral("05.03.2024"));
        EXPECT_EQ(feld("txtRE", 13)->text(), QStringLiteral("Baeckerei Suess"));
        EXPECT_EQ(feld("txtRE", 18)->text(), QStringLiteral("Ida Roth"));
        ASSERT_EQ(lv("lvTable")->zeilen(), 4);
        // X-1 becomes row 2 after the existing A. The quantity and price appear as stored. Net 2 ×
        // 3,5 = 7 and gross 7 × 1,07 = 7,49 have four decimals, and the unit is empty.
        EXPECT_EQ(lv("lvTable")->zeile(1),
                  QStringList({"2", "X-1", "Brot", "2", "3,5", "7", "7,0000", "7,4900", ""}));
        EXPECT_EQ(lv("lvTable")->zelle(3, 0), QStringLiteral("4"));
        // The net sum is 1 + 7 + 10 + 20 = 38,00.
        EXPECT_EQ(feld("txtSumme", 0)->text(), QStringLiteral("38,00"));

        // A record set without a rate column changes nothing and says what is missing.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT BT13, BT11, BT12, BT1 FROM Auftrag")));
        GezeigteBoxen().clear();
        EXPECT_FALSE(f->PositionenAusDB(q));
        EXPECT_EQ(boxenMit(60), 1);
        EXPECT_TRUE(GezeigteBoxen().last().text.contains(QStringLiteral("BT2")));
        EXPECT_EQ(lv("lvTable")->zeilen(), 4);
        EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QStringLiteral("RE-77"));
    }
    // The connection is removed only after the scope ends, because Qt expects no QSqlDatabase or
    // QSqlQuery still to use a connection when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("fremd"));
}

} // namespace
