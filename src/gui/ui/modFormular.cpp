/*
 * Gives the application and its input windows a common look and puts windows on screen.
 * StilEinrichten sets the style, font and tooltip sheet once. FormularStart marks a window as a
 * form, styles its controls and translates it. It then either brings an existing MDI subwindow to
 * the front or adds the window to the main window's MDI area, centred with an offset. FormularVon
 * finds a control's form by that mark; FokusEin, FokusAus and SteuerelementeSperren change the
 * highlight and enabled state of the controls they are given.
 */
#include "gui/ui/modFormular.h"

#include "app/AnwendungsKontext.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/Twips.h"
#include "gui/ui/modSprache.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Fusion everywhere, with the check marks and option dots in red on a black-bordered box.
class KelnoStil : public QProxyStyle {
public:
    // Wraps the Fusion style; every primitive except the check-box and radio indicators is drawn
    // by it unchanged.
    KelnoStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        // Pen, brush and antialiasing change below and the painter belongs to the caller, so its
        // state is saved and restored.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Inset by 1.5 pixels so the antialiased 1-pixel outline lies inside option->rect.
        const QRectF r = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        const bool aktiv = option->state & State_Enabled;
        p->setPen(QPen(aktiv ? Qt::black : Qt::gray, 1));
        p->setBrush(Qt::white);
        const bool an = option->state & State_On;
        // State_NoChange is the partly checked state of a tristate box, drawn as a horizontal bar.
        const bool teils = option->state & State_NoChange;
        const QColor rot(255, 0, 0);
        if (element == PE_IndicatorRadioButton) {
            p->drawEllipse(r);
            if (an) {
                p->setPen(Qt::NoPen);
                p->setBrush(aktiv ? rot : Qt::gray);
                // Takes 28% off each side, so the dot keeps 44% of the ring: a 10-pixel ring gets
                // a 4.4-pixel dot.
                p->drawEllipse(
                    r.adjusted(r.width() * 0.28, r.height() * 0.28, -r.width() * 0.28, -r.height() * 0.28));
            }
        } else {
            p->drawRect(r);
            if (an || teils) {
                // The pen width grows with the box as r.width()/7 but never falls under 1.5
                // pixels: a 14-pixel box gets 2.
                p->setPen(QPen(aktiv ? rot : Qt::gray, std::max(1.5, r.width() / 7.0), Qt::SolidLine,
                               Qt::RoundCap, Qt::RoundJoin));
                if (teils) {
                    p->drawLine(QPointF(r.left() + r.width() * 0.25, r.center().y()),
                                QPointF(r.right() - r.width() * 0.25, r.center().y()));
                } else {
                    // The three points of the tick, as fractions of the box: left middle, low
                    // centre, top right.
                    const QPointF punkte[] = {{r.left() + r.width() * 0.2, r.top() + r.height() * 0.52},
                                              {r.left() + r.width() * 0.42, r.top() + r.height() * 0.75},
                                              {r.left() + r.width() * 0.82, r.top() + r.height() * 0.25}};
                    p->drawPolyline(punkte, 3);
                }
            }
        }
        p->restore();
    }
};

QFont verdana(double punkte) {
    QFont f;
    // The families are tried in this order, so systems without Verdana fall back to the next one.
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setPointSizeF(punkte);
    return f;
}

const char* knopfStil = "QPushButton { border: 1px solid black; border-radius: 3px; padding: 3px 12px; "
                        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(252,252,251), "
                        "stop:1 rgb(240,240,235)); }"
                        "QPushButton:focus { border-color: rgb(255,0,0); }"
                        "QPushButton:hover { text-decoration: underline; }"
                        "QPushButton:pressed { background: rgb(228,228,222); }"
                        "QPushButton:disabled { color: gray; border-color: gray; }";

// Tips of buttons are shown as balloons with the title "Hinweis"; the plain text is kept for re-use.
void tippAlsBallon(QWidget* w) {
    // The plain text stored by TippSetzen is preferred, so a second styling pass does not wrap the
    // formatted tip again. Otherwise the current tooltip is used, unless it is empty or already
    // rich text.
    QString text = w->property("tippText").toString();
    if (text.isEmpty()) {
        text = w->toolTip();
        if (text.isEmpty() || Qt::mightBeRichText(text))
            return;
    }
    TippSetzen(w, text);
}

} // namespace

void StilEinrichten(QApplication& anwendung) {
    // QApplication takes ownership of the style object.
    anwendung.setStyle(new KelnoStil);
    anwendung.setFont(verdana(9));
    anwendung.setStyleSheet(QStringLiteral("QToolTip { background-color: rgb(255,255,225); color: black; "
                                           "border: 1px solid black; border-radius: 6px; padding: 4px; }"));
}

void AlsFormularMarkieren(QWidget* fenster) {
    fenster->setProperty("kelnoFormular", true);
}

QWidget* FormularVon(const QWidget* steuerelement) {
    // The walk starts at the parent, so a marked widget passed in is not its own form; a null
    // control gives null.
    for (QWidget* w = steuerelement ? steuerelement->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->property("kelnoFormular").toBool())
            return w;
    }
    return nullptr;
}

QPoint FormularPosition(const QSize& flaeche, const QSize& fenster) {
    // Centre of the area, shifted 200 twips left and 300 twips up. An area of 1000×800 and a
    // window of 400×300 at 96 dpi give (500−200−13, 400−150−20) = (287, 230).
    return {flaeche.width() / 2 - fenster.width() / 2 - TwipsZuPixel(200),
            flaeche.height() / 2 - fenster.height() / 2 - TwipsZuPixel(300)};
}

void SteuerelementeGestalten(QWidget* fenster) {
    // findChildren searches recursively, so controls inside group boxes and TextFeld's own
    // children are visited too.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
            rahmen->setFont(verdana(9));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            w->setFont(verdana(9));
        } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            knopf->setFont(verdana(9));
            knopf->setStyleSheet(QLatin1String(knopfStil));
            tippAlsBallon(knopf);
        } else if (auto* feld = qobject_cast<TextFeld*>(w)) {
            feld->beschriftungsLabel()->setFont(verdana(8));
            feld->eingabe()->setFont(verdana(9));
            feld->spracheAnwenden();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels with a role property, such as TextFeld captions, are skipped here because
            // their field's branch sets their 8-point font.
            if (!label->property("kelnoRolle").isValid())
                label->setFont(verdana(8));
        }
    }
}

void FormularStart(QWidget* fenster) {
    // The wait cursor covers styling and translation; both return paths restore it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AlsFormularMarkieren(fenster);
    SteuerelementeGestalten(fenster);
    FormularUebersetzen(fenster, Kontext().Sprache);
    fenster->setWindowTitle(FormularTitel(fenster));

    // Opened again while it is open: it only comes to the front.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) {
        // showNormal undoes a minimised or maximised state before the frame is activated.
        rahmen->showNormal();
        if (rahmen->mdiArea())
            rahmen->mdiArea()->setActiveSubWindow(rahmen);
        QApplication::restoreOverrideCursor();
        return;
    }
    auto* haupt = qobject_cast<QMainWindow*>(Kontext().Hauptfenster.data());
    auto* flaeche = haupt ? qobject_cast<QMdiArea*>(haupt->centralWidget()) : nullptr;
    // Only a parentless window goes into the MDI area. With no main window, no MDI area or a
    // parent given, the window is shown on its own.
    if (flaeche && fenster->parentWidget() == nullptr) {
        // Both the window and its frame carry WA_DeleteOnClose, so closing destroys them.
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* rahmen = flaeche->addSubWindow(fenster);
        // A window of fixed size has nothing to minimise or maximise.
        if (fenster->minimumSize() == fenster->maximumSize())
            rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        // adjustSize runs first so the position is computed from the frame's final size, title bar
        // included.
        rahmen->adjustSize();
        // Never above or left of the area: the title bar must stay within reach to move the window.
        const QPoint ort = FormularPosition(flaeche->viewport()->size(), rahmen->size());
        rahmen->move(std::max(0, ort.x()), std::max(0, ort.y()));
        rahmen->show();
    } else {
        if (const QWidget* bezug = fenster->parentWidget())
            fenster->move(FormularPosition(bezug->size(), fenster->size()));
        fenster->show();
    }
    QApplication::restoreOverrideCursor();
}

void FokusEin(TextFeld* feld) {
    // The red border marks the field; FokusAus returns it to black, the default.
    if (feld)
        feld->setHervorhebung(QColor(255, 0, 0));
}

void FokusAus(TextFeld* feld) {
    if (feld)
        feld->setHervorhebung(QColor(0, 0, 0));
}

void SteuerelementeSperren(bool sperren, const QList<QWidget*>& steuerelemente) {
    // Null entries are skipped; sperren true disables every given control, false enables them.
    for (QWidget* w : steuerelemente)
        if (w)
            w->setEnabled(!sperren);
}
