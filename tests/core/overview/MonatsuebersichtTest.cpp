// The overview's month, its sums and documents, and the export of the stored XML file, on each backend.
#include "DatenbankFixture.h"
#include "RechnungsBestand.h"

#include "overview/Monatsuebersicht.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using bestand::Posten;

// Runs each test once per database backend listed in INSTANTIATE_TEST_SUITE_P. SetUp fixes a
// German number format and a euro pattern, so amounts can be compared as plain text. It also
// provides a temporary folder that holds the stored documents.
class MonatsuebersichtTest : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        // Nothing more runs once the base setup has skipped the test or failed fatally.
        if (IsSkipped() || HasFatalFailure())
            return;
        Kontext().Zahlen = Zahlenformat::deutsch();
        Kontext().WaehrungsFormat = QStringLiteral("#,##0.00 €");
        ASSERT_TRUE(ablage.isValid());
    }
    // Loads the month through day 17 as a date inside it. On failure the expectation fails with
    // the error text, and an empty overview comes back, so the size checks that follow fail
    // instead of crashing.
    Monatsuebersicht monat(int jahr, int m) {
        const Ergebnis<Monatsuebersicht> r =
            MonatLaden(QDate(jahr, m, 17), Kontext().WaehrungsFormat, Kontext().Zahlen);
        EXPECT_TRUE(r) << r.text().toStdString();
        return r.wertOder({});
    }
    // Formats the five sums in a fixed order: 7 % tax, 7 % gross, 19 % tax, 19 % gross and the
    // amount due. For R-1 that is 0,70, 10,70, 19,00, 119,00 and 129,70 €.
    static QStringList summen(const Monatsuebersicht& m) {
        const auto t = [](const Dezimal& d) { return BetragText(d, QStringLiteral("#,##0.00 €"), {}); };
        const MonatsSummen& s = m.summen;
        return {t(s.ust7), t(s.betrag7), t(s.ust19), t(s.betrag19), t(s.buchungsbetrag)};
    }

    QTemporaryDir ablage;
};

// The invoices straddle month edges. R-1 falls on 31 January and R-2 on 1 February. R-3 falls on
// 29 February, which exists in 2024. R-4 is mid February but stored last. R-5 is in March of the
// year before.
TEST_P(MonatsuebersichtTest, ZeilenUndSummenJeMonat) {
    const qint32 januar =
        bestand::Speichern(bestand::Rechnung("R-1", "31.01.2024", {{"2", "50", "19"}, {"1", "10", "7"}}));
    bestand::Speichern(bestand::Rechnung("R-2", "01.02.2024", {{"1", "100", "19"}}));
    bestand::Speichern(bestand::Rechnung("R-3", "29.02.2024", {{"1", "100", "7"}}));
    bestand::Speichern(bestand::Rechnung("R-4", "15.02.2024", {{"1", "100", "19"}, {"1", "100", "7"}}));
    bestand::Speichern(bestand::Rechnung("R-5", "15.03.2023", {{"1", "100", "19"}}));

    // The last day of January belongs to January, not to February.
    const Monatsuebersicht jan = monat(2024, 1);
    ASSERT_EQ(jan.zeilen.size(), 1);
    EXPECT_EQ(jan.rgids, QList<qint32>{januar});
    // The row holds the internal number, invoice number and date, then fields from the complete
    // sample input, and finally the gross amount: 2 × 50 + 19 % = 119 plus 10 + 7 % = 10,70 gives
    // 129,70.
    EXPECT_EQ(jan.zeilen[0], (QStringList{QString::number(januar), "R-1", "31.01.2024", "01.02.2023",
                                          "Zahlbar innerhalb von 30 Tagen ohne Abzug", "Stadt Musterhausen",
                                          "Müller GmbH", "129,70 €"}));
    EXPECT_EQ(summen(jan), (QStringList{"0,70 €", "10,70 €", "19,00 €", "119,00 €", "129,70 €"}));

    // Three invoices of 119, 107 and 226 in date order; the month's total 452,00.
    const Monatsuebersicht feb = monat(2024, 2);
    QStringList nummern, betraege;
    for (const QStringList& z : feb.zeilen) {
        nummern << z[1];
        betraege << z[7];
    }
    // R-4, dated the 15th, lands between R-2 and R-3 although it was stored last, so the rows
    // follow the invoice date rather than the insertion order.
    EXPECT_EQ(nummern, (QStringList{"R-2", "R-4", "R-3"}));
    EXPECT_EQ(betraege, (QStringList{"119,00 €", "226,00 €", "107,00 €"}));
    // At 7 %, R-3 and R-4 each add 7 of tax, 14 in all, and 107 gross, 214 in all. At 19 %, R-2
    // and R-4 give 38 of tax and 238 gross. Together the month comes to 452.
    EXPECT_EQ(summen(feb), (QStringList{"14,00 €", "214,00 €", "38,00 €", "238,00 €", "452,00 €"}));

    // A month without invoices: no rows, every sum 0,00 €; the same month a year earlier has its own.
    const Monatsuebersicht leer = monat(2024, 3);
    EXPECT_TRUE(leer.zeilen.isEmpty());
    EXPECT_EQ(summen(leer), QStringList(5, "0,00 €"));
    // R-5 shows up only in March 2023, so the month filter also matches on the year.
    EXPECT_EQ(monat(2023, 3).zeilen.size(), 1);
}

// R/7 is stored with a document file in the fixture's folder; R-8 is stored without one.
TEST_P(MonatsuebersichtTest, DokumenteUndExportDerGespeichertenBytes) {
    const QByteArray bytes = bestand::Dokumentbytes("R/7");
    const qint32 mit =
        bestand::Speichern(bestand::Rechnung("R/7", "10.05.2024", {{"1", "10", "19"}}), bytes, ablage.path());
    const qint32 ohne = bestand::Speichern(bestand::Rechnung("R-8", "11.05.2024", {{"1", "10", "19"}}));

    // The slash of R/7 appears as an underscore in the stored file path. The size column is the
    // size text for the stored byte count.
    const Ergebnis<QList<QStringList>> dokumente = DokumenteLaden(mit, Kontext().Zahlen);
    ASSERT_TRUE(dokumente) << dokumente.text().toStdString();
    ASSERT_EQ(dokumente->size(), 1);
    const QStringList& d = dokumente->first();
    EXPECT_EQ(d[0], QString::number(mit));
    EXPECT_EQ(d[1], "R/7");
    EXPECT_TRUE(d[2].endsWith("R_7.xml")) << d[2].toStdString();
    EXPECT_EQ(d[3], GroesseText(bytes.size(), Kontext().Zahlen));
    EXPECT_EQ(d[5], "tester");
    // An invoice without a stored document gives an empty list, not an error.
    EXPECT_TRUE(DokumenteLaden(ohne, Kontext().Zahlen)->isEmpty());

    // The invoice number becomes a safe file name; the stored bytes arrive unchanged, also over an
    // existing file.
    QTemporaryDir ziel;
    // The slash in the number must not lead into a subfolder; the path has to stay directly in the
    // target folder.
    const QString pfad = ExportPfad(ziel.path(), "R/7");
    EXPECT_EQ(QFileInfo(pfad).dir(), QDir(ziel.path()));
    // A file with other content is written first, so the export must replace it completely.
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    const Ergebnis<> ok = DokumentExportieren(mit, pfad);
    ASSERT_TRUE(ok) << ok.text().toStdString();
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), bytes);

    // Failures name their message and leave nothing behind.
    const Ergebnis<> keinDokument = DokumentExportieren(ohne, ziel.filePath("R-8.xml"));
    EXPECT_EQ(keinDokument.fehler().meldung, UebersichtMeldung::KeinDokument);
    EXPECT_FALSE(QFileInfo::exists(ziel.filePath("R-8.xml")));
    // A target inside a missing subfolder ends with ExportFehler.
    const Ergebnis<> keinOrdner = DokumentExportieren(mit, ziel.filePath("fehlt/R-7.xml"));
    EXPECT_EQ(keinOrdner.fehler().meldung, UebersichtMeldung::ExportFehler);
    // A path built from an empty folder also ends with ExportFehler.
    EXPECT_EQ(DokumentExportieren(mit, ExportPfad(QString(), "R/7")).fehler().meldung,
              UebersichtMeldung::ExportFehler);
    // After the three failed exports, only the one exported file remains in the folder.
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files), QStringList{QFileInfo(pfad).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Backends, MonatsuebersichtTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return BackendName(info.param); });

// Sizes are shown in units of 1024 bytes with two decimals. 12640 / 1024 = 12,344 and 12641 / 1024
// = 12,345 both show 12,34. 1535 / 1024 = 1,499 rounds up to 1,50. Five megabytes show as 5120,00,
// without a thousands separator.
TEST(Monatsuebersicht, GroesseInKilobyte) {
    const std::pair<qint64, const char*> faelle[] = {{0, "0,00 KB"},      {1024, "1,00 KB"},
                                                     {12640, "12,34 KB"}, {12641, "12,34 KB"},
                                                     {1535, "1,50 KB"},   {5 * 1024 * 1024, "5120,00 KB"}};
    for (const auto& [bytes, text] : faelle)
        EXPECT_EQ(GroesseText(bytes, Zahlenformat::deutsch()), QString::fromUtf8(text)) << bytes;
}

} // namespace
