#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class AnlagenModell;
class Auswahlliste;
class Befehlsleiste;
class Listenansicht;
class PositionenModell;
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

    bool Gespeichert() const { return !m_gespeichertUnter.isEmpty(); }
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
    QList<QWidget*> pflichtfelder() const;
    RechnungsEingabe::Version version() const;
    // A version button was clicked (or the remembered one set): document types, the remembered choice.
    void versionGewaehlt(RechnungsEingabe::Version v);
    // The delivery date follows the invoice date as long as the user has not set it apart.
    void rechnungsdatumGeaendert(const QString& datum);
    // At generation, before the required fields: the defaults of the 3.0 values, shown in their fields.
    void vorbelegen();
    // The unit of a new position: the chosen row's code, else what was typed (a code, or a row's name).
    QString einheitCode() const;
    // True when the totals can hold the positions with `neu` appended; else the refusal is shown.
    bool summenFassen(const QList<RechnungsEingabe::Position>& neu);
    QWidget* lieferungBauen();

    // The one place that maps the names of the header, seller and buyer fields to their controls.
    TextFeld* feld(RechnungsEingabe::Kopf k) const { return m_kopf[k]; }
    TextFeld* feld(RechnungsEingabe::Partei p) const { return m_partei[p]; }
    // The fields of the values beyond the two arrays (delivery, preceding invoice, electronic addresses).
    TextFeld* feld(QString RechnungsEingabe::*wert) const;
    // The fields `von` … `bis` in their order (one tab).
    std::vector<TextFeld*> parteiFelder(RechnungsEingabe::Partei von, RechnungsEingabe::Partei bis) const;
    // Creates field txtRE(p); a pick list also gets its typed member below.
    TextFeld* parteiFeldBauen(RechnungsEingabe::Partei p, const char* beschriftung);

    // Header fields txtRechnungdaten(i), seller and buyer fields txtRE(i).
    std::array<TextFeld*, RechnungsEingabe::KopfAnzahl> m_kopf{};
    std::array<TextFeld*, RechnungsEingabe::ParteiAnzahl> m_partei{};
    // The pick lists among them.
    Auswahlliste* lstDokumenttyp = nullptr;
    Auswahlliste* lstStellerLand = nullptr;
    Auswahlliste* lstStellerKontakt = nullptr;
    Auswahlliste* lstBank = nullptr;
    Auswahlliste* lstZahlungsbedingung = nullptr;
    Auswahlliste* lstKunde = nullptr;
    Auswahlliste* lstEmpfaengerLand = nullptr;
    Auswahlliste* lstEmpfaengerKontakt = nullptr;
    // Delivery (BT-72, BT-73, BT-74) txtLieferung(0 … 2), preceding invoice (BT-25, BT-26)
    // txtVorrechnung(0, 1), electronic addresses of seller and buyer with their schemes txtEAdresse(0 … 3).
    TextFeld* txtLieferdatum = nullptr;
    TextFeld* txtLeistungVon = nullptr;
    TextFeld* txtLeistungBis = nullptr;
    TextFeld* txtVorrechnung = nullptr;
    TextFeld* txtVorrechnungDatum = nullptr;
    TextFeld* txtStellerEAdresse = nullptr;
    Auswahlliste* lstStellerSchema = nullptr;
    TextFeld* txtKaeuferEAdresse = nullptr;
    Auswahlliste* lstKaeuferSchema = nullptr;
    // The inputs of a new position, txtPos(0) … txtPos(4).
    TextFeld* txtArtikel = nullptr;
    TextFeld* txtBezeichnung = nullptr;
    TextFeld* txtMenge = nullptr;
    TextFeld* txtPreis = nullptr;
    Auswahlliste* lstSteuersatz = nullptr;
    Auswahlliste* lstEinheit = nullptr; // txtPos(5), BT-130
    // The totals frame.
    TextFeld* txtSteuer7 = nullptr;
    TextFeld* txtBetrag7 = nullptr;
    TextFeld* txtSteuer19 = nullptr;
    TextFeld* txtBetrag19 = nullptr;
    TextFeld* txtNettoSumme = nullptr;
    TextFeld* txtBuchungsbetrag = nullptr;
    TextFeld* txtBezahlt = nullptr;
    TextFeld* txtGerundet = nullptr;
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
    // The values of both lists; the lists only show them.
    PositionenModell* m_positionen = nullptr;
    AnlagenModell* m_anlagen = nullptr;

    QString m_rechnungsdatum; // the invoice date the delivery date last followed
    QString m_gespeichertUnter; // the number this invoice was last stored under ("": not stored)
    qint32 m_rgid = 0;
    QString m_xmlDatei;
};
