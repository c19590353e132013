/*
 * Maps window names to factories that build each window with new and without a parent, and adds a
 * name list and a start-time operation on top. FensterErzeugen and Fensternamen both read one
 * static table. BeschriftungenErfassenAusStart needs a database connection first. It then creates
 * the window, passes it to BeschriftungenErfassen and deletes it. The result becomes an exit code
 * and a line on stdout or stderr.
 */
#include "gui/app/Fensterverzeichnis.h"

#include "app/AnwendungsKontext.h"
#include "gui/app/frmAbout.h"
#include "gui/editor/frmXRechnung.h"
#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/masterdata/frmZahlungsbedingungen.h"
#include "gui/overview/frmXRechnungsUebersicht.h"
#include "gui/ui/modSprache.h"

#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// The table is built once, on the first call, as a function-local static. std::map keeps the names
// sorted, so Fensternamen returns them in QString order: frmAbout before frmAdressen, and
// frmXRechnung before frmXRechnungsUebersicht.
const std::map<QString, std::function<QWidget*()>>& verzeichnis() {
    static const std::map<QString, std::function<QWidget*()>> v = {
        {QStringLiteral("frmAbout"), [] { return new frmAbout; }},
        {QStringLiteral("frmXRechnung"), [] { return new frmXRechnung; }},
        {QStringLiteral("frmXRechnungsUebersicht"), [] { return new frmXRechnungsUebersicht; }},
        {QStringLiteral("frmAdressen"), [] { return new frmAdressen; }},
        {QStringLiteral("frmBanken"), [] { return new frmBanken; }},
        {QStringLiteral("frmKontakte"), [] { return new frmKontakte; }},
        {QStringLiteral("frmTextbausteine"), [] { return new frmTextbausteine; }},
        {QStringLiteral("frmZahlungsbedingungen"), [] { return new frmZahlungsbedingungen; }},
    };
    return v;
}

} // namespace

// The factory runs only on a hit, and the caller owns the widget it returns. An unknown name costs
// nothing and yields nullptr.
QWidget* FensterErzeugen(const QString& name) {
    const auto it = verzeichnis().find(name);
    return it == verzeichnis().end() ? nullptr : it->second();
}

QStringList Fensternamen() {
    QStringList namen;
    for (const auto& [name, erzeugen] : verzeichnis())
        namen << name;
    return namen;
}

// The connection is checked before any window is built, so nothing is created without a place to
// store captions. Every failure returns 1, a negative row count included. The window is deleted
// before the count is judged, so it never outlives the call.
int BeschriftungenErfassenAusStart(const QString& name) {
    if (!Kontext().DBVerbunden) {
        std::fprintf(stderr, "No database connection.\n");
        return 1;
    }
    QWidget* fenster = FensterErzeugen(name);
    if (!fenster) {
        std::fprintf(stderr, "Unknown window \"%s\"; known: %s\n", qPrintable(name),
                     qPrintable(Fensternamen().join(QStringLiteral(", "))));
        return 1;
    }
    const int zeilen = BeschriftungenErfassen(fenster);
    delete fenster;
    if (zeilen < 0) {
        std::fprintf(stderr, "The captions could not be stored.\n");
        return 1;
    }
    std::printf("Fertig: %d\n", zeilen);
    return 0;
}
