// A database of the previous program version (schema steps 1 and 2) is brought up to date when the
// program opens it: every row keeps every value, the new columns are there, and a step that fails
// leaves the database as it was.
#include "DatenbankFixture.h"

#include "db/ProgrammDatenbank.h"
#include "db/RechnungsArchiv.h"
#include "db/Schema.h"

#include <QSqlRecord>

namespace {

// Schema step of the previous program version; the test databases are built only up to this step.
constexpr int kVorversion = 2;

// Every row of a table in key order, by lower-case column name (the server folds names).
QList<QVariantMap> zeilen(QSqlDatabase db, const QString& tabelle, const QString& ordnung) {
    // A failed query is reported and gives an empty list, which the check on the snapshot then
    // catches.
    QList<QVariantMap> ergebnis;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabelle, ordnung))) {
        ADD_FAILURE() << tabelle.toStdString() << ": " << FehlerText(q.lastError()).toStdString();
        return ergebnis;
    }
    while (q.next()) {
        QVariantMap zeile;
        for (int i = 0; i < q.record().count(); ++i)
            zeile.insert(q.record().fieldName(i).toLower(), q.value(i));
        ergebnis << zeile;
    }
    return ergebnis;
}

struct Tabelle {
    const char* name;
    const char* ordnung;
};
// The ordering columns give each table a stable row order on every backend; the positions need
// RGID and Pos together.
const Tabelle kTabellen[] = {{"tblAdressen", "ID"},
                             {"tblKontakte", "KontaktID"},
                             {"tblNummernkreise", "Schluessel"},
                             {"tblRechnungKopf", "RGID"},
                             {"tblRechnungPositionen", "RGID, Pos"}};

// What the previous version stored: a sender, a customer with a contact, one invoice with two positions,
// and the number ranges it drew from.
bool altenBestandSchreiben(QSqlDatabase db) {
    // A fixed timestamp lets DatumAnlage be compared exactly before and after the upgrade.
    const QDateTime angelegt(QDate(2025, 11, 3), QTime(9, 30, 15));
    // The values include apostrophes, umlauts, typographic quotes and a blob with a NUL and a 0xff
    // byte, so a lossy conversion would show up in the comparison.
    const QList<std::pair<QString, QVariantList>> anweisungen = {
        {"INSERT INTO tblNummernkreise (Schluessel, Wert) VALUES (?, ?), (?, ?), (?, ?)",
         {"ADR", 2, "KON", 1, "REG", 1}},
        {"INSERT INTO tblAdressen (ID, ATyp, AnredeID, Name1, Strasse, LandID, PLZ, Ort, EMail, UstID, "
         "LeitwegID, "
         "Blob, Anwender, DatumAnlage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {1, "M", 3, QStringLiteral("O'Brien & Söhne GmbH"), QStringLiteral("Hauptstraße 1"), "DE", "10115",
          "Berlin", "rechnung@obrien.example", "DE123456789", "04011000-12345-67", QByteArray("\0\1\xff", 3),
          "alt", angelegt}},
        {"INSERT INTO tblAdressen (ID, ATyp, AnredeID, Name1, Strasse, LandID, PLZ, Ort, EMail, LeitwegID, "
         "Anwender, DatumAnlage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {2, "K", 3, QStringLiteral("Stadt Musterhausen"), QStringLiteral("Marienplatz 8"), "DE", "80331",
          QStringLiteral("München"), "kaemmerei@musterhausen.example", "09162000-00001-12", "alt", angelegt}},
        {"INSERT INTO tblKontakte (KontaktID, ATyp, RefID, Name1, EMail) VALUES (?, ?, ?, ?, ?)",
         {1, "K", 2, QStringLiteral("Anna Schäfer"), "anna@musterhausen.example"}},
        {"INSERT INTO tblRechnungKopf (RGID, BT1, BT2, BT3, BT9, BT10, BT27, BT44, BT113, Gesamt, "
         "Buchungsbetrag, Anwender, DatumAnlage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {1, "R-2025/'17", QDate(2025, 11, 3), "380", QDate(2025, 12, 3), "09162000-00001-12",
          QStringLiteral("O'Brien & Söhne GmbH"), QStringLiteral("Stadt Musterhausen"), 0.0, 110.0, 129.7,
          "alt", angelegt}},
        {"INSERT INTO tblRechnungPositionen (RGID, BT1, Pos, Artikel, Bezeichnung, Menge, Preis, UstID, "
         "Nettopreis, Bruttopreis, Anwender, DatumAnlage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), "
         "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {1,     "R-2025/'17", 1,     "A-1",        QStringLiteral("Beratung „vor Ort“"),
          1.0,   100.0,        19,    100.0,        119.0,
          "alt", angelegt,     1,     "R-2025/'17", 2,
          "B-2", "Buch",       2.5,   4.0,          7,
          10.0,  10.7,         "alt", angelegt}},
    };
    // Stops at the first failing statement and reports false, which makes building the test
    // database fail.
    for (const auto& [sql, werte] : anweisungen)
        if (!ausfuehren(db, sql, werte))
            return false;
    return true;
}

class SchemaAktualisierenTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() != Backend::SQLite && !PgServer::lesen().vorhanden)
            GTEST_SKIP() << "test PostgreSQL server not running (ctest starts it)";
    }
    // Leaves Kontext().Sprache at "DE" after each test for the tests that follow.
    void TearDown() override { Kontext().Sprache = QStringLiteral("DE"); }
};

TEST_P(SchemaAktualisierenTest, VorversionBehaeltJedenWertUndBekommtDieNeuenSpalten) {
    QMap<QString, QList<QVariantMap>> vorher;
    // The callback fills the database at step 2 and takes the snapshot there; only afterwards is
    // the database opened by the program, which brings it to the current step.
    const TestDatenbank t(GetParam(), kVorversion, [&](QSqlDatabase db) {
        if (!altenBestandSchreiben(db))
            return false;
        for (const Tabelle& tab : kTabellen)
            vorher[tab.name] = zeilen(db, tab.name, tab.ordnung);
        return true;
    });
    ASSERT_TRUE(t.ok()) << t.fehler().toStdString();
    EXPECT_EQ(SchemaVersion(t.db()), AktuelleSchemaVersion());
    EXPECT_GT(AktuelleSchemaVersion(), kVorversion);

    for (const Tabelle& tab : kTabellen) {
        const QList<QVariantMap> nachher = zeilen(t.db(), tab.name, tab.ordnung);
        const QList<QVariantMap>& alt = vorher[tab.name];
        ASSERT_FALSE(alt.isEmpty()) << tab.name;
        // Only the number ranges may gain rows, so the row count is compared for the other tables.
        if (QLatin1String(tab.name) != QLatin1String("tblNummernkreise")) {
            ASSERT_EQ(nachher.size(), alt.size()) << tab.name;
        }
        // The number ranges may gain keys of the newer program; those of the old one keep counting on.
        for (qsizetype i = 0; i < alt.size(); ++i) {
            // Rows are paired by position, except the number ranges, which are paired by key
            // because new keys can shift the old rows.
            const QVariantMap* neu = &nachher[i];
            if (QLatin1String(tab.name) == QLatin1String("tblNummernkreise"))
                for (const QVariantMap& n : nachher)
                    if (n.value("schluessel") == alt[i].value("schluessel"))
                        neu = &n;
            // Only the columns of the old row are compared; the new columns are checked separately
            // below.
            for (auto spalte = alt[i].begin(); spalte != alt[i].end(); ++spalte)
                EXPECT_EQ(neu->value(spalte.key()), spalte.value())
                    << tab.name << " row " << i << " column " << spalte.key().toStdString();
        }
    }

    // The new columns are there and empty in the old rows.
    const QList<std::pair<const char*, QStringList>> neueSpalten = {
        {"tblAdressen", {"EAdresse", "EAdresseSchema"}},
        {"tblRechnungKopf",
         {"Version", "BT34", "BT34Schema", "BT49", "BT49Schema", "BT72", "BT73", "BT74", "BT25", "BT26"}},
        {"tblRechnungPositionen", {"Einheit"}}};
    for (const auto& [tabelle, spalten] : neueSpalten) {
        // ORDER BY 1 sorts by the first column; with no row at all the map is empty and the
        // contains check fails.
        const QVariantMap erste = zeilen(t.db(), tabelle, "1").value(0);
        for (const QString& spalte : spalten) {
            ASSERT_TRUE(erste.contains(spalte.toLower())) << tabelle << "." << spalte.toStdString();
            EXPECT_TRUE(erste.value(spalte.toLower()).isNull()) << tabelle << "." << spalte.toStdString();
        }
    }
    // Captions that came with the newer program are there too.
    EXPECT_EQ(einWert(t.db(), "SELECT GB FROM tblLabelUebersetzung WHERE FormularName = 'frmAdressen' AND "
                              "Feldname = 'txtDaten(13)'")
                  .toString(),
              QStringLiteral("Electronic address:"));
}

TEST_P(SchemaAktualisierenTest, EinFehlschlagenderSchrittLaesstDieDatenbankWieSieWar) {
    // A column the step adds at its end already exists: the step fails after it has added the others.
    const TestDatenbank t(GetParam(), kVorversion, [](QSqlDatabase db) {
        QSqlQuery q(db); // unprepared: the server prepares no table changes
        return altenBestandSchreiben(db) &&
               q.exec("ALTER TABLE tblRechnungPositionen ADD COLUMN Einheit TEXT");
    });
    // Opening fails and the program is not left connected to the half-upgraded database.
    ASSERT_FALSE(t.ok());
    EXPECT_FALSE(Kontext().DBVerbunden);

    const QString name = QStringLiteral("kelno-test-nachsehen");
    QString fehler;
    // A separate named connection looks at the database as it was left after the failed open.
    ASSERT_TRUE(t.zweiteVerbindung(name, &fehler)) << fehler.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // The step number is still 2, EAdresse is gone again and both old positions remain, so the
        // step was undone as a whole.
        EXPECT_EQ(SchemaVersion(db), kVorversion);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT * FROM tblAdressen WHERE 1 = 0"));
        EXPECT_LT(q.record().indexOf("EAdresse"), 0) << "the columns added before the failure are gone";
        EXPECT_EQ(einWert(db, "SELECT COUNT(*) FROM tblRechnungPositionen").toInt(), 2);
        // The query and the database handle are released inside the block, because Qt's
        // removeDatabase expects no QSqlDatabase object of that connection to be alive.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaAktualisierenTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
