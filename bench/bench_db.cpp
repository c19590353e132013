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

// The fixture and the input are built before the loop, so only RechnungSpeichern is timed, and all
// iterations store the same input.
void BM_RechnungMit1000PositionenSpeichern(benchmark::State& state) {
    BenchDatenbank db;
    if (!db.ok) {
        state.SkipWithError("database");
        return;
    }
    const RechnungsEingabe e = BenchRechnung(1000);
    for (auto _ : state) {
        // The first failure marks the run as skipped and stops the loop, so no further invoices
        // are stored.
        if (const Ergebnis<qint32> r = RechnungSpeichern(e); !r) {
            state.SkipWithError(qPrintable(r.text()));
            break;
        }
    }
    // Throughput counts positions, 1,000 for each stored invoice.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RechnungMit1000PositionenSpeichern)->Unit(benchmark::kMillisecond);

void BM_MonatAusEinerMillionRechnungen(benchmark::State& state) {
    BenchDatenbank db;
    if (!db.ok) {
        state.SkipWithError("database");
        return;
    }
    // Filling a million rows happens before the loop and is never part of the measured time.
    if (const Ergebnis<> gefuellt = db.MillionRechnungen(); !gefuellt) {
        state.SkipWithError(qPrintable(gefuellt.text()));
        return;
    }
    qsizetype zeilen = 0;
    for (auto _ : state) {
        const auto monat = RechnungenImMonat(2020, 6);
        // Only the row count of the last iteration is kept for the counter.
        zeilen = monat->size();
        // Passing the data pointer keeps the compiler from dropping the query result as unused.
        benchmark::DoNotOptimize(monat->data());
    }
    state.counters["Rechnungen im Monat"] = double(zeilen);
}
BENCHMARK(BM_MonatAusEinerMillionRechnungen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // QSqlDatabase needs a QCoreApplication instance before it can load its drivers.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
