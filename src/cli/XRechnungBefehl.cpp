#include "Befehle.h"

#include "editor/JsonEingabe.h"
#include "editor/XRechnungErstellung.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// kelno-cli xrechnung EINGABE.json --out ORDNER
int BefehlXRechnung(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    QString eingabe, ordner;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--out") && i + 1 < argumente.size())
            ordner = argumente.at(++i);
        else if (a.startsWith(QLatin1String("--out=")))
            ordner = a.mid(6);
        else if (!a.startsWith(QLatin1String("--")) && eingabe.isEmpty())
            eingabe = a;
        else {
            fehler << "kelno-cli xrechnung: unerwartetes Argument \"" << a << "\"\n";
            return 2;
        }
    }
    if (eingabe.isEmpty() || ordner.isEmpty()) {
        fehler << "Aufruf: kelno-cli xrechnung EINGABE.json --out ORDNER\n";
        return 2;
    }

    QFile datei(eingabe);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << eingabe << ": kann nicht gelesen werden (" << datei.errorString() << ")\n";
        return 1;
    }
    const Ergebnis<RechnungsEingabe> rechnung = RechnungAusJson(datei.readAll());
    if (!rechnung) {
        fehler << eingabe << ": " << rechnung.text() << "\n";
        return 1;
    }
    if (!QFileInfo(ordner).isDir()) {
        fehler << ordner << ": der Ausgabeordner existiert nicht\n";
        return 1;
    }
    RechnungsEingabe e = *rechnung;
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
