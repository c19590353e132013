// The invoice store on each backend: header and positions in one transaction, the month, the documents.
#include "DatenbankFixture.h"

#include "db/RechnungsArchiv.h"
#include "db/modDatenFelder.h"

#include <QFile>

namespace {

// The first invoice saved in each test gets RGID 1, so the fixture's database holds no invoice at
// the start.
class RechnungsArchivTest : public DemoDatenbankTest {};

// -------------------------------------------------------------------------------------- invoice store

RechnungsEingabe beispielRechnung(const QString& nummer, const QString& datum) {
    // Builds a valid invoice in German notation: dates as dd.MM.yyyy, amounts with comma decimals,
    // dot grouping and a euro sign, and three positions with the VAT rates 19, 7,5 and 18,5.
    RechnungsEingabe e;
    using E = RechnungsEingabe;
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("991-01234-56");
    e.rechnungsdaten[E::Rechnungsnummer] = nummer;
    e.rechnungsdaten[E::Rechnungsdatum] = datum;
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("04.04.2024");
    e.rechnungsdaten[E::Bemerkung] = QStringLiteral("  ");
    e.dokumentTypCode = QStringLiteral("380");
    e.landCodeSteller = QStringLiteral("DE");
    e.re[E::StellerUnternehmen] = QStringLiteral("Muster Software GmbH");
    e.re[E::StellerUstID] = QStringLiteral("DE123456789");
    e.re[E::IBAN] = QStringLiteral("DE02120300000000202051");
    e.re[E::Kontoinhaber] = QStringLiteral("Muster Software GmbH");
    e.re[E::EmpfaengerUnternehmen] = QStringLiteral("Stadt Musterhausen");
    e.re[E::EmpfaengerPLZ] = QStringLiteral("80331");
    e.steuer7 = QStringLiteral("0,70 €");
    e.betrag7 = QStringLiteral("10,70 €");
    e.steuer19 = QStringLiteral("19,00 €");
    e.betrag19 = QStringLiteral("119,00 €");
    e.nettoSumme = QStringLiteral("110,00 €");
    // "1.129,70 €" uses a dot for grouping; the first test expects it back as 1129.70.
    e.buchungsbetrag = QStringLiteral("1.129,70 €");
    e.bezahlt = QStringLiteral("0,00 €");
    // In a position, index 0 is the position number and index 5 the VAT rate; the tests below
    // change exactly these.
    e.positionen << RechnungsEingabe::Position{"1",      "A-1", "Beratung 'vor Ort'", "1,00",
                                               "100,00", "19",  "100,0000",           "119,0000"}
                 << RechnungsEingabe::Position{"2",    "B-2", "Buch",    "2,50",
                                               "4,00", "7,5", "10,0000", "10,7000"}
                 << RechnungsEingabe::Position{"3", "", "Rundung", "1", "0", "18,5", "0", "0"};
    return e;
}

TEST_P(RechnungsArchivTest, RechnungSpeichernSchreibtKopfUndPositionen) {
    // The German number format is needed to read the comma-decimal amounts of the sample invoice.
    Kontext().Zahlen = Zahlenformat::deutsch();
    // The apostrophe in the invoice number must arrive unchanged in BT1.
    const Ergebnis<qint32> gespeichert = RechnungSpeichern(beispielRechnung("R-2024/'01", "15.03.2024"));
    ASSERT_TRUE(gespeichert) << gespeichert.text().toStdString();
    const qint32 rgid = *gespeichert;
    EXPECT_EQ(rgid, 1);

    QSqlQuery q(t->db());
    ASSERT_TRUE(q.exec("SELECT * FROM tblRechnungKopf"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("BT1").toString(), QStringLiteral("R-2024/'01"));
    // Dates entered as "15.03.2024" are stored as real dates, not as text.
    EXPECT_EQ(q.value("BT2").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(q.value("BT9").toDate(), QDate(2024, 4, 4));
    // Empty optional values: Null or the empty text, as each column wants.
    for (const char* nullSpalte : {"BT11", "BT12", "BT13", "BT22", "BT55", "BT56", "BT57", "BT58", "BT86"})
        EXPECT_TRUE(q.value(nullSpalte).isNull()) << nullSpalte;
    for (const char* leerSpalte : {"BT20", "BT42", "BT41", "BT50"}) {
        EXPECT_FALSE(q.value(leerSpalte).isNull()) << leerSpalte;
        EXPECT_EQ(q.value(leerSpalte).toString(), QString()) << leerSpalte;
    }
    // BT53 receives the buyer's postal code 80331.
    EXPECT_EQ(q.value("BT53").toString(), QStringLiteral("80331"));
    EXPECT_DOUBLE_EQ(q.value("Buchungsbetrag").toDouble(), 1129.70);
    EXPECT_DOUBLE_EQ(q.value("Ust7Betrag").toDouble(), 0.70);
    EXPECT_DOUBLE_EQ(q.value("BT113").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(q.value("BT114").toDouble(), 0.0);
    EXPECT_EQ(q.value("Anwender").toString(), QStringLiteral("tester"));

    ASSERT_TRUE(
        q.exec("SELECT Pos, Artikel, Bezeichnung, Menge, UstID, Bruttopreis FROM tblRechnungPositionen "
               "WHERE RGID = 1 ORDER BY Pos"));
    QList<int> saetze;
    while (q.next())
        saetze << q.value("UstID").toInt();
    // 7,5 and 18,5 are rounded to the even whole number.
    EXPECT_EQ(saetze, (QList<int>{19, 8, 18}));

    // The print views deliver the invoice with the buyer's salutation.
    EXPECT_EQ(einWert(t->db(), "SELECT AnredeDE FROM qryrptKopfInfo WHERE RGID = ?", {1}).toString(),
              QStringLiteral("Firma"));
    // The print view yields one row per position, so three for this invoice.
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM qryrptRechnung WHERE RGID = ?", {1}).toInt(), 3);
    // Position 1 is 100,00 net and 119,0000 gross, so its VAT amount is 119 - 100 = 19.
    EXPECT_NEAR(
        einWert(t->db(), "SELECT UstBetrag FROM qryrptRechnung WHERE RGID = ? AND Pos = 1", {1}).toDouble(),
        19.0, 1e-9);
    // sp_Rechnung is queried only on the server backends.
    if (GetParam() != Backend::SQLite) {
        EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM sp_Rechnung(?)", {1}).toInt(), 3);
    }
}

TEST_P(RechnungsArchivTest, ZweimalGespeichertZweiNummernUndFehlerLassenNichtsHalbes) {
    Kontext().Zahlen = Zahlenformat::deutsch();
    const RechnungsEingabe e = beispielRechnung("R-7", "31.03.2024");
    qint32 a = 0, b = 0;
    // The same input saved twice gives two separate invoices, each with its own copy of the
    // positions.
    const Ergebnis<qint32> erste = RechnungSpeichern(e), zweite = RechnungSpeichern(e);
    ASSERT_TRUE(erste);
    ASSERT_TRUE(zweite);
    a = *erste;
    b = *zweite;
    EXPECT_NE(a, b);
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblRechnungPositionen WHERE RGID = ?", {b}).toInt(), 3);

    // A VAT rate that is no number fails before anything is written or drawn.
    RechnungsEingabe falsch = e;
    // The second position's VAT rate becomes a word; the message counts positions from 1, hence
    // "Position 2".
    falsch.positionen[1][5] = QStringLiteral("sieben");
    QString fehler;
    EXPECT_FALSE(erfolgreich(RechnungSpeichern(falsch), &fehler));
    EXPECT_TRUE(fehler.contains("Position 2")) << fehler.toStdString();
    falsch = e;
    // 31.02.2024 does not exist, so the invoice date is refused as well.
    falsch.rechnungsdaten[RechnungsEingabe::Rechnungsdatum] = QStringLiteral("31.02.2024");
    EXPECT_FALSE(erfolgreich(RechnungSpeichern(falsch), &fehler));
    // Two heads and a next number of 3: the two good saves drew 1 and 2, the two refused ones drew
    // nothing.
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 2);
    EXPECT_EQ(NaechsteNummer("REG", false), 3);

    // A position the database refuses (the same position number twice) rolls the whole invoice back;
    // its number stays spent.
    falsch = e;
    // The third position gets number 1, the same as the first, which the database refuses.
    falsch.positionen[2][0] = QStringLiteral("1");
    EXPECT_FALSE(erfolgreich(RechnungSpeichern(falsch), &fehler));
    // Heads stay at 2 and positions at 3 + 3 = 6, yet the next number is 4: the rolled-back
    // invoice spent 3.
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 2);
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblRechnungPositionen").toInt(), 6);
    EXPECT_EQ(NaechsteNummer("REG", false), 4);
}

// The values a 3.0 invoice brings: its version, the electronic addresses, the delivery date and period,
// the preceding invoice and the unit of each position. Empty ones are Null, dates are dates.
TEST_P(RechnungsArchivTest, VersionAdressenLieferungUndEinheitenWerdenGespeichert) {
    using E = RechnungsEingabe;
    Kontext().Zahlen = Zahlenformat::deutsch();
    RechnungsEingabe e = beispielRechnung("R-30", "15.03.2024");
    e.version = E::Version::V3_0;
    // The blanks around the address must not reach BT34.
    e.stellerEAdresse = QStringLiteral(" rechnung@muster-software.example ");
    e.stellerEAdresseSchema = QStringLiteral("EM");
    e.kaeuferEAdresse = QStringLiteral("991-01234-56");
    e.kaeuferEAdresseSchema = QStringLiteral("0204");
    // "1.3.2024" without leading zeros is read as 1 March 2024.
    e.lieferdatum = QStringLiteral("1.3.2024");
    e.leistungVon = QStringLiteral("01.02.2024");
    e.leistungBis = QStringLiteral("29.02.2024");
    e.vorrechnungNummer = QStringLiteral("R-2024/'00");
    e.positionen[0][E::Einheit] = QStringLiteral("HUR");
    // A unit of only a blank is stored as Null, like the second position's unit that is never set.
    e.positionen[2][E::Einheit] = QStringLiteral(" ");
    const Ergebnis<qint32> gespeichert = RechnungSpeichern(e);
    ASSERT_TRUE(gespeichert) << gespeichert.text().toStdString();

    QSqlQuery q(t->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM tblRechnungKopf WHERE RGID = %1").arg(*gespeichert)));
    ASSERT_TRUE(q.next());
    const QList<std::pair<const char*, QString>> texte = {
        {"Version", "3.0"},     {"BT34", "rechnung@muster-software.example"},
        {"BT34Schema", "EM"},   {"BT49", "991-01234-56"},
        {"BT49Schema", "0204"}, {"BT25", "R-2024/'00"}};
    for (const auto& [spalte, text] : texte)
        EXPECT_EQ(q.value(spalte).toString(), text) << spalte;
    EXPECT_EQ(q.value("BT72").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(q.value("BT73").toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(q.value("BT74").toDate(), QDate(2024, 2, 29));
    // No date of the preceding invoice was given, so BT26 stays Null.
    EXPECT_TRUE(q.value("BT26").isNull());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT Einheit FROM tblRechnungPositionen WHERE RGID = %1 ORDER BY Pos")
                   .arg(*gespeichert)));
    QStringList einheiten;
    while (q.next())
        einheiten << (q.value(0).isNull() ? QStringLiteral("<Null>") : q.value(0).toString());
    EXPECT_EQ(einheiten, (QStringList{"HUR", "<Null>", "<Null>"}));

    // Each version under its own text; empty 3.0 values are Null.
    for (const auto& [version, text] :
         {std::pair{E::Version::V1_2, "1.2"}, std::pair{E::Version::V2_2, "2.2"}}) {
        RechnungsEingabe alt = beispielRechnung("R-alt", "15.03.2024");
        alt.version = version;
        const Ergebnis<qint32> rgid = RechnungSpeichern(alt);
        ASSERT_TRUE(rgid) << rgid.text().toStdString();
        EXPECT_EQ(einWert(t->db(), "SELECT Version FROM tblRechnungKopf WHERE RGID = ?", {*rgid}).toString(),
                  QLatin1String(text));
        // The sample invoice sets none of the 3.0 fields, so all nine columns must be Null for the
        // older versions.
        for (const char* spalte :
             {"BT34", "BT34Schema", "BT49", "BT49Schema", "BT72", "BT73", "BT74", "BT25", "BT26"})
            EXPECT_TRUE(einWert(t->db(),
                                QStringLiteral("SELECT %1 FROM tblRechnungKopf WHERE RGID = ?")
                                    .arg(QLatin1String(spalte)),
                                {*rgid})
                            .isNull())
                << spalte;
    }

    // A date that cannot be read fails before anything is written or drawn.
    const int naechste = *NaechsteNummer("REG", false);
    // Each entry names one date field by member pointer and the exact message its invalid value
    // must produce.
    const QList<std::pair<QString E::*, const char*>> falsch = {
        {&E::lieferdatum, "Invalid delivery date: 30.02.2024"},
        {&E::leistungBis, "Invalid end of the period: 30.02.2024"},
        {&E::vorrechnungDatum, "Invalid date of the preceding invoice: 30.02.2024"}};
    for (const auto& [feld, meldung] : falsch) {
        RechnungsEingabe f = e;
        // 30.02.2024 does not exist; only this one field is changed in the otherwise valid 3.0
        // invoice.
        f.*feld = QStringLiteral("30.02.2024");
        const Ergebnis<qint32> r = RechnungSpeichern(f);
        ASSERT_FALSE(r) << meldung;
        EXPECT_EQ(r.text(), QLatin1String(meldung));
    }
    // The three refused saves drew no invoice number.
    EXPECT_EQ(*NaechsteNummer("REG", false), naechste);
}

TEST_P(RechnungsArchivTest, MonatsauswahlUndDokumente) {
    Kontext().Zahlen = Zahlenformat::deutsch();
    // Only 01.03.2024 and 31.03.2024 fall in March 2024; 29.02 is February, 01.04 April, and
    // 15.03.2023 the wrong year.
    for (const char* datum : {"29.02.2024", "01.03.2024", "31.03.2024", "01.04.2024", "15.03.2023"})
        ASSERT_TRUE(
            RechnungSpeichern(beispielRechnung(QStringLiteral("R ") + QLatin1String(datum), datum)));
    // The checks expect the month's invoices in date order, 1 March first.
    const QList<RechnungsUebersichtZeile> maerz = *RechnungenImMonat(2024, 3);
    ASSERT_EQ(maerz.size(), 2);
    EXPECT_EQ(maerz[0].bt2, QDate(2024, 3, 1));
    EXPECT_EQ(maerz[1].bt2, QDate(2024, 3, 31));
    EXPECT_DOUBLE_EQ(maerz[0].buchungsbetrag, 1129.70);
    EXPECT_EQ(RechnungenImMonat(2024, 2)->size(), 1);
    EXPECT_EQ(RechnungenImMonat(2024, 12)->size(), 0);

    const QString pfad = t->ordner().filePath("R'1.xml");
    // The explicit length 30 ends after the 0xff byte and keeps everything past the NUL, so the
    // stored bytes must come back exactly, CR, LF and NUL included.
    QByteArray inhalt("<?xml version=\"1.0\"?>\r\n<a>\xc3\xa4\0\xff</a>", 30);
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QString fehler;
    // The document name holds an apostrophe, as does the file name.
    ASSERT_TRUE(erfolgreich(DokumentAblage(maerz[0].rgid, "R'1", pfad), &fehler)) << fehler.toStdString();
    EXPECT_EQ(DokumentInhalt(maerz[0].rgid), inhalt);
    const QList<DokumentZeile> doks = *DokumenteZurRechnung(maerz[0].rgid);
    ASSERT_EQ(doks.size(), 1);
    EXPECT_EQ(doks[0].dateigroesse, inhalt.size());
    // dateiname is the full path that was passed in, not the name "R'1".
    EXPECT_EQ(doks[0].dateiname, pfad);
    // An invoice without a document yields no content; wertOder turns a failure into the empty
    // array as well.
    EXPECT_TRUE(DokumentInhalt(maerz[1].rgid).wertOder(QByteArray()).isEmpty());
    // Filing a file that does not exist fails.
    EXPECT_FALSE(DokumentAblage(maerz[0].rgid, "R", t->ordner().filePath("fehlt.xml")));
}

INSTANTIATE_TEST_SUITE_P(Backends, RechnungsArchivTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
