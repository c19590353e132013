// The editor's positions: adding, the totals, the context menu, import, export and take-over.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/modMeldungen.h"
#include "editor/Uebernahme.h"
#include "editor/Positionen.h"
#include "editor/PositionenDatei.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// Export messages carry the maker's title.
const QString kExportTitel = QStringLiteral("Dravo Software Vorerezuviz");

// The message box of a read that failed: the numbered text and what exactly was wrong.
void lesefehlerZeigen(QWidget* eltern, int nr, const QString& einzelheit) {
    BoxAnfrage b;
    b.symbol = QMessageBox::Information;
    b.titel = ProgrammName();
    b.text = Meldung(nr) + QStringLiteral("\n\n") + einzelheit;
    BoxZeigen(eltern, b);
}

QStringList zellen(const RechnungsEingabe::Position& p) {
    return QStringList(p.begin(), p.end());
}

// The captions as the list shows them (interface language): export writes them, import recognises them.
QStringList koepfe(const Listenansicht* liste) {
    QStringList k;
    for (int s = 0; s < liste->spalten(); ++s)
        k << liste->kopf(s);
    return k;
}

} // namespace

QList<RechnungsEingabe::Position> frmXRechnung::positionen() const {
    QList<RechnungsEingabe::Position> liste;
    liste.reserve(lvTable->zeilen());
    for (int z = 0; z < lvTable->zeilen(); ++z) {
        RechnungsEingabe::Position p;
        for (int s = 0; s < 8; ++s)
            p[s] = lvTable->zelle(z, s);
        liste << p;
    }
    return liste;
}

void frmXRechnung::positionenAnfuegen(const QList<RechnungsEingabe::Position>& zeilen) {
    for (const auto& p : zeilen)
        lvTable->zeileHinzu(zellen(p));
}

void frmXRechnung::ArtikelHinzu() {
    if (PflichtfelderPruefen({txtPos[0], txtPos[1], txtPos[2], txtPos[3], txtPos[4]}, this))
        return;
    QString fehler;
    const auto zeile = ::ArtikelHinzu(
        lvTable->zeilen(),
        {txtPos[0]->text(), txtPos[1]->text(), txtPos[2]->text(), txtPos[3]->text(), txtPos[4]->text()},
        Kontext().Zahlen, &fehler);
    if (!zeile) {
        BoxZeigen(this, {QMessageBox::Information, ProgrammName(), fehler, QMessageBox::Ok});
        return;
    }
    positionenAnfuegen({*zeile});
    SummenBerechnen();
}

void frmXRechnung::SummenBerechnen() {
    const AnwendungsKontext& k = Kontext();
    const Summen s = ::SummenBerechnen(positionen(), txtBezahlt[0]->text(), txtBezahlt[1]->text(), k.Zahlen);
    RechnungsEingabe e;
    s.eintragen(e, k.WaehrungsFormat.isEmpty() ? QStringLiteral("#,##0.00") : k.WaehrungsFormat, k.Zahlen);
    txtSumme19[0]->setText(e.steuer19);
    txtSumme19[1]->setText(e.betrag19);
    txtSumme7[0]->setText(e.steuer7);
    txtSumme7[1]->setText(e.betrag7);
    txtSumme[0]->setText(e.nettoSumme);
    txtBuchungsbetrag[0]->setText(e.buchungsbetrag);
    if (lvTable->zeilen() > 0)
        lvTable->setGewaehlteZeile(lvTable->zeilen() - 1);
}

void frmXRechnung::bezahltVerlassen() {
    if (txtBezahlt[0]->text().isEmpty())
        txtBezahlt[0]->setText(QStringLiteral("0"));
    else
        SummenBerechnen();
}

void frmXRechnung::PositionBearbeiten() {
    const int z = lvTable->gewaehlteZeile();
    if (z < 0)
        return;
    for (int i = 0; i < 4; ++i)
        txtPos[i]->setText(FeldText(lvTable->zelle(z, i + 1)));
    const QString satz = FeldText(lvTable->zelle(z, 5));
    txtPos[4]->setCode(satz.isEmpty() ? QStringLiteral("19") : satz);
}

void frmXRechnung::PositionLoeschen() {
    const int z = lvTable->gewaehlteZeile();
    if (z < 0)
        return;
    lvTable->zeileEntfernen(z);
    for (int i = 0; i < lvTable->zeilen(); ++i) {
        QStringList c = lvTable->zeile(i);
        c[0] = QString::number(i + 1);
        lvTable->zeileSetzen(i, c);
    }
    SummenBerechnen();
}

void frmXRechnung::AllePositionenLoeschen() {
    lvTable->leeren();
    SummenBerechnen();
}

QMenu* frmXRechnung::PositionenMenue() {
    const QString sprache = Kontext().Sprache;
    const bool de = sprache == QLatin1String("DE");
    if (!de && sprache != QLatin1String("GB"))
        return nullptr;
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
    if (lvTable->zeilen() == 0)
        return;
    DateiAnfrage a;
    a.art = DateiDialogArt::Speichern;
    a.titel = QStringLiteral("Text Export");
    a.filter = csv ? QStringLiteral("Excel (csv) (*.csv)") : QStringLiteral("Text (txt) (*.txt)");
    const QString pfad = DateiDialog(this, a);
    if (pfad.isEmpty())
        return;
    QList<QStringList> zeilen;
    for (int z = 0; z < lvTable->zeilen(); ++z)
        zeilen << lvTable->zeile(z);
    QString fehler;
    bool verweigert = false;
    const bool ok = csv ? ListeExportierenCSV(koepfe(lvTable), zeilen, pfad, &fehler, &verweigert)
                        : ListeExportierenText(koepfe(lvTable), zeilen, pfad, &fehler, &verweigert);
    if (ok) {
        // The spreadsheet export has no message of its own: the file is opened from the spreadsheet.
        if (!csv && BoxZeigen(this, {QMessageBox::Question, kExportTitel, Meldung(18),
                                     QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes)
            DokumentAnzeigen(this, pfad);
        return;
    }
    if (verweigert)
        BoxZeigen(this, {QMessageBox::Warning, kExportTitel,
                         QStringLiteral("Fehlber beim erstellen der Datei ") + pfad, QMessageBox::Ok});
    // Also for the spreadsheet kind: a failed export is never passed over in silence.
    BoxZeigen(this, {QMessageBox::Critical, kExportTitel, Meldung(19) + QStringLiteral("\n\n") + fehler,
                     QMessageBox::Ok});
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
    QString fehler;
    const auto neu =
        PositionenImportieren(pfad, art, lvTable->zeilen() + 1, Kontext().Zahlen, &fehler, koepfe(lvTable));
    if (!neu) {
        lesefehlerZeigen(this, 150, fehler);
        return;
    }
    positionenAnfuegen(*neu);
    SummenBerechnen();
}

bool frmXRechnung::PositionenAusDB(QSqlQuery& datensaetze) {
    QString fehler;
    const auto u = ::PositionenAusDB(datensaetze, lvTable->zeilen(), Kontext().Zahlen, &fehler);
    if (!u) {
        lesefehlerZeigen(this, 60, fehler);
        return false;
    }
    if (u->mitKopf) {
        const std::pair<int, QString> kopf[] = {{1, u->bt13}, {2, u->bt11}, {3, u->bt12}, {4, u->bt1},
                                                {5, u->bt2},  {6, u->bt9},  {7, u->bt22}};
        for (const auto& [i, wert] : kopf)
            txtRechnungdaten[i]->setText(wert);
        txtRE[13]->setText(u->bt44);
        txtRE[14]->setText(u->bt50);
        txtRE[15]->setText(u->bt53);
        txtRE[16]->setText(u->bt52);
        // A contact that is not in the picker is shown all the same.
        txtRE[18]->setCode(u->bt56);
        if (txtRE[18]->Code() != u->bt56)
            txtRE[18]->setText(u->bt56);
        txtRE[19]->setCode(u->bt58);
        txtRE[20]->setCode(u->bt57);
        txtBezahlt[0]->setCode(u->bt113);
    }
    positionenAnfuegen(u->positionen);
    SummenBerechnen();
    return true;
}
