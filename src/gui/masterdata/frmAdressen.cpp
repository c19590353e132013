/*
 * Address window for the type "M" or "K", built on `Stammfenster`. It creates the numbered data
 * fields and four pickers, maps them onto columns, and lays them out on five tabs: address,
 * contacts, payment data, remarks, and logo/extras. `Aufruf` fills the pickers, loads the records
 * of the type and, for the client, disables new, delete and navigation, hides the search box, and
 * enables the payment and extras tabs. Hooks add behaviour around the frame. `nachZeigen` shows
 * the logo and suggests an electronic address from the e-mail and Leitweg-ID fields.
 * `werteErgaenzen` adds the logo. `eingabenGueltig` checks an e-mail-type electronic address. The
 * contact, bank, payment-term and text-block windows open only once the record has a number. The
 * extras page stores the database choice.
 */
#include "gui/masterdata/frmAdressen.h"

#include "app/AnwendungsKontext.h"
#include "db/modDatenFelder.h"
#include "editor/Listenfueller.h"
#include "gui/mail/frmEmail.h"
#include "gui/masterdata/Adresshelfer.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/masterdata/frmZahlungsbedingungen.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modPflichtfelder.h"
#include "gui/ui/modSprache.h"
#include "masterdata/Datenbankwahl.h"
#include "masterdata/Logodatei.h"
#include "masterdata/Stammlisten.h"
#include "masterdata/Webadressen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The fields of the address and the column each shows (0, the number, is never written from its field).
const QList<PersonenFeld>& felder() {
    // Built once. Each `nr` indexes `txtDaten`, and field 10 is the multi-line remarks field.
    static const QList<PersonenFeld> f =
        PersonenFelder() +
        QList<PersonenFeld>{{10, QStringLiteral("Bemerkungen"), QStringLiteral("Bemerkungen")},
                            {11, QStringLiteral("LeitwegID"), QStringLiteral("Leitweg-ID")},
                            {12, QStringLiteral("UstID"), QStringLiteral("Ust-ID:")},
                            {13, QStringLiteral("EAdresse"), QStringLiteral("Elektronische Adresse:")}};
    return f;
}

const QString kBildFilter = QStringLiteral("Bilder (*.bmp *.jpeg *.jpg *.png *.wmf)");
const QString kLokalFilter = QStringLiteral("SQLite-Datenbank (*.sqlite *.db)");
const QString kServerFilter = QStringLiteral("Datenverknüpfung (*.udl)");

// Any language code other than "DE" gets the English texts below.
bool deutsch() {
    return Kontext().Sprache == QLatin1String("DE");
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

} // namespace

// Order matters here. The fields and pickers must exist before `zuordnen` maps them and before the
// page builders place them. Each data field is limited to the length the table gives for its
// column. `txtDaten[0]` is made separately: read-only, with no length limit and no focus
// highlight.
frmAdressen::frmAdressen(QWidget* eltern) : Stammfenster(QStringLiteral("frmAdressen"), eltern) {
    leiste()->trenner();
    const Stammtabelle tabelle = AdressenTabelle();
    for (const PersonenFeld& f : felder())
        txtDaten[f.nr] = datenFeld(f.nr, f.beschriftung, tabelle.laenge(f.spalte), f.nr == 10);
    txtDaten[0] = new TextFeld(QStringLiteral("txtDaten(0)"), QStringLiteral("Nummer:"), this);
    txtDaten[0]->setNurLesen(true);
    cmbAnreden = new Auswahlliste(QStringLiteral("cmbAnreden"), QStringLiteral("Anrede:"), this);
    cmbLaender = new Auswahlliste(QStringLiteral("cmbLaender"), QStringLiteral("Land:"), this);
    cmbSprache = new Auswahlliste(QStringLiteral("cmbSprache"), QStringLiteral("Sprache:"), this);
    // Named as an array member, so that the caption tables reach it.
    cmbEAdresseSchema =
        new Auswahlliste(QStringLiteral("cmbEAdresseSchema(0)"), QStringLiteral("Adressart:"), this);
    for (Auswahlliste* p : {cmbAnreden, cmbLaender, cmbSprache, cmbEAdresseSchema})
        fokusMarkieren(p);
    zuordnen(txtDaten[0], QStringLiteral("ID"), Zuordnung::NurZeigen);
    for (const Personenzuordnung& z : PersonenZuordnung(felder(), txtDaten, cmbAnreden, cmbLaender))
        zuordnen(z.control, z.spalte, z.pflicht ? Zuordnung::Pflicht : Zuordnung::Schreiben);
    zuordnen(cmbSprache, QStringLiteral("Sprache"));
    zuordnen(cmbEAdresseSchema, QStringLiteral("EAdresseSchema"));
    // Editing the e-mail field (8) or the Leitweg-ID (11) re-runs the suggestion, which only takes
    // effect while field 13 is empty or still equal to the previous suggestion.
    for (TextFeld* quelle : {txtDaten[8], txtDaten[11]})
        connect(quelle, &TextFeld::textGeaendert, this, &frmAdressen::eAdresseVorschlagen);

    // Tab indices matter elsewhere: `Aufruf` switches 2 and 4 on only for the client, and
    // `tabGewechselt` refreshes 1 and 2.
    ssTab = new QTabWidget(this);
    ssTab->setObjectName(QStringLiteral("ssTab"));
    ssTab->addTab(adressSeite(), QStringLiteral("Adresse"));
    ssTab->addTab(kontaktSeite(), QStringLiteral("Kontaktdaten"));
    ssTab->addTab(zahlungsSeite(), QStringLiteral("Zahlungsdaten"));
    ssTab->addTab(bemerkungsSeite(), QStringLiteral("Bemerkungen"));
    ssTab->addTab(extrasSeite(), QStringLiteral("Logo / Extras"));
    connect(ssTab, &QTabWidget::currentChanged, this, &frmAdressen::tabGewechselt);
    inhalt()->addWidget(ssTab);
    // The menus must exist before `PersonenKnoepfe` receives the callback that pops one of them
    // up.
    menuesAnlegen();

    PersonenKnoepfe(this, cmbLaender, txtDaten[4], txtDaten[5], txtDaten[8], txtDaten[9],
                    [this] { EmailMenue(); });
}

QWidget* frmAdressen::adressSeite() {
    auto* seite = new QWidget;
    auto* r = new QGridLayout(seite);
    // Minimum widths for the three field columns. The map button takes a fourth column next to
    // fields 4 and 5.
    r->setColumnMinimumWidth(0, 150);
    r->setColumnMinimumWidth(1, 200);
    r->setColumnMinimumWidth(2, 260);
    cmdMap = knopf(seite, QStringLiteral("cmdMap"), QStringLiteral("Karte"));
    connect(cmdMap, &QPushButton::clicked, this, &frmAdressen::KarteOeffnen);
    r->addWidget(txtDaten[0], 0, 0);
    r->addWidget(cmbAnreden, 0, 1);
    r->addWidget(cmbSprache, 0, 2);
    r->addWidget(txtDaten[1], 1, 0, 1, 3);
    r->addWidget(txtDaten[2], 2, 0, 1, 3);
    r->addWidget(txtDaten[3], 3, 0, 1, 3);
    r->addWidget(cmbLaender, 4, 0);
    r->addWidget(txtDaten[4], 4, 1);
    r->addWidget(txtDaten[5], 4, 2);
    r->addWidget(cmdMap, 4, 3, Qt::AlignBottom);
    r->addWidget(txtDaten[6], 5, 0);
    r->addWidget(txtDaten[7], 5, 1);
    r->addWidget(txtDaten[12], 5, 2);
    r->addWidget(txtDaten[8], 6, 0, 1, 2);
    r->addWidget(txtDaten[9], 6, 2);
    // The electronic address below the two it is suggested from, as wide as an e-mail address.
    r->addWidget(txtDaten[11], 7, 0, 1, 2);
    r->addWidget(cmbEAdresseSchema, 8, 0);
    r->addWidget(txtDaten[13], 8, 1, 1, 2);
    r->setRowStretch(9, 1);
    return seite;
}

QWidget* frmAdressen::kontaktSeite() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    lvKontakte = new Listenansicht(QStringLiteral("lvKontakte"), seite);
    const QStringList koepfe = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Strasse"),
                                QStringLiteral("PLZ"), QStringLiteral("Ort")};
    const double breiten[] = {700, 3000, 2800, 1000, 2200};
    for (int i = 0; i < koepfe.size(); ++i)
        lvKontakte->spalteHinzu(koepfe[i], breiten[i]);
    btnKontakt =
        knopf(seite, QStringLiteral("btnKontakt"), QStringLiteral("Kontakt hinzufügen / bearbeiten"));
    connect(btnKontakt, &QPushButton::clicked, this, &frmAdressen::KontakteOeffnen);
    l->addWidget(lvKontakte);
    l->addWidget(btnKontakt, 0, Qt::AlignLeft);
    return seite;
}

QWidget* frmAdressen::zahlungsSeite() {
    auto* seite = new QWidget;
    auto* l = new QGridLayout(seite);
    lvZahlungen = new Listenansicht(QStringLiteral("lvZahlungen"), seite);
    const QStringList zk = {QStringLiteral("ID"), QStringLiteral("Bedingung"), QStringLiteral("Datum Anlage"),
                            QStringLiteral("Anwender")};
    const double zb[] = {700, 4200, 2000, 1400};
    for (int i = 0; i < zk.size(); ++i)
        lvZahlungen->spalteHinzu(zk[i], zb[i]);
    lvBanken = new Listenansicht(QStringLiteral("lvBanken"), seite);
    const QStringList bk = {QStringLiteral("ID"),       QStringLiteral("IBAN"),
                            QStringLiteral("Bank"),     QStringLiteral("Inhaber"),
                            QStringLiteral("Standard"), QStringLiteral("Datum Anlage"),
                            QStringLiteral("Anwender")};
    const double bb[] = {700, 2800, 2000, 2000, 900, 2000, 1200};
    for (int i = 0; i < bk.size(); ++i)
        lvBanken->spalteHinzu(bk[i], bb[i]);
    // Both lists are capped at 110 pixels so they and their buttons fit on the page. Row 4 takes
    // the remaining height.
    lvZahlungen->setMaximumHeight(110);
    lvBanken->setMaximumHeight(110);
    btnZahlungen =
        knopf(seite, QStringLiteral("btnZahlungen"), QStringLiteral("Zahlungen hinzufügen / bearbeiten"));
    btnBanken = knopf(seite, QStringLiteral("btnBanken"), QStringLiteral("Banken hinzufügen / bearbeiten"));
    btnTextbausteine = knopf(seite, QStringLiteral("btnTextbausteine"), QStringLiteral("Textbausteine"));
    btnTextbausteine->setToolTip(QStringLiteral(
        "Bilden Sie Ihre Textbausteine und wählen Sie sie in der Rechnungserstellung einfach aus"));
    connect(btnZahlungen, &QPushButton::clicked, this, &frmAdressen::ZahlungenOeffnen);
    connect(btnBanken, &QPushButton::clicked, this, &frmAdressen::BankenOeffnen);
    connect(btnTextbausteine, &QPushButton::clicked, this, &frmAdressen::TextbausteineOeffnen);
    l->addWidget(lvZahlungen, 0, 0, 1, 2);
    l->addWidget(btnZahlungen, 1, 0, Qt::AlignLeft);
    l->addWidget(btnTextbausteine, 1, 1, Qt::AlignRight);
    l->addWidget(lvBanken, 2, 0, 1, 2);
    l->addWidget(btnBanken, 3, 0, Qt::AlignLeft);
    l->setRowStretch(4, 1);
    return seite;
}

QWidget* frmAdressen::bemerkungsSeite() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    l->addWidget(txtDaten[10]);
    return seite;
}

QWidget* frmAdressen::extrasSeite() {
    auto* seite = new QWidget;
    auto* l = new QGridLayout(seite);
    img = new QLabel(seite);
    img->setObjectName(QStringLiteral("img"));
    img->setFixedSize(150, 150);
    img->setFrameShape(QFrame::StyledPanel);
    img->setAlignment(Qt::AlignCenter);
    txtFolder =
        new TextFeld(QStringLiteral("txtFolder"), QStringLiteral("Datei-Logo"), seite, TextFeld::Datei);
    txtFolder->setDateifilter(kBildFilter);
    connect(txtFolder, &TextFeld::textGeaendert, this, &frmAdressen::logoAusDatei);
    btnDelete = knopf(seite, QStringLiteral("btnDelete"), QStringLiteral("Logo entfernen"));
    // Emptying the path is the only removal step here. Whether the stored picture is replaced is
    // decided in `werteErgaenzen`.
    connect(btnDelete, &QPushButton::clicked, txtFolder, [this] { txtFolder->setText(QString()); });

    auto* titel = new QLabel(QStringLiteral("Datenbank-Einstellungen"), seite);
    titel->setObjectName(QStringLiteral("lblDB(0)"));
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    titel->setProperty("kelnoRolle", QStringLiteral("Ueberschrift"));
    optDB[0] = new QRadioButton(QStringLiteral("lokale Datenbank verwenden"), seite);
    optDB[0]->setObjectName(QStringLiteral("optDB(0)"));
    optDB[1] = new QRadioButton(QStringLiteral("SQL Server Datenbank verwenden"), seite);
    optDB[1]->setObjectName(QStringLiteral("optDB(1)"));
    // `clicked` fires only for the user's own choice, so setting the button in `Aufruf` does not
    // clear the stored path.
    connect(optDB[0], &QRadioButton::clicked, this, [this] { datenbankWahl(false); });
    connect(optDB[1], &QRadioButton::clicked, this, [this] { datenbankWahl(true); });
    // The field is read-only, so a path can come only from the side button's dialog or from
    // `Aufruf`.
    txtConnect = new TextFeld(QStringLiteral("txtConnect"), QStringLiteral("Datei"), seite);
    txtConnect->setNurLesen(true);
    txtConnect->setSeitenknopf(true, QStringLiteral("…"));
    txtConnect->setEigeneSeitenaktion(true);
    connect(txtConnect, &TextFeld::seitenknopfGeklickt, this, &frmAdressen::verbindungWaehlen);
    btnEinstellungenSpeichern = knopf(seite, QStringLiteral("btnEinstellungenSpeichern"),
                                      QStringLiteral("Datenbank-Einstellungen speichern"));
    btnEinstellungenSpeichern->setToolTip(
        QStringLiteral("Speichert die Datenbankeinstellung und wird beim nächsten Programmstart verwendet"));
    connect(btnEinstellungenSpeichern, &QPushButton::clicked, this, &frmAdressen::EinstellungenSpeichern);

    // The picture spans rows 0 to 2 beside the path field and remove button. Row 2 absorbs extra
    // height.
    l->addWidget(img, 0, 0, 3, 1, Qt::AlignTop);
    l->addWidget(txtFolder, 0, 1);
    l->addWidget(btnDelete, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(titel, 3, 0, 1, 2);
    l->addWidget(optDB[0], 4, 0, 1, 2);
    l->addWidget(optDB[1], 5, 0, 1, 2);
    l->addWidget(txtConnect, 6, 0, 1, 2);
    l->addWidget(btnEinstellungenSpeichern, 7, 0, 1, 2, Qt::AlignLeft);
    l->setColumnStretch(1, 1);
    l->setRowStretch(2, 1);
    return seite;
}

void frmAdressen::menuesAnlegen() {
    // Creates a named action in the menu and connects it to the given member. German and English
    // menus get the same two handlers, and `EmailMenue` picks one menu by language.
    auto punkt = [this](QMenu* m, const QString& name, const QString& text, void (frmAdressen::*was)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, was);
        return a;
    };
    mnuDatei = new QMenu(QStringLiteral("Datei"), this);
    mnuInternEMail = punkt(mnuDatei, QStringLiteral("mnuInternEMail"), QStringLiteral("Interner Client"),
                           &frmAdressen::EmailIntern);
    mnuStandardEMail = punkt(mnuDatei, QStringLiteral("mnuStandardEMail"), QStringLiteral("Standard E-Mail"),
                             &frmAdressen::EmailStandard);
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuInternEMailGB = punkt(mnuFile, QStringLiteral("mnuInternEMailGB"), QStringLiteral("Intern client"),
                             &frmAdressen::EmailIntern);
    mnuStandardEMailGB = punkt(mnuFile, QStringLiteral("mnuStandardEMailGB"),
                               QStringLiteral("Standard  E-Mail"), &frmAdressen::EmailStandard);
}

frmAdressen* frmAdressen::Oeffnen(const QString& typ) {
    return EinzigesFenster<frmAdressen>(typ);
}

void frmAdressen::Aufruf(const QString& typ) {
    // Any type other than "M" becomes "K". For example, an empty type loads the "K" records.
    m_typ = typ == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("K");
    // The pickers are filled before `laden` so that `zeigen` can select rows by code.
    PersonenPickerFuellen(cmbAnreden, cmbLaender, cmbSprache);
    cmbEAdresseSchema->fuellen(AdressSchemaListe(Kontext().Sprache).daten);
    laden(AdressenTabelle(), m_typ, 0);
    const bool mandant = istMandant();
    // For the client, new, delete and navigation are switched off and the search box is hidden.
    // Only the client gets the payment tab (2) and extras tab (4).
    ssTab->setTabEnabled(2, mandant);
    ssTab->setTabEnabled(4, mandant);
    for (const char* k : {"btnNew", "btnDelete", "btnFirst", "btnPrev", "btnNext", "btnLast"})
        leiste()->setAktiv(QLatin1String(k), !mandant);
    suchfeld()->setVisible(!mandant);
    if (mandant) {
        zahlungsListenFuellen();
        const bool server = Kontext().SQLConnect;
        // Reflects the current connection kind (button 1 for server) and shows its file with the
        // matching filter.
        optDB[server ? 1 : 0]->setChecked(true);
        txtConnect->setDateifilter(server ? kServerFilter : kLokalFilter);
        txtConnect->setText(Kontext().DBFile);
    }
    ssTab->setCurrentIndex(0);
    // The title and captions are set after `starten` because its later calls translate the form
    // and set the title from `FormularTitel`, which would overwrite anything set earlier.
    starten();
    setWindowTitle(mandant ? (deutsch() ? QStringLiteral("Mandant") : QStringLiteral("Client"))
                           : (deutsch() ? QStringLiteral("Kunden") : QStringLiteral("Customers")));
    // Captions of the fields that are no array members follow the language here.
    txtFolder->setBeschriftung(deutsch() ? QStringLiteral("Datei-Logo") : QStringLiteral("Logo file"));
    txtConnect->setBeschriftung(deutsch() ? QStringLiteral("Datei") : QStringLiteral("File"));
    PickerBeschriften(cmbAnreden, cmbLaender, cmbSprache);
}

qint32 frmAdressen::nummer() const {
    // An empty or non-numeric text gives 0, which `gespeichert` and `kontakteFuellen` treat as an
    // unsaved record.
    return txtDaten[0]->text().toInt();
}

void frmAdressen::nachZeigen() {
    if (istMandant()) {
        {
            // The picture is chosen below, once: the stored bytes win over the file.
            const QSignalBlocker still(txtFolder);
            txtFolder->setText(m_daten.text(QStringLiteral("Logo")));
        }
        // Shows the stored bytes if they decode as a picture. Otherwise the picture is loaded from
        // the path just shown.
        const QByteArray blob = m_daten.wert(QStringLiteral("Blob")).toByteArray();
        QPixmap bild;
        if (!blob.isEmpty() && bild.loadFromData(blob))
            bildZeigen(bild);
        else
            logoAusDatei();
    }
    // A record without an electronic address shows the suggested one, which a save keeps; a stored one
    // equal to the suggestion goes on following the e-mail and Leitweg-ID.
    m_vorschlag = eAdresseVorschlag();
    // `m_vorschlag` is refreshed first, so a stored address and scheme equal to the fresh
    // suggestion count as not the user's own. Field 13 then keeps following the e-mail and
    // Leitweg-ID.
    eAdresseVorschlagen();
    kontakteFuellen();
}

EAdresse frmAdressen::eAdresseVorschlag() const {
    // For the client, the Leitweg-ID field is ignored and an empty one is passed.
    return EAdresseVorschlag(txtDaten[8]->text(), istMandant() ? QString() : txtDaten[11]->text());
}

void frmAdressen::eAdresseVorschlagen() {
    const QString adresse = txtDaten[13]->text();
    // The address counts as the user's own when it is non-empty and differs from the last
    // suggestion in address or scheme. For example, suggestion (X, "EM") with field text X and
    // scheme "EM" means it is not the user's own, so it is replaced. Field text Y is kept.
    const bool eigene = !adresse.isEmpty() &&
                        (adresse != m_vorschlag.adresse || cmbEAdresseSchema->Code() != m_vorschlag.schema);
    if (eigene)
        return;
    m_vorschlag = eAdresseVorschlag();
    txtDaten[13]->setText(m_vorschlag.adresse);
    cmbEAdresseSchema->setCode(m_vorschlag.schema);
}

bool frmAdressen::eingabenGueltig() {
    // An e-mail address as electronic address must look like one, as the e-mail buttons ask.
    const QString adresse = txtDaten[13]->text();
    // Only the scheme code "EM" is checked, and an empty address passes. On failure the address
    // tab is shown, field 13 gets the focus, message 76 appears, and false stops the save.
    if (cmbEAdresseSchema->Code() != QLatin1String("EM") || adresse.isEmpty() || EmailBrauchbar(adresse))
        return true;
    ssTab->setCurrentIndex(0);
    txtDaten[13]->setFocus();
    MeldungZeigen(this, 76, QMessageBox::Information);
    return false;
}

void frmAdressen::werteErgaenzen(QVariantMap& werte) const {
    // Records other than the client get nothing beyond the mapped columns. For the client, the
    // path is always written.
    if (!istMandant())
        return;
    werte.insert(QStringLiteral("Logo"), txtFolder->text());
    // An emptied path keeps the stored picture; a readable file replaces it.
    if (const auto bytes = LogoLesen(txtFolder->text()))
        werte.insert(QStringLiteral("Blob"), *bytes);
}

void frmAdressen::neu() {
    // For the client the fields are only emptied; `m_daten` gets no new record.
    FelderLeeren();
    if (!istMandant())
        m_daten.Neu();
}

void frmAdressen::nachLeeren() {
    // Resetting the suggestion lets the next record's empty field take a fresh suggestion.
    m_vorschlag = {};
    lvKontakte->leeren();
    bildZeigen(QPixmap());
}

void frmAdressen::nachSpeichern() {
    // Runs after every save attempt, failed ones included, since the frame calls it on each path.
    MandantLaden();
}

void frmAdressen::ohneTreffer() {
    MeldungZeigen(this, 95, QMessageBox::Information);
}

void frmAdressen::closeEvent(QCloseEvent* ereignis) {
    // The payment and bank lists are saved only for the client, the only case in which their tab
    // is enabled.
    SpaltenbreitenSichern(this, lvKontakte);
    if (istMandant()) {
        SpaltenbreitenSichern(this, lvZahlungen);
        SpaltenbreitenSichern(this, lvBanken);
    }
    Stammfenster::closeEvent(ereignis);
}

void frmAdressen::tabGewechselt(int index) {
    // Lists are refreshed only with a current record: tab 1 reloads contacts, tab 2 reloads
    // payments and banks.
    if (!m_daten.hatAktuellen())
        return;
    if (index == 1)
        kontakteFuellen();
    else if (index == 2)
        zahlungsListenFuellen();
}

void frmAdressen::kontakteFuellen() {
    lvKontakte->leeren();
    // A record without a number (0 or less) has no contacts, so the list stays empty.
    if (nummer() <= 0)
        return;
    for (const QStringList& z : KontakteDerAdresse(nummer(), m_typ))
        lvKontakte->zeileHinzu(z);
}

void frmAdressen::zahlungsListenFuellen() {
    lvZahlungen->leeren();
    // Loads every row these calls return. No address number is passed, so the rows are not
    // filtered by the shown address.
    for (const QStringList& z : AlleZahlungsbedingungen(Kontext().Sprache))
        lvZahlungen->zeileHinzu(z);
    lvBanken->leeren();
    for (const QStringList& z : AlleBanken())
        lvBanken->zeileHinzu(z);
}

void frmAdressen::bildZeigen(const QPixmap& bild) {
    if (bild.isNull())
        img->clear();
    else
        img->setPixmap(bild.scaled(img->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void frmAdressen::logoAusDatei() {
    QPixmap bild;
    // If no bytes come back, or they fail to decode, a null picture remains and the label is
    // emptied.
    if (const auto bytes = LogoLesen(txtFolder->text()))
        bild.loadFromData(*bytes);
    bildZeigen(bild);
}

bool frmAdressen::logoGezeigt() const {
    return !img->pixmap().isNull();
}

void frmAdressen::KarteOeffnen() {
    KarteFuerAdresse(txtDaten[3], txtDaten[4], txtDaten[5]);
}

void frmAdressen::EmailMenue() {
    QMenu* menue = deutsch() ? mnuDatei : mnuFile;
    const QWidget* bei = txtDaten[8]->seitenknopf();
    // Pops the menu up just below the e-mail field's side button.
    menue->popup(bei->mapToGlobal(QPoint(0, bei->height())));
}

void frmAdressen::EmailIntern() {
    const QString adresse = txtDaten[8]->text();
    // Message 76 is the same one `eingabenGueltig` shows for an unusable address.
    if (!EmailBrauchbar(adresse))
        MeldungZeigen(this, 76, QMessageBox::Information);
    else
        frmEmail::Oeffnen(adresse);
}

void frmAdressen::EmailStandard() {
    const QString adresse = txtDaten[8]->text();
    if (EmailBrauchbar(adresse))
        UrlOeffnen(MailtoUrl(adresse));
    else
        MeldungZeigen(this, 76, QMessageBox::Information);
}

bool frmAdressen::gespeichert() {
    // A positive number means the record has been stored. Otherwise message 160 is shown and the
    // sub-window is not opened.
    if (nummer() > 0)
        return true;
    MeldungZeigen(this, 160, QMessageBox::Information);
    return false;
}

void frmAdressen::KontakteOeffnen() {
    if (gespeichert())
        frmKontakte::Oeffnen(nummer(), m_typ);
}

void frmAdressen::BankenOeffnen() {
    if (gespeichert())
        frmBanken::Oeffnen(nummer(), m_typ);
}

void frmAdressen::ZahlungenOeffnen() {
    if (gespeichert())
        frmZahlungsbedingungen::Oeffnen(nummer(), m_typ);
}

void frmAdressen::TextbausteineOeffnen() {
    if (gespeichert())
        frmTextbausteine::Oeffnen(nummer(), m_typ, QString(), false);
}

void frmAdressen::datenbankWahl(bool server) {
    // Switching kind clears the path and swaps the filter, so the next file chosen matches the new
    // kind.
    txtConnect->setDateifilter(server ? kServerFilter : kLokalFilter);
    txtConnect->setText(QString());
}

void frmAdressen::verbindungWaehlen() {
    DateiAnfrage a;
    a.art = DateiDialogArt::Oeffnen;
    a.titel = deutsch() ? QStringLiteral("Datenbank wählen") : QStringLiteral("Choose database");
    a.filter = optDB[1]->isChecked() ? kServerFilter : kLokalFilter;
    // The dialog starts in the folder of the current database file. Cancelling keeps the shown
    // path, or falls back to the current file if the field is empty.
    a.start = QFileInfo(Kontext().DBFile).absolutePath();
    const QString pfad = DateiDialog(this, a);
    if (!pfad.isEmpty())
        txtConnect->setText(pfad);
    else if (txtConnect->text().isEmpty())
        txtConnect->setText(Kontext().DBFile);
}

void frmAdressen::EinstellungenSpeichern() {
    // The path is the only required field. After confirmation (message 78) the choice is stored; a
    // yes to message 87 then ends the application with exit code 0.
    if (PflichtfelderPruefen({txtConnect}, this, true))
        return;
    if (!MeldungFragen(this, 78))
        return;
    DatenbankEinstellungenSpeichern(optDB[1]->isChecked(), txtConnect->text());
    if (MeldungFragen(this, 87))
        QCoreApplication::exit(0);
}
