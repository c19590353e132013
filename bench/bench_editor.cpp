// The editor's arithmetic and the whole generation command: totals over 10,000 positions read from the
// positions model as the window reads them, and one invoice of 1,000 positions from the document to the
// file and the stored rows on a local SQLite file.
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "editor/Listenmodelle.h"
#include "editor/Positionen.h"
#include "editor/XRechnungErstellung.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The pattern groups thousands and keeps two decimals followed by the euro sign. It is used when
// the totals are written into the invoice.
const QString kEuro = QStringLiteral("#,##0.00 ") + QChar(0x20AC);

// Each position goes through ArtikelHinzu as the editor would add it. Worked example: i = 13 gives
// quantity "7" (1 + 13 % 7), price "23,13" and rate "19" (13 % 3 = 1); i = 5 gives price "15,5",
// because i % 100 is not zero-padded.
QList<RechnungsEingabe::Position> positionen(int anzahl) {
    QList<RechnungsEingabe::Position> p;
    p.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const PositionsEingabe e{
            QStringLiteral("ART-%1").arg(i), QStringLiteral("Beratungsleistung Nr. %1").arg(i),
            QString::number(1 + i % 7), QStringLiteral("%1,%2").arg(10 + i % 90).arg(i % 100),
            i % 3 ? QStringLiteral("19") : QStringLiteral("7")};
        // p.size() is the current count, so each new position is numbered after the ones already
        // appended.
        p << *ArtikelHinzu(p.size(), e, {});
    }
    return p;
}

// Builds a complete invoice ready for generation: header data, both parties, positions, and totals
// computed by the editor's own arithmetic.
RechnungsEingabe rechnung(int anzahl, const QString& ordner) {
    using E = RechnungsEingabe;
    E e;
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("04011000-12345-34");
    e.rechnungsdaten[E::Rechnungsnummer] = QStringLiteral("RE-2024-0001");
    e.rechnungsdaten[E::Rechnungsdatum] = QStringLiteral("15.03.2024");
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("29.03.2024");
    e.rechnungsdaten[E::Betreff] = QStringLiteral("ACB");
    e.rechnungsdaten[E::Dokumenttyp] = QStringLiteral("Handelsrechnung"); // required before writing
    e.dokumentTypCode = QStringLiteral("380");
    e.landCodeSteller = e.landCodeEmpfaenger = QStringLiteral("DE");
    // The values must follow the order of the party fields in re. The loop below reads
    // E::ParteiAnzahl entries from this list.
    const char* const werte[] = {"Muster Software GmbH",
                                 "DE123456789",
                                 "Hauptstraße 1",
                                 "10115",
                                 "Berlin",
                                 "Deutschland",
                                 "Erika Mustermann",
                                 "erika@muster.example",
                                 "030 1234567",
                                 "DE02120300000000202051",
                                 "BYLADEM1001",
                                 "Muster Software GmbH",
                                 "Zahlbar in 14 Tagen",
                                 "Stadt Musterhausen",
                                 "Marienplatz 8",
                                 "80331",
                                 "München",
                                 "Deutschland",
                                 "Max Beispiel",
                                 "max@musterhausen.example",
                                 "089 2333-0"};
    for (int i = 0; i < E::ParteiAnzahl; ++i)
        e.re[i] = QString::fromUtf8(werte[i]);
    e.positionen = positionen(anzahl);
    // Paid and rounding amounts are inputs to SummenBerechnen, so they are set before the totals
    // are computed.
    e.bezahlt = e.gerundet = QStringLiteral("0");
    // The totals are computed from the positions and then written into e with the euro format,
    // following the same path the editor uses.
    SummenBerechnen(e.positionen, e.bezahlt, e.gerundet, {}).eintragen(e, kEuro, {});
    e.ausgabeOrdner = ordner;
    return e;
}

// The model is filled once. The loop times only SummenBerechnen over the rows as the model returns
// them.
void BM_SummenBerechnen(benchmark::State& state) {
    PositionenModell modell;
    modell.anfuegen(positionen(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SummenBerechnen(modell.zeilen(), QStringLiteral("0"), QStringLiteral("0"), {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SummenBerechnen)->Arg(10000)->Unit(benchmark::kMillisecond);

// Sets up the database by hand rather than through BenchDatenbank. The same temporary folder also
// serves as the output folder for the generated files.
void BM_XRechnungErstellen(benchmark::State& state) {
    QTemporaryDir ordner;
    AnwendungsKontext& k = Kontext();
    k.AnwenderName = QStringLiteral("bench");
    k.SQLConnect = false;
    k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
    k.DBFile = ordner.filePath(QStringLiteral("Daten.sqlite"));
    Ergebnis<> offen = LokaleDatenbankAnlegen(k.DBFile, false);
    if (offen)
        offen = DatenbankOeffnen();
    if (!offen) {
        state.SkipWithError(qPrintable(offen.text()));
        return;
    }
    // The invoice is built once outside the loop. Every iteration generates into the same folder
    // and database.
    const RechnungsEingabe e = rechnung(static_cast<int>(state.range(0)), ordner.path());
    for (auto _ : state) {
        // A fresh progress record per iteration makes the byte counter reflect only this run's
        // document.
        ErzeugungsVerlauf verlauf;
        const Ergebnis<ErzeugungsAusgang> r = XRechnungErstellen(e, QString(), verlauf);
        // Any outcome other than Erzeugt counts as failure. Only a failed Ergebnis has an error
        // text to show; a different outcome gets a fixed message.
        if (!r || *r != ErzeugungsAusgang::Erzeugt) {
            state.SkipWithError(r ? "not generated" : qPrintable(r.text()));
            break;
        }
        // The counter is overwritten on each pass, so it reports the size of the last document.
        state.counters["Bytes"] = static_cast<double>(verlauf.dokument.size());
    }
    // The connection is closed before ordner goes out of scope and removes the database file.
    DatenbankSchliessen();
}
BENCHMARK(BM_XRechnungErstellen)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
