/*
 * Shows the invoices of one month: a calendar and the month's VAT and booking totals on the left,
 * the month's invoices and the documents of the selected invoice on the right, and a command bar
 * for preview, print, PDF, XML export and e-mail. RechnungenLaden runs on each date change and on
 * "Aktualisieren". It keeps the invoice numbers in m_rgids in the order of the list rows, and
 * GewaehlteRechnung maps the selected row back to one, giving 0 without a choice. Read errors go
 * to the log book and leave the lists empty instead of showing a message. Closing saves both
 * lists' column widths and closes an open preview.
 */
#include "gui/overview/frmXRechnungsUebersicht.h"

#include "app/AnwendungsKontext.h"
#include "db/modLogbuch.h"
#include "gui/ui/Monatskalender.h"
#include "gui/mail/RechnungPerEmail.h"
#include "gui/printing/Druckausgabe.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/EinzigesFenster.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modSprache.h"
#include "overview/Monatsuebersicht.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The window's object name, also appended to every log-book text written here.
const QString kFenster = QStringLiteral("frmXRechnungsUebersicht");

QGroupBox* rahmen(const QString& name, const QString& titel, QWidget* eltern) {
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(name);
    return r;
}

// The rows go in at once, with the list's painting held back: a month with thousands of invoices
// fills in a blink.
void fuellen(Listenansicht* liste, const QList<QStringList>& zeilen, const QList<int>& rechtsbuendig) {
    // The list is emptied first, so each call replaces the rows rather than adding to them;
    // `rechtsbuendig` names the columns to right-align, {0, 7} for invoices and {0, 3} for
    // documents.
    liste->setUpdatesEnabled(false);
    liste->leeren();
    QList<QTreeWidgetItem*> eintraege;
    eintraege.reserve(zeilen.size());
    for (const QStringList& zellen : zeilen) {
        auto* eintrag = new QTreeWidgetItem(zellen);
        for (int spalte : rechtsbuendig)
            eintrag->setTextAlignment(spalte, Qt::AlignRight | Qt::AlignVCenter);
        eintraege << eintrag;
    }
    // One call for all items instead of one per row.
    liste->addTopLevelItems(eintraege);
    liste->setUpdatesEnabled(true);
}

} // namespace

frmXRechnungsUebersicht::frmXRechnungsUebersicht(QWidget* eltern) : QWidget(eltern) {
    setObjectName(kFenster);
    setWindowTitle(QStringLiteral("Rechnungsübersicht"));
    aufbauen();
}

frmXRechnungsUebersicht* frmXRechnungsUebersicht::Oeffnen() {
    return EinzigesFenster<frmXRechnungsUebersicht>();
}

void frmXRechnungsUebersicht::aufbauen() {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 4, 6, 6);
    spalte->setSpacing(4);

    const QStyle* s = style();
    // Each button is keyed by its object name; leisteGeklickt dispatches on these keys, so a
    // renamed key must change there too.
    fnBar = new Befehlsleiste(QStringLiteral("fnBar"), this);
    fnBar->knopf(QStringLiteral("btnPrev"), QStringLiteral("Vorschau"), QString(),
                 s->standardIcon(QStyle::SP_FileDialogContentsView));
    fnBar->knopf(QStringLiteral("btnPrint"), QStringLiteral("Drucken"),
                 QStringLiteral("Druckt die Rechnung auf den Standarddrucker aus"),
                 s->standardIcon(QStyle::SP_ComputerIcon));
    fnBar->knopf(QStringLiteral("btnPdf"), QStringLiteral("Als PDF speichern"),
                 QStringLiteral("Speichert die Rechnung als PDF-Datei"),
                 s->standardIcon(QStyle::SP_DialogSaveButton));
    fnBar->trenner();
    fnBar->knopf(QStringLiteral("btnExport"), QStringLiteral("Export"),
                 QStringLiteral("Exportiert die XML-Datei ins Dateisystem"),
                 s->standardIcon(QStyle::SP_DirOpenIcon));
    fnBar->knopf(QStringLiteral("btnEmail"), QStringLiteral("Per E-Mail senden"),
                 QStringLiteral("Öffnet das E-Mail-Fenster mit der Rechnung als Anhang"),
                 s->standardIcon(QStyle::SP_ArrowForward));
    connect(fnBar, &Befehlsleiste::geklickt, this, &frmXRechnungsUebersicht::leisteGeklickt);
    spalte->addWidget(fnBar);

    auto* unten = new QHBoxLayout;
    unten->addWidget(uebersichtBauen());

    auto* listen = new QVBoxLayout;
    auto* fraRechnungen = rahmen(QStringLiteral("fraRechnungen"), QStringLiteral("Rechnungen"), this);
    lvTable = new Listenansicht(QStringLiteral("lvTable"), fraRechnungen);
    // The eight headers, the eight widths and the loop bound must agree; columns 0 and 7 are
    // right-aligned here, as fuellen aligns them in each row.
    const char* const rechnungsKoepfe[] = {"Interne ID", "BT 1",  "BT 2",  "BT 9",
                                           "BT 20",      "BT 44", "BT 85", "Buchungsbetrag"};
    const double rechnungsBreiten[] = {1100, 1700, 1200, 1200, 2300, 2400, 2000, 1600};
    for (int i = 0; i < 8; ++i)
        lvTable->spalteHinzu(QString::fromUtf8(rechnungsKoepfe[i]), rechnungsBreiten[i],
                             i == 0 || i == 7 ? Qt::AlignRight : Qt::AlignLeft);
    (new QVBoxLayout(fraRechnungen))->addWidget(lvTable);
    // Stretch 3 against 2: the invoices take three fifths of the height left to the lists.
    listen->addWidget(fraRechnungen, 3);

    auto* fraDokumente = rahmen(QStringLiteral("fraDokumente"), QStringLiteral("Dokumente"), this);
    lvDatei = new Listenansicht(QStringLiteral("lvDatei"), fraDokumente);
    // Six columns; 0 and 3 are right-aligned, matching the {0, 3} that DokumenteLaden hands to
    // fuellen.
    const char* const dokumentKoepfe[] = {"ID", "BT 1", "Dateiname", "Groesse", "Datum Anlage", "Anwender"};
    const double dokumentBreiten[] = {800, 1700, 4400, 1200, 2000, 1400};
    for (int i = 0; i < 6; ++i)
        lvDatei->spalteHinzu(QString::fromUtf8(dokumentKoepfe[i]), dokumentBreiten[i],
                             i == 0 || i == 3 ? Qt::AlignRight : Qt::AlignLeft);
    (new QVBoxLayout(fraDokumente))->addWidget(lvDatei);
    listen->addWidget(fraDokumente, 2);
    unten->addLayout(listen, 1);
    spalte->addLayout(unten, 1);

    // A new current invoice reloads its documents; with no rows there is nothing to load.
    connect(lvTable, &QTreeWidget::currentItemChanged, this, [this] {
        if (lvTable->zeilen() > 0)
            DokumenteLaden();
    });
    // A double-click previews the selected invoice, as the button "Vorschau" does.
    connect(lvTable, &Listenansicht::zeileDoppelklick, this, [this] { Vorschau(); });
    // A fixed border: the window has nothing to minimise or maximise.
    setFixedSize(1300, 620);
}

QWidget* frmXRechnungsUebersicht::uebersichtBauen() {
    auto* fraUebersicht = rahmen(QStringLiteral("fraUebersicht"), QStringLiteral("Übersicht"), this);
    auto* spalte = new QVBoxLayout(fraUebersicht);
    svMonth = new Monatskalender(QStringLiteral("svMonth"), fraUebersicht);
    svMonth->setDatum(QDate::currentDate());
    connect(svMonth, &Monatskalender::datumGeaendert, this, &frmXRechnungsUebersicht::RechnungenLaden);
    spalte->addWidget(svMonth);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    const char* const texte[] = {"MwSt 7%:", "Betrag 7%:", "MwSt 19%:", "Betrag 19%:", "Buchungsbetrag"};
    // The addresses of the five label members, so the loop can create them; texte, werte and namen
    // must stay in the same order.
    QLabel** werte[] = {&lblUst7, &lblUst7Betrag, &lblUst19, &lblUst19Betrag, &lblGesamt};
    const char* const namen[] = {"lblUst7", "lblUst7Betrag", "lblUst19", "lblUst19Betrag", "lblGesamt"};
    for (int i = 0; i < 5; ++i) {
        auto* text = new QLabel(QString::fromUtf8(texte[i]), fraUebersicht);
        text->setObjectName(QStringLiteral("lblBeschriftung(%1)").arg(i));
        *werte[i] = new QLabel(QStringLiteral("0,00 €"), fraUebersicht);
        (*werte[i])->setObjectName(QLatin1String(namen[i]));
        (*werte[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*werte[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The booking total stands apart, under its caption.
        const int zeile = i < 4 ? i : 5;
        raster->addWidget(text, zeile, 0);
        raster->addWidget(*werte[i], zeile, 1);
    }
    // Row 4 stays empty, and this minimum height makes the gap above the booking total in row 5.
    raster->setRowMinimumHeight(4, 8);
    QFont fett = lblGesamt->font();
    fett.setBold(true);
    lblGesamt->setFont(fett);
    lblGesamt->setProperty("kelnoRolle", QStringLiteral("summe"));
    spalte->addLayout(raster);
    spalte->addStretch(1);

    btnRefresh = new QPushButton(QStringLiteral("Aktualisieren"), fraUebersicht);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setToolTip(QStringLiteral("Liest die Daten erneut ein"));
    // Reloads the month the calendar shows.
    connect(btnRefresh, &QPushButton::clicked, this, &frmXRechnungsUebersicht::RechnungenLaden);
    spalte->addWidget(btnRefresh);
    // Room for the English day names as well as the German ones.
    svMonth->setMinimumSize(290, 230);
    fraUebersicht->setFixedWidth(320);
    return fraUebersicht;
}

// Sets the calendar's language and the list headings, then loads the month shown, which starts as
// the current date.
void frmXRechnungsUebersicht::Aufruf() {
    svMonth->setSprache(Kontext().Sprache);
    ListenkoepfeSetzen(this, lvTable);
    ListenkoepfeSetzen(this, lvDatei);
    FormularStart(this);
    RechnungenLaden();
}

void frmXRechnungsUebersicht::RechnungenLaden() {
    const AnwendungsKontext& k = Kontext();
    // The invoice numbers and the documents are cleared first, so a failed read never leaves those
    // of another month behind.
    m_rgids.clear();
    lvDatei->leeren();
    Ergebnis<Monatsuebersicht> monat = MonatLaden(svMonth->datum(), k.WaehrungsFormat, k.Zahlen);
    if (!monat) {
        // An empty month rather than a message: the list is a view, and the details go to the log book.
        LogbuchEintragen(QStringLiteral("RechnungenLaden"),
                         QStringLiteral("Fehler beim Lesen der Rechnungen ") + kFenster, monat.fehler().code,
                         monat.text());
        // On failure, the code below fills the lists and totals from a default-constructed
        // overview.
        monat = Monatsuebersicht{};
    }
    // Entry i belongs to row i of monat->zeilen; GewaehlteRechnung relies on the rows keeping this
    // order.
    m_rgids = monat->rgids;
    fuellen(lvTable, monat->zeilen, {0, 7});
    const MonatsSummen& s = monat->summen;
    lblUst7->setText(BetragText(s.ust7, k.WaehrungsFormat, k.Zahlen));
    lblUst7Betrag->setText(BetragText(s.betrag7, k.WaehrungsFormat, k.Zahlen));
    lblUst19->setText(BetragText(s.ust19, k.WaehrungsFormat, k.Zahlen));
    lblUst19Betrag->setText(BetragText(s.betrag19, k.WaehrungsFormat, k.Zahlen));
    lblGesamt->setText(BetragText(s.buchungsbetrag, k.WaehrungsFormat, k.Zahlen));
    // Selects the first row of a non-empty month; when that changes the current item, the
    // connection in aufbauen loads its documents.
    if (lvTable->zeilen() > 0)
        lvTable->setGewaehlteZeile(0);
}

qint32 frmXRechnungsUebersicht::GewaehlteRechnung() const {
    const int zeile = lvTable->gewaehlteZeile();
    // Example: with m_rgids {17, 18, 19} and row 1 selected, the result is 18; a negative row or a
    // row past the end gives 0.
    return zeile >= 0 && zeile < m_rgids.size() ? m_rgids[zeile] : 0;
}

void frmXRechnungsUebersicht::DokumenteLaden() {
    lvDatei->leeren();
    const qint32 rgid = GewaehlteRechnung();
    // When no invoice is chosen, the document list stays empty.
    if (rgid == 0)
        return;
    // The leading :: calls the free function of the same name, not this member.
    const Ergebnis<QList<QStringList>> dokumente = ::DokumenteLaden(rgid, Kontext().Zahlen);
    if (!dokumente) {
        LogbuchEintragen(QStringLiteral("DokumenteLaden"),
                         QStringLiteral("Fehler beim Lesen der Dokumente ") + kFenster,
                         dokumente.fehler().code, dokumente.text());
        // A failed read is only logged; the list stays empty.
        return;
    }
    fuellen(lvDatei, *dokumente, {0, 3});
}

void frmXRechnungsUebersicht::DokumentExportieren() {
    const qint32 rgid = GewaehlteRechnung();
    if (rgid == 0) {
        MeldungZeigen(this, UebersichtMeldung::KeineAuswahl);
        return;
    }
    // A cancelled folder choice ends the export.
    const QString ordner =
        DateiDialog(this, {DateiDialogArt::Ordner, ProgrammName(), QString(),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    if (ordner.isEmpty())
        return;
    // The file name is built from the folder and the text in column 1 of the selected row.
    const QString pfad = ExportPfad(ordner, lvTable->zelle(lvTable->gewaehlteZeile(), 1));
    // An existing file is overwritten only when the question of message 85 returns true.
    if (QFileInfo::exists(pfad) && !MeldungFragen(this, 85))
        return;
    if (const Ergebnis<> ok = ::DokumentExportieren(rgid, pfad); !ok) {
        LogbuchEintragen(QStringLiteral("Export"), QStringLiteral("Fehler beim Dateiexport ") + kFenster,
                         ok.fehler().code, ok.text());
        // Shows the error's own message number when it carries one, else the general export
        // message.
        MeldungZeigen(this, ok.fehler().meldung ? ok.fehler().meldung : UebersichtMeldung::ExportFehler,
                      QMessageBox::Critical);
        return;
    }
    MeldungZeigen(this, UebersichtMeldung::Exportiert);
}

// The preview returned is kept in m_vorschau so that closing this window can close it too.
// Vorschau, Drucken and AlsPdfSpeichern do nothing without a chosen invoice, unlike export and
// e-mail, which show a message.
void frmXRechnungsUebersicht::Vorschau() {
    if (const qint32 rgid = GewaehlteRechnung())
        m_vorschau = RechnungDrucken(this, true, rgid);
}

void frmXRechnungsUebersicht::Drucken() {
    if (const qint32 rgid = GewaehlteRechnung())
        RechnungDrucken(this, false, rgid);
}

void frmXRechnungsUebersicht::AlsPdfSpeichern() {
    if (const qint32 rgid = GewaehlteRechnung())
        RechnungAlsPdf(this, rgid);
}

// Dispatches on the object names given in aufbauen; e-mail first checks that an invoice is chosen.
// An unknown key does nothing.
void frmXRechnungsUebersicht::leisteGeklickt(const QString& schluessel) {
    if (schluessel == QLatin1String("btnExport"))
        DokumentExportieren();
    else if (schluessel == QLatin1String("btnEmail") && GewaehlteRechnung() == 0)
        MeldungZeigen(this, UebersichtMeldung::KeineAuswahl);
    else if (schluessel == QLatin1String("btnEmail"))
        RechnungPerEmail(this, GewaehlteRechnung());
    else if (schluessel == QLatin1String("btnPrev"))
        Vorschau();
    else if (schluessel == QLatin1String("btnPrint"))
        Drucken();
    else if (schluessel == QLatin1String("btnPdf"))
        AlsPdfSpeichern();
}

void frmXRechnungsUebersicht::closeEvent(QCloseEvent* ereignis) {
    SpaltenbreitenSichern(this, lvTable);
    SpaltenbreitenSichern(this, lvDatei);
    // Closes the preview this window opened, if there is one.
    if (m_vorschau)
        m_vorschau->close();
    ereignis->accept();
}
