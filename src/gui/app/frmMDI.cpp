#include "gui/app/frmMDI.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "db/Datenbank.h"
#include "db/modDatenFelder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

namespace {

// Positions and sizes are stored in twips (1/1440 inch), as the program always has.
int AusTwips(int twips, int dpi) {
    return twips * dpi / 1440;
}
int InTwips(int pixel, int dpi) {
    return pixel * 1440 / dpi;
}

} // namespace

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Kelno XRechnung"));
    auto* flaeche = new QMdiArea(this);
    flaeche->setBackground(QColor(64, 64, 64));
    setCentralWidget(flaeche);
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("StatusBar(%1)").arg(i + 1));
        m_status[i]->setContentsMargins(6, 0, 6, 0);
        statusBar()->addWidget(m_status[i], i == 0 ? 1 : 0);
    }
    resize(1072, 864); // the designed 16080 × 12960 twips at 96 dpi
}

void frmMDI::FensterStart(bool meldungZeigen) {
    AnwendungsKontext& k = Kontext();
    setWindowTitle(k.ProgrammTitel);
    const Einstellungen e;
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const QRect bildschirm = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1280, 1024);
    auto zahl = [&e](const char* schluessel, int standard) {
        bool ok = false;
        const int w = e.Lesen(QLatin1String(schluessel), QString::number(standard)).toInt(&ok);
        return ok ? w : standard; // a value that is no whole number falls back to the default
    };
    const int links = zahl("MainLeft", 0), oben = zahl("MainTop", 0);
    const int hoehe = zahl("MainHeight", InTwips(bildschirm.height(), dpi) - 1000);
    const int breite = zahl("MainWidth", InTwips(bildschirm.width(), dpi) - 1000);
    // A window minimised when it was closed stores -32000: it comes back at the edge.
    move(links > 0 ? AusTwips(links, dpi) : 0, oben > 0 ? AusTwips(oben, dpi) : 0);
    resize(AusTwips(breite > 0 ? breite : 5000, dpi), AusTwips(hoehe > 0 ? hoehe : 5000, dpi));

    k.Sprache = e.Lesen(QStringLiteral("Language"), QStringLiteral("DE"));
    k.SQLConnect = e.LesenJN(QStringLiteral("SQLConnect"), false);
    k.DBFile = e.Lesen(QStringLiteral("DBFile"), StandardDBFile(k.SQLConnect));

    QString fehler;
    if (!DatenbankOeffnen(&fehler) && meldungZeigen)
        QMessageBox::critical(this, QStringLiteral("Kelno XRechnung"), fehler);
    StatusleisteSetzen();
    MandantLaden();
}

void frmMDI::StatusleisteSetzen() {
    const AnwendungsKontext& k = Kontext();
    m_status[0]->setText(k.DBVerbunden ? QStringLiteral("Verbindung zur Datenbank hergestellt")
                                       : QStringLiteral("Verbindung konnte nicht hergestellt werden"));
    m_status[1]->setText(QStringLiteral("User: ") + k.AnwenderName);
    m_status[2]->setText(QStringLiteral("PC: ") + k.ComputerName);
}

QString frmMDI::statusText() const {
    return m_status[0]->text();
}

void frmMDI::closeEvent(QCloseEvent* ereignis) {
    const AnwendungsKontext& k = Kontext();
    Einstellungen e;
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    e.Schreiben(QStringLiteral("Mainleft"), QString::number(InTwips(x(), dpi)));
    e.Schreiben(QStringLiteral("MainTop"), QString::number(InTwips(y(), dpi)));
    e.Schreiben(QStringLiteral("MainWidth"), QString::number(InTwips(width(), dpi)));
    e.Schreiben(QStringLiteral("MainHeight"), QString::number(InTwips(height(), dpi)));
    e.SchreibenJN(QStringLiteral("SQLConnect"), k.SQLConnect);
    e.Schreiben(QStringLiteral("DBFile"), k.DBFile);
    e.Schreiben(QStringLiteral("Language"), k.Sprache);
    DatenbankSchliessen();
    ereignis->accept();
}
