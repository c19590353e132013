/*
 * Turns invoice archive rows into the overview's text cells and month sums, and writes a stored
 * XML document to a file. MonatLaden reads the month's invoices and fills two parallel lists, the
 * internal numbers and the cells, while adding the amounts as exact decimals. DokumenteLaden
 * formats the documents of one invoice the same way. DokumentExportieren reads the stored bytes
 * and writes them through QSaveFile, mapping each failure to a numbered overview message.
 */
#include "overview/Monatsuebersicht.h"

#include "app/Werthelfer.h"
#include "invoice/Dateiausgabe.h"

#include <QSaveFile>

namespace {

const QString kDatum = QStringLiteral("dd.MM.yyyy");

// A stored amount as an exact decimal; an empty or unreadable column counts as 0.
Dezimal exakt(double wert) {
    return Dezimal::ausDouble(wert).value_or(Dezimal());
}

// An invalid date becomes an empty cell instead of placeholder text.
QString datumText(const QDate& d) {
    return d.isValid() ? d.toString(kDatum) : QString();
}

} // namespace

QString BetragText(const Dezimal& betrag, const QString& waehrungsFormat, const Zahlenformat& zahlen) {
    // An empty currency format falls back to "#,##0.00", two places with thousands grouping.
    return FormatMuster(betrag, waehrungsFormat.isEmpty() ? QStringLiteral("#,##0.00") : waehrungsFormat,
                        zahlen);
}

QStringList RechnungsZellen(const RechnungsUebersichtZeile& z, const QString& waehrungsFormat,
                            const Zahlenformat& zahlen) {
    // The cell order is fixed; list columns are read by position.
    return {QString::number(z.rgid),
            z.bt1,
            datumText(z.bt2),
            datumText(z.bt9),
            z.bt20,
            z.bt44,
            z.bt85,
            BetragText(exakt(z.buchungsbetrag), waehrungsFormat, zahlen)};
}

Ergebnis<Monatsuebersicht> MonatLaden(const QDate& tagImMonat, const QString& waehrungsFormat,
                                      const Zahlenformat& zahlen) {
    // An invalid day fails before any query is made.
    if (!tagImMonat.isValid())
        return Fehlschlag(QStringLiteral("No month chosen."));
    const Ergebnis<QList<RechnungsUebersichtZeile>> gelesen =
        RechnungenImMonat(tagImMonat.year(), tagImMonat.month());
    if (!gelesen)
        return gelesen.fehler();
    Monatsuebersicht m;
    // rgids and zeilen receive one entry per row in the same order, so row i of the list belongs
    // to invoice rgids[i].
    m.rgids.reserve(gelesen->size());
    m.zeilen.reserve(gelesen->size());
    for (const RechnungsUebersichtZeile& z : *gelesen) {
        m.rgids << z.rgid;
        m.zeilen << RechnungsZellen(z, waehrungsFormat, zahlen);
        // Each stored amount goes through exakt, so an amount it cannot read adds 0.
        m.summen.ust7 += exakt(z.ust7Betrag);
        m.summen.betrag7 += exakt(z.betrag7);
        m.summen.ust19 += exakt(z.ust19Betrag);
        m.summen.betrag19 += exakt(z.betrag19);
        m.summen.buchungsbetrag += exakt(z.buchungsbetrag);
    }
    return m;
}

QString GroesseText(qint64 bytes, const Zahlenformat& zahlen) {
    // Bytes divided by 1024; a failed division gives 0. E.g. 12637 bytes are 12.3408… KB, rounded
    // to 12.34 and formatted with two places.
    const Dezimal kb = Dezimal(static_cast<long long>(bytes)).durch(Dezimal(1024)).value_or(Dezimal());
    return Runden(kb, 2).formatiert(2, zahlen) + QStringLiteral(" KB");
}

QStringList DokumentZellen(const DokumentZeile& d, const Zahlenformat& zahlen) {
    return {QString::number(d.rgid),
            d.bt1,
            d.dateiname,
            GroesseText(d.dateigroesse, zahlen),
            d.datumAnlage.isValid() ? d.datumAnlage.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                    : QString(),
            d.anwender};
}

Ergebnis<QList<QStringList>> DokumenteLaden(qint32 rgid, const Zahlenformat& zahlen) {
    const Ergebnis<QList<DokumentZeile>> gelesen = DokumenteZurRechnung(rgid);
    if (!gelesen)
        return gelesen.fehler();
    QList<QStringList> zeilen;
    for (const DokumentZeile& d : *gelesen)
        zeilen << DokumentZellen(d, zahlen);
    return zeilen;
}

QString ExportPfad(const QString& ordner, const QString& rechnungsnummer) {
    return XmlDateiPfad(ordner, rechnungsnummer);
}

Ergebnis<> DokumentExportieren(qint32 rgid, const QString& pfad) {
    // An empty path, which ExportPfad gives when no folder was chosen, is reported as message 171.
    if (pfad.isEmpty())
        return Fehlschlag(QStringLiteral("No target folder."), UebersichtMeldung::ExportFehler);
    const Ergebnis<QByteArray> inhalt = DokumentInhalt(rgid);
    if (!inhalt) {
        // No row is a missing document; anything else is a failed read.
        const Ergebnis<QList<DokumentZeile>> dokumente = DokumenteZurRechnung(rgid);
        // When the second read also fails, the document does not count as missing, so message 171
        // is reported.
        const bool fehlt = dokumente && dokumente->isEmpty();
        return Fehlschlag(inhalt.text(),
                          fehlt ? UebersichtMeldung::KeinDokument : UebersichtMeldung::ExportFehler);
    }
    // A stored document with no bytes counts as missing (172) rather than writing an empty file.
    if (inhalt->isEmpty())
        return Fehlschlag(QStringLiteral("The stored document of invoice %1 is empty.").arg(rgid),
                          UebersichtMeldung::KeinDokument);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return Fehlschlag(pfad + QStringLiteral(": ") + datei.errorString(), UebersichtMeldung::ExportFehler);
    if (datei.write(*inhalt) != inhalt->size()) {
        // The reason is taken before cancelWriting discards the temporary file.
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return Fehlschlag(pfad + QStringLiteral(": ") + grund, UebersichtMeldung::ExportFehler);
    }
    // Only commit puts the file in place; when it fails the target keeps its old contents.
    if (!datei.commit())
        return Fehlschlag(pfad + QStringLiteral(": ") + datei.errorString(), UebersichtMeldung::ExportFehler);
    return {};
}
