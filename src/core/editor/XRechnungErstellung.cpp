#include "editor/XRechnungErstellung.h"

#include "db/modLogbuch.h"
#include "db/RechnungsArchiv.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

void Protokollieren(ErzeugungsErgebnis& r, const QString& funktion, const QString& beschreibung,
                    const QString& grund) {
    r.fehler = beschreibung + QStringLiteral(": ") + grund;
    LogbuchEintragen(funktion, beschreibung, 0, grund);
}

} // namespace

ErzeugungsErgebnis XRechnungErstellen(const RechnungsEingabe& e, bool bereitsGespeichert,
                                      const ErzeugungsFragen& fragen) {
    using A = ErzeugungsErgebnis::Ausgang;
    ErzeugungsErgebnis r;
    const QString nummer = e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer];

    // A document that cannot be written (an attachment that cannot be read, a totals field that is no
    // number) stops before any file or row is touched.
    XmlErgebnis xml = XRechnungErzeugen(e);
    if (!xml.ok()) {
        Protokollieren(r, QStringLiteral("XRechnungErzeugen"),
                       QStringLiteral("Fehler beim Erzeugen der XRechnung ") + nummer, xml.fehler);
        return r;
    }

    r.xmlDatei = XmlDateiPfad(e.ausgabeOrdner, nummer);
    if (!r.xmlDatei.isEmpty() && QFileInfo::exists(r.xmlDatei) && fragen.dateiErsetzen &&
        !fragen.dateiErsetzen(r.xmlDatei)) {
        r.ausgang = A::Abgebrochen;
        return r;
    }
    QString grund;
    r.dateiGeschrieben = SaveFile(xml.dokument, r.xmlDatei, &grund);
    if (r.dateiGeschrieben)
        r.dokument = xml.dokument + QByteArrayLiteral("\r\n");
    else
        Protokollieren(r, QStringLiteral("SaveFile"),
                       QStringLiteral("Fehler beim erstellen der Datei ") + r.xmlDatei, grund);

    if (bereitsGespeichert && fragen.nochmalsSpeichern && !fragen.nochmalsSpeichern()) {
        r.ausgang = r.dateiGeschrieben ? A::NichtGespeichert : A::Fehlgeschlagen;
        return r;
    }

    // Stored also when the file failed: the invoice and its number are not lost.
    r.gespeichert = RechnungSpeichern(e, &r.rgid, &grund);
    if (!r.gespeichert) {
        Protokollieren(r, QStringLiteral("RechnungSpeichern"),
                       QStringLiteral("Fehler beim Speichern der Rechnung ") + nummer, grund);
        return r;
    }
    if (!r.dateiGeschrieben)
        return r;
    r.dokumentAbgelegt = DokumentAblage(r.rgid, nummer, r.xmlDatei, &grund);
    if (!r.dokumentAbgelegt) {
        Protokollieren(r, QStringLiteral("DokumentAblage"),
                       QStringLiteral("Fehler beim der Ablage ") + r.xmlDatei, grund);
        return r;
    }
    r.ausgang = A::Erzeugt;
    return r;
}
