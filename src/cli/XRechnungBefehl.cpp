#include "Befehle.h"
#include "JsonAuftrag.h"

#include "editor/XRechnungErstellung.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <QDir>

// kelno-cli xrechnung EINGABE.json --out ORDNER
int BefehlXRechnung(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    int status = 0;
    const std::optional<JsonAuftrag> auftrag = JsonAuftragLesen("xrechnung", argumente, fehler, status);
    if (!auftrag)
        return status;
    const QString& eingabe = auftrag->eingabe;
    const QString& ordner = auftrag->ordner;
    RechnungsEingabe e = auftrag->rechnung;
    e.ausgabeOrdner = ordner;
    // The editor's checks: a warning is told and the document written, a refusal writes nothing.
    const Ergebnis<bool> frei = SchreibenFreigeben(e, [&](const Pruefbefund& warnung) {
        fehler << eingabe << ": Warnung: " << warnung.zeile() << "\n";
        return true;
    });
    if (!frei) {
        fehler << eingabe << ": " << frei.text() << "\n";
        return 1;
    }
    const Ergebnis<QByteArray> xml = XRechnungErzeugen(e);
    if (!xml) {
        fehler << eingabe << ": " << xml.text() << "\n";
        return 1;
    }
    const QString pfad = XmlDateiPfad(ordner, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    if (const Ergebnis<> datei = SaveFile(*xml, pfad); !datei) {
        fehler << datei.text() << "\n";
        return 1;
    }
    aus << QDir::toNativeSeparators(pfad) << "\n";
    return 0;
}
