// The repository functions against each backend: the same tests on SQLite, on PostgreSQL and on
// PostgreSQL through ODBC.
#include "DatenbankFixture.h"

#include "app/AnwendungsKontext.h"
#include "db/modLogbuch.h"
#include "db/modMeldungen.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/RechnungsArchiv.h"
#include "db/Schema.h"
#include "db/modDatenFelder.h"

#include <QFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------------------------- schema

TEST_P(DatenbankTest, HatJedeTabelleUndSpalteUnterIhremNamen) {
    const QList<QPair<QString, QStringList>> tabellen = {
        {"tblNummernkreise", {"Schluessel", "Wert"}},
        {"tblAdressen",
         {"ID",
          "ATyp",
          "AnredeID",
          "Name1",
          "Namenszusatz",
          "Strasse",
          "LandID",
          "PLZ",
          "Ort",
          "Sprache",
          "Telefon1",
          "Telefon2",
          "EMail",
          "Internet",
          "Bemerkungen",
          "UstID",
          "LeitwegID",
          "EAdresse",
          "EAdresseSchema",
          "Logo",
          "Blob",
          "Anwender",
          "DatumAnlage",
          "AenderungsAnwender",
          "DatumAenderung"}},
        {"tblKontakte",
         {"KontaktID", "ATyp", "RefID", "AnredeID", "Name1", "Namenszusatz", "Strasse", "LandID", "PLZ",
          "Ort", "Telefon1", "Telefon2", "EMail", "Internet", "Bemerkungen", "Anwender", "DatumAnlage",
          "AenderungsAnwender", "DatumAenderung"}},
        {"tblBanken",
         {"BankID", "ATyp", "RefID", "IBAN", "Bankname", "BIC", "Kontoinhaber", "StandardKontoJN", "Anwender",
          "DatumAnlage", "AenderungsAnwender", "DatumAenderung"}},
        {"tblZahlungsbedingungen",
         {"ZahlungsbedingungID", "ATyp", "RefID", "ZahlungsbedingungDE", "ZahlungsbedingungGB", "Anwender",
          "DatumAnlage", "AenderungsAnwender", "DatumAenderung"}},
        {"tblTextbausteine",
         {"TextbausteinID", "ATyp", "RefID", "TextbausteinDE", "TextbausteinGB", "Anwender", "DatumAnlage",
          "AenderungsAnwender", "DatumAenderung"}},
        {"tblAnreden", {"AnredeID", "AnredeDE", "AnredeGB"}},
        {"tblPLZ", {"LandID", "PLZ", "Ort"}},
        {"tblRechnungKopf", {"RGID",        "BT1",        "BT2",
                             "BT3",         "BT9",        "BT10",
                             "BT11",        "BT12",       "BT13",
                             "BT20",        "BT22",       "BT27",
                             "BT31",        "BT35",       "BT37",
                             "BT38",        "BT40",       "BT41",
                             "BT42",        "BT43",       "BT44",
                             "BT50",        "BT52",       "BT53",
                             "BT55",        "BT56",       "BT57",
                             "BT58",        "BT84",       "BT85",
                             "BT86",        "BT113",      "BT114",
                             "Betrag7",     "Ust7Betrag", "Betrag19",
                             "Ust19Betrag", "Gesamt",     "Buchungsbetrag",
                             "Anwender",    "DatumAnlage"}},
        {"tblRechnungKopf",
         {"Version", "BT34", "BT34Schema", "BT49", "BT49Schema", "BT72", "BT73", "BT74", "BT25", "BT26"}},
        {"tblRechnungPositionen",
         {"RGID", "BT1", "Pos", "Artikel", "Bezeichnung", "Menge", "Preis", "UstID", "Nettopreis",
          "Bruttopreis", "Anwender", "DatumAnlage", "Einheit"}},
        {"tblDokumente", {"RGID", "BT1", "Dokument", "Dateiname", "Dateigroesse", "Anwender", "DatumAnlage"}},
        {"tblEmailOption",
         {"Server", "Port", "Benutzername", "Passwort", "AbsenderName", "EmailAbsender", "Vertraulichkeit",
          "Prioritaet", "Lesebestaetigung", "Authentifizierung"}},
        {"tblMeldungen", {"ID", "DE", "GB"}},
        {"tblLogbuch",
         {"Computer", "Datum", "Funktionsname", "Beschreibung", "FehlerNr", "Description", "Anwender"}},
        {"tblFormularName", {"Formularname", "DE", "GB"}},
        {"tblLabelUebersetzung",
         {"FormularName", "Feldname", "DE", "GB", "ToolTipTextDE", "ToolTipTextGB", "ToolTipTitelDE",
          "ToolTipTitelGB"}},
        {"tblLabelUebersetzungBar",
         {"FormularName", "Feldname", "POS", "DE", "GB", "ToolTipTextDE", "ToolTipTextGB", "ToolTipTitelDE",
          "ToolTipTitelGB"}},
        {"tblLabelUebersetzungSSTab",
         {"FormularName", "SSTab", "TabIndex", "DE", "GB", "ToolTipTextDE", "ToolTipTextGB", "ToolTipTitelDE",
          "ToolTipTitelGB"}},
        {"tblLabelUebersetzungListView", {"FormularName", "ListView", "Index1", "DE", "GB", "Width"}},
        {"kelno_Berichte",
         {"ReportName",
          "SectionsName",
          "Control",
          "DE",
          "GB",
          "Title",
          "ReportWidth",
          "LeftMargin",
          "RightMargin",
          "TopMargin",
          "BottomMargin",
          "Orientation",
          "SectionsVisible",
          "SectionsKeepTogether",
          "SectionsForcePageBreak",
          "PosLeft",
          "PosTop",
          "Width",
          "Height",
          "Visible",
          "CanGrow",
          "Font",
          "FontSize",
          "Bold",
          "Italic",
          "Underline",
          "ForeColor",
          "BackColor",
          "BorderStyle",
          "Alignment",
          "Shape",
          "FunctionType"}},
    };
    for (const auto& [tabelle, spalten] : tabellen) {
        // Each column answers under the name the program uses, whatever case the engine keeps.
        QSqlQuery q(t->db());
        // The WHERE 1 = 0 clause returns no rows, but the result still carries the full column
        // list, so the check works on empty tables as well. The ASSERT ends the test at the first
        // table that cannot be read at all.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabelle)))
            << tabelle.toStdString() << ": " << FehlerText(q.lastError()).toStdString();
        // indexOf yields -1 for an absent name. EXPECT rather than ASSERT lets every missing
        // column of every table show up in one run.
        for (const QString& spalte : spalten)
            EXPECT_GE(q.record().indexOf(spalte), 0) << tabelle.toStdString() << "." << spalte.toStdString();
    }
    // Besides the columns, the stored schema version must equal the one this program expects.
    EXPECT_EQ(SchemaVersion(t->db()), AktuelleSchemaVersion());
}

// On the freshly set up database, each of the six number ranges hands out 1 on its first committed
// call.
TEST_P(DatenbankTest, JederNummernkreisGibtAlsErstesDieEins) {
    for (const char* schluessel : {"REG", "ADR", "KON", "BAK", "ZAH", "TEX"})
        EXPECT_EQ(NaechsteNummer(QLatin1String(schluessel), true), 1) << schluessel;
}

// NaechsteNummer returns the next value of a range and, only when committed, stores it.
TEST_P(DatenbankTest, NaechsteNummer) {
    // One case: key, commit flag, value expected from wertOder(0) (0 stands for failure), and the
    // stored value afterwards, where -1 skips that check.
    struct Fall {
        const char* schluessel;
        bool commit;
        qint32 erwartet;
        qint32 danachGespeichert;
    };
    // Traced from Wert = 41: REG committed gives 42 and stores 42; REG uncommitted also gives 42
    // but leaves 41; XYZ has no row and fails; the key with quotes and an OR clause must be taken
    // literally, so it matches no row and fails as well.
    const Fall faelle[] = {
        {"REG", true, 42, 42},
        {"REG", false, 42, 41},
        {"XYZ", true, 0, -1},
        {"REG' OR '1'='1", true, 0, -1},
    };
    for (const Fall& f : faelle) {
        // Every range is reset to 41 before each case, so the cases do not depend on each other's
        // order.
        ausfuehren(t->db(), QStringLiteral("UPDATE tblNummernkreise SET Wert = 41"));
        const Ergebnis<qint32> nummer = NaechsteNummer(QLatin1String(f.schluessel), f.commit);
        // text() adds the failure text to the output when a case goes wrong.
        EXPECT_EQ(nummer.wertOder(0), f.erwartet) << f.schluessel << " " << nummer.text().toStdString();
        if (f.danachGespeichert >= 0) {
            // The key is bound as a parameter, so the quoted case reads back exactly the row it
            // names, and that row does not exist.
            EXPECT_EQ(einWert(t->db(), "SELECT Wert FROM tblNummernkreise WHERE Schluessel = ?",
                              {QLatin1String(f.schluessel)})
                          .toInt(),
                      f.danachGespeichert);
        }
    }
    // An unknown key changes nothing, also not the other ranges.
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblNummernkreise WHERE Wert <> 41").toInt(), 0);
}

// ------------------------------------------------------------------------------ messages and log book

TEST_P(DatenbankTest, JedeVerwendeteMeldungHatBeideSprachen) {
    // Message numbers the program uses; each must have a German and an English text in
    // tblMeldungen.
    const int nummern[] = {1,  2,  3,  4,  5,  18, 19, 20, 28, 43, 58, 59, 60, 61, 62, 70, 71, 72,
                           73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 87, 92, 93, 95};
    for (int n : nummern) {
        // Kontext().Sprache picks the column Meldung reads, so the same number is read once per
        // language.
        Kontext().Sprache = QStringLiteral("DE");
        const QString de = Meldung(n);
        Kontext().Sprache = QStringLiteral("GB");
        const QString gb = Meldung(n);
        EXPECT_FALSE(de.trimmed().isEmpty()) << n;
        EXPECT_FALSE(gb.trimmed().isEmpty()) << n;
        // Equal texts in both languages would mean one column was filled with the other's text.
        EXPECT_NE(de, gb) << n;
        // This is the text Meldung gives for an ID it cannot find, as the check of 9999 below
        // shows.
        EXPECT_NE(de, QStringLiteral("Not Entry in Database")) << n;
    }
    // The language is set back to German so the exact text of message 28 can be compared.
    Kontext().Sprache = QStringLiteral("DE");
    EXPECT_EQ(Meldung(28),
              QStringLiteral("Der Datensatz kann nicht gelöscht werden, weil andere Datensätze (z. B. "
                             "Kontakte, Bankverbindungen oder Zahlungsbedingungen) auf ihn verweisen."));
    EXPECT_EQ(Meldung(9999), QStringLiteral("Not Entry in Database"));
}

// An empty string and a NULL in the chosen language column both come back as an empty QString;
// Meldung falls back neither to German nor to the not-found text.
TEST_P(DatenbankTest, MeldungNimmtDieSpalteDerSpracheAuchWennSieLeerIst) {
    // Message 1 gets an empty string and message 2 a NULL, to cover both kinds of empty cell.
    ausfuehren(t->db(), "UPDATE tblMeldungen SET GB = ? WHERE ID = 1", {QStringLiteral("")});
    ausfuehren(t->db(), "UPDATE tblMeldungen SET GB = NULL WHERE ID = 2");
    Kontext().Sprache = QStringLiteral("GB");
    EXPECT_EQ(Meldung(1), QString());
    EXPECT_EQ(Meldung(2), QString());
    // Any language but German reads the English column.
    Kontext().Sprache = QStringLiteral("FR");
    // With FR set, the expected English text of message 3 shows the fallback to the GB column.
    EXPECT_EQ(Meldung(3), QStringLiteral("The delete operation has finished."));
}

// LogbuchEintrag writes one log row and returns a ready-made text for the user; a failure of its
// own would land in the last argument.
TEST_P(DatenbankTest, LogbuchEintragSchreibtDieZeileUndLiefertDenFehlertext) {
    // This time is passed in but is not what the row stores, as checked below.
    const QDateTime wann(QDate(2024, 3, 5), QTime(14, 30));
    QString fehler;
    // The description carries backslashes and a single quote, and the user name an umlaut, to
    // prove they are stored unchanged.
    const QString text =
        LogbuchEintrag(QStringLiteral("PC-01"), wann, QStringLiteral("DokumentAblage"),
                       QStringLiteral("Fehler beim der Ablage C:\\Rechnungen\\R'1.xml"), -2147217873,
                       QStringLiteral("Constraint 'x' verletzt"), QStringLiteral("müller"), &fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // The returned text is eight lines joined by '\n', in a fixed order.
    ASSERT_EQ(zeilen.size(), 8);
    // The first line is message 75 in the current language, so it follows the database text rather
    // than a fixed string.
    EXPECT_EQ(zeilen[0], Meldung(75));
    EXPECT_EQ(zeilen[1], QStringLiteral("Costumer: müller"));
    EXPECT_EQ(zeilen[2], QStringLiteral("Computer: PC-01"));
    // Only the prefix of the date line is checked, since its format is not pinned down here.
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("Date: ")));
    EXPECT_EQ(zeilen[4], QStringLiteral("Function: DokumentAblage"));
    EXPECT_EQ(zeilen[5], QStringLiteral("Error Number: -2147217873"));
    EXPECT_EQ(zeilen[6], QStringLiteral("Error Description: Constraint 'x' verletzt"));
    EXPECT_EQ(zeilen[7], QStringLiteral("When you become this Message, contact the Administration-Person"));

    QSqlQuery q(t->db());
    ASSERT_TRUE(q.exec("SELECT Computer, Datum, Funktionsname, Beschreibung, FehlerNr, Description, Anwender "
                       "FROM tblLogbuch"));
    // The test expects the log to hold exactly this one row, so one call writes one row.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("PC-01"));
    // The row's time is the time of writing, not the one passed in.
    EXPECT_LT(std::abs(q.value(1).toDateTime().secsTo(QDateTime::currentDateTime())), 120);
    // Backslashes and the quote come back exactly as passed.
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Fehler beim der Ablage C:\\Rechnungen\\R'1.xml"));
    // The negative error number must survive as a 32-bit integer on every backend.
    EXPECT_EQ(q.value(4).toInt(), -2147217873);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("müller"));
    EXPECT_FALSE(q.next());
}

// ------------------------------------------------------------------------------------------- lookups

TEST_P(DatenbankTest, OrtZurPLZ) {
    // Each case maps (LandID, PLZ) to the expected town; an empty town means no match. 01067 keeps
    // its leading zero because the postcode is text.
    const QList<QPair<QPair<QString, QString>, QString>> faelle = {
        {{"DE", "10115"}, "Berlin"},  {{"DE", "80331"}, "München"},
        {{"DE", "01067"}, "Dresden"}, {{"DE", ""}, ""},
        {{"FR", "10115"}, ""},        {{"DE", "1' OR '1'='1"}, ""},
    };
    for (const auto& [eingabe, ort] : faelle) {
        const QVariant v = OrtZurPLZ(eingabe.first, eingabe.second);
        // Even without a match the result is not a null QVariant; it carries an empty string.
        EXPECT_FALSE(v.isNull());
        EXPECT_EQ(v.toString(), ort) << eingabe.second.toStdString();
    }
    // Of several towns under one postcode the main one is named.
    ausfuehren(t->db(), "INSERT INTO tblPLZ (LandID, PLZ, Ort, Rang) VALUES ('XX', '1', 'Nebenort', 1)");
    // The main town is inserted after the secondary one, so insertion order cannot decide; the
    // lower Rang, 0, wins.
    ausfuehren(t->db(), "INSERT INTO tblPLZ (LandID, PLZ, Ort, Rang) VALUES ('XX', '1', 'Hauptort', 0)");
    EXPECT_EQ(OrtZurPLZ("XX", "1").toString(), QStringLiteral("Hauptort"));
    // More than 8000 distinct German postcodes show the shipped postcode data was loaded.
    EXPECT_GT(einWert(t->db(), "SELECT COUNT(DISTINCT PLZ) FROM tblPLZ WHERE LandID = 'DE'").toInt(), 8000);
}

// DemoDatenbankTest works on the database with its sample sender, customers and contacts.
TEST_P(DemoDatenbankTest, MandantLadenFuelltDenAbsenderAusDerAdresseEins) {
    // The sender is cleared first so every value checked comes from the load, not from an earlier
    // test.
    Kontext().Mandant = clsRechnungsSteller();
    MandantLaden();
    const clsRechnungsSteller& m = Kontext().Mandant;
    EXPECT_EQ(m.ID(), 1);
    EXPECT_EQ(m.ATyp(), QStringLiteral("M"));
    EXPECT_EQ(m.Unternehmen(), QStringLiteral("Muster Software GmbH"));
    EXPECT_EQ(m.Strasse(), QStringLiteral("Hauptstraße 1"));
    EXPECT_EQ(m.Land(), QStringLiteral("DE"));
    EXPECT_EQ(m.UmsatzsteuerID(), QStringLiteral("DE123456789"));
    EXPECT_EQ(m.LeitwegID(), QStringLiteral("04011000-12345-67"));
    EXPECT_EQ(m.Logo(), QString());
    EXPECT_EQ(m.KontaktName(), QString());
    // The letterhead joins name, street and postcode with town with " * " between them.
    EXPECT_EQ(m.Briefkopf(), QStringLiteral("Muster Software GmbH * Hauptstraße 1 * 10115 Berlin"));
    EXPECT_EQ(m.EAdresse(), QString()) << "the sample sender names none";
    // Setting the electronic address on row 1 and reloading shows MandantLaden reads these two
    // columns each time it runs.
    ausfuehren(t->db(), "UPDATE tblAdressen SET EAdresse = ?, EAdresseSchema = ? WHERE ID = 1",
               {QStringLiteral("0088-4000001000005"), QStringLiteral("0088")});
    MandantLaden();
    EXPECT_EQ(Kontext().Mandant.EAdresse(), QStringLiteral("0088-4000001000005"));
    EXPECT_EQ(Kontext().Mandant.EAdresseSchema(), QStringLiteral("0088"));

    // Without a sender row the loaded one stays.
    ausfuehren(t->db(), "DELETE FROM tblTextbausteine");
    // The referring rows go before the sender address, since the database refuses to delete an
    // address others still point to (see the delete test below).
    ausfuehren(t->db(), "DELETE FROM tblZahlungsbedingungen");
    ausfuehren(t->db(), "DELETE FROM tblBanken");
    ausfuehren(t->db(), "DELETE FROM tblKontakte");
    ausfuehren(t->db(), "DELETE FROM tblAdressen WHERE ATyp = 'M'");
    // With no row of ATyp M left, MandantLaden leaves Kontext().Mandant as it was instead of
    // clearing it.
    MandantLaden();
    EXPECT_EQ(Kontext().Mandant.Unternehmen(), QStringLiteral("Muster Software GmbH"));
}

TEST_P(DemoDatenbankTest, KundenUndKontakteFuerDiePicker) {
    // KundenListe gives the customer picker its tab-separated rows and its column definitions.
    const PickerDaten kunden = KundenListe();
    // The sample data holds three customers; the first row is customer 2.
    ASSERT_EQ(kunden.zeilen.size(), 3);
    // Fields: ID, name, street, postcode, town, country, Leitweg-ID, then the empty electronic
    // address and scheme, which give the two trailing tabs.
    EXPECT_EQ(kunden.zeilen[0],
              QStringLiteral("2\tBundesamt für Musterverwaltung\tKennedyallee 10\t53175\tBonn"
                             "\tDE\t991-01234-56\t\t"));
    EXPECT_EQ(kunden.anzeigeSpalte, 2);
    EXPECT_TRUE(kunden.auswahl);
    ASSERT_EQ(kunden.spalten.size(), 9);
    EXPECT_EQ(kunden.spalten[0].caption, QStringLiteral("ID"));
    // Width 0 keeps the ID column in the row but hides it in the picker.
    EXPECT_EQ(kunden.spalten[0].width, 0);
    EXPECT_EQ(kunden.spalten[5].caption, QStringLiteral("LandID"));
    // Leitweg-ID and electronic address ride along hidden at the end, for the invoice to take over.
    const QStringList versteckt = {QStringLiteral("LeitwegID"), QStringLiteral("EAdresse"),
                                   QStringLiteral("EAdresseSchema")};
    // Columns 6 to 8 are the three hidden ones, each with width 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kunden.spalten[6 + i].caption, versteckt[i]);
        EXPECT_EQ(kunden.spalten[6 + i].width, 0);
    }
    // Customer 3 is the second row, so its new electronic address must show at the end of
    // zeilen[1].
    ausfuehren(t->db(), "UPDATE tblAdressen SET EAdresse = ?, EAdresseSchema = ? WHERE ID = 3",
               {QStringLiteral("kaemmerei@musterhausen.example"), QStringLiteral("EM")});
    EXPECT_TRUE(KundenListe().zeilen[1].endsWith(
        QStringLiteral("\t09162000-00001-12\tkaemmerei@musterhausen.example\tEM")));

    // KontaktListe takes the owner's ID and the owner type; customer 3 has two contacts.
    const PickerDaten kontakte = KontaktListe(3, QStringLiteral("K"));
    ASSERT_EQ(kontakte.zeilen.size(), 2);
    EXPECT_EQ(kontakte.zeilen[0],
              QStringLiteral("Anna Schäfer\tanna.schaefer@musterhausen.example\t+49 89 2333-101"));
    EXPECT_EQ(kontakte.anzeigeSpalte, 1);
    // The owner type matters: customer 1 does not exist, the sender's contacts belong to "M".
    EXPECT_TRUE(KontaktListe(1, QStringLiteral("K")).leer());
    EXPECT_EQ(KontaktListe(1, QStringLiteral("M")).zeilen.size(), 1);

    // A Null cell is an empty cell; a tab inside a value cannot split the row.
    ausfuehren(t->db(), "UPDATE tblKontakte SET EMail = NULL, Telefon1 = ? WHERE KontaktID = 2",
               {QStringLiteral("0228\t1")});
    // The NULL email becomes an empty field between two tabs, and the tab inside the phone number
    // turns into a space, giving 0228 1.
    EXPECT_EQ(KontaktListe(2, QStringLiteral("K")).zeilen,
              QStringList{QStringLiteral("Max Beispiel\t\t0228 1")});
}

TEST_P(DemoDatenbankTest, BankListeStelltDasStandardkontoVoran) {
    // Customer 2 gets two accounts: Erste Bank with the lower ID and no BIC is not the standard,
    // Hausbank is.
    ausfuehren(
        t->db(),
        "INSERT INTO tblBanken (BankID, ATyp, RefID, IBAN, Bankname, BIC, Kontoinhaber, StandardKontoJN) "
        "VALUES (2, 'K', 2, 'DE11', 'Erste Bank', NULL, 'Amt', ?), (3, 'K', 2, 'DE22', 'Hausbank', "
        "'HAUSDEFF', "
        "'Amt', ?)",
        {false, true});
    const PickerDaten banken = BankListe(2, QStringLiteral("K"));
    ASSERT_EQ(banken.zeilen.size(), 2);
    // The standard account comes first although its BankID is higher; the NULL BIC of the other
    // row ends in an empty last field.
    EXPECT_EQ(banken.zeilen[0], QStringLiteral("DE22\tHausbank\tAmt\tHAUSDEFF"));
    EXPECT_EQ(banken.zeilen[1], QStringLiteral("DE11\tErste Bank\tAmt\t"));
    // Column 3, the BIC, is visible with width 300.
    EXPECT_EQ(banken.spalten[3].width, 300);
}

TEST_P(DemoDatenbankTest, ZahlungsbedingungenUndAnredenInDerSprache) {
    // Only the English text of the second payment term is emptied; the German one stays.
    ausfuehren(t->db(),
               "UPDATE tblZahlungsbedingungen SET ZahlungsbedingungGB = NULL WHERE ZahlungsbedingungID = 2");
    // In German both terms of the sender come back in order.
    EXPECT_EQ(ZahlungsbedingungListe(1, QStringLiteral("M")).zeilen,
              (QStringList{QStringLiteral("Zahlbar innerhalb von 30 Tagen ohne Abzug."),
                           QStringLiteral("Zahlbar innerhalb von 14 Tagen mit 2 % Skonto, 30 Tage netto.")}));
    Kontext().Sprache = QStringLiteral("GB");
    // In English the emptied term is an empty string; there is no fallback to the German text.
    EXPECT_EQ(ZahlungsbedingungListe(1, QStringLiteral("M")).zeilen,
              (QStringList{QStringLiteral("Payable within 30 days without deduction."), QString()}));
    const PickerDaten anreden = AnredenListe();
    ASSERT_FALSE(anreden.leer());
    // A salutation row is its ID and its text in the current language.
    EXPECT_EQ(anreden.zeilen[0], QStringLiteral("1\tMr"));
    // Unlike the customer picker, this picker has auswahl false.
    EXPECT_FALSE(anreden.auswahl);
    EXPECT_EQ(anreden.anzeigeSpalte, 2);
    EXPECT_EQ(anreden.spalten[1].caption, QStringLiteral("Bezeichnung"));
    Kontext().Sprache = QStringLiteral("DE");
    // Switching back to German changes the text of the same rows, here salutation 2.
    EXPECT_EQ(AnredenListe().zeilen[1], QStringLiteral("2\tFrau"));
}

// ------------------------------------------------------------------------------- delete and navigate

TEST_P(DemoDatenbankTest, DatensatzLoeschenUnterscheidetVerweisUndFehler) {
    // Customer 3 still has contacts: the database refuses, the customer stays.
    Ergebnis<> e = DatensatzLoeschen(QStringLiteral("tblAdressen"), QStringLiteral("ID"), 3);
    // The refusal because of referring rows is told apart from other failures by its own message
    // constant.
    EXPECT_EQ(e.fehler().meldung, kMeldungVerwiesen) << e.text().toStdString();
    // After the refused delete, customer 3 is still there.
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblAdressen WHERE ID = 3").toInt(), 1);

    // Deleting customer 3's contacts first, by RefID, lets the address itself be deleted.
    EXPECT_TRUE(DatensatzLoeschen("tblKontakte", "RefID", 3));
    EXPECT_TRUE(DatensatzLoeschen("tblAdressen", "ID", 3));
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblAdressen WHERE ID = 3").toInt(), 0);

    // Anything else is a plain failure with the engine's text for the log book.
    e = DatensatzLoeschen("tblGibtEsNicht", "ID", 1);
    // A missing table is not a reference problem, so the general delete failure comes back.
    EXPECT_EQ(e.fehler().meldung, kMeldungLoeschFehler);
    // The failure still carries a text from the engine.
    EXPECT_FALSE(e.text().isEmpty());
    // A table name with a second statement after a semicolon must fail as a whole; the count below
    // shows tblAnreden was not emptied.
    EXPECT_EQ(DatensatzLoeschen("tblAdressen; DELETE FROM tblAnreden", "ID", 1).fehler().meldung,
              kMeldungLoeschFehler);
    EXPECT_GT(einWert(t->db(), "SELECT COUNT(*) FROM tblAnreden").toInt(), 0);
}

TEST_P(DemoDatenbankTest, DatensatzlisteMitInhaberUndSuche) {
    // DatensatzlisteLaden loads the keys of tblAdressen filtered to ATyp K; the result is
    // dereferenced to reach the list.
    const Datensatzliste alle = *DatensatzlisteLaden("tblAdressen", "ID", {{"ATyp", "K"}});
    // Three customers, ordered so that key 2 comes first, and the current position starts at 0.
    ASSERT_EQ(alle.schluessel.size(), 3);
    EXPECT_EQ(alle.schluessel[0].toInt(), 2);
    EXPECT_EQ(alle.aktuell, 0);

    // The columns whose text the search looks through.
    const QStringList such = {"Name1",    "Strasse", "PLZ",      "Ort",  "Telefon1",
                              "Telefon2", "EMail",   "Internet", "UstID"};
    // Joined columns with Null as empty, without regard to case (also of umlauts).
    Datensatzliste treffer = *DatensatzlisteLaden("tblAdressen", "ID", {{"ATyp", "K"}}, such, QStringLiteral("MÜNCHEN"));
    // The upper-case MÜNCHEN finds the one customer in München, customer 3.
    ASSERT_EQ(treffer.schluessel.size(), 1);
    EXPECT_EQ(treffer.schluessel[0].toInt(), 3);
    // Street, postcode and town follow each other in the joined text, so for customer 2 the text
    // holds Kennedyallee 1053175Bonn, and 53175bonn matches across postcode and town.
    treffer = *DatensatzlisteLaden("tblAdressen", "ID", {{"ATyp", "K"}}, such, QStringLiteral("53175bonn"));
    EXPECT_EQ(treffer.schluessel.size(), 1);
    // Wildcards of SQL are plain characters here.
    EXPECT_TRUE(DatensatzlisteLaden("tblAdressen", "ID", {{"ATyp", "K"}}, such, QStringLiteral("%"))->leer());
}

// ------------------------------------------------------------------------------------------ round trip

TEST_P(DatenbankTest, TexteMitSonderzeichenKommenAusJederTabelleUnveraendertZurueck) {
    QSqlDatabase db = t->db();
    // These columns get true whatever type the driver reports for them.
    const QStringList booleanSpalten = {"StandardKontoJN",
                                        "Lesebestaetigung",
                                        "Authentifizierung",
                                        "SectionsVisible",
                                        "SectionsKeepTogether",
                                        "Visible",
                                        "CanGrow",
                                        "Bold",
                                        "Italic"};
    // Keys above the shipped reference rows (message numbers and the like), so no row collides.
    int n = 20000; // still a smallint
    // Every table the connection reports is filled, so a table added to the schema is covered
    // without changing this test.
    for (const QString& tabelle : db.tables(QSql::Tables)) {
        // The schema version table is left out of the loop.
        if (tabelle.compare("tblSchemaVersion", Qt::CaseInsensitive) == 0)
            continue;
        const QSqlRecord r = db.record(tabelle);
        // For each text in boeseTexte one row goes into every table.
        for (const QString& text : boeseTexte()) {
            QStringList namen;
            QVariantList werte;
            QList<int> textSpalten;
            // Names and values are built in record order, so index i in namen, werte and r always
            // means the same column.
            for (int i = 0; i < r.count(); ++i) {
                const QSqlField f = r.field(i);
                namen << f.name();
                // Through ODBC a boolean column may describe itself as text.
                if (booleanSpalten.contains(f.name(), Qt::CaseInsensitive)) {
                    werte << true;
                    continue;
                }
                // The value depends on the type the driver reports for the column.
                switch (f.metaType().id()) {
                case QMetaType::QString:
                    textSpalten << i;
                    // The running number makes every text unique, for example text20001, then
                    // text20002; integers share the counter, so no key value repeats within the
                    // test.
                    werte << text + QString::number(++n); // unique for key columns
                    break;
                case QMetaType::Bool:
                    werte << true;
                    break;
                case QMetaType::Double:
                    werte << 1.5;
                    break;
                case QMetaType::QDate:
                case QMetaType::QDateTime:
                    // Date and date-time columns both get the same fixed date-time.
                    werte << QDateTime(QDate(2024, 3, 5), QTime(10, 0));
                    break;
                case QMetaType::QByteArray:
                    // The explicit length of 4 keeps the leading NUL byte, which would otherwise
                    // end the literal; 0xff, a quote and a backslash follow.
                    werte << QByteArray("\0\xff'\\", 4);
                    break;
                default:
                    // Every other type, integers in particular, takes the next number of the
                    // shared counter.
                    werte << ++n;
                }
            }
            // Rows that refer to an address need one to exist.
            if (tabelle.contains("tblKontakte", Qt::CaseInsensitive) ||
                tabelle.contains("tblBanken", Qt::CaseInsensitive) ||
                tabelle.contains("tblZahlungsbedingungen", Qt::CaseInsensitive) ||
                tabelle.contains("tblTextbausteine", Qt::CaseInsensitive))
                ausfuehren(db, "INSERT INTO tblAdressen (ID, ATyp) VALUES (?, 'K')",
                           {werte[r.indexOf("RefID")]});
            // Invoice positions and documents need an invoice header with the same RGID before
            // they can be inserted.
            if (tabelle.contains("tblRechnungPositionen", Qt::CaseInsensitive) ||
                tabelle.contains("tblDokumente", Qt::CaseInsensitive))
                ausfuehren(db, "INSERT INTO tblRechnungKopf (RGID) VALUES (?)", {werte[r.indexOf("RGID")]});
            // One placeholder per column, so all values, texts included, go in as bound
            // parameters.
            const QString sql =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabelle, namen.join(", "), QStringList(namen.size(), "?").join(", "));
            ASSERT_TRUE(ausfuehren(db, sql, werte)) << tabelle.toStdString();
            // Each table must have a text column, since the row is found again through its first
            // one.
            ASSERT_FALSE(textSpalten.isEmpty()) << tabelle.toStdString();
            QSqlQuery q(db);
            // The first text column is unique thanks to the counter, so the lookup finds exactly
            // the inserted row.
            const QString erste = r.field(textSpalten[0]).name();
            q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabelle, erste));
            q.addBindValue(werte[textSpalten[0]]);
            ASSERT_TRUE(q.exec()) << FehlerText(q.lastError()).toStdString();
            ASSERT_TRUE(q.next()) << tabelle.toStdString() << " " << text.toStdString();
            // Every text column must read back equal to what was written.
            for (int i : textSpalten)
                EXPECT_EQ(q.value(r.field(i).name()).toString(), werte[i].toString())
                    << tabelle.toStdString() << "." << r.field(i).name().toStdString();
            // The binary column is called Dokument in the documents table and Blob elsewhere.
            const int blob =
                r.indexOf(tabelle.contains("Dokumente", Qt::CaseInsensitive) ? "Dokument" : "Blob");
            // It is only compared where the driver reports it as binary.
            if (blob >= 0 && r.field(blob).metaType().id() == QMetaType::QByteArray) {
                EXPECT_EQ(q.value(blob).toByteArray(), QByteArray("\0\xff'\\", 4)) << tabelle.toStdString();
            }
        }
    }
    // And through the operations that take user text.
    for (const QString& text : boeseTexte()) {
        // Postcode and town are both the text, so looking the text up as a postcode must return it
        // as the town.
        ausfuehren(db, "INSERT INTO tblPLZ (LandID, PLZ, Ort) VALUES ('DE', ?, ?)", {text, text});
        EXPECT_EQ(OrtZurPLZ("DE", text).toString(), text);
        // A counter stored at 6 must hand out 7 when its key is the text itself.
        ausfuehren(db, "INSERT INTO tblNummernkreise (Schluessel, Wert) VALUES (?, 6)", {text});
        EXPECT_EQ(NaechsteNummer(text, true), 7);
    }
}

// ------------------------------------------------------------------------------------------- upgrade

TEST_P(DatenbankTest, NeueReferenzzeilenKommenHinzuVorhandeneBleiben) {
    QSqlDatabase db = t->db();
    // One reference row is removed and another changed by hand before the import.
    ausfuehren(db, "DELETE FROM tblMeldungen WHERE ID = 28");
    ausfuehren(db, "UPDATE tblMeldungen SET DE = 'eigener Text' WHERE ID = 1");
    // The shipped message data in its tab-separated form, read from the program's resources.
    QFile f(":/db/daten/tblMeldungen.tsv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString fehler;
    // The import with the last argument set to true runs here.
    ASSERT_TRUE(erfolgreich(TabelleEinspielen(db, "tblMeldungen", QString::fromUtf8(f.readAll()), true), &fehler))
        << fehler.toStdString();
    // The removed message 28 is back.
    EXPECT_EQ(einWert(db, "SELECT COUNT(*) FROM tblMeldungen WHERE ID = 28").toInt(), 1);
    // The row the user changed keeps its own text.
    EXPECT_EQ(einWert(db, "SELECT DE FROM tblMeldungen WHERE ID = 1").toString(),
              QStringLiteral("eigener Text"));
}

// A database of the current version gets the caption and message rows of a newer program at its next
// opening; once it holds them, a row the user removed is not brought back on every start.
TEST_P(DatenbankTest, ReferenzzeilenEinesNeuerenProgrammsKommenBeimOeffnenHinzu) {
    // One message and one bar caption are removed before reopening.
    ausfuehren(t->db(), "DELETE FROM tblMeldungen WHERE ID = 28");
    ausfuehren(t->db(), "DELETE FROM tblLabelUebersetzungBar WHERE Feldname = 'btnHilfe'");
    // The stored checksum no longer matches, so the next opening brings in the reference rows
    // again.
    ausfuehren(t->db(), "UPDATE tblReferenzStand SET Pruefsumme = 'aelter'");
    // The database must be closed first, because the rows are only taken over while opening.
    DatenbankSchliessen();
    QString meldung;
    ASSERT_TRUE(erfolgreich(DatenbankOeffnen(), &meldung)) << meldung.toStdString();
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblMeldungen WHERE ID = 28").toInt(), 1);
    EXPECT_EQ(
        einWert(t->db(), "SELECT GB FROM tblLabelUebersetzungBar WHERE Feldname = 'btnHilfe'").toString(),
        QStringLiteral("Help"));

    // Now the checksum is current again, so a row removed after this is not restored when the
    // database opens.
    ausfuehren(t->db(), "DELETE FROM tblMeldungen WHERE ID = 28");
    DatenbankSchliessen();
    ASSERT_TRUE(erfolgreich(DatenbankOeffnen(), &meldung)) << meldung.toStdString();
    EXPECT_EQ(einWert(t->db(), "SELECT COUNT(*) FROM tblMeldungen WHERE ID = 28").toInt(), 0);
}

TEST_P(DatenbankTest, EineNeuereOderFremdeDatenbankWirdNichtGeoeffnet) {
    // A schema version higher than the program knows.
    ausfuehren(t->db(), "UPDATE tblSchemaVersion SET Version = 999");
    DatenbankSchliessen();
    QString meldung;
    EXPECT_FALSE(erfolgreich(DatenbankOeffnen(), &meldung));
    // Besides the failed result, the context must not count as connected.
    EXPECT_FALSE(Kontext().DBVerbunden);
    // The message starts with the fixed connection failure text, followed by the engine's message.
    EXPECT_TRUE(meldung.startsWith(
        "Data-Connect failed! Please control connect.udl in Folder \\DB\nError Message: "));
    // The reason names the version found, 999.
    EXPECT_TRUE(meldung.contains("999")) << meldung.toStdString();
}

// Each test of both suites runs once per backend; BackendName turns the parameter into the test
// name's suffix.
INSTANTIATE_TEST_SUITE_P(Backends, DatenbankTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });
INSTANTIATE_TEST_SUITE_P(Backends, DemoDatenbankTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
