#pragma once

#include <QtGlobal>

class QPrintPreviewDialog;
class QWidget;
struct Rechnungsbericht;

// The printed invoice in the windows: preview, printing on the default printer and the PDF file. Every
// failure ends in a numbered message (and a log-book entry where something could not be written); the
// report is never left half-written.

// Preview (a window of its own with zoom and page navigation, returned for the caller to keep) or
// printing of stored invoice `rgid`. Nothing is shown when the invoice cannot be read (a message says
// why); the preview is returned only when it opened.
QPrintPreviewDialog* RechnungDrucken(QWidget* eltern, bool vorschau, qint32 rgid);

// Asks for the file (suggested: the invoice number with ".pdf" in the user's documents folder) and
// writes the invoice as PDF there. True when the file was written.
bool RechnungAlsPdf(QWidget* eltern, qint32 rgid);
bool BerichtAlsPdfSpeichern(QWidget* eltern, const Rechnungsbericht& bericht);
