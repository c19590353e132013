#include "Befehle.h"
#include "JsonAuftrag.h"

#include "app/Einstellungen.h"
#include "editor/XRechnungErstellung.h"
#include "invoice/CiiBloecke.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <QDir>

namespace {

// Receiving platforms take a few megabytes; the limit keeps a mistaken attachment from filling memory
// and disk. Setting "MaxXmlMB" of the program's settings store.
qint64 DokumentGrenzeMB() {
    bool ok = false;
    const qint64 mb =
        Einstellungen().Lesen(Einstellungsschluessel::DokumentGrenzeMB).toLongLong(&ok);
    return ok && mb > 0 && mb <= 1024 * 1024 ? mb : 100;
}

// Nearly all of a large document is its embedded files, which are counted before one is read.
qint64 AnlagenGroesse(const RechnungsEingabe& e) {
    qint64 groesse = 0;
    for (const auto& a : e.anlagen)
        groesse += cii::AnlageGroesse(a);
    return groesse;
}

} // namespace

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
        fehler << EineZeile(eingabe + QStringLiteral(": Warnung: ") + warnung.zeile()) << "\n";
        return true;
    });
    if (!frei) {
        fehler << EineZeile(eingabe + QStringLiteral(": ") + frei.text()) << "\n";
        return 1;
    }
    const qint64 grenze = DokumentGrenzeMB();
    if (const qint64 groesse = AnlagenGroesse(e); groesse > grenze * 1024 * 1024) {
        fehler << EineZeile(eingabe) << ": das Dokument würde mit seinen Anlagen etwa "
               << (groesse + 1024 * 1024 - 1) / (1024 * 1024) << " MB groß; erlaubt sind " << grenze
               << " MB (Einstellung MaxXmlMB)\n";
        return 1;
    }
    const Ergebnis<QByteArray> xml = XRechnungErzeugen(e);
    if (!xml) {
        fehler << EineZeile(eingabe + QStringLiteral(": ") + xml.text()) << "\n";
        return 1;
    }
    const QString pfad = XmlDateiPfad(ordner, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    // Without a database the file itself tells whose it is: another number's file stays.
    if (const Ergebnis<> frei = DateinameFrei(pfad, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
        !frei) {
        fehler << EineZeile(eingabe + QStringLiteral(": ") + frei.text()) << "\n";
        return 1;
    }
    if (const Ergebnis<> datei = SaveFile(*xml, pfad); !datei) {
        fehler << EineZeile(datei.text()) << "\n";
        return 1;
    }
    aus << QDir::toNativeSeparators(pfad) << "\n";
    return 0;
}
