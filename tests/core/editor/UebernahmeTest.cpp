// Taking an invoice over from a record set: a real SQLite table as another database would hand it over.
#include "editor/Uebernahme.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Each test gets a new SQLite file in its own temporary folder, opened under the connection name
// kName.
class Uebernahme : public testing::Test {
protected:
    // QtSql needs a QCoreApplication to load its drivers. argc and argv are static because Qt
    // keeps references to them for the application's lifetime. The instance is created once and
    // stays alive for every later suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "kelno_editor_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override {
        ASSERT_TRUE(m_ordner.isValid());
        auto db = QSqlDatabase::addDatabase(U("QSQLITE"), kName);
        db.setDatabaseName(m_ordner.filePath(U("fremd.sqlite")));
        ASSERT_TRUE(db.open());
    }
    // The queries in each test are locals, already destroyed by now, so no query still uses the
    // connection when it is removed.
    void TearDown() override { QSqlDatabase::removeDatabase(kName); }

    // A table with the business-term columns; `ohne` leaves one column out.
    void tabelle(const QString& ohne = {}) {
        // The columns come from UebernahmeSpalten. BT129, BT146 and BT113 are REAL and the rest
        // TEXT, so tests can store both numbers and text such as "3,30".
        QStringList spalten;
        for (const QString& s : UebernahmeSpalten())
            if (s != ohne)
                spalten << s + (s == U("BT129") || s == U("BT146") || s == U("BT113") ? U(" REAL")
                                                                                      : U(" TEXT"));
        QSqlQuery q(QSqlDatabase::database(kName));
        // Nr exists only so that abfrage can return the records in a fixed order.
        ASSERT_TRUE(q.exec(U("CREATE TABLE Auftrag (Nr INTEGER, %1)").arg(spalten.join(U(", ")))));
    }
    // Inserts one record with only the given columns. The rest stay NULL, which stands for a
    // missing value.
    void zeile(int nr, const QVariantMap& werte) {
        QStringList namen{U("Nr")};
        QVariantList vals{nr};
        // Names and values come from the same pass over the map, so each placeholder binds its own
        // column's value.
        for (auto it = werte.begin(); it != werte.end(); ++it) {
            namen << it.key();
            vals << it.value();
        }
        QSqlQuery q(QSqlDatabase::database(kName));
        q.prepare(U("INSERT INTO Auftrag (%1) VALUES (%2)")
                      .arg(namen.join(U(",")), QStringList(namen.size(), U("?")).join(U(","))));
        for (const auto& v : vals)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec());
    }
    QSqlQuery abfrage() {
        QSqlQuery q(QSqlDatabase::database(kName));
        // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(q.exec(U("SELECT * FROM Auftrag ORDER BY Nr")));
        return q;
    }

    const QString kName = U("fremd");
    QTemporaryDir m_ordner;
};

TEST_F(Uebernahme, dreiDatensaetzeGebenKopfUndDreiPositionen) {
    tabelle();
    zeile(1, {{U("BT1"), U(" RE-77 ")},
              {U("BT2"), U("2024-03-05")},
              {U("BT44"), U("Müller & Söhne (Bau)")},
              {U("BT50"), U("Weg 1")},
              {U("BT53"), U("12345")},
              {U("BT52"), U("Köln")},
              {U("BT113"), 12.5},
              {U("BT155"), U("A-1")},
              {U("BT153"), U("Türen <neu>")},
              {U("BT129"), 2.5},
              {U("BT146"), 1234.5},
              {U("BT152"), U("19")}});
    // Header columns of later records are not read.
    zeile(2, {{U("BT1"), U("anders")},
              {U("BT155"), U("B-2")},
              {U("BT129"), 1},
              {U("BT146"), U("3,30")},
              {U("BT152"), U("7")}});
    zeile(3, {{U("BT155"), U("C-3")}}); // quantity and price missing: 0, rate missing: 19

    QSqlQuery q = abfrage();
    // With 2 passed, the positions are numbered from 3, and the given date fills the missing due
    // date BT-9.
    const auto u = PositionenAusDB(q, 2, {}, QDate(2024, 6, 1));
    ASSERT_TRUE(u) << u.text().toStdString();
    EXPECT_TRUE(u->mitKopf);
    EXPECT_EQ(u->bt1, U("RE-77"));
    // The ISO date comes back as dd.MM.yyyy.
    EXPECT_EQ(u->bt2, U("05.03.2024"));
    EXPECT_EQ(u->bt9, U("01.06.2024")); // missing: today
    // Cleaned once: transliterated, no entity references (the writer escapes).
    EXPECT_EQ(u->bt44, U("Mueller & Soehne  Bau "));
    EXPECT_EQ(u->bt52, U("Koeln"));
    EXPECT_EQ(u->bt113, U("12,5"));
    EXPECT_EQ(u->bt13, QString());
    ASSERT_EQ(u->positionen.size(), 3);
    const RechnungsEingabe::Position& a = u->positionen.at(0);
    // Net is 2,5 × 1234,5 = 3.086,2500 and gross is × 1,19 = 3.672,6375, both with four places;
    // the unit stays empty.
    EXPECT_EQ(QStringList(a.begin(), a.end()),
              QStringList({U("3"), U("A-1"), U("Tueren <neu>"), U("2,5"), U("1234,5"), U("19"),
                           U("3.086,2500"), U("3.672,6375"), U("")}));
    EXPECT_EQ(u->positionen.at(1)[0], U("4"));
    // Text with a decimal comma in the REAL column is accepted: 1 × 3,30 = 3,3000, and × 1,07 =
    // 3,5310.
    EXPECT_EQ(u->positionen.at(1)[6], U("3,3000"));
    EXPECT_EQ(u->positionen.at(1)[7], U("3,5310"));
    EXPECT_EQ(u->positionen.at(2)[5], U("19"));
    // The missing rate becomes 19 and the net amount 0,0000.
    EXPECT_EQ(u->positionen.at(2)[6], U("0,0000"));
}

// Without the BT152 column nothing is taken over. The error carries message 60 and names the
// column.
TEST_F(Uebernahme, fehlendeSpalteOderFalscherWertAendertNichts) {
    tabelle(U("BT152"));
    zeile(1, {{U("BT1"), U("RE-1")}, {U("BT129"), 1}, {U("BT146"), 1}});
    QSqlQuery q = abfrage();
    const auto u = PositionenAusDB(q, 0, {});
    EXPECT_FALSE(u);
    EXPECT_EQ(u.fehler().meldung, 60);
    EXPECT_TRUE(u.text().contains(U("BT152"))) << u.text().toStdString();
}

TEST_F(Uebernahme, jederWertWirdVorDerUebernahmeGeprueft) {
    tabelle();
    struct Fall {
        const char* spalte;
        QVariant wert;
    };
    // Each value must be rejected: a word as quantity, a price with two commas, rate 16, a
    // thirteenth month, a word as paid amount.
    const Fall faelle[] = {{"BT129", U("zwei")},
                           {"BT146", U("1,2,3")},
                           {"BT152", U("16")},
                           {"BT2", U("35.13.2024")},
                           {"BT113", U("viel")}};
    // Nr keeps growing across cases, while "Datensatz" counts records in query order from 1. So
    // the record to spoil is nr - 1 for header columns and nr otherwise.
    int nr = 0;
    for (const Fall& f : faelle) {
        QSqlQuery leeren(QSqlDatabase::database(kName));
        // The table is emptied for each case, so only the two new records are read.
        ASSERT_TRUE(leeren.exec(U("DELETE FROM Auftrag")));
        zeile(++nr, {{U("BT155"), U("gut")}, {U("BT129"), 1}, {U("BT146"), 1}});
        zeile(++nr, {{U("BT155"), U("schlecht")}, {U("BT129"), 1}, {U("BT146"), 1}});
        // Header values are read from the first record, position values from every record.
        const bool kopf = QByteArray(f.spalte) == "BT2" || QByteArray(f.spalte) == "BT113";
        QSqlQuery setzen(QSqlDatabase::database(kName));
        setzen.prepare(U("UPDATE Auftrag SET %1 = ? WHERE Nr = ?").arg(QLatin1String(f.spalte)));
        setzen.addBindValue(f.wert);
        setzen.addBindValue(kopf ? nr - 1 : nr);
        ASSERT_TRUE(setzen.exec());
        QSqlQuery q = abfrage();
        const auto u = PositionenAusDB(q, 0, {});
        EXPECT_FALSE(u) << f.spalte;
        const QString& fehler = u.text();
        EXPECT_TRUE(fehler.contains(QLatin1String(f.spalte)) && fehler.contains(f.wert.toString()) &&
                    fehler.contains(kopf ? U("Datensatz 1") : U("Datensatz 2")))
            << fehler.toStdString();
    }
}

// BT130 is not among the created columns. It is added here and read only when present.
TEST_F(Uebernahme, einheitAusDerFreiwilligenSpalteBT130) {
    tabelle();
    QSqlQuery spalte(QSqlDatabase::database(kName));
    ASSERT_TRUE(spalte.exec(U("ALTER TABLE Auftrag ADD COLUMN BT130 TEXT")));
    // Surrounding spaces are trimmed; a record without BT130 gets an empty unit.
    zeile(1, {{U("BT155"), U("A")}, {U("BT129"), 2}, {U("BT146"), 10}, {U("BT130"), U(" HUR ")}});
    zeile(2, {{U("BT155"), U("B")}, {U("BT129"), 1}, {U("BT146"), 5}});
    QSqlQuery q = abfrage();
    const auto u = PositionenAusDB(q, 0, {});
    ASSERT_TRUE(u) << u.text().toStdString();
    EXPECT_EQ(u->positionen.at(0)[RechnungsEingabe::Einheit], U("HUR"));
    EXPECT_EQ(u->positionen.at(1)[RechnungsEingabe::Einheit], QString());

    // A missing quantity and price alone pass (see above), so only the unit "Stunde" makes this
    // fail, reported with its record number 3.
    zeile(3, {{U("BT155"), U("C")}, {U("BT130"), U("Stunde")}});
    QSqlQuery falsch = abfrage();
    const auto f = PositionenAusDB(falsch, 0, {});
    EXPECT_FALSE(f);
    EXPECT_EQ(f.fehler().meldung, 60);
    EXPECT_TRUE(f.text().contains(U("Datensatz 3")) && f.text().contains(U("Stunde")))
        << f.text().toStdString();
}

// An empty result set is a success with no header and no positions, not an error.
TEST_F(Uebernahme, leereDatenmengeUebernimmtNichts) {
    tabelle();
    QSqlQuery q = abfrage();
    const auto u = PositionenAusDB(q, 0, {});
    ASSERT_TRUE(u);
    EXPECT_FALSE(u->mitKopf);
    EXPECT_TRUE(u->positionen.isEmpty());
}

} // namespace
