// The checks before writing: each form on its own, then what they find in a whole invoice.
#include "editor/Pruefungen.h"
#include "editor/Pflichtfelder.h"
#include "editor/Positionen.h"

#include "CiiTesthilfe.h"

#include <functional>

namespace {

using E = RechnungsEingabe;

// Converts UTF-8 literals so that umlauts and ß in test values, such as the e-mail domain with ä
// and ß, reach the checks intact.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Each row pairs one of the four form checks with an input and its expected verdict. The table
// covers both spellings that must pass and near misses that must fail.
TEST(Pruefungen, formenUndPruefziffern) {
    struct Fall {
        // A plain function pointer lets one table hold IbanGueltig, BicGueltig, EmailGueltig and
        // LeitwegIdGueltig side by side.
        bool (*pruefung)(const QString&);
        const char* wert;
        bool gueltig;
    };
    const Fall faelle[] = {
        {IbanGueltig, "DE02120300000000202051", true},
        {IbanGueltig, "DE02 1203 0000 0000 2020 51", true},
        {IbanGueltig, "de02120300000000202051", true},
        {IbanGueltig, "GB33BUKB20201555555555", true},
        {IbanGueltig, "FR1420041010050500013M02606", true},
        {IbanGueltig, "CH9300762011623852957", true},
        {IbanGueltig, "DE02120300000000202052", false}, // one digit off
        {IbanGueltig, "DE20120300000000202051", false}, // check digits swapped
        {IbanGueltig, "DE0212030000000020205", false},  // a digit short for Germany
        {IbanGueltig, "DE02-1203-0000-0000-2020-51", false},
        {IbanGueltig, "0202120300000000202051", false},
        {BicGueltig, "BYLADEM1001", true},
        {BicGueltig, "DEUTDEFF", true},
        {BicGueltig, "BYLADEM100", false},
        {BicGueltig, "BYLA DEM1", false},
        {BicGueltig, "BYLA1EM1", false},
        {EmailGueltig, "erika@mueller-gmbh.de", true},
        {EmailGueltig, "max.beispiel+rechnung@stadt.musterhausen.de", true},
        {EmailGueltig, "info@bäckerei-süß.de", true},
        {EmailGueltig, "max@", false},
        {EmailGueltig, "@musterhausen.de", false},
        {EmailGueltig, "max@musterhausen", false},
        {EmailGueltig, "max@musterhausen.d", false},
        {EmailGueltig, "max beispiel@musterhausen.de", false},
        {EmailGueltig, "max@@musterhausen.de", false},
        {EmailGueltig, "max.@musterhausen.de", false},
        {EmailGueltig, "max@-musterhausen.de", false},
        {EmailGueltig, "max@musterhausen..de", false},
        {LeitwegIdGueltig, "04011000-12345-03", true},
        {LeitwegIdGueltig, "991-33333TEST-33", true},
        {LeitwegIdGueltig, "04011000-1234512345-06", true},
        {LeitwegIdGueltig, "12-AB1-87", true},
        {LeitwegIdGueltig, "04011000-12345-04", false}, // check digits
        {LeitwegIdGueltig, "04011000-12345-67", false},
        {LeitwegIdGueltig, "0401100012345", false},
        {LeitwegIdGueltig, "4-12345-03", false}, // coarse address too short
        {LeitwegIdGueltig, "04011000-12345-3", false},
        {LeitwegIdGueltig, "04011000-123_45-03", false},
    };
    // The input is streamed with each failure so a mismatch names its row. EXPECT lets every row
    // run even after one fails.
    for (const Fall& f : faelle)
        EXPECT_EQ(f.pruefung(U(f.wert)), f.gueltig) << f.wert;
    // Spaces and the tab are expected to vanish everywhere, including at both ends, leaving the
    // bare 22 characters.
    EXPECT_EQ(IbanOhneLeerzeichen(U(" DE02 1203 0000\t0000 2020 51 ")), U("DE02120300000000202051"));
}

// A complete invoice that passes every check.
E Gut() {
    // Starts from the shared complete 3.0 invoice and sets the fields these checks read. The same
    // Leitweg-ID serves as BT-10 and as the buyer's e-address under scheme 0204.
    E e = testhilfe::Vollstaendig(E::Version::V3_0);
    e.rechnungsdaten[E::LeitwegID] = U("04011000-12345-03");
    e.stellerEAdresse = U("rechnung@mueller-gmbh.de");
    e.stellerEAdresseSchema = U("EM");
    e.kaeuferEAdresse = U("04011000-12345-03");
    e.kaeuferEAdresseSchema = U("0204");
    // Without a delivery date, a 3.0 invoice with no period reports BT-72 as missing (see
    // jeVersion below).
    e.lieferdatum = U("02.01.2023");
    return e;
}

// Rows of 27-digit net amounts: each fits, nine of them overflow the 19 % totals.
QList<E::Position> riesig(int anzahl) {
    // Each row repeats the same 27-digit amount in two of its fields at rate 19; only the row
    // number changes.
    QList<E::Position> zeilen;
    for (int i = 1; i <= anzahl; ++i)
        zeilen << testhilfe::Position(i, U("X"), U("Y"), U("1"), QString(27, QLatin1Char('9')), U("19"),
                                      QString(27, QLatin1Char('9')), U("1"));
    return zeilen;
}

// Each case changes one thing in Gut() and expects either no finding or exactly one, with its
// message number, field, value and warning flag.
TEST(Pruefungen, wasSieInEinerRechnungFinden) {
    struct Fall {
        const char* name;
        std::function<void(E&)> aendern;
        int meldung; // 0: nothing found
        const char* feld;
        const char* wert;
        // In this table, only the Leitweg-ID cases and the due-date case are expected as warnings.
        bool warnung;
    };
    // In "Summen übervoll" the ninth row is named "Pos 9", counted from 1, while SummenBerechnen
    // below reports the same row as index 8.
    const Fall faelle[] = {
        {"alles gut", [](E&) {}, 0, "", "", false},
        {"IBAN mit Leerzeichen", [](E& e) { e.re[E::IBAN] = U("DE02 1203 0000 0000 2020 51"); }, 0, "", "",
         false},
        {"IBAN", [](E& e) { e.re[E::IBAN] = U("DE02 1203 0000 0000 2020 52"); }, Pruefmeldung::Iban, "BT-84",
         "DE02 1203 0000 0000 2020 52", false},
        {"BIC", [](E& e) { e.re[E::BIC] = U("BYLADEM"); }, Pruefmeldung::Bic, "BT-86", "BYLADEM", false},
        {"ohne BIC", [](E& e) { e.re[E::BIC].clear(); }, 0, "", "", false},
        {"E-Mail Verkäufer", [](E& e) { e.re[E::StellerKontaktEmail] = U("erika@"); }, Pruefmeldung::Email,
         "BT-43", "erika@", false},
        {"E-Mail Käufer", [](E& e) { e.re[E::EmpfaengerKontaktEmail] = U("max at stadt.de"); },
         Pruefmeldung::Email, "BT-58", "max at stadt.de", false},
        {"E-Adresse EM", [](E& e) { e.stellerEAdresse = U("rechnung.mueller-gmbh.de"); }, Pruefmeldung::Email,
         "BT-34", "rechnung.mueller-gmbh.de", false},
        {"E-Adresse USt-IdNr.",
         [](E& e) {
             // A VAT number under scheme 9930 is not held to the e-mail form, so this case expects
             // no finding.
             e.stellerEAdresse = U("DE123456789");
             e.stellerEAdresseSchema = U("9930");
         },
         0, "", "", false},
        {"E-Adresse Leitweg-ID", [](E& e) { e.kaeuferEAdresse = U("04011000-12345-04"); },
         Pruefmeldung::LeitwegID, "BT-49", "04011000-12345-04", true},
        {"Leitweg-ID", [](E& e) { e.rechnungsdaten[E::LeitwegID] = U("04011000-12345-34"); },
         Pruefmeldung::LeitwegID, "BT-10", "04011000-12345-34", true},
        {"fällig vor Rechnungsdatum", [](E& e) { e.rechnungsdaten[E::Faelligkeitsdatum] = U("01.01.2023"); },
         Pruefmeldung::FaelligVorRechnung, "BT-9", "01.01.2023", true},
        {"fällig am Rechnungsdatum", [](E& e) { e.rechnungsdaten[E::Faelligkeitsdatum] = U("02.01.2023"); },
         0, "", "", false},
        {"Zeitraum rückwärts",
         [](E& e) {
             // An end before the start is reported on BT-74, with the end date as the value.
             e.leistungVon = U("01.12.2022");
             e.leistungBis = U("30.11.2022");
         },
         Pruefmeldung::Zeitraum, "BT-74", "30.11.2022", false},
        {"Einheit", [](E& e) { e.positionen[0][E::Einheit] = U("Stk"); }, Pruefmeldung::Einheit,
         "BT-130, Pos 1", "Stk", false},
        {"Summen null",
         [](E& e) {
             // One free position and all totals at 0,00 €: totals of zero must not be reported as
             // a mismatch.
             e.positionen = {
                 testhilfe::Position(1, U("A"), U("Muster"), U("1,00"), U("0,00"), U("19"), U("0"), U("0"))};
             e.nettoSumme = e.buchungsbetrag = e.steuer19 = e.betrag19 = U("0,00 €");
         },
         0, "", "", false},
        {"Summen übervoll", [](E& e) { e.positionen = riesig(9); }, Pruefmeldung::Betrag, "BT-131, Pos 9",
         "999999999999999999999999999", false},
    };
    for (const Fall& f : faelle) {
        // A fresh Gut() for every case, so no change leaks into the next one.
        E e = Gut();
        f.aendern(e);
        const QList<Pruefbefund> b = RechnungPruefen(e);
        if (f.meldung == 0) {
            // value(0) yields a default finding when the list is empty, so the message is built
            // without indexing past the end.
            EXPECT_TRUE(b.isEmpty()) << f.name << ": " << b.value(0).zeile().toStdString();
            continue;
        }
        // ASSERT returns from the whole test, so once one case yields a different count, the later
        // cases are not run.
        ASSERT_EQ(b.size(), 1) << f.name;
        EXPECT_EQ(b[0].meldung, f.meldung) << f.name;
        EXPECT_EQ(b[0].feld, U(f.feld)) << f.name;
        EXPECT_EQ(b[0].wert, U(f.wert)) << f.name;
        EXPECT_EQ(b[0].warnung, f.warnung) << f.name;
        // The line for the command-line tool names field and value.
        EXPECT_TRUE(b[0].zeile().startsWith(U(f.feld) + U(" \"") + U(f.wert) + U("\": "))) << f.name;
    }
}

// SummenBerechnen marks the first row whose addition no longer fits instead of failing. Eight rows
// fit (-1 means none); the ninth, index 8, does not.
TEST(Pruefungen, summenDieNichtMehrPassenHaltenAnStattAbzustuerzen) {
    const Summen acht = SummenBerechnen(riesig(8), U("0"), U("0"), {});
    EXPECT_EQ(acht.ueberlaufZeile, -1);
    const Summen neun = SummenBerechnen(riesig(9), U("0"), U("0"), {});
    EXPECT_EQ(neun.ueberlaufZeile, 8);
    // The rows before the one that overflowed are still counted.
    EXPECT_EQ(neun.brutto19, acht.brutto19);
    // Eight rows alone give SummenPruefen nothing to report.
    EXPECT_FALSE(SummenPruefen(riesig(8), U("0"), U("0"), {}));
    // A paid amount that tips the amount due over names itself.
    const QString viel = U("-") + QString(27, QLatin1Char('9'));
    const auto bezahlt = SummenPruefen(riesig(8), viel, U("0"), {});
    ASSERT_TRUE(bezahlt);
    EXPECT_EQ(bezahlt->feld, U("BT-113"));
    EXPECT_EQ(bezahlt->wert, viel);
}

// LeerePflichtangaben lists the empty mandatory fields in a fixed order. Which fields count
// depends on the version.
TEST(Pflichtangaben, jeVersion) {
    const auto namen = [](const E& e) {
        QStringList bt;
        for (const Pflichtangabe& p : LeerePflichtangaben(e))
            bt << p.bt;
        return bt;
    };
    E e = Gut();
    e.re[E::StellerKontaktTelefon].clear();
    e.stellerEAdresse.clear();
    e.kaeuferEAdresse.clear();
    e.lieferdatum.clear();
    // Under 3.0 all four cleared fields are missing, in this order.
    EXPECT_EQ(namen(e), QStringList({U("BT-72"), U("BT-42"), U("BT-34"), U("BT-49")}));
    e.version = E::Version::V1_2;
    // Version 1.2 requires only BT-42 of these. 2.2 requires none of them and has 21 mandatory
    // fields in all.
    EXPECT_EQ(namen(e), QStringList({U("BT-42")}));
    e.version = E::Version::V2_2;
    EXPECT_TRUE(namen(e).isEmpty());
    EXPECT_EQ(Pflichtangaben(e).size(), 21);

    // 3.0: a period begun needs both ends and then no delivery date; a corrected invoice its predecessor.
    e = Gut();
    e.lieferdatum.clear();
    e.leistungVon = U("01.12.2022");
    // Starting a period makes its end, BT-74, required. Once it is set, the cleared delivery date
    // is no longer asked for.
    EXPECT_EQ(namen(e), QStringList({U("BT-74")}));
    e.leistungBis = U("31.12.2022");
    EXPECT_TRUE(namen(e).isEmpty());
    // Type 384 requires BT-25, the preceding invoice; type 381 does not.
    e.dokumentTypCode = U("384");
    EXPECT_EQ(namen(e), QStringList({U("BT-25")}));
    e.dokumentTypCode = U("381");
    EXPECT_TRUE(namen(e).isEmpty());
    // Blanks are content.
    e.re[E::StellerKontaktTelefon] = U(" ");
    // A single space counts as filled.
    EXPECT_TRUE(namen(e).isEmpty());
}

} // namespace
