#pragma once

#include <QList>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QWidget>

class Befehlsleiste;
class Listenansicht;
class Monatskalender;
class QLabel;
class QPushButton;

// The invoice overview: the stored invoices of one month with the month's VAT and booking sums, the
// stored documents of the selected invoice, preview, printing and PDF of the invoice and the export of
// its XML file. It reads the database only.
class frmXRechnungsUebersicht : public QWidget {
    Q_OBJECT
public:
    explicit frmXRechnungsUebersicht(QWidget* eltern = nullptr);

    // The one overview of the program: opens it (or brings the open one back) and runs Aufruf.
    static frmXRechnungsUebersicht* Oeffnen();
    // List headers, form start and the invoices of the calendar's month.
    void Aufruf();

    // Fills the invoice list and the five sums for the month of the calendar. The documents list is
    // emptied; the first invoice is selected and its documents shown.
    void RechnungenLaden();
    // Fills the documents list with the documents of the selected invoice.
    void DokumenteLaden();
    // Writes the stored XML file of the selected invoice into a folder the user chooses.
    void DokumentExportieren();
    void Vorschau();
    void Drucken();
    void AlsPdfSpeichern();

    // The internal number of the selected invoice; 0 when none is selected.
    qint32 GewaehlteRechnung() const;
    QPrintPreviewDialog* offeneVorschau() const { return m_vorschau; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aufbauen();
    QWidget* uebersichtBauen();
    void leisteGeklickt(const QString& schluessel);

    Befehlsleiste* fnBar = nullptr;
    QPushButton* btnRefresh = nullptr;
    Listenansicht* lvTable = nullptr;
    Listenansicht* lvDatei = nullptr;
    Monatskalender* svMonth = nullptr;
    QLabel* lblUst7 = nullptr;
    QLabel* lblUst7Betrag = nullptr;
    QLabel* lblUst19 = nullptr;
    QLabel* lblUst19Betrag = nullptr;
    QLabel* lblGesamt = nullptr;

    QList<qint32> m_rgids; // per row of lvTable
    QPointer<QPrintPreviewDialog> m_vorschau;
};
