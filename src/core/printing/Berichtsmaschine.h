#pragma once

#include "app/Ergebnis.h"
#include "printing/Berichtslayout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QVariant>

class QPagedPaintDevice;
class QPaintDevice;

// The banded report engine: a layout, the detail rows and the run-time texts and pictures are laid out
// on pages (report header on the first page, page header and page footer on every page, one detail
// band per row, the report footer after the last row) and painted with QPainter on any paged device:
// a PDF writer, a printer, the print preview.

// One row of the report's row set: column → value (number, text, date or Null).
using Berichtszeile = QHash<QString, QVariant>;

struct Berichtsinhalt {
    Berichtslayout layout;
    QList<Berichtszeile> zeilen;   // the detail rows, in order
    QHash<QString, QString> texte; // run-time texts by control name (replace the designed caption)
    QHash<QString, QImage> bilder; // pictures by control name; none leaves the image empty
};

// One section placed on a page: where it starts, how high it became and where its controls are
// (relative to its top, after text that needs more lines has grown).
struct Band {
    int abschnitt = 0; // index in layout.abschnitte
    int zeile = -1;    // detail row, −1 for the other sections
    double oben = 0;   // from the top of the paper
    double hoehe = 0;
    QList<QRectF> rahmen; // per control of the section
};
struct Berichtsseite {
    QList<Band> baender;
};

// The page of the layout: A4 in its orientation, without margins of the device (the layout's margins
// are kept by the engine itself).
QPageLayout Seitenlayout(const Berichtslayout& layout);

// Lays the report out on pages; `messung` is the device whose font metrics measure growing text.
// A band is never split: one that does not fit starts a new page (with the page header).
QList<Berichtsseite> Umbrechen(const Berichtsinhalt& bericht, const QPaintDevice& messung);

// The text a control shows in a band: caption or run-time text, a formatted row value or an aggregate
// over all rows; "%p" and "%P" replaced by the page and the page count.
QString Elementtext(const Berichtsinhalt& bericht, const Berichtselement& element, int zeile, int seite,
                    int seiten);

// Paints the report on the device (setting its page layout first); the number of pages. Fails when the
// device cannot be painted on (a printer that is not there).
Ergebnis<int> BerichtZeichnen(const Berichtsinhalt& bericht, QPagedPaintDevice& geraet);

// Writes the report as an A4 PDF with embedded fonts. The bytes go to a temporary file that is renamed
// to `pfad` only when complete: a failure leaves an existing file as it was and no partial one.
Ergebnis<> BerichtAlsPdf(const Berichtsinhalt& bericht, const QString& pfad);
