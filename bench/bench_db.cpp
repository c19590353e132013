// The invoice store on a local SQLite file: storing one invoice with 1,000 positions, and selecting one
// month from a database of 1,000,000 stored invoices.
#include "BenchDatenbank.h"
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/RechnungsArchiv.h"
#include "db/Schema.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

RechnungsEingabe rechnung(int positionen) {
    RechnungsEingabe e;
    using E = RechnungsEingabe;
    e.rechnungsdaten[E::Rechnungsnummer] = QStringLiteral("R-2024-0001");
    e.rechnungsdaten[E::Rechnungsdatum] = QStringLiteral("15.03.2024");
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("14.04.2024");
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("991-01234-56");
    e.dokumentTypCode = QStringLiteral("380");
    e.re[E::StellerUnternehmen] = QStringLiteral("Muster Software GmbH");
    e.re[E::EmpfaengerUnternehmen] = QStringLiteral("Stadt Musterhausen");
    e.steuer19 = QStringLiteral("1.900,00 €");
    e.betrag19 = QStringLiteral("11.900,00 €");
    e.nettoSumme = QStringLiteral("10.000,00 €");
    e.buchungsbetrag = QStringLiteral("11.900,00 €");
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

void BM_RechnungMit1000PositionenSpeichern(benchmark::State& state) {
    BenchDatenbank db;
    if (!db.ok) {
        state.SkipWithError("database");
        return;
    }
    const RechnungsEingabe e = rechnung(1000);
    for (auto _ : state) {
        if (const Ergebnis<qint32> r = RechnungSpeichern(e); !r) {
            state.SkipWithError(qPrintable(r.text()));
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RechnungMit1000PositionenSpeichern)->Unit(benchmark::kMillisecond);

void BM_MonatAusEinerMillionRechnungen(benchmark::State& state) {
    BenchDatenbank db;
    if (!db.ok) {
        state.SkipWithError("database");
        return;
    }
    {
        // 1,000,000 invoices over 500 months from January 2000: 2,000 per month.
        QSqlDatabase d = DB();
        QSqlQuery q(d);
        const bool begonnen = TransaktionBeginnen(d).ok();
        const bool ok = begonnen && q.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
            "INSERT INTO tblRechnungKopf (RGID, BT1, BT2, BT9, BT20, BT44, BT85, Buchungsbetrag, Ust7Betrag, "
            "Betrag7, "
            "Ust19Betrag, Betrag19, Anwender, DatumAnlage) "
            "SELECT i, 'R-' || i, date('2000-01-01', '+' || ((i - 1) % 500) || ' months', '+' || (i % 28) || "
            "' days'), "
            "date('2000-02-01', '+' || ((i - 1) % 500) || ' months'), 'Zahlbar in 30 Tagen', 'Kunde ' || (i "
            "% 997), "
            "'Muster Software GmbH', 119.0, 0, 0, 19.0, 119.0, 'bench', '2024-01-01T00:00:00' FROM n"));
        if (!ok || !TransaktionAbschliessen(d)) {
            state.SkipWithError(qPrintable(FehlerText(q.lastError())));
            return;
        }
        q.exec(QStringLiteral("ANALYZE"));
    }
    qsizetype zeilen = 0;
    for (auto _ : state) {
        const auto monat = RechnungenImMonat(2020, 6);
        zeilen = monat->size();
        benchmark::DoNotOptimize(monat->data());
    }
    state.counters["Rechnungen im Monat"] = double(zeilen);
}
BENCHMARK(BM_MonatAusEinerMillionRechnungen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
