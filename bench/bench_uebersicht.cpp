// The invoice overview and the printed invoice: one month out of 1,000,000 stored invoices with every
// cell of the list and the five sums; the report of an invoice with 1,000 positions as PDF; kelno-cli pdf
// for a one-page invoice as a whole process.
#include "BenchDatenbank.h"
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "overview/Monatsuebersicht.h"
#include "printing/Rechnungsbericht.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The fixture and the million rows are prepared before the loop, so only MonatLaden is timed:
// selecting the month, formatting every list cell and the sums.
void BM_MonatAusEinerMillionRechnungenMitListeUndSummen(benchmark::State& state) {
    BenchDatenbank db;
    if (!db.ok) {
        state.SkipWithError("database");
        return;
    }
    if (const Ergebnis<> gefuellt = db.MillionRechnungen(); !gefuellt) {
        state.SkipWithError(qPrintable(gefuellt.text()));
        return;
    }
    // The same euro pattern is used for loading and for formatting the total, so both produce
    // matching text.
    const QString format = QStringLiteral("#,##0.00 €");
    qsizetype zeilen = 0;
    for (auto _ : state) {
        const Ergebnis<Monatsuebersicht> monat =
            MonatLaden(QDate(2020, 6, 15), format, Zahlenformat::deutsch());
        // A failed load skips the run with the loader's own message.
        if (!monat) {
            state.SkipWithError(qPrintable(monat.text()));
            break;
        }
        zeilen = monat->zeilen.size();
        // Formatting the total inside DoNotOptimize keeps the sums from being discarded as unused.
        benchmark::DoNotOptimize(BetragText(monat->summen.buchungsbetrag, format, Zahlenformat::deutsch()));
    }
    state.counters["Rechnungen im Monat"] = double(zeilen);
}
BENCHMARK(BM_MonatAusEinerMillionRechnungenMitListeUndSummen)->Unit(benchmark::kMillisecond);

// The report is rebuilt in every iteration, so both building it and writing the PDF are timed.
// Every pass overwrites the same file.
void BM_Bericht1000PositionenAlsPdf(benchmark::State& state) {
    QTemporaryDir ordner;
    const RechnungsEingabe e = BenchRechnung(1000);
    const QString pfad = ordner.filePath(QStringLiteral("R.pdf"));
    for (auto _ : state) {
        const Rechnungsbericht b = RechnungsberichtBauen(RechnungsdatenAusEingabe(e), QStringLiteral("DE"),
                                                         AbsenderAusEingabe(e), QSqlDatabase());
        if (const Ergebnis<> ok = BerichtAlsPdf(b.inhalt, pfad); !ok) {
            state.SkipWithError(qPrintable(ok.text()));
            break;
        }
    }
    // The size comes from the file left by the last iteration.
    state.counters["Bytes"] = double(QFileInfo(pfad).size());
}
BENCHMARK(BM_Bericht1000PositionenAlsPdf)->Unit(benchmark::kMillisecond);

// The command-line tool beside the benchmarks in the build tree.
QString kelnoCli() {
    // The path is resolved relative to the folder of the benchmark binary, not the working
    // directory, so the tool is found from any starting point.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/cli/kelno-cli"));
}

// Writes one JSON invoice before the loop. Each iteration then times a complete process run of the
// tool on that file.
void BM_KelnoCliPdfEineSeiteAlsProzess(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString json = ordner.filePath(QStringLiteral("rechnung.json"));
    QFile f(json);
    // A missing tool or an unwritable input file skips the benchmark instead of failing it.
    if (!QFileInfo::exists(kelnoCli()) || !f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("kelno-cli not built");
        return;
    }
    // A raw string literal lets the JSON keep its quotes without escaping.
    f.write(R"({"version": "2.2", "BT10": "04011000-12345-03", "BT1": "RE-2026-001", "BT2": "12.12.2026",
        "BT9": "11.01.2027", "BT3": "380", "BT27": "Muster GmbH", "BT31": "DE123456789",
        "BT35": "Hauptstraße 1", "BT38": "10115", "BT37": "Berlin", "BT41": "Erika Muster",
        "BT43": "rechnung@muster.de", "BT42": "030 123456", "BT84": "DE02120300000000202051",
        "BT85": "Muster GmbH", "BT20": "Zahlbar innerhalb von 30 Tagen", "BT44": "Bezirksamt Mitte",
        "BT50": "Karl-Marx-Allee 31", "BT53": "10178", "BT52": "Berlin", "BT56": "Max Beispiel",
        "BT58": "max@bezirksamt.example",
        "positions": [{"BT155": "4711", "BT153": "Beratung", "BT129": "2", "BT146": "95,00", "BT152": "19"}]})");
    // Closing flushes the file before the first process reads it.
    f.close();
    for (auto _ : state) {
        QProcess p;
        // The arguments follow the form JsonAuftragLesen accepts: the input file first, then --out
        // with an existing folder.
        p.start(kelnoCli(), {QStringLiteral("pdf"), json, QStringLiteral("--out"), ordner.path()});
        // The process may run for up to 30 seconds. On failure, the tool's error output becomes
        // the skip message.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError(qPrintable(QString::fromUtf8(p.readAllStandardError())));
            break;
        }
    }
}
BENCHMARK(BM_KelnoCliPdfEineSeiteAlsProzess)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The platform has to be set before QGuiApplication is constructed. A platform chosen by the
    // caller is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
