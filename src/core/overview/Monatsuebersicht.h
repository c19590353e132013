#pragma once

#include "app/Dezimal.h"
#include "app/Ergebnis.h"
#include "db/RechnungsArchiv.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the invoice overview shows: the stored invoices of one month with the month's VAT and booking
// sums, the stored documents of one invoice, and the export of its XML file. Read only.

// Numbered messages of the overview.
namespace UebersichtMeldung {
constexpr int Exportiert = 170;   // the XML file has been written
constexpr int ExportFehler = 171; // the XML file could not be written (details in the log book)
constexpr int KeinDokument = 172; // the invoice has no stored XML file
constexpr int KeineAuswahl = 177; // no invoice selected
} // namespace UebersichtMeldung

// The five sums of a month. Exact decimals: the stored amounts are added without the drift of binary
// floating point, so 0,10 € a thousand times is 100,00 €.
struct MonatsSummen {
    Dezimal ust7, betrag7, ust19, betrag19, buchungsbetrag;
};

struct Monatsuebersicht {
    QList<qint32> rgids;       // per row, the invoice's internal number
    QList<QStringList> zeilen; // the cells of the invoice list
    MonatsSummen summen;
};

// An amount in the currency format ("1.234,50 €"); without a format with two places.
QString BetragText(const Dezimal& betrag, const QString& waehrungsFormat, const Zahlenformat& zahlen);

// The cells of one invoice row: internal number, BT1, BT2 and BT9 as dd.mm.yyyy, BT20, BT44, BT85 and
// the booking amount in the currency format.
QStringList RechnungsZellen(const RechnungsUebersichtZeile& zeile, const QString& waehrungsFormat,
                            const Zahlenformat& zahlen);

// The invoices dated in the month of `tagImMonat`, with their sums.
Ergebnis<Monatsuebersicht> MonatLaden(const QDate& tagImMonat, const QString& waehrungsFormat,
                                      const Zahlenformat& zahlen);

// A file size in kilobytes with two places ("12,34 KB").
QString GroesseText(qint64 bytes, const Zahlenformat& zahlen);

// The cells of one document row: internal number, BT1, file name, size, stored at, user.
QStringList DokumentZellen(const DokumentZeile& dokument, const Zahlenformat& zahlen);
Ergebnis<QList<QStringList>> DokumenteLaden(qint32 rgid, const Zahlenformat& zahlen);

// Where the export writes: the folder, the invoice number made safe as a file name, ".xml". Empty when
// no folder was chosen.
QString ExportPfad(const QString& ordner, const QString& rechnungsnummer);

// Writes the stored XML file of the invoice unchanged to `pfad`, replacing a file that is there. The
// bytes go to a temporary file that is renamed into place when complete: a failure leaves the old file
// as it was. Message 172 when the invoice has no document, 171 when it cannot be read or written.
Ergebnis<> DokumentExportieren(qint32 rgid, const QString& pfad);
