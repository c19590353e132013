// The editor window: its controls, opening, the pickers and the tool bar.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "app/Werthelfer.h"
#include "db/modDatenFelder.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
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

namespace {

Auswahlliste* auswahl(TextFeld* f) {
    return static_cast<Auswahlliste*>(f);
}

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
    g->setRowStretch(int((felder.size() + spalten - 1) / spalten), 1);
    for (int s = 0; s < spalten; ++s)
        g->setColumnStretch(s, 1);
    return w;
}

QString AblageLesen() {
    return Einstellungen().Lesen(QStringLiteral("LW"), qEnvironmentVariable("TEMP"));
}

QPointer<frmXRechnung>& instanz() {
    static QPointer<frmXRechnung> fenster;
    return fenster;
}

} // namespace

frmXRechnung::frmXRechnung(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmXRechnung"));
    setWindowTitle(QStringLiteral("XRechnung erstellen"));
    aufbauen();
    verbinden();
}

frmXRechnung* frmXRechnung::Oeffnen() {
    QPointer<frmXRechnung>& f = instanz();
    if (!f)
        f = new frmXRechnung;
    f->Aufruf();
    return f;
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
    fnBar->menuePunkt(QStringLiteral("btnImport"), QStringLiteral("mExcel"), QStringLiteral("Excel"))
        ->setVisible(false);
    fnBar->menuePunkt(QStringLiteral("btnImport"), QStringLiteral("mDatenbank"), QStringLiteral("Datenbank"));
    fnBar->trenner();
    lblAusgabeVersion = new QLabel(QStringLiteral("Ausgabeversion"), fnBar);
    lblAusgabeVersion->setObjectName(QStringLiteral("lblAusgabeVersion(0)"));
    lblAusgabeVersion->setContentsMargins(6, 0, 6, 0);
    fnBar->addWidget(lblAusgabeVersion);
    fnBar->pruefKnopf(QStringLiteral("chkV1"), QStringLiteral("V1.2"), QStringLiteral("Version"));
    fnBar->pruefKnopf(QStringLiteral("chkV2"), QStringLiteral("V2.2"), QStringLiteral("Version"))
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
    const char* const texte[] = {"Leitweg-ID (BT-10) *",   "Bestellnummer (BT-13)", "Projektreferenz (BT-11)",
                                 "Vertragsnummer (BT-12)", "RG-Nr. (BT-1) *",       "RG-Datum (BT-2) *",
                                 "Zahlbar bis (BT-9) *",   "Bemerkung (BT-22)",     "Dokument (BT-3) *",
                                 "Betreff (BT-21) *"};
    for (int i = 0; i < 10; ++i) {
        const QString n = name("txtRechnungdaten", i);
        const QString t = QString::fromUtf8(texte[i]);
        TextFeld* f = i == 8
                          ? new Auswahlliste(n, t, rahmen)
                          : new TextFeld(n, t, rahmen, i == 5 || i == 6 ? TextFeld::Datum : TextFeld::Text);
        txtRechnungdaten.push_back(f);
    }
    txtRechnungdaten[5]->setMaxLaenge(10);
    txtRechnungdaten[6]->setMaxLaenge(10);
    txtRechnungdaten[9]->setMaxLaenge(3);
    txtRechnungdaten[9]->setText(QStringLiteral("ACB"));
    txtRechnungdaten[7]->setSeitenknopf(true);
    txtRechnungdaten[7]->setEigeneSeitenaktion(true);

    txtFolder = new TextFeld(name("txtFolder", 0), QStringLiteral("Ablage in"), rahmen, TextFeld::Ordner);
    btnXRechnung = new QPushButton(QStringLiteral("XRechnung erzeugen"), rahmen);
    btnXRechnung->setObjectName(QStringLiteral("btnXRechnung"));
    btnXRechnung->setToolTip(
        QStringLiteral("Erzeugt die Rechnung und wird die XML-Datei im Vorgabepfad ablegen"));
    btnXRechnung->setEnabled(false);

    // Two rows: references above, number, dates, type and remark below; folder and button at the end.
    const int ordnung[2][5] = {{0, 1, 2, 3, 9}, {4, 5, 6, 8, 7}};
    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 5; ++s)
            g->addWidget(txtRechnungdaten[ordnung[z][s]], z, s);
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
    for (int i = 0; i < 13; ++i) {
        const bool liste = i == 5 || i == 6 || i == 9 || i == 12;
        const QString n = name("txtRE", i), t = QString::fromUtf8(texte[i]);
        TextFeld* f = liste ? new Auswahlliste(n, t) : new TextFeld(n, t);
        // Company data comes from the sender record; contact and account fields from their choice.
        f->setNurLesen(!(i == 6 || i == 9 || i == 12));
        txtRE.push_back(f);
    }
    ssTabErsteller = new QTabWidget(rahmen);
    ssTabErsteller->setObjectName(QStringLiteral("ssTabErsteller"));
    ssTabErsteller->addTab(raster({txtRE[0], txtRE[1], txtRE[2], txtRE[3], txtRE[4], txtRE[5]}, 2),
                           QStringLiteral("Unternehmen"));
    ssTabErsteller->addTab(raster({txtRE[6], txtRE[7], txtRE[8]}, 2), QStringLiteral("Kontaktdaten"));
    ssTabErsteller->addTab(raster({txtRE[9], txtRE[10], txtRE[11], txtRE[12]}, 2),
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
    for (int i = 13; i <= 20; ++i) {
        const bool liste = i == 13 || i == 17 || i == 18;
        const QString n = name("txtRE", i), t = QString::fromUtf8(texte[i - 13]);
        TextFeld* f = liste ? new Auswahlliste(n, t) : new TextFeld(n, t);
        f->setNurLesen(i >= 14 && i <= 16);
        txtRE.push_back(f);
    }
    auto* anlagen = new QWidget;
    txtAnlage = new TextFeld(name("txtAnlage", 0), QStringLiteral("Datei"), anlagen, TextFeld::Datei);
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
    txtAnlageBeschreibung =
        new TextFeld(name("txtAnlageBeschreibung", 0), QStringLiteral("Beschreibung"), anlagen);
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
    ssTabEmpfaenger->addTab(raster({txtRE[13], txtRE[14], txtRE[15], txtRE[16], txtRE[17]}, 2),
                            QStringLiteral("Unternehmen"));
    ssTabEmpfaenger->addTab(raster({txtRE[18], txtRE[19], txtRE[20]}, 2), QStringLiteral("Kontaktdaten"));
    ssTabEmpfaenger->addTab(anlagen, QStringLiteral("Dokumenten-Anlage"));
    auto* l = new QVBoxLayout(rahmen);
    l->addWidget(ssTabEmpfaenger);
    return rahmen;
}

QWidget* frmXRechnung::positionenBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Positionen"), this);
    rahmen->setObjectName(QStringLiteral("fraPositionen"));
    const char* const texte[] = {"Artikel (BT-155)", "Bezeichnung (BT-153)", "Menge (BT-129)",
                                 "Preis (BT-146)", "Ust (BT-152)"};
    for (int i = 0; i < 5; ++i) {
        const QString n = name("txtPos", i), t = QString::fromUtf8(texte[i]);
        const int format = i == 2 ? TextFeld::Menge : i == 3 ? TextFeld::Betrag : TextFeld::Text;
        txtPos.push_back(i == 4 ? new Auswahlliste(n, t, rahmen) : new TextFeld(n, t, rahmen, format));
    }
    txtPos[1]->setSeitenknopf(true);
    txtPos[1]->setEigeneSeitenaktion(true);
    txtPos[2]->setText(QStringLiteral("1,00"));
    txtPos[3]->setMaxLaenge(15);
    for (int i : {2, 3})
        txtPos[i]->zeile()->setAlignment(Qt::AlignRight);
    // A price is never negative; a credit is written as a negative quantity.
    txtPos[3]->zeile()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9., €]*")), txtPos[3]));
    btnArtikel = new QPushButton(QStringLiteral("Position hinzufügen"), rahmen);
    btnArtikel->setObjectName(QStringLiteral("btnArtikel"));
    btnArtikel->setToolTip(QStringLiteral("Fügt eine Position hinzu"));

    lvTable = new Listenansicht(QStringLiteral("lvTable"), rahmen);
    const struct {
        const char* kopf;
        double breite;
        bool rechts;
    } spalten[] = {{"Pos", 1000, false},  {"Artikel", 3500, false}, {"Bezeichnung", 7000, false},
                   {"Menge", 1000, true}, {"Preis", 2440, true},    {"Ust", 500, true},
                   {"Netto", 1440, true}, {"Brutto", 1440, true}};
    for (const auto& s : spalten)
        lvTable->spalteHinzu(QLatin1String(s.kopf), s.breite, s.rechts ? Qt::AlignRight : Qt::AlignLeft);

    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(8);
    const int streckung[] = {2, 4, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(txtPos[i], 0, i);
        g->setColumnStretch(i, streckung[i]);
    }
    g->addWidget(btnArtikel, 0, 5, Qt::AlignBottom);
    g->addWidget(lvTable, 1, 0, 1, 6);
    g->setRowStretch(1, 1);
    return rahmen;
}

QWidget* frmXRechnung::summenBauen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Summen"), this);
    rahmen->setObjectName(QStringLiteral("fraSummen"));
    auto feld = [rahmen](const char* array, int index, const char* text, bool lesen) {
        auto* f = new TextFeld(name(array, index), QString::fromUtf8(text), rahmen, TextFeld::Betrag);
        f->setMaxLaenge(15);
        f->zeile()->setAlignment(Qt::AlignRight);
        f->setSeitenknopf(false);
        f->setNurLesen(lesen);
        f->setText(QStringLiteral("0,00"));
        return f;
    };
    txtSumme7 = {feld("txtSumme7", 0, "Steuer (7%) (BT-117)", true),
                 feld("txtSumme7", 1, "Beträge (7%) (BT-116)", true)};
    txtSumme19 = {feld("txtSumme19", 0, "Steuer (19%) (BT-117)", false),
                  feld("txtSumme19", 1, "Beträge (19%) (BT-116)", false)};
    txtSumme = {feld("txtSumme", 0, "Endbetrag-Netto (BT-109)", true)};
    txtBuchungsbetrag = {feld("txtBuchungsbetrag", 0, "Endbetrag-Brutto (BT-115)", false)};
    txtBezahlt = {feld("txtBezahlt", 0, "Bereits Bezahlt (BT-113)", false),
                  feld("txtBezahlt", 1, "Gerundet (BT-114)", false)};
    auto* l = new QVBoxLayout(rahmen);
    l->setSpacing(3);
    for (TextFeld* f : {txtSumme7[0], txtSumme7[1], txtSumme19[0], txtSumme19[1], txtSumme[0], txtBezahlt[0],
                        txtBezahlt[1], txtBuchungsbetrag[0]})
        l->addWidget(f);
    l->addStretch(1);
    rahmen->setMinimumWidth(220);
    return rahmen;
}

void frmXRechnung::verbinden() {
    connect(fnBar, &Befehlsleiste::geklickt, this, &frmXRechnung::leisteGeklickt);
    connect(txtFolder, &TextFeld::textGeaendert, this,
            [this](const QString& t) { btnXRechnung->setEnabled(!t.isEmpty()); });
    connect(btnXRechnung, &QPushButton::clicked, this, &frmXRechnung::XRechnungErzeugen);
    connect(auswahl(txtRE[6]), &Auswahlliste::gewaehlt, this, &frmXRechnung::stellerKontaktGewaehlt);
    connect(auswahl(txtRE[9]), &Auswahlliste::gewaehlt, this, &frmXRechnung::bankGewaehlt);
    connect(auswahl(txtRE[13]), &Auswahlliste::gewaehlt, this, &frmXRechnung::kundeGewaehlt);
    connect(auswahl(txtRE[18]), &Auswahlliste::gewaehlt, this, &frmXRechnung::empfaengerKontaktGewaehlt);
    connect(txtRechnungdaten[7], &TextFeld::seitenknopfGeklickt, this,
            [this] { emit textbausteinGewuenscht(true); });
    connect(txtPos[1], &TextFeld::seitenknopfGeklickt, this, [this] { emit textbausteinGewuenscht(false); });
    // The article field selects its whole text when it is entered, so that the next article replaces it.
    connect(txtPos[0], &TextFeld::fokusErhalten, this,
            [this] { QTimer::singleShot(0, txtPos[0]->zeile(), &QLineEdit::selectAll); });
    connect(btnArtikel, &QPushButton::clicked, this, &frmXRechnung::ArtikelHinzu);
    connect(txtPos[4], &TextFeld::eingabeTaste, this, [this] {
        ArtikelHinzu();
        txtPos[0]->setFocus(Qt::OtherFocusReason);
    });
    connect(txtBezahlt[0], &TextFeld::fokusVerloren, this, &frmXRechnung::bezahltVerlassen);
    connect(lvTable, &Listenansicht::kontextmenue, this, [this](int, const QPoint& wo) {
        if (lvTable->zeilen() > 0)
            if (QMenu* m = PositionenMenue())
                m->popup(wo);
    });
    connect(btnAnlage, &QPushButton::clicked, this, &frmXRechnung::AnlageHinzu);
    connect(txtAnlage, &TextFeld::hakenGeaendert, this, &frmXRechnung::anlageModus);
    connect(lvFiles, &Listenansicht::zeileGeklickt, txtAnlageBeschreibung, &QWidget::hide);
    connect(lvFiles, &Listenansicht::zeileDoppelklick, this, [this](int zeile) {
        if (lvFiles->zeilen() == 0 || zeile < 0)
            return;
        txtAnlageBeschreibung->setText(lvFiles->zelle(zeile, 2).trimmed());
        txtAnlageBeschreibung->show();
        txtAnlageBeschreibung->setFocus(Qt::OtherFocusReason);
    });
    connect(txtAnlageBeschreibung, &TextFeld::eingabeTaste, this, &frmXRechnung::beschreibungUebernehmen);
    connect(lvFiles, &Listenansicht::kontextmenue, this, [this](int, const QPoint& wo) {
        if (lvFiles->zeilen() > 0)
            AnlagenMenue()->popup(wo);
    });
}

void frmXRechnung::Aufruf() {
    LaenderListeFuellen(auswahl(txtRE[5]));
    LaenderListeFuellen(auswahl(txtRE[17]));
    SteuersatzListeFuellen(auswahl(txtPos[4]));
    // The document types of version 1.2 whatever version is checked; a click on a version refills them.
    DokumentTypListeFuellen(auswahl(txtRechnungdaten[8]), RechnungsEingabe::Version::V1_2);

    const QDate heute = QDate::currentDate();
    txtRechnungdaten[5]->setDatum(heute);
    txtRechnungdaten[6]->setDatum(heute.addDays(14));
    ssTabErsteller->setCurrentIndex(0);
    ssTabEmpfaenger->setCurrentIndex(0);
    txtFolder->setText(AblageLesen());
    btnXRechnung->setEnabled(!txtFolder->text().isEmpty());
    txtBezahlt[0]->setText(QStringLiteral("0"));
    txtBezahlt[1]->setText(QStringLiteral("0"));
    anlageModus(txtAnlage->angehakt());

    absenderAnzeigen();
    pickerFuellen();

    ListenkoepfeSetzen(this, lvTable);
    ListenkoepfeSetzen(this, lvFiles);
    FormularStart(this);
}

void frmXRechnung::absenderAnzeigen() {
    MandantLaden();
    const clsRechnungsSteller& m = Kontext().Mandant;
    txtRE[0]->setText(m.Unternehmen());
    txtRE[1]->setText(m.UmsatzsteuerID());
    txtRE[2]->setText(m.Strasse());
    txtRE[3]->setText(m.PLZ());
    txtRE[4]->setText(m.Ort());
    auswahl(txtRE[5])->setCode(m.Land());
    txtRechnungdaten[0]->setText(m.LeitwegID().trimmed());
}

void frmXRechnung::pickerFuellen() {
    const clsRechnungsSteller& m = Kontext().Mandant;
    const QString typ = m.ATyp().isEmpty() ? QStringLiteral("M") : m.ATyp();
    const qint32 id = m.ID() > 0 ? m.ID() : 1;
    auswahl(txtRE[6])->fuellen(KontaktListe(id, typ));
    auswahl(txtRE[9])->fuellen(BankListe(id, typ));
    auswahl(txtRE[12])->fuellen(ZahlungsbedingungListe(id, typ));
    auswahl(txtRE[13])->fuellen(KundenListe());
    // The preselected first rows fill their dependent fields as a choice by the user would.
    if (auswahl(txtRE[6])->ListIndex() >= 0)
        stellerKontaktGewaehlt(auswahl(txtRE[6])->ListIndex());
    if (auswahl(txtRE[9])->ListIndex() >= 0)
        bankGewaehlt(auswahl(txtRE[9])->ListIndex());
}

void frmXRechnung::stellerKontaktGewaehlt(int zeile) {
    txtRE[7]->setText(FeldText(auswahl(txtRE[6])->List(2, zeile)));
    txtRE[8]->setText(FeldText(auswahl(txtRE[6])->List(3, zeile)));
}

void frmXRechnung::bankGewaehlt(int zeile) {
    txtRE[10]->setText(FeldText(auswahl(txtRE[9])->List(4, zeile)));
    txtRE[11]->setText(FeldText(auswahl(txtRE[9])->List(3, zeile)));
}

void frmXRechnung::kundeGewaehlt(int zeile) {
    Auswahlliste* k = auswahl(txtRE[13]);
    bool ok = false;
    const qint32 id = FeldText(k->List(1, zeile)).toInt(&ok);
    txtRE[14]->setText(FeldText(k->List(3, zeile)));
    txtRE[15]->setText(FeldText(k->List(4, zeile)));
    txtRE[16]->setText(FeldText(k->List(5, zeile)));
    auswahl(txtRE[17])->setCode(FeldText(k->List(6, zeile)));
    if (!ok)
        return;
    // A customer without contacts leaves the previous contact list in place.
    const PickerDaten kontakte = KontaktListe(id, QStringLiteral("K"));
    auswahl(txtRE[18])->fuellen(kontakte);
    if (!kontakte.leer() && auswahl(txtRE[18])->ListIndex() >= 0)
        empfaengerKontaktGewaehlt(auswahl(txtRE[18])->ListIndex());
}

void frmXRechnung::empfaengerKontaktGewaehlt(int zeile) {
    txtRE[19]->setText(FeldText(auswahl(txtRE[18])->List(2, zeile)));
    txtRE[20]->setText(FeldText(auswahl(txtRE[18])->List(3, zeile)));
}

void frmXRechnung::leisteGeklickt(const QString& schluessel) {
    if (schluessel == QLatin1String("btnNeu"))
        Neu();
    else if (schluessel == QLatin1String("chkV1"))
        DokumentTypListeFuellen(auswahl(txtRechnungdaten[8]), RechnungsEingabe::Version::V1_2);
    else if (schluessel == QLatin1String("chkV2"))
        DokumentTypListeFuellen(auswahl(txtRechnungdaten[8]), RechnungsEingabe::Version::V2_2);
    else if (schluessel == QLatin1String("mText"))
        ImportText();
    else if (schluessel == QLatin1String("mDatenbank"))
        emit datenbankUebernahmeGewuenscht();
}

void frmXRechnung::Neu() {
    for (int i = 1; i <= 7; ++i)
        txtRechnungdaten[i]->setText(QString());
    for (int i = 13; i <= 20; ++i)
        txtRE[i]->setText(QString());
    auswahl(txtRE[17])->setListIndex(-1);
    auswahl(txtRE[17])->setText(QString());
    lvTable->leeren();
    lvFiles->leeren();
    m_gespeichert = false;
}

RechnungsEingabe::Version frmXRechnung::version() const {
    const QAction* v1 = fnBar->aktion(QStringLiteral("chkV1"));
    return v1 && v1->isChecked() ? RechnungsEingabe::Version::V1_2 : RechnungsEingabe::Version::V2_2;
}

void frmXRechnung::TextbausteinEinsetzen(bool inBemerkung, const QString& text) {
    (inBemerkung ? txtRechnungdaten[7] : txtPos[1])->setText(text);
}

QList<QWidget*> frmXRechnung::pflichtfelder() const {
    return {txtRechnungdaten[0],
            txtRechnungdaten[4],
            txtRechnungdaten[5],
            txtRechnungdaten[6],
            txtRechnungdaten[8],
            txtRE[0],
            txtRE[1],
            txtRechnungdaten[9],
            txtRE[2],
            txtRE[4],
            txtRE[6],
            txtRE[7],
            txtRE[9],
            txtRE[11],
            txtRE[13],
            txtRE[14],
            txtRE[15],
            txtRE[16],
            txtRE[17],
            txtRE[18],
            txtRE[19]};
}

RechnungsEingabe frmXRechnung::Eingabe() const {
    RechnungsEingabe e;
    for (int i = 0; i < RechnungsEingabe::KopfAnzahl; ++i)
        e.rechnungsdaten[i] = txtRechnungdaten[i]->text();
    for (int i = 0; i < RechnungsEingabe::ParteiAnzahl; ++i)
        e.re[i] = txtRE[i]->text();
    e.dokumentTypCode = txtRechnungdaten[8]->Code();
    e.landCodeSteller = txtRE[5]->Code();
    e.landCodeEmpfaenger = txtRE[17]->Code();
    e.steuer7 = txtSumme7[0]->text();
    e.betrag7 = txtSumme7[1]->text();
    e.steuer19 = txtSumme19[0]->text();
    e.betrag19 = txtSumme19[1]->text();
    e.nettoSumme = txtSumme[0]->text();
    e.buchungsbetrag = txtBuchungsbetrag[0]->text();
    e.bezahlt = txtBezahlt[0]->text();
    e.gerundet = txtBezahlt[1]->text();
    e.zahlen = Kontext().Zahlen;
    e.version = version();
    e.ausgabeOrdner = txtFolder->text();
    e.positionen = positionen();
    e.anlagen = anlagen();
    return e;
}

void frmXRechnung::closeEvent(QCloseEvent* ereignis) {
    const QString ordner = txtFolder->text();
    Einstellungen().Schreiben(QStringLiteral("LW"), ordner.isEmpty() ? qEnvironmentVariable("TEMP") : ordner);
    SpaltenbreitenSichern(this, lvTable);
    SpaltenbreitenSichern(this, lvFiles);
    ereignis->accept();
}
