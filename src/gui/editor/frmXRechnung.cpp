// The editor window: its controls, opening, the pickers and the tool bar.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "app/Programmordner.h"
#include "app/Werthelfer.h"
#include "db/modDatenFelder.h"
#include "editor/Listenmodelle.h"
#include "editor/Pflichtfelder.h"
#include "editor/XRechnungErstellung.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/EinzigesFenster.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modSprache.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using E = RechnungsEingabe;

// Builds object names shaped as name(index). For example, `name("txtPos", 3)` gives "txtPos(3)".
QString name(const char* feld, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(feld)).arg(index);
}

// Fields of a tab or frame in a grid of `spalten` columns.
QWidget* raster(const std::vector<TextFeld*>& felder, int spalten, QWidget* eltern = nullptr) {
    auto* w = new QWidget(eltern);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    for (size_t i = 0; i < felder.size(); ++i)
        g->addWidget(felder[i], int(i) / spalten, int(i) % spalten);
    // The stretch goes to the first empty row below the fields, so spare height collects under
    // them. For example, 5 fields in 2 columns take rows 0..2: (5 + 2 - 1) / 2 = 3, so row 3
    // stretches.
    g->setRowStretch(int((felder.size() + spalten - 1) / spalten), 1);
    for (int s = 0; s < spalten; ++s)
        g->setColumnStretch(s, 1);
    return w;
}

QString AblageLesen() {
    // `StandardAusgabeordner()` is passed as the second argument, the value used when no folder is
    // stored.
    return Einstellungen().Lesen(Einstellungsschluessel::Ausgabeordner, StandardAusgabeordner());
}

// An empty number field gets the next number of the range for the invoice date's year; the user may
// still change it. Without a pattern, or when the store cannot be read, the field stays empty.
void NummerVorschlagen(TextFeld* nummer, const QDate& rechnungsdatum) {
    const QString muster = Einstellungen().Lesen(Einstellungsschluessel::Nummernkreis);
    if (muster.isEmpty() || !nummer->text().isEmpty())
        return;
    // An invalid or empty invoice date falls back to the current year.
    const int jahr = (rechnungsdatum.isValid() ? rechnungsdatum : QDate::currentDate()).year();
    // The text is set only when both the outer and the inner value are present; an empty proposal
    // leaves the field as it is.
    if (const auto vorschlag = RechnungsnummerVorschlagen(muster, jahr); vorschlag && *vorschlag)
        nummer->setText(**vorschlag);
}

// A number typed with a counter in braces ("RE-{JJJJ}-{NNNN}") is the pattern of the range: kept for the
// invoices to come and replaced by its next number (the text stays when no number can be proposed).
void KreisUebernehmen(TextFeld* nummer, const QDate& rechnungsdatum) {
    const QString muster = nummer->text().trimmed();
    // Text that `NaechsteRechnungsnummer` cannot use as a pattern leaves the field and the
    // settings untouched, so a plain number stays as typed.
    if (!NaechsteRechnungsnummer(muster, rechnungsdatum.year(), {}))
        return;
    Einstellungen().Schreiben(Einstellungsschluessel::Nummernkreis, muster);
    // The field is cleared first because `NummerVorschlagen` fills only an empty field.
    nummer->setText(QString());
    NummerVorschlagen(nummer, rechnungsdatum);
    // With no proposal the pattern text is put back, so the user's input is not lost.
    if (nummer->text().isEmpty())
        nummer->setText(muster);
}

} // namespace

// `aufbauen` must run before `verbinden`, since the connections need the widgets and the typed
// list members that building creates.
frmXRechnung::frmXRechnung(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmXRechnung"));
    setWindowTitle(QStringLiteral("XRechnung erstellen"));
    aufbauen();
    verbinden();
}

frmXRechnung* frmXRechnung::Oeffnen() {
    return EinzigesFenster<frmXRechnung>();
}

void frmXRechnung::aufbauen() {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 4, 6, 6);
    spalte->setSpacing(4);

    fnBar = new Befehlsleiste(QStringLiteral("fnBar"), this);
    fnBar->knopf(QStringLiteral("btnNeu"), QStringLiteral("Neu"), QStringLiteral("Neu erstellen"));
    fnBar->menueKnopf(QStringLiteral("btnImport"), QStringLiteral("Import"), QStringLiteral("Öffnen aus "));
    fnBar->menuePunkt(QStringLiteral("btnImport"), QStringLiteral("mText"),
                      QStringLiteral("Text / Excel CSV"));
    // The Excel entry is hidden; `leisteGeklickt` has branches only for "mText" and "mDatenbank".
    fnBar->menuePunkt(QStringLiteral("btnImport"), QStringLiteral("mExcel"), QStringLiteral("Excel"))
        ->setVisible(false);
    fnBar->menuePunkt(QStringLiteral("btnImport"), QStringLiteral("mDatenbank"), QStringLiteral("Datenbank"));
    fnBar->trenner();
    lblAusgabeVersion = new QLabel(QStringLiteral("Ausgabeversion"), fnBar);
    lblAusgabeVersion->setObjectName(QStringLiteral("lblAusgabeVersion(0)"));
    lblAusgabeVersion->setContentsMargins(6, 0, 6, 0);
    fnBar->addWidget(lblAusgabeVersion);
    fnBar->pruefKnopf(QStringLiteral("chkV1"), QStringLiteral("V1.2"), QStringLiteral("Version"));
    fnBar->pruefKnopf(QStringLiteral("chkV2"), QStringLiteral("V2.2"), QStringLiteral("Version"));
    // V3.0 is the checked state when the window is built; `Aufruf` later checks the remembered
    // version instead.
    fnBar->pruefKnopf(QStringLiteral("chkV3"), QStringLiteral("V3.0"), QStringLiteral("Version"))
        ->setChecked(true);
    spalte->addWidget(fnBar);

    auto* oben = new QHBoxLayout;
    oben->addWidget(kopfBauen(), 1);
    spalte->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(stellerBauen(), 1);
    mitte->addWidget(empfaengerBauen(), 1);
    spalte->addLayout(mitte);

    auto* unten = new QHBoxLayout;
    unten->addWidget(positionenBauen(), 1);
    unten->addWidget(summenBauen());
    spalte->addLayout(unten, 1);
    resize(1260, 900);
}

QWidget* frmXRechnung::kopfBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Rechnungsdaten"), this);
    rahmen->setObjectName(QStringLiteral("fraDaten"));
    // The labels are indexed by the `Kopf` value, so their order must follow the enum from 0 to
    // `KopfAnzahl - 1`; the array holds 10 entries.
    const char* const texte[] = {"Leitweg-ID (BT-10) *",   "Bestellnummer (BT-13)", "Projektreferenz (BT-11)",
                                 "Vertragsnummer (BT-12)", "RG-Nr. (BT-1) *",       "RG-Datum (BT-2) *",
                                 "Zahlbar bis (BT-9) *",   "Bemerkung (BT-22)",     "Dokument (BT-3) *",
                                 "Betreff (BT-21) *"};
    for (int i = 0; i < E::KopfAnzahl; ++i) {
        const QString n = name("txtRechnungdaten", i);
        const QString t = QString::fromUtf8(texte[i]);
        const bool datum = i == E::Rechnungsdatum || i == E::Faelligkeitsdatum;
        // The document type slot gets an `Auswahlliste`, kept in `m_kopf` as a `TextFeld` like the
        // others and also in `lstDokumenttyp` for list calls.
        m_kopf[i] = i == E::Dokumenttyp
                        ? (lstDokumenttyp = new Auswahlliste(n, t, rahmen))
                        : new TextFeld(n, t, rahmen, datum ? TextFeld::Datum : TextFeld::Text);
    }
    feld(E::Rechnungsdatum)->setMaxLaenge(10);
    feld(E::Faelligkeitsdatum)->setMaxLaenge(10);
    // The subject field takes at most 3 characters and starts with a preset code.
    feld(E::Betreff)->setMaxLaenge(3);
    feld(E::Betreff)->setText(QStringLiteral("ACB"));
    // The remark field's side button does not run its own default action; `verbinden` turns the
    // click into `textbausteinGewuenscht(true)`.
    feld(E::Bemerkung)->setSeitenknopf(true);
    feld(E::Bemerkung)->setEigeneSeitenaktion(true);

    txtFolder = new TextFeld(name("txtFolder", 0), QStringLiteral("Ablage in"), rahmen, TextFeld::Ordner);
    btnXRechnung = new QPushButton(QStringLiteral("XRechnung erzeugen"), rahmen);
    btnXRechnung->setObjectName(QStringLiteral("btnXRechnung"));
    btnXRechnung->setToolTip(
        QStringLiteral("Erzeugt die Rechnung und wird die XML-Datei im Vorgabepfad ablegen"));
    // The button stays disabled until the folder field has text, through the `textGeaendert`
    // connection and the check in `Aufruf`.
    btnXRechnung->setEnabled(false);

    // The delivery and the preceding invoice (credit note, corrected invoice) in a third row.
    auto datum = [rahmen](const char* feld, int index, const char* text) {
        return new TextFeld(name(feld, index), QString::fromUtf8(text), rahmen, TextFeld::Datum);
    };
    txtLieferdatum = datum("txtLieferung", 0, "Lieferdatum (BT-72)");
    txtLeistungVon = datum("txtLieferung", 1, "Leistung von (BT-73)");
    txtLeistungBis = datum("txtLieferung", 2, "Leistung bis (BT-74)");
    txtVorrechnung =
        new TextFeld(name("txtVorrechnung", 0), QStringLiteral("Vorherige RG-Nr. (BT-25)"), rahmen);
    txtVorrechnungDatum = datum("txtVorrechnung", 1, "Vorherige RG vom (BT-26)");
    for (TextFeld* f : {txtLieferdatum, txtLeistungVon, txtLeistungBis, txtVorrechnungDatum})
        f->setMaxLaenge(10);

    // Three rows: references above, number, dates, type and remark, then delivery and preceding invoice;
    // folder and button at the end.
    const E::Kopf ordnung[2][5] = {
        {E::LeitwegID, E::Bestellnummer, E::Projektreferenz, E::Vertragsnummer, E::Betreff},
        {E::Rechnungsnummer, E::Rechnungsdatum, E::Faelligkeitsdatum, E::Dokumenttyp, E::Bemerkung}};
    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 5; ++s)
            g->addWidget(feld(ordnung[z][s]), z, s);
    TextFeld* const dritte[] = {txtLieferdatum, txtLeistungVon, txtLeistungBis, txtVorrechnung,
                                txtVorrechnungDatum};
    for (int s = 0; s < 5; ++s)
        g->addWidget(dritte[s], 2, s);
    // Folder and button share column 5 beside the first two rows; that column gets a stretch of 2,
    // the others 1.
    g->addWidget(txtFolder, 0, 5);
    g->addWidget(btnXRechnung, 1, 5, Qt::AlignBottom);
    for (int s = 0; s < 6; ++s)
        g->setColumnStretch(s, s == 5 ? 2 : 1);
    return rahmen;
}

QWidget* frmXRechnung::stellerBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Rechnungssteller"), this);
    rahmen->setObjectName(QStringLiteral("fraSteller"));
    const char* const texte[] = {"Unternehmen (BT-27) *",
                                 "Umsatzsteuer-Nr (BT-31) *",
                                 "Strasse (BT-35) *",
                                 "PLZ (BT-38)",
                                 "Ort * (BT-37)",
                                 "Land (BT-40)",
                                 "Name (BT-41) *",
                                 "E-Mail (BT-43) *",
                                 "Telefonnummer (BT-42)",
                                 "IBAN (BT-84)*",
                                 "BIC (BT-86)",
                                 "Kontoinhaber (BT-85) *",
                                 "Zahlungsbedingung (BT-20)"};
    // The labels are indexed by the `Partei` value itself, so they line up while
    // `StellerUnternehmen` is the first value and the 13 values run in label order.
    for (int i = E::StellerUnternehmen; i <= E::Zahlungsbedingung; ++i) {
        const auto p = E::Partei(i);
        // Company data comes from the sender record; contact and account fields from their choice.
        parteiFeldBauen(p, texte[i])
            ->setNurLesen(p != E::StellerKontaktName && p != E::IBAN && p != E::Zahlungsbedingung);
    }
    ssTabErsteller = new QTabWidget(rahmen);
    ssTabErsteller->setObjectName(QStringLiteral("ssTabErsteller"));
    // Each tab takes a closed range of `Partei` values, so tab contents follow the enum order.
    ssTabErsteller->addTab(raster(parteiFelder(E::StellerUnternehmen, E::StellerLand), 2),
                           QStringLiteral("Unternehmen"));
    // The electronic address (BT-34) beside the contact: where the invoice's answers go.
    txtStellerEAdresse = new TextFeld(name("txtEAdresse", 0), QStringLiteral("E-Adresse (BT-34) *"));
    lstStellerSchema = new Auswahlliste(name("txtEAdresse", 1), QStringLiteral("Schema (BT-34-1)"));
    std::vector<TextFeld*> kontakt = parteiFelder(E::StellerKontaktName, E::StellerKontaktTelefon);
    // The e-address and its scheme are appended after the contact fields, so they take the last
    // cells of the two-column grid.
    kontakt.insert(kontakt.end(), {txtStellerEAdresse, lstStellerSchema});
    ssTabErsteller->addTab(raster(kontakt, 2), QStringLiteral("Kontaktdaten"));
    ssTabErsteller->addTab(raster(parteiFelder(E::IBAN, E::Zahlungsbedingung), 2),
                           QStringLiteral("Zahlungsdaten"));
    auto* l = new QVBoxLayout(rahmen);
    l->addWidget(ssTabErsteller);
    return rahmen;
}

QWidget* frmXRechnung::empfaengerBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Rechnungsempfänger"), this);
    rahmen->setObjectName(QStringLiteral("fraEmpfaenger"));
    const char* const texte[] = {"Unternehmen (BT-44) *", "Strasse (BT-50) *",    "PLZ (BT-53)",
                                 "Ort (BT-52) *",         "Land (BT-55)",         "Name (BT-56) *",
                                 "E-Mail (BT-58) *",      "Telefonnummer (BT-57)"};
    for (int i = E::EmpfaengerUnternehmen; i <= E::EmpfaengerKontaktTelefon; ++i) {
        const auto p = E::Partei(i);
        // Unlike the seller's loop, the labels here are offset by `EmpfaengerUnternehmen`, since
        // this array starts at the buyer's first field.
        parteiFeldBauen(p, texte[i - E::EmpfaengerUnternehmen])
            ->setNurLesen(p >= E::EmpfaengerStrasse && p <= E::EmpfaengerOrt);
    }
    // The page is created without a parent; `addTab` below makes it the third tab.
    auto* anlagen = new QWidget;
    txtAnlage = new TextFeld(name("txtAnlage", 0), QStringLiteral("Datei"), anlagen, TextFeld::Datei);
    // The checkbox starts ticked, and `Aufruf` passes its state to `anlageModus`.
    txtAnlage->setKontrollkaestchen(true);
    txtAnlage->setAngehakt(true);
    btnAnlage = new QPushButton(QStringLiteral("Anlage hinzufügen"), anlagen);
    btnAnlage->setObjectName(QStringLiteral("btnAnlage"));
    btnAnlage->setToolTip(QStringLiteral("Wählen Sie den Anhang"));
    lvFiles = new Listenansicht(QStringLiteral("lvFiles"), anlagen);
    lvFiles->spalteHinzu(QStringLiteral("Pos"), 1000);
    lvFiles->spalteHinzu(QStringLiteral("Name (BT-122)"), 3500);
    lvFiles->spalteHinzu(QStringLiteral("Beschreibung (BT-123)"), 1440);
    lvFiles->spalteHinzu(QStringLiteral("Pfad (BT-124)"), 7000);
    m_anlagen = new AnlagenModell(this);
    // The view only mirrors `m_anlagen`. Code that needs an attachment reads the model, as the
    // double-click handler does with `m_anlagen->zeile`.
    ListeZeigtModell(lvFiles, m_anlagen);
    txtAnlageBeschreibung =
        new TextFeld(name("txtAnlageBeschreibung", 0), QStringLiteral("Beschreibung"), anlagen);
    // The description editor stays hidden until a row is double-clicked and hides again on a
    // single click.
    txtAnlageBeschreibung->hide();
    auto* g = new QGridLayout(anlagen);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(txtAnlage, 0, 0);
    g->addWidget(btnAnlage, 0, 1, Qt::AlignBottom);
    g->addWidget(txtAnlageBeschreibung, 1, 0, 1, 2);
    g->addWidget(lvFiles, 2, 0, 1, 2);
    g->setColumnStretch(0, 1);

    ssTabEmpfaenger = new QTabWidget(rahmen);
    ssTabEmpfaenger->setObjectName(QStringLiteral("ssTabEmpfaenger"));
    ssTabEmpfaenger->addTab(raster(parteiFelder(E::EmpfaengerUnternehmen, E::EmpfaengerLand), 2),
                            QStringLiteral("Unternehmen"));
    txtKaeuferEAdresse = new TextFeld(name("txtEAdresse", 2), QStringLiteral("E-Adresse (BT-49) *"));
    lstKaeuferSchema = new Auswahlliste(name("txtEAdresse", 3), QStringLiteral("Schema (BT-49-1)"));
    std::vector<TextFeld*> kontakt = parteiFelder(E::EmpfaengerKontaktName, E::EmpfaengerKontaktTelefon);
    kontakt.insert(kontakt.end(), {txtKaeuferEAdresse, lstKaeuferSchema});
    ssTabEmpfaenger->addTab(raster(kontakt, 2), QStringLiteral("Kontaktdaten"));
    ssTabEmpfaenger->addTab(anlagen, QStringLiteral("Dokumenten-Anlage"));
    auto* l = new QVBoxLayout(rahmen);
    l->addWidget(ssTabEmpfaenger);
    return rahmen;
}

TextFeld* frmXRechnung::parteiFeldBauen(E::Partei p, const char* beschriftung) {
    // The pick lists among the seller and buyer fields, each with its typed member.
    const std::pair<E::Partei, Auswahlliste**> listen[] = {{E::StellerLand, &lstStellerLand},
                                                           {E::StellerKontaktName, &lstStellerKontakt},
                                                           {E::IBAN, &lstBank},
                                                           {E::Zahlungsbedingung, &lstZahlungsbedingung},
                                                           {E::EmpfaengerUnternehmen, &lstKunde},
                                                           {E::EmpfaengerLand, &lstEmpfaengerLand},
                                                           {E::EmpfaengerKontaktName, &lstEmpfaengerKontakt}};
    const auto liste =
        std::find_if(std::begin(listen), std::end(listen), [p](const auto& l) { return l.first == p; });
    const QString n = name("txtRE", p), t = QString::fromUtf8(beschriftung);
    // Fields are built without a parent and are taken in when `raster` lays them out. `verbinden`
    // relies on the typed list members set here.
    m_partei[p] = liste != std::end(listen) ? (*liste->second = new Auswahlliste(n, t)) : new TextFeld(n, t);
    return m_partei[p];
}

std::vector<TextFeld*> frmXRechnung::parteiFelder(E::Partei von, E::Partei bis) const {
    // The range is inclusive, hence `bis + 1`. For example, `IBAN` to `Zahlungsbedingung` yields
    // four fields: IBAN, BIC, account holder and payment terms.
    return std::vector<TextFeld*>(m_partei.begin() + von, m_partei.begin() + bis + 1);
}

QWidget* frmXRechnung::positionenBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Positionen"), this);
    rahmen->setObjectName(QStringLiteral("fraPositionen"));
    auto eingabe = [rahmen](int i, const char* text, TextFeld::Format format) {
        return new TextFeld(name("txtPos", i), QString::fromUtf8(text), rahmen, format);
    };
    txtArtikel = eingabe(0, "Artikel (BT-155)", TextFeld::Text);
    txtBezeichnung = eingabe(1, "Bezeichnung (BT-153)", TextFeld::Text);
    txtMenge = eingabe(2, "Menge (BT-129)", TextFeld::Menge);
    txtPreis = eingabe(3, "Preis (BT-146)", TextFeld::Betrag);
    lstSteuersatz = new Auswahlliste(name("txtPos", 4), QStringLiteral("Ust (BT-152)"), rahmen);
    lstEinheit = new Auswahlliste(name("txtPos", 5), QStringLiteral("Einheit (BT-130)"), rahmen);
    txtBezeichnung->setSeitenknopf(true);
    txtBezeichnung->setEigeneSeitenaktion(true);
    // The quantity starts at 1 with a decimal comma.
    txtMenge->setText(QStringLiteral("1,00"));
    txtPreis->setMaxLaenge(15);
    for (TextFeld* f : {txtMenge, txtPreis})
        f->zeile()->setAlignment(Qt::AlignRight);
    // A price is never negative; a credit is written as a negative quantity.
    txtPreis->zeile()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9., €]*")), txtPreis));
    btnArtikel = new QPushButton(QStringLiteral("Position hinzufügen"), rahmen);
    btnArtikel->setObjectName(QStringLiteral("btnArtikel"));
    btnArtikel->setToolTip(QStringLiteral("Fügt eine Position hinzu"));

    lvTable = new Listenansicht(QStringLiteral("lvTable"), rahmen);
    // `ListeZeigtModell` fills cells by model column index, so these nine headers are matched to
    // the model's columns by position.
    const struct {
        const char* kopf;
        double breite;
        bool rechts;
    } spalten[] = {{"Pos", 1000, false},  {"Artikel", 3500, false}, {"Bezeichnung", 7000, false},
                   {"Menge", 1000, true}, {"Preis", 2440, true},    {"Ust", 500, true},
                   {"Netto", 1440, true}, {"Brutto", 1440, true},   {"Einheit", 800, false}};
    for (const auto& s : spalten)
        lvTable->spalteHinzu(QLatin1String(s.kopf), s.breite, s.rechts ? Qt::AlignRight : Qt::AlignLeft);
    m_positionen = new PositionenModell(this);
    ListeZeigtModell(lvTable, m_positionen);

    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(8);
    // Price and unit keep room for amounts in the thousands and the longer unit names.
    const std::pair<TextFeld*, int> eingaben[] = {{txtArtikel, 2}, {txtBezeichnung, 3}, {txtMenge, 1},
                                                  {lstEinheit, 2}, {txtPreis, 2},       {lstSteuersatz, 1}};
    const int anzahl = int(std::size(eingaben));
    for (int i = 0; i < anzahl; ++i) {
        g->addWidget(eingaben[i].first, 0, i);
        g->setColumnStretch(i, eingaben[i].second);
    }
    // The button takes the column after the six inputs (`anzahl` = 6), and the table below spans
    // all seven columns.
    g->addWidget(btnArtikel, 0, anzahl, Qt::AlignBottom);
    g->addWidget(lvTable, 1, 0, 1, anzahl + 1);
    g->setRowStretch(1, 1);
    return rahmen;
}

QWidget* frmXRechnung::summenBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Summen"), this);
    rahmen->setObjectName(QStringLiteral("fraSummen"));
    // Each amount field is right-aligned, limited to 15 characters, has no side button and starts
    // at "0,00"; `lesen` decides whether it is read-only.
    auto betrag = [rahmen](const char* array, int index, const char* text, bool lesen) {
        auto* f = new TextFeld(name(array, index), QString::fromUtf8(text), rahmen, TextFeld::Betrag);
        f->setMaxLaenge(15);
        f->zeile()->setAlignment(Qt::AlignRight);
        f->setSeitenknopf(false);
        f->setNurLesen(lesen);
        f->setText(QStringLiteral("0,00"));
        return f;
    };
    // The 7% fields and the net total are read-only; the 19% fields, gross total, paid and rounded
    // amounts can be edited.
    txtSteuer7 = betrag("txtSumme7", 0, "Steuer (7%) (BT-117)", true);
    txtBetrag7 = betrag("txtSumme7", 1, "Beträge (7%) (BT-116)", true);
    txtSteuer19 = betrag("txtSumme19", 0, "Steuer (19%) (BT-117)", false);
    txtBetrag19 = betrag("txtSumme19", 1, "Beträge (19%) (BT-116)", false);
    txtNettoSumme = betrag("txtSumme", 0, "Endbetrag-Netto (BT-109)", true);
    txtBuchungsbetrag = betrag("txtBuchungsbetrag", 0, "Endbetrag-Brutto (BT-115)", false);
    txtBezahlt = betrag("txtBezahlt", 0, "Bereits Bezahlt (BT-113)", false);
    txtGerundet = betrag("txtBezahlt", 1, "Gerundet (BT-114)", false);
    auto* l = new QVBoxLayout(rahmen);
    l->setSpacing(3);
    // Paid and rounded are laid out above the gross total, which differs from the order in which
    // they are created.
    for (TextFeld* f : {txtSteuer7, txtBetrag7, txtSteuer19, txtBetrag19, txtNettoSumme, txtBezahlt,
                        txtGerundet, txtBuchungsbetrag})
        l->addWidget(f);
    l->addStretch(1);
    rahmen->setMinimumWidth(220);
    return rahmen;
}

void frmXRechnung::verbinden() {
    connect(fnBar, &Befehlsleiste::geklickt, this, &frmXRechnung::leisteGeklickt);
    // The generate button is enabled exactly while the folder field has text.
    connect(txtFolder, &TextFeld::textGeaendert, this,
            [this](const QString& t) { btnXRechnung->setEnabled(!t.isEmpty()); });
    connect(btnXRechnung, &QPushButton::clicked, this, &frmXRechnung::XRechnungErzeugen);
    connect(feld(E::Rechnungsdatum), &TextFeld::textGeaendert, this, &frmXRechnung::rechnungsdatumGeaendert);
    // Leaving the number field offers its text to `KreisUebernehmen`, which takes over a typed
    // pattern and replaces it with its next number.
    connect(feld(E::Rechnungsnummer), &TextFeld::fokusVerloren, this,
            [this] { KreisUebernehmen(feld(E::Rechnungsnummer), feld(E::Rechnungsdatum)->datum()); });
    connect(lstStellerKontakt, &Auswahlliste::gewaehlt, this, &frmXRechnung::stellerKontaktGewaehlt);
    connect(lstBank, &Auswahlliste::gewaehlt, this, &frmXRechnung::bankGewaehlt);
    connect(lstKunde, &Auswahlliste::gewaehlt, this, &frmXRechnung::kundeGewaehlt);
    connect(lstEmpfaengerKontakt, &Auswahlliste::gewaehlt, this, &frmXRechnung::empfaengerKontaktGewaehlt);
    connect(feld(E::Bemerkung), &TextFeld::seitenknopfGeklickt, this,
            [this] { emit textbausteinGewuenscht(true); });
    connect(txtBezeichnung, &TextFeld::seitenknopfGeklickt, this,
            [this] { emit textbausteinGewuenscht(false); });
    // The article field selects its whole text when it is entered, so that the next article replaces it.
    connect(txtArtikel, &TextFeld::fokusErhalten, this,
            [this] { QTimer::singleShot(0, txtArtikel->zeile(), &QLineEdit::selectAll); });
    connect(btnArtikel, &QPushButton::clicked, this, &frmXRechnung::ArtikelHinzu);
    // Enter in the tax-rate list adds the position and sends focus back to the article field, so
    // positions can be entered from the keyboard in a loop.
    connect(lstSteuersatz, &TextFeld::eingabeTaste, this, [this] {
        ArtikelHinzu();
        txtArtikel->setFocus(Qt::OtherFocusReason);
    });
    connect(txtBezahlt, &TextFeld::fokusVerloren, this, &frmXRechnung::bezahltVerlassen);
    // The menu opens only when positions exist, and only if `PositionenMenue` returns a menu.
    connect(lvTable, &Listenansicht::kontextmenue, this, [this](int, const QPoint& wo) {
        if (m_positionen->anzahl() > 0)
            if (QMenu* m = PositionenMenue())
                m->popup(wo);
    });
    connect(btnAnlage, &QPushButton::clicked, this, &frmXRechnung::AnlageHinzu);
    connect(txtAnlage, &TextFeld::hakenGeaendert, this, &frmXRechnung::anlageModus);
    connect(lvFiles, &Listenansicht::zeileGeklickt, txtAnlageBeschreibung, &QWidget::hide);
    connect(lvFiles, &Listenansicht::zeileDoppelklick, this, [this](int zeile) {
        // A row outside the model is ignored. Column 2 of the model row is the description, loaded
        // trimmed into the editor.
        if (zeile < 0 || zeile >= m_anlagen->anzahl())
            return;
        txtAnlageBeschreibung->setText(m_anlagen->zeile(zeile)[2].trimmed());
        txtAnlageBeschreibung->show();
        txtAnlageBeschreibung->setFocus(Qt::OtherFocusReason);
    });
    // Enter in the description editor hands the text to `beschreibungUebernehmen`.
    connect(txtAnlageBeschreibung, &TextFeld::eingabeTaste, this, &frmXRechnung::beschreibungUebernehmen);
    connect(lvFiles, &Listenansicht::kontextmenue, this, [this](int, const QPoint& wo) {
        if (m_anlagen->anzahl() > 0)
            AnlagenMenue()->popup(wo);
    });
}

void frmXRechnung::Aufruf() {
    // The lists are filled first, because the `setCode` calls in `absenderAnzeigen` and
    // `kundeGewaehlt` look up codes in these rows.
    LaenderListeFuellen(lstStellerLand);
    LaenderListeFuellen(lstEmpfaengerLand);
    SteuersatzListeFuellen(lstSteuersatz);
    EinheitenListeFuellen(lstEinheit);
    AdressSchemaListeFuellen(lstStellerSchema);
    AdressSchemaListeFuellen(lstKaeuferSchema);
    // The version of the last choice; new invoices are 3.0 unless the user chose otherwise.
    const QString gemerkt = Einstellungen().Lesen(Einstellungsschluessel::Ausgabeversion);
    // Only "1.2" and "2.2" select the older versions; any other stored text, including none, gives
    // 3.0.
    const E::Version v = gemerkt == QLatin1String("1.2")   ? E::Version::V1_2
                         : gemerkt == QLatin1String("2.2") ? E::Version::V2_2
                                                           : E::Version::V3_0;
    fnBar
        ->aktion(v == E::Version::V1_2   ? QStringLiteral("chkV1")
                 : v == E::Version::V2_2 ? QStringLiteral("chkV2")
                                         : QStringLiteral("chkV3"))
        ->setChecked(true);
    // This fills the document types for the version and writes the version back to the settings.
    versionGewaehlt(v);

    const QDate heute = QDate::currentDate();
    feld(E::Rechnungsdatum)->setDatum(heute);
    // Invoice date today and due date 14 days later; the number is proposed for today's year.
    feld(E::Faelligkeitsdatum)->setDatum(heute.addDays(14));
    NummerVorschlagen(feld(E::Rechnungsnummer), heute);
    ssTabErsteller->setCurrentIndex(0);
    ssTabEmpfaenger->setCurrentIndex(0);
    txtFolder->setText(AblageLesen());
    // The enabled state is set here as well, with the same rule as the folder connection.
    btnXRechnung->setEnabled(!txtFolder->text().isEmpty());
    txtBezahlt->setText(QStringLiteral("0"));
    txtGerundet->setText(QStringLiteral("0"));
    anlageModus(txtAnlage->angehakt());

    // The sender record is loaded before the pickers are filled, because `pickerFuellen` reads
    // `Kontext().Mandant`, which `absenderAnzeigen` fills through `MandantLaden`.
    absenderAnzeigen();
    pickerFuellen();

    ListenkoepfeSetzen(this, lvTable);
    ListenkoepfeSetzen(this, lvFiles);
    FormularStart(this);
}

void frmXRechnung::absenderAnzeigen() {
    // `MandantLaden` runs first; the fields below then read the record from `Kontext().Mandant`.
    MandantLaden();
    const clsRechnungsSteller& m = Kontext().Mandant;
    feld(E::StellerUnternehmen)->setText(m.Unternehmen());
    feld(E::StellerUstID)->setText(m.UmsatzsteuerID());
    feld(E::StellerStrasse)->setText(m.Strasse());
    feld(E::StellerPLZ)->setText(m.PLZ());
    feld(E::StellerOrt)->setText(m.Ort());
    lstStellerLand->setCode(m.Land());
    feld(E::LeitwegID)->setText(m.LeitwegID().trimmed());
    txtStellerEAdresse->setText(m.EAdresse());
    // The scheme is set only when there is an address; otherwise the scheme list keeps the row
    // chosen when it was filled.
    if (!m.EAdresse().isEmpty())
        lstStellerSchema->setCode(m.EAdresseSchema());
}

void frmXRechnung::pickerFuellen() {
    const clsRechnungsSteller& m = Kontext().Mandant;
    // An empty type defaults to "M" and an ID of 0 or less to 1. For example, a record with ID 0
    // and no type reads the lists for 1 and "M". The customer list does not depend on the sender.
    const QString typ = m.ATyp().isEmpty() ? QStringLiteral("M") : m.ATyp();
    const qint32 id = m.ID() > 0 ? m.ID() : 1;
    lstStellerKontakt->fuellen(KontaktListe(id, typ));
    lstBank->fuellen(BankListe(id, typ));
    lstZahlungsbedingung->fuellen(ZahlungsbedingungListe(id, typ));
    lstKunde->fuellen(KundenListe());
    // The preselected first rows fill their dependent fields as a choice by the user would.
    if (lstStellerKontakt->ListIndex() >= 0)
        stellerKontaktGewaehlt(lstStellerKontakt->ListIndex());
    if (lstBank->ListIndex() >= 0)
        bankGewaehlt(lstBank->ListIndex());
}

void frmXRechnung::stellerKontaktGewaehlt(int zeile) {
    // Columns 2 and 3 of a contact row hold its e-mail and phone.
    feld(E::StellerKontaktEmail)->setText(FeldText(lstStellerKontakt->List(2, zeile)));
    feld(E::StellerKontaktTelefon)->setText(FeldText(lstStellerKontakt->List(3, zeile)));
}

void frmXRechnung::bankGewaehlt(int zeile) {
    // Column 4 of a bank row fills the BIC and column 3 the account holder.
    feld(E::BIC)->setText(FeldText(lstBank->List(4, zeile)));
    feld(E::Kontoinhaber)->setText(FeldText(lstBank->List(3, zeile)));
}

void frmXRechnung::kundeGewaehlt(int zeile) {
    bool ok = false;
    // Column 1 holds the customer ID. `ok` records whether it is a number, which decides below
    // whether the buyer's contacts are loaded.
    const qint32 id = FeldText(lstKunde->List(1, zeile)).toInt(&ok);
    feld(E::EmpfaengerStrasse)->setText(FeldText(lstKunde->List(3, zeile)));
    feld(E::EmpfaengerPLZ)->setText(FeldText(lstKunde->List(4, zeile)));
    feld(E::EmpfaengerOrt)->setText(FeldText(lstKunde->List(5, zeile)));
    lstEmpfaengerLand->setCode(FeldText(lstKunde->List(6, zeile)));
    // The buyer's own Leitweg-ID routes the invoice; without one the sender's stands as before.
    const QString leitweg = FeldText(lstKunde->List(7, zeile)).trimmed();
    feld(E::LeitwegID)->setText(leitweg.isEmpty() ? Kontext().Mandant.LeitwegID().trimmed() : leitweg);
    const QString adresse = FeldText(lstKunde->List(8, zeile));
    txtKaeuferEAdresse->setText(adresse);
    if (!adresse.isEmpty())
        lstKaeuferSchema->setCode(FeldText(lstKunde->List(9, zeile)));
    // A non-numeric ID stops here, after the address fields have already been taken from the row.
    if (!ok)
        return;
    // A customer without contacts leaves the previous contact list in place.
    const PickerDaten kontakte = KontaktListe(id, QStringLiteral("K"));
    lstEmpfaengerKontakt->fuellen(kontakte);
    // A dependent fill runs only when the new list has rows and one of them is preselected.
    if (!kontakte.leer() && lstEmpfaengerKontakt->ListIndex() >= 0)
        empfaengerKontaktGewaehlt(lstEmpfaengerKontakt->ListIndex());
}

void frmXRechnung::empfaengerKontaktGewaehlt(int zeile) {
    feld(E::EmpfaengerKontaktEmail)->setText(FeldText(lstEmpfaengerKontakt->List(2, zeile)));
    feld(E::EmpfaengerKontaktTelefon)->setText(FeldText(lstEmpfaengerKontakt->List(3, zeile)));
}

void frmXRechnung::leisteGeklickt(const QString& schluessel) {
    // Keys with no branch, such as the import button itself or the hidden Excel entry, do nothing.
    if (schluessel == QLatin1String("btnNeu"))
        Neu();
    else if (schluessel == QLatin1String("chkV1"))
        versionGewaehlt(RechnungsEingabe::Version::V1_2);
    else if (schluessel == QLatin1String("chkV2"))
        versionGewaehlt(RechnungsEingabe::Version::V2_2);
    else if (schluessel == QLatin1String("chkV3"))
        versionGewaehlt(RechnungsEingabe::Version::V3_0);
    else if (schluessel == QLatin1String("mText"))
        ImportText();
    else if (schluessel == QLatin1String("mDatenbank"))
        emit datenbankUebernahmeGewuenscht();
}

void frmXRechnung::Neu() {
    // Header values from `Bestellnummer` to `Bemerkung` are cleared, which includes number and
    // dates. The Leitweg-ID, document type and subject keep their values, as do all seller fields.
    for (int i = E::Bestellnummer; i <= E::Bemerkung; ++i)
        feld(E::Kopf(i))->setText(QString());
    for (int i = E::EmpfaengerUnternehmen; i <= E::EmpfaengerKontaktTelefon; ++i)
        feld(E::Partei(i))->setText(QString());
    lstEmpfaengerLand->setListIndex(-1);
    lstEmpfaengerLand->setText(QString());
    lstKunde->setListIndex(-1); // no customer number of the previous buyer
    for (TextFeld* f : {txtLieferdatum, txtLeistungVon, txtLeistungBis, txtVorrechnung, txtVorrechnungDatum,
                        txtKaeuferEAdresse})
        f->setText(QString());
    m_positionen->leeren();
    m_anlagen->leeren();
    m_gespeichertUnter.clear();
    // The invoice date has just been cleared, so its date is invalid and `NummerVorschlagen`
    // proposes a number for the current year.
    NummerVorschlagen(feld(E::Rechnungsnummer), feld(E::Rechnungsdatum)->datum());
}

RechnungsEingabe::Version frmXRechnung::version() const {
    const auto an = [this](const char* knopf) {
        const QAction* a = fnBar->aktion(QLatin1String(knopf));
        return a && a->isChecked();
    };
    // The first checked option wins in the order V1, V2; with none checked the result is 3.0.
    return an("chkV1") ? E::Version::V1_2 : an("chkV2") ? E::Version::V2_2 : E::Version::V3_0;
}

void frmXRechnung::versionGewaehlt(E::Version v) {
    DokumentTypListeFuellen(lstDokumenttyp, v);
    // Stores the same strings that `Aufruf` compares against when reopening.
    Einstellungen().Schreiben(Einstellungsschluessel::Ausgabeversion,
                              v == E::Version::V1_2   ? QStringLiteral("1.2")
                              : v == E::Version::V2_2 ? QStringLiteral("2.2")
                                                      : QStringLiteral("3.0"));
}

void frmXRechnung::rechnungsdatumGeaendert(const QString& datum) {
    // The delivery date follows the invoice date only while it still shows the invoice date's
    // previous text. Once the user types a different delivery date, it stays. Because
    // `m_rechnungsdatum` starts empty, an empty delivery field follows the first change.
    if (txtLieferdatum->text() == m_rechnungsdatum)
        txtLieferdatum->setDatum(DatumLesen(datum).value_or(QDate()));
    m_rechnungsdatum = datum;
}

TextFeld* frmXRechnung::feld(QString E::*wert) const {
    // Maps input members to their widgets; a member not in this table gives `nullptr`.
    const std::pair<QString E::*, TextFeld*> felder[] = {{&E::lieferdatum, txtLieferdatum},
                                                         {&E::leistungVon, txtLeistungVon},
                                                         {&E::leistungBis, txtLeistungBis},
                                                         {&E::vorrechnungNummer, txtVorrechnung},
                                                         {&E::vorrechnungDatum, txtVorrechnungDatum},
                                                         {&E::stellerEAdresse, txtStellerEAdresse},
                                                         {&E::stellerEAdresseSchema, lstStellerSchema},
                                                         {&E::kaeuferEAdresse, txtKaeuferEAdresse},
                                                         {&E::kaeuferEAdresseSchema, lstKaeuferSchema}};
    for (const auto& [w, f] : felder)
        if (w == wert)
            return f;
    return nullptr;
}

void frmXRechnung::TextbausteinEinsetzen(bool inBemerkung, const QString& text) {
    (inBemerkung ? feld(E::Bemerkung) : txtBezeichnung)->setText(text);
}

QList<QWidget*> frmXRechnung::pflichtfelder() const {
    QList<QWidget*> felder;
    // The required fields are worked out from the current input, so the set can change with what
    // is entered. Each finding is mapped to its widget through its location.
    for (const Pflichtangabe& p : Pflichtangaben(Eingabe())) {
        switch (p.ort) {
        case Pflichtangabe::Kopf:
            felder << feld(E::Kopf(p.index));
            break;
        case Pflichtangabe::Partei:
            felder << feld(E::Partei(p.index));
            break;
        case Pflichtangabe::Wert:
            felder << feld(p.wert);
            break;
        }
    }
    return felder;
}

RechnungsEingabe frmXRechnung::Eingabe() const {
    RechnungsEingabe e;
    // Takes a snapshot of the form: header and party fields by enum index, list codes, amounts and
    // settings.
    for (int i = 0; i < E::KopfAnzahl; ++i)
        e.rechnungsdaten[i] = feld(E::Kopf(i))->text();
    for (int i = 0; i < E::ParteiAnzahl; ++i)
        e.re[i] = feld(E::Partei(i))->text();
    e.dokumentTypCode = lstDokumenttyp->Code();
    e.landCodeSteller = lstStellerLand->Code();
    e.landCodeEmpfaenger = lstEmpfaengerLand->Code();
    // These seven members are read as text through the same table that `feld(QString E::*)` uses.
    for (QString E::*wert : {&E::lieferdatum, &E::leistungVon, &E::leistungBis, &E::vorrechnungNummer,
                             &E::vorrechnungDatum, &E::stellerEAdresse, &E::kaeuferEAdresse})
        e.*wert = feld(wert)->text();
    // A scheme is a code; one typed over is taken as typed.
    for (const auto& [liste, wert] : {std::pair{lstStellerSchema, &E::stellerEAdresseSchema},
                                      std::pair{lstKaeuferSchema, &E::kaeuferEAdresseSchema}})
        e.*wert = liste->Code().isEmpty() ? liste->text().trimmed() : liste->Code();
    e.kundennummer = lstKunde->Code();
    e.steuer7 = txtSteuer7->text();
    e.betrag7 = txtBetrag7->text();
    e.steuer19 = txtSteuer19->text();
    e.betrag19 = txtBetrag19->text();
    e.nettoSumme = txtNettoSumme->text();
    e.buchungsbetrag = txtBuchungsbetrag->text();
    e.bezahlt = txtBezahlt->text();
    e.gerundet = txtGerundet->text();
    // The number format comes from the application context, not from the form.
    e.zahlen = Kontext().Zahlen;
    e.version = version();
    e.ausgabeOrdner = txtFolder->text();
    // Positions and attachments come from the models, which hold the values; the list views only
    // mirror them.
    e.positionen = m_positionen->zeilen();
    e.anlagen = m_anlagen->zeilen();
    return e;
}

void frmXRechnung::closeEvent(QCloseEvent* ereignis) {
    const QString ordner = txtFolder->text();
    // An empty folder field stores the default folder, so the next opening of the form gets a
    // folder again.
    Einstellungen().Schreiben(Einstellungsschluessel::Ausgabeordner, ordner.isEmpty() ? StandardAusgabeordner() : ordner);
    SpaltenbreitenSichern(this, lvTable);
    SpaltenbreitenSichern(this, lvFiles);
    ereignis->accept();
}
