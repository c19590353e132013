/*
 * Builds a fixed-size about window, with its labels pushed to the bottom and a logo painted
 * straight onto the widget above them. The logo pixmap is made once in the constructor. Aufruf
 * shows the window through FormularStart and fills in the version from the application context. An
 * event filter on the link label opens the maker's page.
 */
#include "gui/app/frmAbout.h"

#include "app/AnwendungsKontext.h"
#include "gui/app/KelnoBilder.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Twips.h"
#include "gui/ui/modFormular.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info über"));
    // Only the minimise and maximise buttons are removed; the fixed size already rules out
    // resizing.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSize(TwipsZuPixel(7425), TwipsZuPixel(4170));
    auto* spalte = new QVBoxLayout(this);
    // The large top margin keeps the upper area free for the logo drawn in paintEvent. The stretch
    // added next pushes both labels to the bottom.
    spalte->setContentsMargins(TwipsZuPixel(300), TwipsZuPixel(2500), TwipsZuPixel(300), TwipsZuPixel(300));
    spalte->addStretch();
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("sevLabel2"));
    spalte->addWidget(m_version);
    m_link = new QLabel(QStringLiteral("Schauen Sie doch mal vorbei"), this);
    m_link->setObjectName(QStringLiteral("sevLabel1(0)"));
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setStyleSheet(QStringLiteral("QLabel { text-decoration: underline; color: black; }"
                                         "QLabel:hover { color: rgb(255,0,0); }"));
    m_link->installEventFilter(this);
    spalte->addWidget(m_link);
    // The width is the window's width less the 300-twip margin on each side, matching where
    // paintEvent places the logo.
    m_logo = KelnoLogo(QSize(width() - TwipsZuPixel(600), TwipsZuPixel(2100)));
}

QString frmAbout::Herstellerseite() {
    return QStringLiteral("https://www.kelno-software.de/");
}

void frmAbout::Aufruf() {
    FormularStart(this);
    m_version->setText(QStringLiteral("Version: ") + Kontext().VersionText);
}

bool frmAbout::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Reacting to the release, not the press, means one click opens the page once. Returning true
    // keeps the label from handling the event itself.
    if (objekt == m_link && ereignis->type() == QEvent::MouseButtonRelease) {
        AdresseOeffnen(QUrl(Herstellerseite()));
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient grund(0, 0, 0, height());
    grund.setColorAt(0, QColor(252, 252, 251));
    grund.setColorAt(1, QColor(226, 226, 220));
    // Each paint fills the whole window with the gradient, then draws the stored logo over it at
    // the top-left margin.
    p.fillRect(rect(), grund);
    p.drawPixmap(TwipsZuPixel(300), TwipsZuPixel(250), m_logo);
}
