/*
 * Starts the program. Help and version are printed without a window system; otherwise the command
 * line is parsed again under QApplication, the main window is loaded and shown, and the event loop
 * runs. Befehlszeile holds the parser and its options, and the help language is chosen once, from
 * UmgebungEnglisch, at construction. Two hidden developer options change the normal start. One
 * records captions and leaves before Laden is called. The other prints the start time once the
 * window is shown, then quits.
 */
#include "app/AnwendungsKontext.h"
#include "app/Programmordner.h"
#include "gui/app/Fensterverzeichnis.h"
#include "gui/app/frmMDI.h"
#include "gui/ui/modFormular.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

struct Befehlszeile {
    QCommandLineParser parser;
    // Declared before the options, so it is initialised first; the option descriptions below read
    // it.
    const bool englisch = UmgebungEnglisch();
    const QCommandLineOption hilfe{{QStringLiteral("h"), QStringLiteral("help")},
                                   englisch ? QStringLiteral("Shows this help.")
                                            : QStringLiteral("Zeigt diese Hilfe.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     englisch ? QStringLiteral("Shows the version.")
                                              : QStringLiteral("Zeigt die Version.")};
    // Developer options: "--startzeit" leaves as soon as the window is shown and prints how long the
    // start took (benchmark); "--beschriftungen-erfassen NAME" records a window's German captions.
    QCommandLineOption startzeit{QStringLiteral("startzeit"), QString()};
    QCommandLineOption erfassen{QStringLiteral("beschriftungen-erfassen"), QString(), QStringLiteral("NAME")};

    Befehlszeile() {
        parser.setApplicationDescription(
            englisch ? QStringLiteral("Kelno XRechnung: writes electronic invoices as XRechnung.")
                     : QStringLiteral("Kelno XRechnung: schreibt elektronische Rechnungen als XRechnung."));
        // Hidden options are still parsed but left out of helpText().
        startzeit.setFlags(QCommandLineOption::HiddenFromHelp);
        erfassen.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({hilfe, version, startzeit, erfassen});
    }
    // Help and version are answered without a window system, so they work on a console too.
    static bool nurText(int argc, char** argv) {
        // Only an exact match counts. "--help=x" or combined flags such as "-hv" take the normal
        // path with a QApplication.
        for (int i = 1; i < argc; ++i)
            for (const char* o : {"-h", "--help", "-v", "--version"})
                if (qstrcmp(argv[i], o) == 0)
                    return true;
        return false;
    }
    int textAusgeben(const QStringList& argumente) {
        // A parse error such as an unknown option gives exit code 2 through fehler(). Version wins
        // over help when both are given.
        if (!parser.parse(argumente))
            return fehler();
        if (parser.isSet(version)) {
            std::printf("kelno %d.%d.%d\n", KELNO_VERSION_MAJOR, KELNO_VERSION_MINOR, KELNO_VERSION_PATCH);
            return 0;
        }
        QString text = parser.helpText();
        // For German, only the fixed headings of Qt's help text are replaced; the option
        // descriptions are already in the chosen language.
        if (!englisch)
            text.replace(QStringLiteral("Usage:"), QStringLiteral("Aufruf:"))
                .replace(QStringLiteral("Options:"), QStringLiteral("Optionen:"))
                .replace(QStringLiteral("[options]"), QStringLiteral("[Optionen]"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    int fehler() const {
        std::fprintf(stderr, "kelno: %s (kelno --help)\n", qPrintable(parser.errorText()));
        return 2;
    }
};

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer uhr;
    uhr.start();
    Befehlszeile befehlszeile;
    if (Befehlszeile::nurText(argc, argv)) {
        // QCoreApplication is enough here, so help and version need no display.
        QCoreApplication kern(argc, argv);
        return befehlszeile.textAusgeben(kern.arguments());
    }
    QApplication app(argc, argv);
    // The window system's own options (-platform ...) are gone from the arguments by now.
    if (!befehlszeile.parser.parse(app.arguments()))
        return befehlszeile.fehler();
    const bool startzeit = befehlszeile.parser.isSet(befehlszeile.startzeit);
    Kontext().startwerteSetzen();
    StilEinrichten(app);
    frmMDI hauptfenster;
    // The capture run prepares the main window with FensterStart(false) and exits with the
    // capture's result, without Laden, show() or the event loop.
    if (befehlszeile.parser.isSet(befehlszeile.erfassen)) {
        hauptfenster.FensterStart(false);
        return BeschriftungenErfassenAusStart(befehlszeile.parser.value(befehlszeile.erfassen));
    }
    hauptfenster.Laden();
    hauptfenster.show();
    if (startzeit) {
        // A zero-delay single shot fires on the event loop's first pass after show(), so the
        // printed milliseconds cover parsing, construction, loading and showing. The lambda
        // captures uhr and app by reference; both live until main returns.
        QTimer::singleShot(0, &app, [&] {
            std::printf("%lld\n", static_cast<long long>(uhr.elapsed()));
            app.quit();
        });
    }
    return app.exec();
}
