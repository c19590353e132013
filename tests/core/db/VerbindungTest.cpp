// Opening the database, the connection file, a locked file, life without database, the settings store
// and the small value helpers of the database layer.
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "db/modMeldungen.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Datensatzliste.h"
#include "db/RechnungsArchiv.h"
#include "db/Schema.h"
#include "db/modDatenFelder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

const QString kFehlerKopf =
    QStringLiteral("Data-Connect failed! Please control connect.udl in Folder \\DB\nError Message: ");

class VerbindungTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUmgebungVorbereiten();
        ASSERT_TRUE(ordner.isValid());
        Kontext().SQLConnect = false;
        Kontext().DBFile.clear();
    }
    void TearDown() override { DatenbankSchliessen(); }

    QString datei(const QString& name, const QByteArray& inhalt) const {
        QFile f(ordner.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return f.fileName();
    }

    QTemporaryDir ordner;
};

TEST_F(VerbindungTest, OhneEinstellungLokaleDateiImProgrammordner) {
    const QString programmordner = QCoreApplication::applicationDirPath();
    EXPECT_EQ(StandardDBFile(false), programmordner + QStringLiteral("/DB/Daten.sqlite"));
    EXPECT_EQ(StandardDBFile(true), programmordner + QStringLiteral("/DB/Connect.udl"));
    Kontext().SQLConnect = true;
    QString meldung;
    EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung));
    EXPECT_EQ(Kontext().DBFile, StandardDBFile(true));
    EXPECT_TRUE(meldung.startsWith(kFehlerKopf));
}

TEST_F(VerbindungTest, FehlendeDateiIstEinFehlerUndWirdNichtAngelegt) {
    Kontext().DBFile = ordner.filePath(QStringLiteral("gibt-es-nicht.sqlite"));
    QString meldung;
    EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung));
    EXPECT_FALSE(Kontext().DBVerbunden);
    EXPECT_EQ(meldung,
              kFehlerKopf + QStringLiteral("The database file %1 does not exist.").arg(Kontext().DBFile));
    EXPECT_FALSE(QFile::exists(Kontext().DBFile));
}

TEST_F(VerbindungTest, DateienDieKeineDatenbankDesProgrammsSind) {
    for (const auto& [name, inhalt] : QList<QPair<QString, QByteArray>>{
             {"leer.sqlite", QByteArray()},
             {"text.sqlite", QByteArray("Dies ist keine Datenbank, nur Text.\n").repeated(200)}}) {
        Kontext().DBFile = datei(name, inhalt);
        QString meldung;
        EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung)) << name.toStdString();
        EXPECT_TRUE(meldung.startsWith(kFehlerKopf)) << meldung.toStdString();
        EXPECT_GT(meldung.size(), kFehlerKopf.size()) << name.toStdString();
        EXPECT_FALSE(Kontext().DBVerbunden);
    }
}

TEST_F(VerbindungTest, Verbindungsdatei) {
    struct Fall {
        QByteArray inhalt;
        bool ok;
        QString treiber, host, benutzer, passwort, datenbank;
        int port;
    };
    const QByteArray kopf = "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n";
    const QList<Fall> faelle = {
        {kopf + "postgresql://kelno:ge%3Aheim%40@db.example:5433/kelno_daten?sslmode=disable\r\n", true,
         "QPSQL", "db.example", "kelno", "ge:heim@", "kelno_daten", 5433},
        {kopf + "Driver={PostgreSQL Unicode};Server=db;Database=kelno;\n", true, "QODBC", "", "", "",
         "Driver={PostgreSQL Unicode};Server=db;Database=kelno;", -1},
        {kopf, false, "", "", "", "", "", -1},
        {"nur eine Zeile", false, "", "", "", "", "", -1},
    };
    for (const Fall& f : faelle) {
        const Ergebnis<VerbindungsZiel> ziel = ZielAusVerbindungsdatei(datei("c.udl", f.inhalt));
        EXPECT_EQ(ziel.ok(), f.ok) << f.inhalt.toStdString();
        if (!f.ok) {
            EXPECT_FALSE(ziel.text().isEmpty());
            continue;
        }
        const VerbindungsZiel& z = *ziel;
        EXPECT_EQ(z.treiber, f.treiber);
        EXPECT_EQ(z.host, f.host);
        EXPECT_EQ(z.benutzer, f.benutzer);
        EXPECT_EQ(z.passwort, f.passwort);
        EXPECT_EQ(z.datenbank, f.datenbank);
        EXPECT_EQ(z.port, f.port);
    }
    // Written by Windows tools: UTF-16 with byte order mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray breit = utf16.encode(QString::fromUtf8(kopf + "postgresql://ä@h/d\r\n"));
    const Ergebnis<VerbindungsZiel> breitGelesen = ZielAusVerbindungsdatei(datei("w.udl", breit));
    ASSERT_TRUE(breitGelesen);
    const VerbindungsZiel& z = *breitGelesen;
    EXPECT_EQ(z.benutzer, QStringLiteral("ä"));
    EXPECT_EQ(z.datenbank, QStringLiteral("d"));

    // A file with two lines: the failure message, no connection.
    Kontext().SQLConnect = true;
    Kontext().DBFile = datei("zwei.udl", "[oledb]\r\n; zweite Zeile\r\n");
    QString meldung;
    EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung));
    EXPECT_TRUE(meldung.startsWith(kFehlerKopf));
    EXPECT_FALSE(Kontext().DBVerbunden);
}

TEST_F(VerbindungTest, ServerNichtErreichbar) {
    Kontext().SQLConnect = true;
    Kontext().DBFile = datei("c.udl", "a\nb\npostgresql://kelno@127.0.0.1:1/kelno?connect_timeout=2\n");
    QString meldung;
    EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung));
    EXPECT_TRUE(meldung.startsWith(kFehlerKopf));
    EXPECT_GT(meldung.size(), kFehlerKopf.size());
}

TEST_F(VerbindungTest, OhneDatenbankArbeitetDasProgrammMitVorgaben) {
    DatenbankSchliessen();
    EXPECT_EQ(Meldung(1), QString());
    EXPECT_TRUE(OrtZurPLZ("DE", "10115").isNull());
    EXPECT_TRUE(KundenListe().leer());
    EXPECT_TRUE(KontaktListe(1, "M").leer());
    EXPECT_TRUE(BankListe(1, "M").leer());
    EXPECT_TRUE(ZahlungsbedingungListe(1, "M").leer());
    const Ergebnis<qint32> nummer = NaechsteNummer("REG", true);
    EXPECT_EQ(nummer.wertOder(0), 0);
    EXPECT_FALSE(nummer.text().isEmpty());
    EXPECT_FALSE(RechnungSpeichern(RechnungsEingabe{}));
    MandantLaden();
    const clsRechnungsSteller& m = Kontext().Mandant;
    EXPECT_EQ(m.ID(), 1);
    EXPECT_EQ(m.ATyp(), QStringLiteral("M"));
    EXPECT_EQ(m.Land(), QStringLiteral("DE"));
    EXPECT_FALSE(m.Unternehmen().isEmpty());
    EXPECT_FALSE(m.UmsatzsteuerID().isEmpty());
    EXPECT_TRUE(m.Briefkopf().isEmpty());
}

// Another process (here: another connection on its own thread) holds the write lock for a while.
TEST_F(VerbindungTest, GesperrteDateiWirdAbgewartet) {
    const QString pfad = ordner.filePath("Daten.sqlite");
    ASSERT_TRUE(LokaleDatenbankAnlegen(pfad, false));
    Kontext().DBFile = pfad;
    ASSERT_TRUE(DatenbankOeffnen());

    auto sperren = [&pfad](std::promise<void>& gesperrt, int millisekunden) {
        const QString name = QStringLiteral("sperre-%1").arg(millisekunden);
        {
            (void)Verbinden(ZielLokal(pfad), name);
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QSqlQuery q(db);
            q.exec("BEGIN IMMEDIATE");
            q.exec("UPDATE tblNummernkreise SET Wert = 100 WHERE Schluessel = 'ADR'");
            gesperrt.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
            q.exec("COMMIT");
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };

    {
        std::promise<void> gesperrt;
        std::thread halter(sperren, std::ref(gesperrt), 1000);
        gesperrt.get_future().wait();
        EXPECT_EQ(NaechsteNummer("ADR", true), 101);
        halter.join();
    }
    {
        // Longer than the wait: the operation fails with its message, nothing is written.
        std::promise<void> gesperrt;
        std::thread halter(sperren, std::ref(gesperrt), 7000);
        gesperrt.get_future().wait();
        EXPECT_FALSE(RechnungSpeichern(RechnungsEingabe{})); // invalid dates: no lock needed
        RechnungsEingabe e;
        e.rechnungsdaten[RechnungsEingabe::Rechnungsdatum] = "01.01.2024";
        e.rechnungsdaten[RechnungsEingabe::Faelligkeitsdatum] = "01.01.2024";
        const Ergebnis<qint32> gespeichert = RechnungSpeichern(e);
        EXPECT_FALSE(gespeichert);
        EXPECT_FALSE(gespeichert.text().isEmpty());
        halter.join();
        EXPECT_EQ(NaechsteNummer("REG", false), 1);
        QSqlQuery q(DB());
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM tblRechnungKopf") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
}

TEST_F(VerbindungTest, AnlegenUeberschreibtKeineVorhandeneDatei) {
    const QString pfad = datei("Daten.sqlite", "Kundendaten");
    const Ergebnis<> angelegt = LokaleDatenbankAnlegen(pfad, false);
    EXPECT_FALSE(angelegt);
    const QString fehler = angelegt.text();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Kundendaten"));
}

TEST(SkriptZerlegen, TrenntNurAnSemikolonAusserhalbVonTextUndKommentar) {
    const QString skript =
        QStringLiteral("CREATE TABLE a (x TEXT DEFAULT ';'); -- Kommentar; mit Semikolon\n"
                       "INSERT INTO a VALUES ('O''Brien;');\n/* Block; */ SELECT \"a;b\" FROM a;\n"
                       "CREATE FUNCTION f() AS 'SELECT 1; SELECT 2' LANGUAGE sql");
    EXPECT_EQ(SkriptZerlegen(skript),
              (QStringList{QStringLiteral("CREATE TABLE a (x TEXT DEFAULT ';')"),
                           QStringLiteral("INSERT INTO a VALUES ('O''Brien;')"),
                           QStringLiteral("SELECT \"a;b\" FROM a"),
                           QStringLiteral("CREATE FUNCTION f() AS 'SELECT 1; SELECT 2' LANGUAGE sql")}));
}

TEST(Navigieren, BleibtAnDenEndenStehen) {
    struct Fall {
        int anzahl, aktuell;
        Richtung richtung;
        int erwartet;
    };
    const Fall faelle[] = {
        {3, 1, Richtung::Erster, 0},     {3, 1, Richtung::Voriger, 0},   {3, 0, Richtung::Voriger, 0},
        {3, 1, Richtung::Naechster, 2},  {3, 2, Richtung::Naechster, 2}, {3, 0, Richtung::Letzter, 2},
        {3, -1, Richtung::Naechster, 0}, {0, -1, Richtung::Letzter, -1}, {0, -1, Richtung::Voriger, -1},
    };
    for (const Fall& f : faelle) {
        Datensatzliste l;
        for (int i = 0; i < f.anzahl; ++i)
            l.schluessel << i + 10;
        l.aktuell = f.aktuell;
        Navigieren(l, f.richtung);
        EXPECT_EQ(l.aktuell, f.erwartet) << f.anzahl << " " << f.aktuell << " " << int(f.richtung);
    }
}

TEST(Einstellungen, SchluesselOhneRuecksichtAufGrossKleinschreibung) {
    TestUmgebungVorbereiten();
    const QString app =
        QStringLiteral("Kelno XRechnung Test ") + QString::number(QCoreApplication::applicationPid());
    Einstellungen s(app, QStringLiteral("Settings"));
    EXPECT_EQ(s.Lesen("MainLeft", "0"), QStringLiteral("0"));
    s.Schreiben("Mainleft", "1200");
    EXPECT_EQ(s.Lesen("MainLeft", "0"), QStringLiteral("1200"));
    s.Schreiben("MAINLEFT", "1300");
    EXPECT_EQ(s.Lesen("mainleft"), QStringLiteral("1300"));
    s.SchreibenJN("SQLConnect", true);
    EXPECT_EQ(s.Lesen("sqlconnect"), QStringLiteral("True"));
    EXPECT_TRUE(s.LesenJN("SQLConnect", false));
    EXPECT_FALSE(s.LesenJN("Fehlt", false));
    // Another program version has its own settings.
    Einstellungen andere(app + QStringLiteral(" V2"), QStringLiteral("Settings"));
    EXPECT_EQ(andere.Lesen("MainLeft", "leer"), QStringLiteral("leer"));
    s.Loeschen("mainLEFT");
    EXPECT_EQ(s.Lesen("MainLeft", "weg"), QStringLiteral("weg"));
    s.Loeschen("SQLConnect");
}

} // namespace
