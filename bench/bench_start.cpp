// Start-up of the desktop program as a whole process: from starting it to the main window shown with the
// database open (the program leaves at once with "--startzeit"). Runs offscreen with its own settings
// folder, on the program folder's local database.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

void ProgrammStart(benchmark::State& state) {
    QTemporaryDir einstellungen;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
    double innen = 0;
    for (auto _ : state) {
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        QElapsedTimer uhr;
        uhr.start();
        programm.start(QStringLiteral(KELNO_PROGRAMM), {QStringLiteral("--startzeit")});
        if (!programm.waitForFinished(30000) || programm.exitCode() != 0) {
            state.SkipWithError("the program did not start and end cleanly");
            break;
        }
        state.SetIterationTime(uhr.nsecsElapsed() / 1e9);
        innen += programm.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["ms_bis_Fenster_im_Prozess"] =
        benchmark::Counter(innen / std::max<double>(1, state.iterations()));
}
BENCHMARK(ProgrammStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
