// The editor's positions: adding, the totals, the context menu, import, export and take-over.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/modMeldungen.h"
#include "editor/Listenmodelle.h"
#include "editor/Positionen.h"
#include "editor/PositionenDatei.h"
#include "editor/Pruefungen.h"
#include "editor/Uebernahme.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"

#include <QFileInfo>
#include <QMenu>

namespace {

using E = RechnungsEingabe;

// Export messages carry the maker's title.
const QString kExportTitel = QStringLiteral("Dravo Software Vorerezuviz");

// The message box of a read that failed: the numbered text and what exactly was wrong.
void lesefehlerZeigen(QWidget* eltern, const Fehler& fehler) {
    // The box is informational rather than a warning: the numbered message from fehler.meldung,
    // then fehler.details after a blank line.
    BoxAnfrage b;
    b.symbol = QMessageBox::Information;
    b.titel = ProgrammName();
    b.text = Meldung(fehler.meldung) + QStringLiteral("\n\n") + fehler.details;
    BoxZeigen(eltern, b);
}

// The captions as the list shows them (interface language): export writes them, import recognises them.
QStringList koepfe(const Listenansicht* liste) {
    // One caption per column, in column order, so exported columns and the columns recognised on
    // import line up with the list.
    QStringList k;
    for (int s = 0; s < liste->spalten(); ++s)
        k << liste->kopf(s);
    return k;
}

} // namespace

void frmXRechnung::ArtikelHinzu() {
    // PflichtfelderPruefen returns true when one of the five inputs is empty, and nothing is added
    // then.
    if (PflichtfelderPruefen({txtArtikel, txtBezeichnung, txtMenge, txtPreis, lstSteuersatz}, this))
        return;
    // The core checks and converts the typed values with the number settings of the context,
    // numbering the row from the current count. On failure its text is shown and the list stays as
    // it is.
    const auto zeile = ::ArtikelHinzu(m_positionen->anzahl(),
                                      {txtArtikel->text(), txtBezeichnung->text(), txtMenge->text(),
                                       txtPreis->text(), lstSteuersatz->text(), einheitCode(), version()},
                                      Kontext().Zahlen);
    if (!zeile) {
        BoxZeigen(this, {QMessageBox::Information, ProgrammName(), zeile.text(), QMessageBox::Ok});
        return;
    }
    // The totals check runs with the new row before it is appended, so a refused row never enters
    // the list.
    if (!summenFassen({*zeile}))
        return;
    m_positionen->anfuegen({*zeile});
    SummenBerechnen();
}

QString frmXRechnung::einheitCode() const {
    // A chosen row's code wins. Otherwise the trimmed typed text is compared, ignoring case, with
    // the display column of each row; on a match, that row's column 1 is returned. So typing a
    // row's name in capitals still gives its code. With no match, the typed text comes back
    // unchanged and is taken as a code.
    if (!lstEinheit->Code().isEmpty())
        return lstEinheit->Code();
    const QString text = lstEinheit->text().trimmed();
    for (int i = 0; i < lstEinheit->anzahl(); ++i)
        if (lstEinheit->List(lstEinheit->anzeigeSpalte(), i).compare(text, Qt::CaseInsensitive) == 0)
            return lstEinheit->List(1, i);
    return text;
}

bool frmXRechnung::summenFassen(const QList<RechnungsEingabe::Position>& neu) {
    // The check sees the rows held plus `neu`, together with the paid and rounding fields. Any
    // finding is shown as a warning and makes the result false.
    const auto befund = SummenPruefen(m_positionen->zeilen() + neu, txtBezahlt->text(), txtGerundet->text(),
                                      Kontext().Zahlen);
    if (befund)
        BoxZeigen(this, {QMessageBox::Warning, ProgrammName(), PruefText(*befund), QMessageBox::Ok});
    return !befund;
}

void frmXRechnung::SummenBerechnen() {
    const AnwendungsKontext& k = Kontext();
    // The totals are written into a blank RechnungsEingabe only to get them formatted, using the
    // context's currency format or #,##0.00 when none is set. Only the six total fields are copied
    // to the window.
    const Summen s =
        ::SummenBerechnen(m_positionen->zeilen(), txtBezahlt->text(), txtGerundet->text(), k.Zahlen);
    RechnungsEingabe e;
    s.eintragen(e, k.WaehrungsFormat.isEmpty() ? QStringLiteral("#,##0.00") : k.WaehrungsFormat, k.Zahlen);
    txtSteuer19->setText(e.steuer19);
    txtBetrag19->setText(e.betrag19);
    txtSteuer7->setText(e.steuer7);
    txtBetrag7->setText(e.betrag7);
    txtNettoSumme->setText(e.nettoSumme);
    txtBuchungsbetrag->setText(e.buchungsbetrag);
    // Selects the last row, so after three positions row 2 is chosen; with an empty list the
    // selection is left alone.
    if (m_positionen->anzahl() > 0)
        lvTable->setGewaehlteZeile(static_cast<int>(m_positionen->anzahl()) - 1);
}

void frmXRechnung::bezahltVerlassen() {
    // An emptied paid field is set back to 0 instead of recalculating; any other value
    // recalculates the totals.
    if (txtBezahlt->text().isEmpty())
        txtBezahlt->setText(QStringLiteral("0"));
    else
        SummenBerechnen();
}

void frmXRechnung::PositionBearbeiten() {
    // Returns without change unless the selected row lies within the list.
    const int z = lvTable->gewaehlteZeile();
    if (z < 0 || z >= m_positionen->anzahl())
        return;
    const RechnungsEingabe::Position& p = m_positionen->zeile(z);
    // Position fields 1 to 4 fill article, designation, quantity and price in that order. Field 5
    // is the tax rate, shown as 19 when the row has none.
    TextFeld* const eingaben[] = {txtArtikel, txtBezeichnung, txtMenge, txtPreis};
    for (int i = 0; i < 4; ++i)
        eingaben[i]->setText(FeldText(p[i + 1]));
    const QString satz = FeldText(p[5]);
    lstSteuersatz->setCode(satz.isEmpty() ? QStringLiteral("19") : satz);
    // A row without unit shows the default of the list again.
    if (p[E::Einheit].isEmpty())
        EinheitenListeFuellen(lstEinheit);
    else
        lstEinheit->setCode(p[E::Einheit]);
    // When setCode found no row matching the stored unit, the unit is shown as typed text, so the
    // value stays visible and einheitCode can fall back on it.
    if (lstEinheit->Code() != p[E::Einheit] && !p[E::Einheit].isEmpty())
        lstEinheit->setText(p[E::Einheit]);
}

void frmXRechnung::PositionLoeschen() {
    const int z = lvTable->gewaehlteZeile();
    // A negative row means nothing is selected, and nothing is removed.
    if (z < 0)
        return;
    m_positionen->entfernen(z);
    SummenBerechnen();
}

void frmXRechnung::AllePositionenLoeschen() {
    m_positionen->leeren();
    SummenBerechnen();
}

QMenu* frmXRechnung::PositionenMenue() {
    // Only DE and GB get a menu. For any other language the method returns nullptr and leaves the
    // earlier menu in place.
    const QString sprache = Kontext().Sprache;
    const bool de = sprache == QLatin1String("DE");
    if (!de && sprache != QLatin1String("GB"))
        return nullptr;
    // The previous menu is deleted first, so each call returns a freshly built one and only one
    // exists at a time.
    delete m_positionenMenue;
    m_positionenMenue = new QMenu(de ? QStringLiteral("Datei") : QStringLiteral("File"), this);
    m_positionenMenue->setObjectName(QStringLiteral("mnuPositionen"));
    m_positionenMenue->addAction(de ? QStringLiteral("Bearbeiten") : QStringLiteral("Edit"), this,
                                 &frmXRechnung::PositionBearbeiten);
    QMenu* loeschen = m_positionenMenue->addMenu(de ? QStringLiteral("Löschen") : QStringLiteral("Delete"));
    loeschen->addAction(QStringLiteral("Position"), this, &frmXRechnung::PositionLoeschen);
    loeschen->addAction(de ? QStringLiteral("Alles Löchen") : QStringLiteral("All"), this,
                        &frmXRechnung::AllePositionenLoeschen);
    m_positionenMenue->addSeparator();
    m_positionenMenue->addAction(QStringLiteral("Export (Text)"), this, &frmXRechnung::ExportText);
    // The same CSV export is captioned Excel in German and CSV in English.
    m_positionenMenue->addAction(de ? QStringLiteral("Export (Excel)") : QStringLiteral("Export (CSV)"), this,
                                 &frmXRechnung::ExportCSV);
    return m_positionenMenue;
}

void frmXRechnung::ExportText() {
    exportieren(false);
}

void frmXRechnung::ExportCSV() {
    exportieren(true);
}

void frmXRechnung::exportieren(bool csv) {
    // Without positions, or when the file chooser is cancelled, nothing is written and nothing is
    // shown.
    if (m_positionen->anzahl() == 0)
        return;
    DateiAnfrage a;
    a.art = DateiDialogArt::Speichern;
    a.titel = QStringLiteral("Text Export");
    a.filter = csv ? QStringLiteral("Excel (csv) (*.csv)") : QStringLiteral("Text (txt) (*.txt)");
    const QString pfad = DateiDialog(this, a);
    if (pfad.isEmpty())
        return;
    // The headers are the list captions in the interface language and the rows are the model's
    // cell texts, so the file holds what the list shows.
    const QStringList k = koepfe(lvTable);
    const QList<QStringList> zeilen = m_positionen->zellen();
    const Ergebnis<> r = csv ? ListeExportierenCSV(k, zeilen, pfad) : ListeExportierenText(k, zeilen, pfad);
    if (r) {
        // The spreadsheet export has no message of its own: the file is opened from the spreadsheet.
        if (!csv && BoxZeigen(this, {QMessageBox::Question, kExportTitel, Meldung(18),
                                     QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes)
            DokumentAnzeigen(this, pfad);
        return;
    }
    // A permissions error first shows a warning with the path. The critical box with the numbered
    // message and the cause follows for every failure.
    if (r.fehler().code == QFileDevice::PermissionsError)
        BoxZeigen(this, {QMessageBox::Warning, kExportTitel,
                         QStringLiteral("Fehlber beim erstellen der Datei ") + pfad, QMessageBox::Ok});
    // Also for the spreadsheet kind: a failed export is never passed over in silence.
    BoxZeigen(this, {QMessageBox::Critical, kExportTitel,
                     Meldung(kMeldungExportFehler) + QStringLiteral("\n\n") + r.text(), QMessageBox::Ok});
}

void frmXRechnung::ImportText() {
    DateiAnfrage a;
    a.art = DateiDialogArt::Oeffnen;
    a.titel = QStringLiteral("Text Export");
    a.filter = QStringLiteral("Text (txt) (*.txt);;Excel (csv) (*.csv)");
    const QString pfad = DateiDialog(this, a);
    if (pfad.isEmpty())
        return;
    // The file chooser shows the files of the chosen kind; its extension tells which one that was.
    const Dateiart art = QFileInfo(pfad).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
                             ? Dateiart::CSV
                             : Dateiart::Text;
    // Imported rows are numbered from one more than the rows held, and the captions let the reader
    // recognise the columns. A read error shows its details and adds nothing.
    const auto neu =
        PositionenImportieren(pfad, art, m_positionen->anzahl() + 1, Kontext().Zahlen, koepfe(lvTable));
    if (!neu) {
        lesefehlerZeigen(this, neu.fehler());
        return;
    }
    // As with a single article, the totals check sees all imported rows before any is appended.
    if (!summenFassen(*neu))
        return;
    m_positionen->anfuegen(*neu);
    SummenBerechnen();
}

bool frmXRechnung::PositionenAusDB(QSqlQuery& datensaetze) {
    // Reading and the totals check both come before any field is set; that order keeps a refused
    // take-over from changing the editor.
    const auto u = ::PositionenAusDB(datensaetze, m_positionen->anzahl(), Kontext().Zahlen);
    if (!u) {
        lesefehlerZeigen(this, u.fehler());
        return false;
    }
    if (!summenFassen(u->positionen))
        return false;
    // Only a record set with header values overwrites the header, buyer and paid fields; without
    // one, only the positions are appended.
    if (u->mitKopf) {
        const std::pair<E::Kopf, QString> kopf[] = {
            {E::Bestellnummer, u->bt13},  {E::Projektreferenz, u->bt11}, {E::Vertragsnummer, u->bt12},
            {E::Rechnungsnummer, u->bt1}, {E::Rechnungsdatum, u->bt2},   {E::Faelligkeitsdatum, u->bt9},
            {E::Bemerkung, u->bt22}};
        for (const auto& [k, wert] : kopf)
            feld(k)->setText(wert);
        // Another buyer than a chosen customer: neither its number, Leitweg-ID nor address stays.
        lstKunde->setListIndex(-1);
        // The Leitweg-ID returns to the trimmed value of the context's Mandant, and the buyer's
        // electronic address is cleared.
        feld(E::LeitwegID)->setText(Kontext().Mandant.LeitwegID().trimmed());
        txtKaeuferEAdresse->setText(QString());
        feld(E::EmpfaengerUnternehmen)->setText(u->bt44);
        feld(E::EmpfaengerStrasse)->setText(u->bt50);
        feld(E::EmpfaengerPLZ)->setText(u->bt53);
        feld(E::EmpfaengerOrt)->setText(u->bt52);
        // A contact that is not in the picker is shown all the same.
        lstEmpfaengerKontakt->setCode(u->bt56);
        if (lstEmpfaengerKontakt->Code() != u->bt56)
            lstEmpfaengerKontakt->setText(u->bt56);
        // Contact e-mail, telephone and the paid amount are set through setCode.
        feld(E::EmpfaengerKontaktEmail)->setCode(u->bt58);
        feld(E::EmpfaengerKontaktTelefon)->setCode(u->bt57);
        txtBezahlt->setCode(u->bt113);
    }
    // Positions are appended after the paid field is set, so SummenBerechnen computes the totals
    // with the taken-over payment.
    m_positionen->anfuegen(u->positionen);
    SummenBerechnen();
    return true;
}
