// Writing XRechnung documents: an invoice of 10,000 positions (2.2 and 3.0), and one position with a
// 20 MB PDF attachment (Base64 throughput). `bench_writer --speicher [ordner]` instead writes the 20 MB
// invoice once to a file and reports the peak memory of the process against the size of the written file.

#include "app/Werthelfer.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

using E = RechnungsEingabe;

// rechnungsdaten and re are filled by position, so the order of these values must match the index
// order of the fields. The totals are fixed and do not follow the positions.
E Grunddaten() {
    E e;
    e.rechnungsdaten = {"04011000-12345-34", "BN-2023-77", "PR-17",      "V-2023-5",
                        "RE-2023-001",       "02.01.2023", "01.02.2023", "Lieferung für Müller & Söhne",
                        "Rechnung",          "ACB"};
    e.dokumentTypCode = "380";
    e.re = {"Müller GmbH",
            "DE123456789",
            "Hauptstraße 1",
            "10115",
            "Berlin",
            "Deutschland",
            "Erika Mustermann",
            "erika@mueller-gmbh.de",
            "030 1234567",
            "DE02120300000000202051",
            "BYLADEM1001",
            "Müller GmbH",
            "Zahlbar innerhalb von 30 Tagen",
            "Stadt Musterhausen",
            "Rathausplatz 2",
            "12345",
            "Musterhausen",
            "Deutschland",
            "Max Beispiel",
            "max.beispiel@musterhausen.de",
            "0123 45678"};
    e.landCodeSteller = e.landCodeEmpfaenger = "DE";
    e.steuer19 = "36,10 €";
    e.betrag19 = "226,10 €";
    e.steuer7 = e.betrag7 = "0,00 €";
    e.nettoSumme = "190,00 €";
    e.bezahlt = e.gerundet = "0";
    return e;
}

E MitPositionen(int anzahl) {
    E e = Grunddaten();
    e.positionen.reserve(anzahl);
    for (int i = 1; i <= anzahl; ++i)
        e.positionen.append({QString::number(i), XmlTextOhneEntitaeten(QStringLiteral("Art-%1").arg(i)),
                             XmlTextOhneEntitaeten(QStringLiteral("Böden & Türen, Lage %1").arg(i % 97)),
                             "2,00", "12,35", i % 3 ? "19" : "7", "24,70", "29,39"});
    return e;
}

// The same invoice in 3.0: the cells keep the text as typed and name a unit; the values only 3.0 carries.
E MitPositionen30(int anzahl) {
    // The version is set after copying the base data, so everything else matches the 2.2 invoice.
    // The unit alternates between the two codes by the parity of i.
    E e = Grunddaten();
    e.version = E::Version::V3_0;
    e.lieferdatum = "30.12.2022";
    e.stellerEAdresse = "rechnung@mueller-gmbh.de";
    e.stellerEAdresseSchema = "EM";
    e.kaeuferEAdresse = "04011000-12345-34";
    e.kaeuferEAdresseSchema = "0204";
    e.kundennummer = "K-1001";
    e.positionen.reserve(anzahl);
    for (int i = 1; i <= anzahl; ++i)
        e.positionen.append({QString::number(i), QStringLiteral("Art-%1").arg(i),
                             QStringLiteral("Böden & Türen, Lage %1").arg(i % 97), "2,00", "12,35",
                             i % 3 ? "19" : "7", "24,7", "29,39", i % 2 ? "H87" : "HUR"});
    return e;
}

// A file of pseudo-random bytes, written in pieces so that the bench itself holds no copy of it.
QString ZufallsPdf(const QString& ordner, qint64 groesse) {
    // The file name is fixed, so a second call with the same folder overwrites the earlier file.
    const QString pfad = ordner + QStringLiteral("/Anlage.pdf");
    QFile f(pfad);
    // An empty path signals that the file could not be created.
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // One 1 MiB buffer is reused for every piece. Its initial contents do not matter because each
    // piece overwrites it completely.
    QByteArray stueck(1 << 20, Qt::Uninitialized);
    // A fixed seed makes every run write the same bytes.
    QRandomGenerator zufall(4711);
    // For 20,000,000 bytes, the loop writes 19 full pieces (19,922,944 bytes) and then a last
    // piece of 77,056 bytes, taken from the front of the buffer.
    for (qint64 rest = groesse; rest > 0; rest -= stueck.size()) {
        // size / 4 quint32 values, that is 262,144, fill exactly the whole buffer.
        zufall.fillRange(reinterpret_cast<quint32*>(stueck.data()), stueck.size() / 4);
        f.write(stueck.constData(), std::min<qint64>(rest, stueck.size()));
    }
    return pfad;
}

// The attachment refers to the file by path, so XRechnungErzeugen has to read it in full each time
// it runs.
E MitAnlage(const QString& pfad) {
    E e = MitPositionen(1);
    e.anlagen = {{"1", "Anlage.pdf", "Lieferschein", pfad}};
    return e;
}

// Decimal megabytes, not MiB, to match the MB figures in the counters and the printed output.
constexpr qint64 kAnlageBytes = 20 * 1000 * 1000;

// The input is built by the caller before the loop, so only XRechnungErzeugen is timed.
// Dokument_MB comes from the last iteration, in decimal MB.
void Schreiben(benchmark::State& state, const E& e) {
    qsizetype groesse = 0;
    for (auto _ : state) {
        const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
        if (!r) {
            state.SkipWithError(qPrintable(r.text()));
            break;
        }
        groesse = r->size();
        benchmark::DoNotOptimize(r->constData());
    }
    state.counters["Dokument_MB"] = static_cast<double>(groesse) / 1e6;
}

void ZehntausendPositionen(benchmark::State& state) {
    Schreiben(state, MitPositionen(10000));
}
BENCHMARK(ZehntausendPositionen)->Unit(benchmark::kMillisecond);

void ZehntausendPositionen30(benchmark::State& state) {
    Schreiben(state, MitPositionen30(10000));
}
BENCHMARK(ZehntausendPositionen30)->Unit(benchmark::kMillisecond);

// The 20 MB file is created before the loop and lies outside the measured time.
void Anhang20MB(benchmark::State& state) {
    QTemporaryDir ordner;
    const E e = MitAnlage(ZufallsPdf(ordner.path(), kAnlageBytes));
    for (auto _ : state) {
        const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
        if (!r) {
            state.SkipWithError(qPrintable(r.text()));
            break;
        }
        benchmark::DoNotOptimize(r->constData());
    }
    // Bytes of the attachment per second: reading, Base64 and appending to the document.
    state.SetBytesProcessed(state.iterations() * kAnlageBytes);
}
BENCHMARK(Anhang20MB)->Unit(benchmark::kMillisecond);

// Peak resident memory of this process in kB, from the kernel's own account.
long SpitzeKb() {
    // This file exists only on Linux. When it cannot be read, or has no VmHWM line, the function
    // returns -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// VmHWM only ever rises, so vorher already includes the 1 MiB buffer used to write the attachment.
// The difference is the growth of the peak caused by generating and saving alone.
int Speichermessung(const QString& ordnerVorgabe) {
    QTemporaryDir tmp;
    // With a given folder, the files stay there afterwards. tmp is still created but goes unused.
    const QString ordner = ordnerVorgabe.isEmpty() ? tmp.path() : ordnerVorgabe;
    const QString anlage = ZufallsPdf(ordner, kAnlageBytes);
    const E e = MitAnlage(anlage);
    const long vorher = SpitzeKb();
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    if (!r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.text()));
        return 1;
    }
    // The XML file name is derived from the output folder and the invoice number.
    const QString pfad = XmlDateiPfad(ordner, e.rechnungsdaten[E::Rechnungsnummer]);
    if (const Ergebnis<> datei = SaveFile(*r, pfad); !datei) {
        std::fprintf(stderr, "%s\n", qPrintable(datei.text()));
        return 1;
    }
    const long nachher = SpitzeKb();
    const double dateiMb = static_cast<double>(QFileInfo(pfad).size()) / 1e6;
    std::printf("Anlage %.1f MB, XML-Datei %.1f MB\n", kAnlageBytes / 1e6, dateiMb);
    // kB × 1024 / 1e6 converts to decimal MB: for example, 100,000 kB prints as 102.4 MB.
    std::printf("Spitze des Prozesses: %.1f MB vor dem Schreiben, %.1f MB danach\n", vorher * 1024 / 1e6,
                nachher * 1024 / 1e6);
    // Both ratios divide by the size of the written file, so a value near 1 means the peak grew by
    // roughly one copy of the document.
    std::printf("Zuwachs durch Erzeugen und Speichern: %.1f MB = %.2f x Dateigroesse; gesamt %.2f x\n",
                (nachher - vorher) * 1024 / 1e6, (nachher - vorher) * 1024 / 1e6 / dateiMb,
                nachher * 1024 / 1e6 / dateiMb);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // --speicher is handled before benchmark::Initialize. The benchmark parser would otherwise
    // leave the flag unrecognised and end the program with status 1.
    if (argc >= 2 && std::strcmp(argv[1], "--speicher") == 0)
        return Speichermessung(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
