/*
 * A QToolBar where every entry is a QAction made by anlegen, stored under its key in m_aktionen
 * and connected to emit geklickt with that key. knopf and menueKnopf also put the action on the
 * bar and record its key in m_reihenfolge; menu items only go into the menu found by its key in
 * m_menues, so schluessel() lists bar entries only. Tool tips are built from the tippTitel and
 * tippText properties stored on each action, so setTipp can later change either one alone.
 */
#include "gui/ui/Befehlsleiste.h"

#include "gui/ui/Tipps.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

Befehlsleiste::Befehlsleiste(const QString& name, QWidget* eltern) : QToolBar(eltern) {
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
}

QAction* Befehlsleiste::anlegen(const QString& schluessel, const QString& text, const QIcon& bild) {
    auto* a = new QAction(bild, text, this);
    a->setObjectName(schluessel);
    // Every entry starts with this default tip title.
    a->setProperty("tippTitel", QStringLiteral("Hinweis"));
    connect(a, &QAction::triggered, this, [this, schluessel] { emit geklickt(schluessel); });
    // A second entry with the same key replaces the first in the lookup; both stay visible and
    // both report that key.
    m_aktionen.insert(schluessel, a);
    return a;
}

QAction* Befehlsleiste::knopf(const QString& schluessel, const QString& text, const QString& tipp,
                              const QIcon& bild) {
    QAction* a = anlegen(schluessel, text, bild);
    addAction(a);
    m_reihenfolge << schluessel;
    setTipp(schluessel, tipp);
    return a;
}

QAction* Befehlsleiste::pruefKnopf(const QString& schluessel, const QString& text, const QString& gruppe,
                                   const QString& tipp) {
    QAction* a = knopf(schluessel, text, tipp);
    a->setCheckable(true);
    if (!gruppe.isEmpty()) {
        // The reference into the hash creates the group on first use of a name and shares it with
        // later buttons. A QActionGroup is exclusive by default, so only one button is on; without
        // a group name each button toggles on its own.
        QActionGroup*& g = m_gruppen[gruppe];
        if (!g)
            g = new QActionGroup(this);
        g->addAction(a);
    }
    return a;
}

QAction* Befehlsleiste::menueKnopf(const QString& schluessel, const QString& text, const QString& tipp,
                                   const QIcon& bild) {
    QAction* a = anlegen(schluessel, text, bild);
    auto* m = new QMenu(this);
    m->setObjectName(schluessel + QStringLiteral("_Menue"));
    m->setToolTipsVisible(true);
    a->setMenu(m);
    m_menues.insert(schluessel, m);
    addAction(a);
    m_reihenfolge << schluessel;
    // widgetForAction only has a button after addAction, so this must follow it.
    if (auto* b = qobject_cast<QToolButton*>(widgetForAction(a)))
        b->setPopupMode(QToolButton::InstantPopup);
    setTipp(schluessel, tipp);
    return a;
}

QAction* Befehlsleiste::menuePunkt(const QString& menueSchluessel, const QString& schluessel,
                                   const QString& text, const QIcon& bild) {
    QMenu* m = m_menues.value(menueSchluessel);
    // An unknown menu key adds nothing and returns nullptr.
    if (!m)
        return nullptr;
    QAction* a = anlegen(schluessel, text, bild);
    // The item keeps its menu's key as a property.
    a->setProperty("kelnoMenue", menueSchluessel);
    m->addAction(a);
    return a;
}

void Befehlsleiste::trenner(const QString& menueSchluessel) {
    // An empty key puts the separator on the bar; an unknown menu key does nothing.
    if (menueSchluessel.isEmpty())
        addSeparator();
    else if (QMenu* m = m_menues.value(menueSchluessel))
        m->addSeparator();
}

QAction* Befehlsleiste::aktion(const QString& schluessel) const {
    return m_aktionen.value(schluessel);
}

QMenu* Befehlsleiste::menue(const QString& menueSchluessel) const {
    return m_menues.value(menueSchluessel);
}

QStringList Befehlsleiste::menuePunkte(const QString& menueSchluessel) const {
    QStringList ergebnis;
    if (const QMenu* m = menue(menueSchluessel)) {
        // The object names are the item keys.
        for (const QAction* a : m->actions())
            if (!a->isSeparator())
                ergebnis << a->objectName();
    }
    return ergebnis;
}

void Befehlsleiste::setAktiv(const QString& schluessel, bool aktiv) {
    if (QAction* a = aktion(schluessel))
        a->setEnabled(aktiv);
}

void Befehlsleiste::setText(const QString& schluessel, const QString& text) {
    if (QAction* a = aktion(schluessel))
        a->setText(text);
}

void Befehlsleiste::setTipp(const QString& schluessel, const QString& text, const QString& titel) {
    QAction* a = aktion(schluessel);
    if (!a)
        return;
    a->setProperty("tippText", text);
    if (!titel.isEmpty())
        a->setProperty("tippTitel", titel);
    // An empty text falls back to the action's caption. Otherwise the stored title and the text
    // are combined, and a later call without a title keeps the earlier title.
    a->setToolTip(text.isEmpty() ? a->text() : TippText(a->property("tippTitel").toString(), text));
}

QString Befehlsleiste::tippText(const QString& schluessel) const {
    const QAction* a = aktion(schluessel);
    return a ? a->property("tippText").toString() : QString();
}

QString Befehlsleiste::tippTitel(const QString& schluessel) const {
    const QAction* a = aktion(schluessel);
    return a ? a->property("tippTitel").toString() : QString();
}
