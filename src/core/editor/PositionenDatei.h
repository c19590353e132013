#pragma once

#include "app/Dezimal.h"
#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Position files: the positions list written as tab- or semicolon-separated text for spreadsheet
// programs, and positions read back from such files. Both in the Windows-1252 code page with CR LF.

// The captions of the positions list as the export writes them, in German and in English.
QStringList PositionsKoepfeDE();
QStringList PositionsKoepfeGB();

// The file text of a list: the captions joined by the separator, then one line per row (row text and
// cells, as they stand), every line ending with CR LF. Nothing is quoted. Characters the code page lacks
// become "?".
QByteArray ListeAlsDateitext(const QStringList& koepfe, const QList<QStringList>& zeilen, QChar trenner);

// The message of a failed export: 19, the details saying why, the file error (QFileDevice::FileError) in
// `Fehler::code`: for a file refused for lack of permission the window names the file in a warning of
// its own before it shows message 19.
constexpr int kMeldungExportFehler = 19;

// Writes the list into a file (replacing it): tab-separated (Text) or ";"-separated (CSV). The window
// passes the rows it wants written.
Ergebnis<> ListeExportierenText(const QStringList& koepfe, const QList<QStringList>& zeilen,
                                const QString& pfad);
Ergebnis<> ListeExportierenCSV(const QStringList& koepfe, const QList<QStringList>& zeilen,
                               const QString& pfad);

// Kind of an import file: 1 tab-separated, 2 semicolon-separated.
enum class Dateiart { Text = 1, CSV = 2 };

// Reads positions from file text: one position per line, fields article, name, quantity, price, rate
// (further fields ignored). Lines that are empty or whose first field is empty are skipped. A first
// line equal to an export's caption line (German or English, or `koepfe`; with or without the unit
// column at its end) is skipped, and the lines after it are read in the export's layout (position number
// first, the unit code last). Without that column the unit stays empty. Article and name are trimmed and
// cleaned (umlauts transliterated, no entity references); quantity and price stay as written; the rate
// becomes "7" or "19". Net = Runden(quantity × price, 2), gross = Runden((1 + rate/100) × quantity ×
// price, 2). Rows are numbered from `ersteNummer`.
//
// All or nothing: a line with too few fields, a quantity or price that is not a number, a rate other
// than 7 or 19 or a unit that is no unit code fails with message 150, the details naming the line and
// the value.
Ergebnis<QList<RechnungsEingabe::Position>> PositionenAusText(const QByteArray& inhalt, Dateiart art,
                                                              qsizetype ersteNummer,
                                                              const Zahlenformat& zahlen,
                                                              const QStringList& koepfe = {});
// The same for a file; an unreadable file fails with the reason.
Ergebnis<QList<RechnungsEingabe::Position>> PositionenImportieren(const QString& pfad, Dateiart art,
                                                                  qsizetype ersteNummer,
                                                                  const Zahlenformat& zahlen,
                                                                  const QStringList& koepfe = {});
