/*
 * Tests how position lists move between the editor and files. Export writes a header and rows with
 * ";" (CSV) or a tab as separator, CRLF line ends and Windows-1252 bytes. Import reads either kind
 * into full positions, numbered from a given start, recomputing net and gross and failing as a
 * whole on any bad row. A round-trip test exports positions built by ArtikelHinzu and reads them
 * back, which ties this file format to the rules in Positionen.
 */
#include "editor/PositionenDatei.h"

#include "editor/Positionen.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// A position compares more readably as a QStringList of all its cells, including the trailing unit
// cell.
QStringList alsZellen(const RechnungsEingabe::Position& p) {
    return QStringList(p.begin(), p.end());
}

// erste is the number given to the first imported row; later rows count on from it.
Ergebnis<QList<RechnungsEingabe::Position>> lies(const char* text, Dateiart art, qsizetype erste = 1) {
    return PositionenAusText(QByteArray(text), art, erste, {});
}

// Each field is joined with the separator, no field is quoted and every line ends in CRLF,
// including the last.
TEST(PositionenExport, csvWieDieTabellenkalkulationSieLiest) {
    const QList<QStringList> zeilen = {
        {U("1"), U("A-100"), U("Beratung"), U("2,00"), U("50,00"), U("19"), U("100"), U("119"), U("HUR")},
        {U("2"), U("B-7"), U("Fachbuch"), U("1,00"), U("10,00"), U("7"), U("10"), U("10,7"), U("H87")}};
    const QByteArray text = ListeAlsDateitext(PositionsKoepfeDE(), zeilen, QLatin1Char(';'));
    EXPECT_EQ(text, QByteArray("Pos;Artikel;Bezeichnung;Menge;Preis;Ust;Netto;Brutto;Einheit\r\n"
                               "1;A-100;Beratung;2,00;50,00;19;100;119;HUR\r\n"
                               "2;B-7;Fachbuch;1,00;10,00;7;10;10,7;H87\r\n"));
    // Windows-1252: one byte per umlaut and euro sign; what the code page lacks becomes "?".
    const QByteArray cp = ListeAlsDateitext({U("Größe €")}, {{U("Łódź")}}, QLatin1Char('\t'));
    // Letters the code page holds take one byte each; "Ł" and "ź" lie outside it and become "?".
    // The literal is split so "e" and "d" are not read as further hex digits of the escapes before
    // them.
    EXPECT_EQ(cp, QByteArray("Gr\xF6\xDF"
                             "e \x80\r\n?\xF3"
                             "d?\r\n"));
}

// The text export writes the full header even though the row has only two cells, and the row is
// not padded.
TEST(PositionenExport, dateiUndVerweigerterZugriff) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(U("pos.txt"));
    const Ergebnis<> text = ListeExportierenText(PositionsKoepfeDE(), {{U("1"), U("A")}}, pfad);
    ASSERT_TRUE(text);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("Pos\tArtikel\tBezeichnung\tMenge\tPreis\tUst\tNetto\tBrutto\tEinheit\r\n1\tA\r\n"));
    f.close();

    // Making the folder read-only forces the next write to fail. Write rights are restored right
    // after, before any assertion can end the test, so QTemporaryDir can still remove the folder.
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Ergebnis<> csv = ListeExportierenCSV(PositionsKoepfeDE(), {}, ordner.filePath(U("neu.csv")));
    QFile::setPermissions(ordner.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account that may write anyway, such as root, gets a successful export; the test is then
    // skipped rather than failed.
    if (csv)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_EQ(csv.fehler().code, QFileDevice::PermissionsError) << csv.text().toStdString();
    EXPECT_EQ(csv.fehler().meldung, kMeldungExportFehler);
}

// Start number 3 numbers the two kept rows 3 and 4. The all-empty row and the blank line are
// skipped, and a sixth column ("egal") is ignored.
TEST(PositionenImport, liestBeideArtenUndRechnetWieDieDatei) {
    // The file is Windows-1252: "\xF6" is "ö".
    const auto csv = lies("A-1;B\xF6" "den (neu);-2;10,00;19;egal\r\n"
                          ";;;;\r\n"
                          "\r\n"
                          "B-2;Buch;1.000;0,125;7\r\n",
                          Dateiart::CSV, 3);
    ASSERT_TRUE(csv) << csv.text().toStdString();
    ASSERT_EQ(csv->size(), 2);
    // The file's own signs stay; the text is cleaned without entity references.
    EXPECT_EQ(alsZellen(csv->at(0)), QStringList({U("3"), U("A-1"), U("Boeden  neu "), U("-2"), U("10,00"),
                                                  U("19"), U("-20"), U("-23,8"), U("")}));
    // "1.000" is read with a thousands point as 1000: 1000 × 0,125 = 125 net and 125 × 1,07 =
    // 133,75 gross. The price is not rounded first.
    EXPECT_EQ(alsZellen(csv->at(1)), QStringList({U("4"), U("B-2"), U("Buch"), U("1.000"), U("0,125"), U("7"),
                                                  U("125"), U("133,75"), U("")}));

    const auto tab = lies("X\tY & Z\t2,5\t4\t19,0\n", Dateiart::Text);
    ASSERT_TRUE(tab) << tab.text().toStdString();
    // "19,0" is stored as "19"; net 2,5 × 4 = 10 and gross 11,9. The "&" is kept as a plain
    // character.
    EXPECT_EQ(alsZellen(tab->at(0)), QStringList({U("1"), U("X"), U("Y & Z"), U("2,5"), U("4"), U("19"),
                                                  U("10"), U("11,9"), U("")}));
}

// One bad row rejects the whole file. Every case must fail with the same code, and its message
// must name the offending row or value.
TEST(PositionenImport, ganzOderGarNicht) {
    struct Fall {
        const char* text;
        Dateiart art;
        const char* meldung; // what the message must name
    };
    const Fall faelle[] = {
        {"A;B;1;1;19\r\nC;D;1;1\r\n", Dateiart::CSV, "Zeile 2"},
        {"A;B;zwei;1;19\r\n", Dateiart::CSV, "zwei"},
        {"A;B;2.5;1;19\r\n", Dateiart::CSV, "2.5"}, // not silently twenty-five
        {"A;B;1;1,2,3;19\r\n", Dateiart::CSV, "1,2,3"},
        {"A;B;1;1;16\r\n", Dateiart::CSV, "16"},
        {"A;B;1;1;\r\n", Dateiart::CSV, "Ust"},
        // A tab file read as CSV: one field per line.
        {"A\tB\t1\t1\t19\r\n", Dateiart::CSV, "Zeile 1"},
        // A unit the documents cannot carry.
        {"Pos;Artikel;Bezeichnung;Menge;Preis;Ust;Netto;Brutto;Einheit\r\n1;A;B;1;1;19;1;1,19;Std.\r\n",
         Dateiart::CSV, "Std."},
    };
    // An empty text is passed as the last argument of lies, so the message names only the row or
    // value.
    for (const Fall& f : faelle) {
        const auto r = lies(f.text, f.art);
        EXPECT_FALSE(r) << f.text;
        EXPECT_EQ(r.fehler().meldung, 150) << f.text;
        EXPECT_TRUE(r.text().contains(U(f.meldung))) << f.text << " -> " << r.text().toStdString();
    }
}

// A first row with the German or English column names is taken as a header and skipped; the ninth
// column, when present, is the unit.
TEST(PositionenImport, dieEinheitKommtAusDerLetztenSpalteEinesExports) {
    struct Fall {
        const char* text;
        const char* einheit;
    };
    const Fall faelle[] = {
        {"Pos;Artikel;Bezeichnung;Menge;Preis;Ust;Netto;Brutto;Einheit\r\n1;A;B;2;5;19;10;11,9;HUR\r\n",
         "HUR"},
        {"Pos;Article;Description;Quantity;Price;VAT;Net;Gross;Unit\r\n1;A;B;2;5;19;10;11,9;\r\n", ""},
        // A file exported before the unit column: read as before, without unit.
        {"Pos;Artikel;Bezeichnung;Menge;Preis;Ust;Netto;Brutto\r\n1;A;B;2;5;19;10;11,9\r\n", ""},
    };
    for (const Fall& f : faelle) {
        const auto r = lies(f.text, Dateiart::CSV);
        ASSERT_TRUE(r) << f.text << r.text().toStdString();
        ASSERT_EQ(r->size(), 1) << f.text;
        EXPECT_EQ(alsZellen(r->at(0)), QStringList({U("1"), U("A"), U("B"), U("2"), U("5"), U("19"), U("10"),
                                                    U("11,9"), U(f.einheit)}))
            << f.text;
    }
}

// The same path is written twice, first as CSV with German headers and then as text with English
// headers, and each is read back before the next write.
TEST(PositionenImport, exportierteListeLaesstSichWiederEinlesen) {
    QTemporaryDir ordner;
    QList<RechnungsEingabe::Position> positionen;
    for (const auto& [artikel, menge, preis, satz, einheit] :
         {std::tuple{"A-1", "2", "10", "19", "HUR"}, std::tuple{"B-2", "1,5", "1.234,50", "7", ""}})
        positionen << *ArtikelHinzu(
            positionen.size(), {U(artikel), U("Beschreibung"), U(menge), U(preis), U(satz), U(einheit)}, {});
    QList<QStringList> zeilen;
    for (const auto& p : positionen)
        zeilen << alsZellen(p);
    for (const auto& [koepfe, art] :
         {std::pair{PositionsKoepfeDE(), Dateiart::CSV}, std::pair{PositionsKoepfeGB(), Dateiart::Text}}) {
        const QString pfad = ordner.filePath(U("liste"));
        ASSERT_TRUE(art == Dateiart::CSV ? ListeExportierenCSV(koepfe, zeilen, pfad)
                                         : ListeExportierenText(koepfe, zeilen, pfad));
        const auto wieder = PositionenImportieren(pfad, art, 1, {});
        ASSERT_TRUE(wieder) << wieder.text().toStdString();
        ASSERT_EQ(wieder->size(), 2);
        // Article, quantity, rate, net and unit must survive the export and re-import.
        for (qsizetype i = 0; i < 2; ++i) {
            EXPECT_EQ(wieder->at(i)[1], positionen.at(i)[1]);
            EXPECT_EQ(wieder->at(i)[3], positionen.at(i)[3]);
            EXPECT_EQ(wieder->at(i)[5], positionen.at(i)[5]);
            EXPECT_EQ(wieder->at(i)[6], positionen.at(i)[6]);
            EXPECT_EQ(wieder->at(i)[8], positionen.at(i)[8]);
        }
    }
    // A file that cannot be opened gives an error whose text contains the file name.
    const auto fehlt = PositionenImportieren(ordner.filePath(U("fehlt.csv")), Dateiart::CSV, 1, {});
    EXPECT_FALSE(fehlt);
    EXPECT_TRUE(fehlt.text().contains(U("fehlt.csv")));
}

} // namespace
