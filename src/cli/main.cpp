/*
 * Entry point of kelno-cli. The "pdf" command gets the raw argc/argv before any Qt application
 * object exists, because it builds its own QGuiApplication. Every other call gets a
 * QCoreApplication and the start values of Kontext(). Only -h and -v are parsed as the program's
 * own options; the first positional argument names the command and the rest go to it unchanged.
 * Status 2 means a wrong call; the commands return their own status.
 */
#include "Befehle.h"
#include "app/AnwendungsKontext.h"
#include "app/Programmordner.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// English when UmgebungEnglisch() says so, otherwise German; main sends it to stdout for --help
// and to stderr when no command is given.
static void hilfe(QTextStream& s) {
    if (UmgebungEnglisch()) {
        s << "kelno-cli: XRechnung without a window\n"
             "\n"
             "  kelno-cli xrechnung INPUT.json --out FOLDER\n"
             "      writes the XRechnung of the invoice in INPUT.json to FOLDER and prints its path\n"
             "      (version 3.0 unless the input names another; warnings of the checks on stderr)\n"
             "  kelno-cli pdf INPUT.json --out FOLDER\n"
             "      writes the invoice in INPUT.json as a PDF to FOLDER and prints its path\n"
             "  kelno-cli init-db PATH [--demo]\n"
             "      creates a new local database with schema and reference data\n"
             "  kelno-cli init-db --server CONNECTIONFILE [--demo]\n"
             "      creates schema and reference data in an empty server database\n"
             "  kelno-cli --version\n"
             "      prints the version\n";
        return;
    }
    s << "kelno-cli: XRechnung ohne Fenster\n"
         "\n"
         "  kelno-cli xrechnung EINGABE.json --out ORDNER\n"
         "      schreibt die XRechnung der Rechnung in EINGABE.json nach ORDNER und gibt ihren Pfad aus\n"
         "      (Version 3.0, wenn die Eingabe keine andere nennt; Warnungen der Prüfungen auf stderr)\n"
         "  kelno-cli pdf EINGABE.json --out ORDNER\n"
         "      schreibt die Rechnung in EINGABE.json als PDF nach ORDNER und gibt ihren Pfad aus\n"
         "  kelno-cli init-db PFAD [--demo]\n"
         "      legt eine neue lokale Datenbank mit Schema und Stammdaten an\n"
         "  kelno-cli init-db --server VERBINDUNGSDATEI [--demo]\n"
         "      legt Schema und Stammdaten in einer leeren Server-Datenbank an\n"
         "  kelno-cli --version\n"
         "      zeigt die Version\n";
}

int main(int argc, char** argv) {
    // Only an exact first argument "pdf" takes this path; Qt allows one application object per
    // process, so this test must come before the QCoreApplication below.
    if (argc > 1 && qstrcmp(argv[1], "pdf") == 0)
        return BefehlPdf(argc, argv);
    QCoreApplication app(argc, argv);
    Kontext().startwerteSetzen();
    QTextStream aus(stdout), fehler(stderr);
    // Only the program's own options come before the command; everything after it is the command's.
    QCommandLineParser parser;
    // Without this mode the "--out" of "xrechnung EINGABE.json --out ORDNER" would be taken as an
    // unknown program option and the call refused.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption hilfeOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOptions({hilfeOption, versionOption});
    // parse instead of process, so an unknown option gets this one-line message and status 2
    // rather than Qt's own output and exit.
    if (!parser.parse(app.arguments())) {
        fehler << "kelno-cli: " << parser.errorText() << " (kelno-cli --help)\n";
        return 2;
    }
    if (parser.isSet(hilfeOption)) {
        hilfe(aus);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        aus << "kelno-cli " << KELNO_VERSION_MAJOR << '.' << KELNO_VERSION_MINOR << '.' << KELNO_VERSION_PATCH << '\n';
        return 0;
    }
    QStringList argumente = parser.positionalArguments();
    if (argumente.isEmpty()) {
        hilfe(fehler);
        return 2;
    }
    // takeFirst removes the command name, so the command sees only its own arguments, e.g.
    // ["EINGABE.json", "--out", "ORDNER"].
    const QString befehl = argumente.takeFirst();
    if (befehl == QLatin1String("xrechnung"))
        return BefehlXRechnung(argumente, aus, fehler);
    if (befehl == QLatin1String("init-db"))
        return BefehlInitDb(argumente, aus, fehler);
    fehler << "kelno-cli: unbekannter Befehl \"" << befehl << "\" (kelno-cli --help zeigt die Befehle)\n";
    return 2;
}
