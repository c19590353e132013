/*
 * Gives the database benchmarks a scoped fixture. Constructing BenchDatenbank points the shared
 * application context at a SQLite file inside its own temporary folder, creates that file and
 * opens it as the program's connection, and the destructor closes the connection again. Callers
 * must check ok before doing anything else. MillionRechnungen fills the invoice header table
 * inside one transaction. BenchRechnung builds an in-memory invoice input whose positions differ
 * only in their numbering.
 */
#pragma once

// What the database benchmarks share: a fresh local database, opened as the program's connection and
// closed again, and an invoice of a given number of positions with its totals.
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "invoice/RechnungsEingabe.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

// The member order matters: ordner is constructed before the constructor body runs, so filePath
// already names a real folder. The destructor body runs before ordner is removed, so the
// connection is closed before its file disappears.
struct BenchDatenbank {
    QTemporaryDir ordner;
    bool ok = false;

    BenchDatenbank() {
        AnwendungsKontext& k = Kontext();
        k.AnwenderName = QStringLiteral("bench");
        k.SQLConnect = false;
        k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
        // A file in a fresh temporary folder means every fixture starts from an empty database and
        // never touches the user's data.
        k.DBFile = ordner.filePath(QStringLiteral("Daten.sqlite"));
        // The second argument is the demo-data flag, as init-db passes it, so the new database
        // holds no sample rows.
        Ergebnis<> r = LokaleDatenbankAnlegen(k.DBFile, false);
        // The database is only opened if creation succeeded, so r carries the first failure,
        // whichever step it came from.
        if (r)
            r = DatenbankOeffnen();
        ok = r.ok();
        // Callers only report a fixed "database" skip message, so the real reason is printed here.
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(r.text()));
    }
    ~BenchDatenbank() { DatenbankSchliessen(); }

    // 1,000,000 invoices over 500 months from January 2000: 2,000 per month, amounts at both rates.
    Ergebnis<> MillionRechnungen() {
        QSqlDatabase d = DB();
        QSqlQuery q(d);
        // One transaction for all rows means SQLite commits once instead of a million times.
        if (Ergebnis<> begonnen = TransaktionBeginnen(d); !begonnen)
            return begonnen;
        // Worked example: i = 1 gives RGID 1, BT1 'R-1', month offset 0 and day offset 1; i = 501
        // lands on month offset 0 again, so each of the 500 offsets gets 2,000 rows. The day
        // offset i % 28 stays between 0 and 27. For i = 37, Buchungsbetrag is 226.37 and
        // Ust19Betrag is 19.37.
        if (!q.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                "INSERT INTO tblRechnungKopf (RGID, BT1, BT2, BT9, BT20, BT44, BT85, Buchungsbetrag, Ust7Betrag, "
                "Betrag7, Ust19Betrag, Betrag19, Anwender, DatumAnlage) "
                "SELECT i, 'R-' || i, date('2000-01-01', '+' || ((i - 1) % 500) || ' months', '+' || (i % 28) "
                "|| ' days'), date('2000-02-01', '+' || ((i - 1) % 500) || ' months'), 'Zahlbar in 30 Tagen', "
                "'Kunde ' || (i % 997), 'Muster Software GmbH', 226.0 + (i % 100) / 100.0, 7.0, 107.0, "
                "19.0 + (i % 100) / 100.0, 119.0, 'bench', '2024-01-01T00:00:00' FROM n"))) {
            // Rolling back before returning keeps the connection from staying inside an open
            // transaction.
            TransaktionVerwerfen(d);
            return Fehlschlag(FehlerText(q.lastError()));
        }
        if (Ergebnis<> geschrieben = TransaktionAbschliessen(d); !geschrieben)
            return geschrieben;
        // ANALYZE gathers SQLite's planner statistics so that the timed month queries run against
        // a fully analysed table. Its result is not checked.
        q.exec(QStringLiteral("ANALYZE"));
        return {};
    }
};

// The header totals are fixed. They equal the sum of the positions (each 1 × 10,00 at 19 %) only
// when positionen is 1,000.
inline RechnungsEingabe BenchRechnung(int positionen) {
    RechnungsEingabe e;
    using E = RechnungsEingabe;
    e.rechnungsdaten[E::Rechnungsnummer] = QStringLiteral("R-2024-0001");
    e.rechnungsdaten[E::Rechnungsdatum] = QStringLiteral("15.03.2024");
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("14.04.2024");
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("991-01234-56");
    e.dokumentTypCode = QStringLiteral("380");
    e.re[E::StellerUnternehmen] = QStringLiteral("Muster Software GmbH");
    e.re[E::EmpfaengerUnternehmen] = QStringLiteral("Stadt Musterhausen");
    e.re[E::EmpfaengerStrasse] = QStringLiteral("Rathausplatz 2");
    e.re[E::EmpfaengerPLZ] = QStringLiteral("12345");
    e.re[E::EmpfaengerOrt] = QStringLiteral("Musterhausen");
    e.steuer19 = QStringLiteral("1.900,00 €");
    e.betrag19 = QStringLiteral("11.900,00 €");
    e.nettoSumme = QStringLiteral("10.000,00 €");
    e.buchungsbetrag = QStringLiteral("11.900,00 €");
    // Positions are numbered from 1; a count of zero or less yields an invoice without positions.
    for (int i = 1; i <= positionen; ++i)
        e.positionen << E::Position{QString::number(i),
                                    QStringLiteral("ART-%1").arg(i),
                                    QStringLiteral("Beratungsleistung Nr. %1").arg(i),
                                    QStringLiteral("1,00"),
                                    QStringLiteral("10,00"),
                                    QStringLiteral("19"),
                                    QStringLiteral("10,0000"),
                                    QStringLiteral("11,9000")};
    return e;
}
