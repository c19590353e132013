#pragma once

#include "app/Ergebnis.h"
#include "app/clsRechnungsSteller.h"
#include "invoice/RechnungsEingabe.h"
#include "printing/Berichtsmaschine.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The printed invoice: its data from the database (or from an invoice that was never stored), the
// texts the report fills at run time, and the report as the engine paints it.

// Numbered messages of the printed invoice.
namespace DruckMeldung {
constexpr int DruckFehler = 173;    // no printer, or printing failed
constexpr int PdfFehler = 174;      // the PDF file could not be written (details in the log book)
constexpr int LogoUnlesbar = 175;   // the sender's logo is no picture; output without it
constexpr int RechnungFehlt = 176;  // the invoice is not in the database
constexpr int PdfGespeichert = 178; // the PDF file has been written
} // namespace DruckMeldung

struct Rechnungsdaten {
    Berichtszeile kopf;              // RGID, BT1 … BT58, AnredeDE, AnredeGB
    QList<Berichtszeile> positionen; // Pos, Artikel, Bezeichnung, Menge, UstID, Nettopreis, Bruttopreis,
                                     // UstBetrag, Buchungsbetrag, BT113, BT114
    bool server = false;             // from a server database: the report "rptRechnungSQL"
};

// Reads invoice `rgid`. On the local database from the stored queries qryrptKopfInfo (header) and
// qryrptRechnung (positions); on a server from the procedure sp_Rechnung, whose first row gives the
// header. Message 176 when the invoice is not there.
Ergebnis<Rechnungsdaten> RechnungsdatenLesen(QSqlDatabase db, qint32 rgid);

// The same values from an invoice as the editor or a JSON file describes it.
Rechnungsdaten RechnungsdatenAusEingabe(const RechnungsEingabe& e);
// The sender of an invoice that was never stored: the seller's fields, the letterhead line built as the
// sender record builds it; no logo.
clsRechnungsSteller AbsenderAusEingabe(const RechnungsEingabe& e);

// The heading for the document type BT3 in the interface language ("380" → "Handelsrechnung" or
// "Commercial invoice"; empty BT3 → "Keine Angabe"/"Not specified"; an unknown code → "").
QString Dokumentart(const QString& bt3, const QString& sprache);

// The texts of the controls the report fills at run time (names ending in "Text"): heading, letterhead
// line, address, date line, references (with "ohne"/"without" for an empty one), contact line, payment
// terms, due date and remark.
QHash<QString, QString> Laufzeittexte(const Rechnungsdaten& daten, const QString& sprache,
                                      const clsRechnungsSteller& absender);

struct Rechnungsbericht {
    Berichtsinhalt inhalt;
    QString rechnungsnummer;
    // What the report could not show, for the window to mention (message 175: the logo is no picture).
    QList<Fehler> hinweise;
};

// The report of the invoice data in interface language `sprache`: the designed layout, for any language
// but German with the rows of kelno_Berichte from `layoutDb` (when it is open), the run-time texts and
// the sender's logo.
Rechnungsbericht RechnungsberichtBauen(const Rechnungsdaten& daten, const QString& sprache,
                                       const clsRechnungsSteller& absender, QSqlDatabase layoutDb);

// The report of stored invoice `rgid` with the program's connection, language and sender record.
Ergebnis<Rechnungsbericht> RechnungsberichtLesen(qint32 rgid);

// "<invoice number>.pdf", the number made safe as a file name.
QString PdfDateiname(const QString& rechnungsnummer);
