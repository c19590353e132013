#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class Auswahlliste;
class Befehlsleiste;
class Listenansicht;
class QLabel;
class QMenu;
class QPushButton;
class QSqlQuery;
class QTabWidget;
class TextFeld;

// The invoice editor: header, seller and buyer, positions with totals, attachments, and the generation
// of the XRechnung document with the storing of the invoice. The window only shows and collects; the
// arithmetic, the document, the files and the database work are the core's.
class frmXRechnung : public QWidget {
    Q_OBJECT
public:
    explicit frmXRechnung(QWidget* eltern = nullptr);

    // The one editor of the program: opens it (or brings the open one back) and runs Aufruf.
    static frmXRechnung* Oeffnen();

    // Prepares and shows the editor: fixed lists, dates, output folder, sender, pickers, list headers.
    // On the open editor it resets those and keeps buyer, positions, attachments and totals.
    void Aufruf();

    // A text block chosen for the remark (true) or the position description (false) replaces its text.
    void TextbausteinEinsetzen(bool inBemerkung, const QString& text);
    // Takes an invoice over from a record set named after the business terms (the data connection
    // manager hands its rows here). All or nothing: on an error message 60 names it and nothing changes.
    bool PositionenAusDB(QSqlQuery& datensaetze);

    // The editor's values as the writer and the store read them.
    RechnungsEingabe Eingabe() const;

    // Operations of the buttons, menus and lists (also driven by the tests).
    void ArtikelHinzu();
    void SummenBerechnen();
    void PositionBearbeiten();
    void PositionLoeschen();
    void AllePositionenLoeschen();
    void ExportText();
    void ExportCSV();
    void ImportText();
    void AnlageHinzu();
    void AnlageLoeschen();
    void AlleAnlagenLoeschen();
    void Neu();
    void XRechnungErzeugen();
    // The context menus as they open on the lists (language of the interface).
    QMenu* PositionenMenue();
    QMenu* AnlagenMenue();

    bool Gespeichert() const { return m_gespeichert; }
    qint32 RGID() const { return m_rgid; }
    QString XmlDatei() const { return m_xmlDatei; }

signals:
    // The button of the remark (true) or of the position description (false): a text block is wanted.
    void textbausteinGewuenscht(bool inBemerkung);
    // Import menu "Datenbank": the data connection manager is wanted.
    void datenbankUebernahmeGewuenscht();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aufbauen();
    QWidget* kopfBauen();
    QWidget* stellerBauen();
    QWidget* empfaengerBauen();
    QWidget* positionenBauen();
    QWidget* summenBauen();
    void verbinden();

    void absenderAnzeigen();
    void pickerFuellen();
    void stellerKontaktGewaehlt(int zeile);
    void bankGewaehlt(int zeile);
    void kundeGewaehlt(int zeile);
    void empfaengerKontaktGewaehlt(int zeile);
    void leisteGeklickt(const QString& schluessel);
    void anlageModus(bool datei);
    void beschreibungUebernehmen();
    void bezahltVerlassen();
    void exportieren(bool csv);
    void positionenAnfuegen(const QList<RechnungsEingabe::Position>& zeilen);
    QList<RechnungsEingabe::Position> positionen() const;
    QList<RechnungsEingabe::Anlage> anlagen() const;
    QList<QWidget*> pflichtfelder() const;
    RechnungsEingabe::Version version() const;

    std::vector<TextFeld*> txtRechnungdaten;
    std::vector<TextFeld*> txtRE;
    std::vector<TextFeld*> txtPos;
    std::vector<TextFeld*> txtSumme7, txtSumme19, txtSumme, txtBuchungsbetrag, txtBezahlt;
    TextFeld* txtFolder = nullptr;
    TextFeld* txtAnlage = nullptr;
    TextFeld* txtAnlageBeschreibung = nullptr;
    Befehlsleiste* fnBar = nullptr;
    QPushButton* btnXRechnung = nullptr;
    QPushButton* btnArtikel = nullptr;
    QPushButton* btnAnlage = nullptr;
    QLabel* lblAusgabeVersion = nullptr;
    QTabWidget* ssTabErsteller = nullptr;
    QTabWidget* ssTabEmpfaenger = nullptr;
    Listenansicht* lvTable = nullptr;
    Listenansicht* lvFiles = nullptr;
    QMenu* m_positionenMenue = nullptr;
    QMenu* m_anlagenMenue = nullptr;

    bool m_gespeichert = false;
    qint32 m_rgid = 0;
    QString m_xmlDatei;
};
