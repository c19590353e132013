// Test helper: draws numbers from one range and prints them, one per line.
//   kelno_nummern_ziehen SQLCONNECT(0|1) DBFILE SCHLUESSEL ANZAHL
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/modDatenFelder.h"

#include <QCoreApplication>
#include <QTextStream>

// Exit codes: 2 for wrong usage, 1 when opening or a draw fails, 0 when all numbers were printed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    QTextStream aus(stdout), fehler(stderr);
    // The list includes the program name, so 5 entries means the four arguments.
    if (a.size() != 5) {
        fehler << "usage: kelno_nummern_ziehen SQLCONNECT DBFILE SCHLUESSEL ANZAHL\n";
        return 2;
    }
    AnwendungsKontext& k = Kontext();
    // Only the exact text "1" selects a server connection; any other value means a local file.
    k.SQLConnect = a[1] == QLatin1String("1");
    k.DBFile = a[2];
    k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
    if (const Ergebnis<> geoeffnet = DatenbankOeffnen(); !geoeffnet) {
        fehler << geoeffnet.text() << '\n';
        return 1;
    }
    // A count that is no number gives 0, so nothing is drawn and the program still ends with 0.
    const int anzahl = a[4].toInt();
    for (int i = 0; i < anzahl; ++i) {
        // With true each call draws and spends a number; one per line lets the parent test collect
        // them.
        const Ergebnis<qint32> n = NaechsteNummer(a[3], true);
        if (!n) {
            // The run stops at the first failed draw; numbers already printed stay on standard
            // output.
            fehler << "draw " << i << " failed: " << n.text() << '\n';
            return 1;
        }
        aus << *n << '\n';
    }
    DatenbankSchliessen();
    return 0;
}
