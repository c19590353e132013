#include "Befehle.h"
#include "app/AnwendungsKontext.h"

#include <QCoreApplication>

#include <cstdio>

static void hilfe(QTextStream& s) {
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
         "      legt Schema und Stammdaten in einer leeren Server-Datenbank an\n";
}

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "pdf") == 0)
        return BefehlPdf(argc, argv);
    QCoreApplication app(argc, argv);
    Kontext().startwerteSetzen();
    QTextStream aus(stdout), fehler(stderr);
    QStringList argumente = app.arguments().mid(1);
    if (argumente.isEmpty() || argumente.front() == QLatin1String("--help") ||
        argumente.front() == QLatin1String("-h")) {
        hilfe(argumente.isEmpty() ? fehler : aus);
        return argumente.isEmpty() ? 2 : 0;
    }
    const QString befehl = argumente.takeFirst();
    if (befehl == QLatin1String("xrechnung"))
        return BefehlXRechnung(argumente, aus, fehler);
    if (befehl == QLatin1String("init-db"))
        return BefehlInitDb(argumente, aus, fehler);
    fehler << "kelno-cli: unbekannter Befehl \"" << befehl << "\" (kelno-cli --help zeigt die Befehle)\n";
    return 2;
}
