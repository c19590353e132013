/*
 * Main window: a toolbar of buttons and drop-down menus above an MDI area, plus three status
 * labels. The constructor builds the toolbar with every window-opening entry disabled.
 * FensterAnmelden then stores an opening function per key and enables that entry. Laden restores
 * geometry and settings, may create a first local database, opens the database and sets status and
 * language. befehl dispatches every toolbar click. closeEvent closes the child windows first, and
 * only then stores settings and closes the database.
 */
#include "gui/app/frmMDI.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "app/Portale.h"
#include "app/Programmordner.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "db/modDatenFelder.h"
#include "gui/app/KelnoBilder.h"
#include "gui/app/frmAbout.h"
#include "gui/app/frmBackground.h"
#include "gui/app/frmLogbuch.h"
#include "gui/editor/frmXRechnung.h"
#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/overview/frmXRechnungsUebersicht.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Twips.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modSprache.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

namespace {

// Entries that open windows: disabled until the window is there to open.
const QStringList fensterEintraege = {
    QStringLiteral("btnMandant"),      QStringLiteral("btnKunden"),
    QStringLiteral("btnXRechnung"),    QStringLiteral("btnXRechnungUebersicht"),
    QStringLiteral("btnXMLKontrolle"), QStringLiteral("btnLogbuch")};

} // namespace

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMDI"));
    AlsFormularMarkieren(this);
    setWindowTitle(QStringLiteral("Kelno XRechnung"));
    setWindowIcon(KelnoSymbol());
    m_flaeche = new frmBackground(this);
    setCentralWidget(m_flaeche);
    leisteAufbauen();
    // Three status panels; the first gets the stretch and takes the spare width. statusText reads
    // them by 1-based number.
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("StatusBar(%1)").arg(i + 1));
        m_status[i]->setContentsMargins(6, 0, 6, 0);
        statusBar()->addWidget(m_status[i], i == 0 ? 1 : 0);
    }
    resize(TwipsZuPixel(16080), TwipsZuPixel(12960));
    // Registration must follow leisteAufbauen, because FensterAnmelden enables an entry that must
    // already exist. Entries in fensterEintraege that nothing registers stay disabled.
    FensterAnmelden(QStringLiteral("btnMandant"), [] { frmAdressen::Oeffnen(QStringLiteral("M")); });
    FensterAnmelden(QStringLiteral("btnKunden"), [] { frmAdressen::Oeffnen(QStringLiteral("K")); });
    FensterAnmelden(QStringLiteral("btnXRechnungUebersicht"), [] { frmXRechnungsUebersicht::Oeffnen(); });
    FensterAnmelden(QStringLiteral("btnLogbuch"), [] { frmLogbuch::Oeffnen(); });
    // Each opening connects the editor's text-block request to textbausteinWaehlen.
    // Qt::UniqueConnection keeps a reopened editor from gaining a second connection, so one
    // request is handled once.
    FensterAnmelden(QStringLiteral("btnXRechnung"), [this] {
        connect(frmXRechnung::Oeffnen(), &frmXRechnung::textbausteinGewuenscht, this,
                &frmMDI::textbausteinWaehlen, Qt::UniqueConnection);
    });
}

void frmMDI::leisteAufbauen() {
    m_leiste = new Befehlsleiste(QStringLiteral("cBar"), this);
    m_leiste->setMinimumHeight(TwipsZuPixel(1065));
    addToolBar(Qt::TopToolBarArea, m_leiste);
    const QStyle* s = style();
    // One empty hint is shared by the plain buttons.
    const QString hinweis;
    m_leiste->knopf(QStringLiteral("btnMandant"), QStringLiteral("Mandant"), hinweis,
                    s->standardIcon(QStyle::SP_ComputerIcon));
    m_leiste->knopf(QStringLiteral("btnKunden"), QStringLiteral("Kunden"), hinweis,
                    s->standardIcon(QStyle::SP_DirHomeIcon));
    m_leiste->menueKnopf(
        QStringLiteral("btnXRG"), QStringLiteral("XRechnung"),
        QStringLiteral("Erzeugt eine Rechnung manuell oder aus einer beliegigen Datenquelle"), KelnoSymbol());
    m_leiste->menuePunkt(QStringLiteral("btnXRG"), QStringLiteral("btnXRechnung"),
                         QStringLiteral("Erstellen"), s->standardIcon(QStyle::SP_FileIcon));
    m_leiste->menuePunkt(QStringLiteral("btnXRG"), QStringLiteral("btnXRechnungUebersicht"),
                         QStringLiteral("Übersicht"), s->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_leiste->trenner(QStringLiteral("btnXRG"));
    m_leiste->menuePunkt(QStringLiteral("btnXRG"), QStringLiteral("btnXMLKontrolle"),
                         QStringLiteral("XML Kontrolle"), s->standardIcon(QStyle::SP_DialogApplyButton));
    m_leiste->menueKnopf(
        QStringLiteral("btnUpload"), QStringLiteral("Upload"),
        QStringLiteral("Zeigt eine Liste aller Rechnungsempfänger bzw. Portale zum einsenden Ihrer "
                       "Rechnung"),
        s->standardIcon(QStyle::SP_ArrowUp));
    // Captions per portal key. A key from PortalSchluessel that is missing here gets an empty
    // caption from value().
    static const QHash<QString, QString> portalTexte = {
        {QStringLiteral("btnUnBund"), QStringLiteral("Unmittelbare Bundesverwaltung")},
        {QStringLiteral("btnMiBund"), QStringLiteral("Mittelbare Bundesverwaltung")},
        {QStringLiteral("btnBWA"), QStringLiteral("Baden-Württemberg")},
        {QStringLiteral("btnBayern"), QStringLiteral("Bayern")},
        {QStringLiteral("btnBerlin"), QStringLiteral("Berlin")},
        {QStringLiteral("btnBrandenburg"), QStringLiteral("Brandenburg")},
        {QStringLiteral("btnBremen"), QStringLiteral("Bremen")},
        {QStringLiteral("btnHamburg"), QStringLiteral("Hamburg")},
        {QStringLiteral("btnHessen"), QStringLiteral("Hessen")},
        {QStringLiteral("btnMVor"), QStringLiteral("Mecklenburg-Vorpommern")},
        {QStringLiteral("btnNiedersachsen"), QStringLiteral("Niedersachsen")},
        {QStringLiteral("btnNRW"), QStringLiteral("Nordrhein-Westfalen")},
        {QStringLiteral("btnRheinPf"), QStringLiteral("Rheinland-Pfalz")},
        {QStringLiteral("btnSaarland"), QStringLiteral("Saarland")},
        {QStringLiteral("btnSachsen"), QStringLiteral("Sachsen")},
        {QStringLiteral("btnSachsenAnhalt"), QStringLiteral("Sachsen-Anhalt")},
        {QStringLiteral("btnSchleswigHolstein"), QStringLiteral("Schleswig-Holstein")},
        {QStringLiteral("btnThüringen"), QStringLiteral("Thüringen")},
        {QStringLiteral("btnEMailDB"), QStringLiteral("E-Mail an Deutsche Bahn")},
    };
    // An empty key in the portal list stands for a separator, so the order of PortalSchluessel
    // decides the grouping of the upload menu.
    for (const QString& key : PortalSchluessel()) {
        if (key.isEmpty())
            m_leiste->trenner(QStringLiteral("btnUpload"));
        else
            m_leiste->menuePunkt(QStringLiteral("btnUpload"), key, portalTexte.value(key), LandesFlagge(key));
    }
    m_leiste->menueKnopf(QStringLiteral("btnSprache"), QStringLiteral("Sprache"), QString(),
                         s->standardIcon(QStyle::SP_MessageBoxQuestion));
    m_leiste->menuePunkt(QStringLiteral("btnSprache"), QStringLiteral("btnDeutsch"),
                         QStringLiteral("Deutsch"));
    m_leiste->menuePunkt(QStringLiteral("btnSprache"), QStringLiteral("btnEnglisch"),
                         QStringLiteral("Englisch"));
    // What went wrong, for the user and whoever helps: the entries the program wrote.
    m_leiste->knopf(QStringLiteral("btnLogbuch"), QStringLiteral("Logbuch"), QString(),
                    s->standardIcon(QStyle::SP_FileDialogListView));
    m_leiste->knopf(QStringLiteral("btnInfo"), QStringLiteral("Info"), QString(),
                    s->standardIcon(QStyle::SP_MessageBoxInformation));
    m_leiste->knopf(QStringLiteral("btnHilfe"), QStringLiteral("Hilfe"), QString(),
                    s->standardIcon(QStyle::SP_DialogHelpButton));
    // These entries are disabled only after all of them exist; FensterAnmelden later enables the
    // registered ones.
    for (const QString& key : fensterEintraege)
        m_leiste->setAktiv(key, false);
    connect(m_leiste, &Befehlsleiste::geklickt, this, &frmMDI::befehl);
}

// sender() is the editor that asked; a call that does not come from a frmXRechnung does nothing.
// UniqueConnection stops repeated requests from wiring the same chooser to the same editor twice,
// which would insert each chosen block twice.
void frmMDI::textbausteinWaehlen(bool inBemerkung) {
    // The editor's text-block buttons open the chooser, whose "Verwenden" fills the editor.
    if (auto* editor = qobject_cast<frmXRechnung*>(sender()))
        connect(frmTextbausteine::AlsAuswahl(inBemerkung), &frmTextbausteine::verwenden, editor,
                &frmXRechnung::TextbausteinEinsetzen, Qt::UniqueConnection);
}

// insert replaces any function stored earlier under the same key.
void frmMDI::FensterAnmelden(const QString& schluessel, std::function<void()> oeffnen) {
    m_fenster.insert(schluessel, std::move(oeffnen));
    m_leiste->setAktiv(schluessel, true);
}

// The status texts from FensterStart are replaced by the fuller ones from StatusleisteSetzen only
// when the context reports a connection.
void frmMDI::Laden(bool meldungZeigen) {
    FensterStart(meldungZeigen);
    if (Kontext().DBVerbunden)
        StatusleisteSetzen();
}

// First start of an installed program: the local database is made in the user's data folder from the
// schema and reference data the program carries, and the user is told where. An existing file is never
// replaced. The box does not wait, so the window comes up behind it.
static void ersteDatenbankAnlegen(QWidget* fenster, const QString& datei, bool deutsch) {
    const QString ort = QDir::toNativeSeparators(datei);
    const Ergebnis<> angelegt = LokaleDatenbankAnlegen(datei, false);
    QString text = angelegt ? (deutsch ? QStringLiteral("Die lokale Datenbank wurde neu angelegt:\n%1")
                                       : QStringLiteral("The local database was created:\n%1"))
                                  .arg(ort)
                            : (deutsch ? QStringLiteral("Die lokale Datenbank %1 konnte nicht angelegt werden.")
                                       : QStringLiteral("The local database %1 could not be created."))
                                      .arg(ort) +
                                  QLatin1Char('\n') + angelegt.text();
    // The box belongs to the window and deletes itself when closed. open() returns at once.
    auto* box = new QMessageBox(angelegt ? QMessageBox::Information : QMessageBox::Critical, ProgrammName(),
                                text, QMessageBox::Ok, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void frmMDI::FensterStart(bool meldungZeigen) {
    AnwendungsKontext& k = Kontext();
    // The window is registered as the context's main window before anything that may look it up.
    k.Hauptfenster = this;
    setWindowTitle(k.ProgrammTitel);
    const Einstellungen e;
    // Without a primary screen, a 1280 × 1024 area is assumed for the default size.
    const QRect bildschirm = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1280, 1024);
    namespace S = Einstellungsschluessel;
    auto zahl = [&e](const Einstellung& einstellung, int standard) {
        bool ok = false;
        const int w = e.Lesen(einstellung, QString::number(standard)).toInt(&ok);
        return ok ? w : standard; // a value that is no whole number falls back to the default
    };
    const int links = zahl(S::HauptfensterLinks, 0), oben = zahl(S::HauptfensterOben, 0);
    // The default height and width are the screen size in twips minus 1000.
    const int hoehe = zahl(S::HauptfensterHoehe, PixelZuTwips(bildschirm.height()) - 1000);
    const int breite = zahl(S::HauptfensterBreite, PixelZuTwips(bildschirm.width()) - 1000);
    // A window minimised when it was closed stores -32000: it comes back at the edge.
    move(links > 0 ? TwipsZuPixel(links) : 0, oben > 0 ? TwipsZuPixel(oben) : 0);
    // A stored width or height of zero or less becomes 5000 twips.
    resize(TwipsZuPixel(breite > 0 ? breite : 5000), TwipsZuPixel(hoehe > 0 ? hoehe : 5000));

    k.Sprache = e.Lesen(S::Sprache);
    k.SQLConnect = e.LesenJN(S::ServerModus);
    // The default database file depends on the server mode, so the mode must be read first.
    k.DBFile = e.Lesen(S::Datenbankdatei, StandardDBFile(k.SQLConnect));
    // A first database is made only when all of these hold: local mode, no data shipped with the
    // program, a missing file, and that file is the standard path. A missing user-chosen path is
    // left for DatenbankOeffnen to report.
    if (!k.SQLConnect && !DatenBeimProgramm() && !QFileInfo::exists(k.DBFile) &&
        k.DBFile == StandardDBFile(false))
        ersteDatenbankAnlegen(this, k.DBFile, k.Sprache == QLatin1String("DE"));

    // A failed opening shows its text only when meldungZeigen is set. The status label below
    // reports the failure either way.
    if (const Ergebnis<> geoeffnet = DatenbankOeffnen(); !geoeffnet && meldungZeigen)
        BoxZeigen(this, {QMessageBox::Critical, ProgrammName(), geoeffnet.text(), QMessageBox::Ok});
    m_status[0]->setText(k.DBVerbunden ? QStringLiteral("Verbindung zur Datenbank hergestellt")
                                       : QStringLiteral("Verbindung konnte nicht hergestellt werden"));
    m_status[1]->setText(QStringLiteral("User: ") + k.AnwenderName);
    m_status[2]->setText(QStringLiteral("PC: ") + k.ComputerName);
    // An icon file in the resource folder, when present, replaces the drawn icon set in the
    // constructor.
    const QString symbol = RessourcenOrdner() + QStringLiteral("/images/Kelno.ICO");
    if (QFileInfo::exists(symbol))
        setWindowIcon(QIcon(symbol));
    // The window is built with German captions, so only other languages need translating here.
    if (k.Sprache != QLatin1String("DE"))
        FormularUebersetzen(this, k.Sprache);
    MandantLaden();
}

void frmMDI::StatusleisteSetzen() {
    const AnwendungsKontext& k = Kontext();
    // Only DE and GB have texts here. For any other language the labels keep what FensterStart
    // wrote.
    if (k.Sprache == QLatin1String("DE")) {
        m_status[0]->setText(QStringLiteral("Status: Programm geladen, Datenbank vorhanden und geöffnet!"));
        m_status[1]->setText(QStringLiteral("Anwender: ") + k.AnwenderName);
    } else if (k.Sprache == QLatin1String("GB")) {
        m_status[0]->setText(QStringLiteral("Status: Program loaded database available and open!"));
        m_status[1]->setText(QStringLiteral("User: ") + k.AnwenderName);
    } else {
        return;
    }
    m_status[2]->setText(QStringLiteral("PC: ") + k.ComputerName);
}

QString frmMDI::statusText(int panel) const {
    // panel is 1-based: 1 to 3 return a label's text, anything else an empty string.
    return panel >= 1 && panel <= 3 ? m_status[panel - 1]->text() : QString();
}

void frmMDI::SpracheWechseln() {
    const QString sprache = Kontext().Sprache;
    FormularUebersetzen(this, sprache);
    // After translating, each child is retitled from FormularTitel, so its caption follows the new
    // language too.
    for (QMdiSubWindow* rahmen : m_flaeche->subWindowList()) {
        if (QWidget* fenster = rahmen->widget()) {
            FormularUebersetzen(fenster, sprache);
            fenster->setWindowTitle(FormularTitel(fenster));
        }
    }
}

void frmMDI::PortalOeffnen(const QString& schluessel) {
    // When PortalAdresse gives no address for the key, nothing opens.
    if (const auto adresse = PortalAdresse(schluessel))
        AdresseOeffnen(QUrl(*adresse));
}

void frmMDI::befehl(const QString& schluessel) {
    const QAction* a = m_leiste->aktion(schluessel);
    // Menu items are recognised by the kelnoMenue property on their action. Any other key,
    // including one with no action at all, is treated as a button.
    const bool menuePunkt = a && a->property("kelnoMenue").isValid();
    if (!menuePunkt) {
        // Buttons need the database; menu items work without it.
        if (!Kontext().DBVerbunden) {
            BoxZeigen(this, {QMessageBox::Critical, ProgrammName(),
                             QStringLiteral("Connection failed to Database!"), QMessageBox::Ok});
            return;
        }
        if (schluessel == QLatin1String("btnInfo")) {
            (new frmAbout)->Aufruf();
        } else if (schluessel == QLatin1String("btnHilfe")) {
            handbuchOeffnen();
        } else if (m_fenster.contains(schluessel)) {
            m_fenster[schluessel]();
        }
        return;
    }
    if (schluessel == QLatin1String("btnEnglisch") || schluessel == QLatin1String("btnDeutsch")) {
        // Choosing English stores GB, anything else DE. The status texts are refreshed only while
        // connected, as in Laden.
        Kontext().Sprache =
            schluessel == QLatin1String("btnEnglisch") ? QStringLiteral("GB") : QStringLiteral("DE");
        SpracheWechseln();
        if (Kontext().DBVerbunden)
            StatusleisteSetzen();
    } else if (m_fenster.contains(schluessel)) {
        m_fenster[schluessel]();
    } else if (schluessel == QLatin1String("btnEMailDB")) {
        // btnEMailDB opens a mail to the address from BahnPostfach. Every remaining menu key is
        // taken as a portal key.
        AdresseOeffnen(QUrl(QStringLiteral("mailto:") + BahnPostfach()));
    } else {
        PortalOeffnen(schluessel);
    }
}

void frmMDI::handbuchOeffnen() {
    // DE gets the German manual and every other language the other file. A missing file only shows
    // a hint.
    const bool deutsch = Kontext().Sprache == QLatin1String("DE");
    const QString pfad =
        RessourcenOrdner() +
        (deutsch ? QStringLiteral("/Hilfe/Benutzerhandbuch.pdf") : QStringLiteral("/Hilfe/Manuel.pdf"));
    if (QFileInfo::exists(pfad)) {
        DokumentAnzeigen(this, pfad);
        return;
    }
    BoxZeigen(this, {QMessageBox::Information, QStringLiteral("Dravo Software Vorerezuviz"),
                     deutsch ? QStringLiteral("Handbuch wurde im Verzeichnis .\\Hilfe nicht gefunden!")
                             : QStringLiteral("Manual was not found in the .\\Help directory!"),
                     QMessageBox::Ok});
}

void frmMDI::closeEvent(QCloseEvent* ereignis) {
    // Child windows save their column widths as they close.
    m_flaeche->closeAllSubWindows();
    // If any child refused to close, the main window stays open and nothing is stored.
    if (!m_flaeche->subWindowList().isEmpty()) {
        ereignis->ignore();
        return;
    }
    const AnwendungsKontext& k = Kontext();
    namespace S = Einstellungsschluessel;
    Einstellungen e;
    // Geometry is stored in twips, the unit FensterStart reads back.
    e.Schreiben(S::HauptfensterLinks, QString::number(PixelZuTwips(x())));
    e.Schreiben(S::HauptfensterOben, QString::number(PixelZuTwips(y())));
    e.Schreiben(S::HauptfensterBreite, QString::number(PixelZuTwips(width())));
    e.Schreiben(S::HauptfensterHoehe, QString::number(PixelZuTwips(height())));
    e.SchreibenJN(S::ServerModus, k.SQLConnect);
    e.Schreiben(S::Datenbankdatei, k.DBFile);
    e.Schreiben(S::Sprache, k.Sprache);
    // The database closes only after the children are gone, since they save their column widths
    // while closing.
    DatenbankSchliessen();
    ereignis->accept();
}
