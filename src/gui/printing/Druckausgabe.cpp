/*
 * Reads one stored invoice into a report and then shows it in a preview window, prints it on the
 * default printer or writes it as a PDF file. berichtLesen is the single gate for reading: a read
 * failure becomes a numbered message or a log-book box, each hint is shown as a warning, and only
 * then does the report go on. The preview window copies the report into its handlers, so it can
 * redraw and save a PDF long after the caller's copy is gone, and it deletes itself when closed.
 * BerichtAlsPdfSpeichern is used both by the preview's added toolbar action and by RechnungAlsPdf.
 */
#include "gui/printing/Druckausgabe.h"

#include "app/AnwendungsKontext.h"
#include "db/modLogbuch.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Twips.h"
#include "printing/Rechnungsbericht.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolBar>

#include <optional>

namespace {

// The report of the invoice, or nothing after a message that says why.
std::optional<Rechnungsbericht> berichtLesen(QWidget* eltern, qint32 rgid) {
    Ergebnis<Rechnungsbericht> bericht = RechnungsberichtLesen(rgid);
    if (!bericht) {
        const Fehler& f = bericht.fehler();
        // A nonzero message number means the reader already has a user-facing text; otherwise the
        // code and details go into the log book, and the box text it returns is shown with no
        // numbered message after it (0).
        if (f.meldung != 0) {
            MeldungZeigen(eltern, f.meldung, QMessageBox::Warning);
        } else {
            LogbuchZeigen(eltern,
                          LogbuchEintragen(QStringLiteral("RechnungDrucken"),
                                           QStringLiteral("Fehler beim Lesen der Rechnung"), f.code,
                                           f.details),
                          0);
        }
        return std::nullopt;
    }
    // Hints do not stop the output: each one is shown as a warning and the report is still
    // returned.
    for (const Fehler& hinweis : bericht->hinweise)
        MeldungZeigen(eltern, hinweis.meldung, QMessageBox::Warning);
    return std::move(*bericht);
}

QString vorschauTitel(const Rechnungsbericht& b) {
    // Only the language code "DE" gives the German title; every other language gets the English
    // one, for example "Invoice " followed by the invoice number.
    return (Kontext().Sprache == QLatin1String("DE") ? QStringLiteral("Rechnung ")
                                                     : QStringLiteral("Invoice ")) +
           b.rechnungsnummer;
}

// The preview sits in the middle of the main window, 13000 twips wide and as high as the main window.
void platzieren(QWidget* vorschau) {
    // Without a main window that is a QMainWindow, the preview only gets a fixed size of 13000 by
    // 15000 twips, and the system chooses where it goes.
    const auto* haupt = qobject_cast<QMainWindow*>(Kontext().Hauptfenster.data());
    if (!haupt) {
        vorschau->resize(TwipsZuPixel(13000), TwipsZuPixel(15000));
        return;
    }
    const QRect innen = haupt->geometry();
    const int breite = TwipsZuPixel(13000);
    // Traced in twips for a main window 20000 wide and 16000 high: x = left + 10000 − 6500 − 200 =
    // left + 3300, y = top + 100, height = 16000 − 400 = 15600 (never below 6000); x never goes
    // left of the main window.
    vorschau->setGeometry(innen.left() + std::max(0, innen.width() / 2 - breite / 2 - TwipsZuPixel(200)),
                          innen.top() + TwipsZuPixel(100), breite,
                          std::max(TwipsZuPixel(6000), innen.height() - TwipsZuPixel(400)));
}

QPrintPreviewDialog* vorschauZeigen(QWidget* eltern, const Rechnungsbericht& bericht) {
    auto* vorschau = new QPrintPreviewDialog(eltern);
    vorschau->setObjectName(bericht.inhalt.layout.name);
    // The dialog deletes itself on close, so a caller must keep it only through a guarded pointer
    // (the overview uses a QPointer).
    vorschau->setAttribute(Qt::WA_DeleteOnClose);
    vorschau->setWindowTitle(vorschauTitel(bericht));
    // The report is captured by value, so every paint request (first show, zoom, page setup
    // change) redraws from this copy, whatever happens to the caller's object.
    QObject::connect(vorschau, &QPrintPreviewDialog::paintRequested, vorschau, [bericht](QPrinter* drucker) {
        drucker->setFullPage(true);
        drucker->setDocName(bericht.rechnungsnummer);
        // A failure here leaves the preview empty; the engine has nothing to add to that.
        (void)BerichtZeichnen(bericht.inhalt, *drucker);
    });
    // The PDF action is added only if the dialog's own toolbar is found; without it, the preview
    // simply has no such button.
    if (auto* leiste = vorschau->findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf =
            leiste->addAction(Kontext().Sprache == QLatin1String("DE") ? QStringLiteral("Als PDF speichern")
                                                                       : QStringLiteral("Save as PDF"));
        pdf->setObjectName(QStringLiteral("btnPdf"));
        // The dialog is the connection's context and the parent of the file dialog and the
        // messages; the connection ends when the dialog is deleted.
        QObject::connect(pdf, &QAction::triggered, vorschau,
                         [vorschau, bericht] { BerichtAlsPdfSpeichern(vorschau, bericht); });
    }
    platzieren(vorschau);
    vorschau->show();
    return vorschau;
}

void drucken(QWidget* eltern, const Rechnungsbericht& bericht) {
    // Printing goes straight to the default printer with no print dialog; with no default printer,
    // only the print error appears and nothing is logged.
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) {
        MeldungZeigen(eltern, DruckMeldung::DruckFehler, QMessageBox::Critical);
        return;
    }
    QPrinter drucker(standard, QPrinter::HighResolution);
    // Full page puts the drawing origin at the paper edge, not at the printable margin.
    drucker.setFullPage(true);
    drucker.setDocName(bericht.rechnungsnummer);
    // Success is silent; a failure logs its text and then shows the numbered print error.
    if (const Ergebnis<int> gedruckt = BerichtZeichnen(bericht.inhalt, drucker); !gedruckt) {
        LogbuchEintragen(QStringLiteral("RechnungDrucken"), QStringLiteral("Drucken fehlgeschlagen"), 0,
                         gedruckt.text());
        MeldungZeigen(eltern, DruckMeldung::DruckFehler, QMessageBox::Critical);
    }
}

} // namespace

QPrintPreviewDialog* RechnungDrucken(QWidget* eltern, bool vorschau, qint32 rgid) {
    const std::optional<Rechnungsbericht> bericht = berichtLesen(eltern, rgid);
    if (!bericht)
        return nullptr;
    // Only the preview hands back a dialog; printing and every failure return nullptr.
    if (vorschau)
        return vorschauZeigen(eltern, *bericht);
    drucken(eltern, *bericht);
    return nullptr;
}

bool BerichtAlsPdfSpeichern(QWidget* eltern, const Rechnungsbericht& bericht) {
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pfad =
        DateiDialog(eltern, {DateiDialogArt::Speichern, ProgrammName(), QStringLiteral("PDF (*.pdf)"),
                             QDir(dokumente).filePath(PdfDateiname(bericht.rechnungsnummer))});
    // An empty path means the user cancelled; no message is shown.
    if (pfad.isEmpty())
        return false;
    // The check ignores case, so "R-17.PDF" is kept as it is while "R-17" becomes "R-17.pdf".
    if (!pfad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".pdf");
    // The log entry records the path and the engine's text; the user sees only the numbered PDF
    // error.
    if (const Ergebnis<> ok = BerichtAlsPdf(bericht.inhalt, pfad); !ok) {
        LogbuchEintragen(QStringLiteral("PDF"), QStringLiteral("Fehler beim Speichern der PDF-Datei ") + pfad,
                         0, ok.text());
        MeldungZeigen(eltern, DruckMeldung::PdfFehler, QMessageBox::Critical);
        return false;
    }
    MeldungZeigen(eltern, DruckMeldung::PdfGespeichert);
    return true;
}

bool RechnungAlsPdf(QWidget* eltern, qint32 rgid) {
    const std::optional<Rechnungsbericht> bericht = berichtLesen(eltern, rgid);
    // The file dialog is skipped when the invoice could not be read.
    return bericht && BerichtAlsPdfSpeichern(eltern, *bericht);
}
