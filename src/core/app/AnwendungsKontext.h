#pragma once

#include "app/Dezimal.h"
#include "app/clsRechnungsSteller.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The process-wide values set at start and read everywhere. One instance, on the user-interface thread.
struct AnwendungsKontext {
    QString VersionText;     // "V1.0.0"
    QString ProgrammTitel;   // "Kelno XRechnung V1.0.0": also the settings' application name
    QString AnwenderName;    // login name
    QString ComputerName;    // network name of the machine
    QString WaehrungsFormat; // "#,##0.00 €" on a German system
    Zahlenformat Zahlen;     // decimal and grouping characters of the user's notation
    QPointer<QObject> Hauptfenster;
    QString Sprache = QStringLiteral("DE"); // "DE" or "GB"
    bool SQLConnect = false;
    QString DBFile;
    bool DBVerbunden = false;
    QString Datenbankverbindung; // name of the shared QSqlDatabase connection
    clsRechnungsSteller Mandant;

    // Fills the start values from the running system: version, title, user, computer, currency format.
    void startwerteSetzen();
};

AnwendungsKontext& Kontext();

// "V" + major.minor.patch of the program version.
QString VersionTextBilden(int major, int minor, int patch);
// The currency display format from the locale's currency symbol and digit count.
QString WaehrungsFormatBilden(const QString& symbol, int ziffern);
// Symbol and digit count of the system locale; the German values when the locale is C/POSIX.
struct WaehrungsAngaben {
    QString symbol;
    int ziffern = 2;
};
WaehrungsAngaben SystemWaehrung();
// Decimal and grouping characters of the system locale; the German ones when the locale is C/POSIX.
Zahlenformat SystemZahlenformat();
QString SystemAnwenderName();
QString SystemComputerName();
