/*
 * Translates a window's controls from caption tables keyed by window name, control name and
 * language, and records captions back into those tables. steuerelemente gathers the named controls
 * that belong to the window. FormularUebersetzen then branches on each control's type: label rows
 * are read once up front, command-bar rows on the first bar only, and tab and list-header rows per
 * control. BeschriftungenErfassen walks the same controls the other way and stores their current
 * texts.
 */
#include "gui/ui/modSprache.h"

#include "app/AnwendungsKontext.h"
#include "db/Uebersetzungen.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modFormular.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// True for control-array names such as "lblDaten(3)": the name ends in a closing parenthesis and
// contains an opening one anywhere.
bool istArrayGlied(const QString& name) {
    return name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('('));
}

// Controls of this window only; those of windows opened inside it are translated with their own.
QList<QWidget*> steuerelemente(QWidget* fenster) {
    // The mark is set before the walk because the test below compares FormularVon with this very
    // window. Unnamed widgets are dropped, since every table row is keyed by objectName.
    AlsFormularMarkieren(fenster);
    QList<QWidget*> ergebnis;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && FormularVon(w) == fenster)
            ergebnis.append(w);
    }
    return ergebnis;
}

// Actions are matched by objectName against the bar rows; an action without a name or without a
// row keeps its text. The tip title goes into the dynamic property "tippTitel", and the tip itself
// goes through the bar's setTipp under the same key.
void barUebersetzen(Befehlsleiste* leiste, const QHash<QString, Beschriftung>& zeilen) {
    for (QAction* a : leiste->findChildren<QAction*>()) {
        const QString key = a->objectName();
        if (key.isEmpty() || !zeilen.contains(key))
            continue;
        const Beschriftung& b = zeilen[key];
        if (b.text)
            a->setText(*b.text);
        if (b.tippTitel)
            a->setProperty("tippTitel", *b.tippTitel);
        if (b.tipp)
            leiste->setTipp(key, *b.tipp);
    }
}

void tabsUebersetzen(QTabWidget* tabs, const QList<Beschriftung>& zeilen) {
    // Row i belongs to tab i, and the loop stops at the shorter of the two, so extra rows or extra
    // tabs are left alone. A tip without a title is shown under "Hinweis".
    for (int i = 0; i < tabs->count() && i < zeilen.size(); ++i) {
        if (zeilen[i].text)
            tabs->setTabText(i, *zeilen[i].text);
        if (zeilen[i].tipp)
            tabs->setTabToolTip(
                i, TippText(zeilen[i].tippTitel.value_or(QStringLiteral("Hinweis")), *zeilen[i].tipp));
    }
}

} // namespace

void FormularUebersetzen(QWidget* fenster, const QString& sprache) {
    if (!fenster || sprache.isEmpty())
        return;
    const QString formular = fenster->objectName();
    const auto labels = LabelBeschriftungen(formular, sprache);
    // Filled only when the first Befehlsleiste is met, so a window without a bar never queries the
    // bar table and several bars share one query.
    std::optional<QHash<QString, Beschriftung>> bar;
    for (QWidget* w : steuerelemente(fenster)) {
        const QString name = w->objectName();
        const auto zeile = labels.constFind(name);
        const Beschriftung* b = zeile == labels.constEnd() ? nullptr : &zeile.value();
        if (auto* feld = qobject_cast<TextFeld*>(w)) {
            // spracheAnwenden runs for every text field, with or without a row. Caption and tip
            // from the table apply only to array members.
            feld->spracheAnwenden();
            if (b && istArrayGlied(name)) {
                if (b->text)
                    feld->setBeschriftung(*b->text);
                if (b->tipp)
                    feld->setTipp(*b->tipp);
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (b && istArrayGlied(name)) {
                if (b->text)
                    label->setText(*b->text);
                if (b->tipp)
                    TippSetzen(label, *b->tipp);
            }
        } else if (auto* leiste = qobject_cast<Befehlsleiste*>(w)) {
            if (!bar)
                bar = BarBeschriftungen(formular, sprache);
            barUebersetzen(leiste, *bar);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabsUebersetzen(tabs, TabBeschriftungen(formular, name, sprache));
        } else if (auto* liste = qobject_cast<Listenansicht*>(w)) {
            // List headers come from their own table, keyed by window and list names, not from the
            // label rows.
            ListenkoepfeSetzen(fenster, liste);
        } else if (b) {
            if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
                if (b->text)
                    rahmen->setTitle(*b->text);
                if (b->tipp)
                    TippSetzen(rahmen, *b->tipp);
            } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
                // Option buttons are translated only when named as such ("opt…").
                if (qobject_cast<QRadioButton*>(w) && !name.startsWith(QLatin1String("opt")))
                    continue;
                if (b->text)
                    knopf->setText(*b->text);
                if (b->tipp)
                    TippSetzen(knopf, *b->tipp);
            }
        }
    }
}

QString FormularTitel(QWidget* fenster) {
    const auto titel = FormularTitelLesen(fenster->objectName(), Kontext().Sprache);
    // The database title is used when FormularTitelLesen yields a value; otherwise the window
    // keeps its current title.
    return titel ? *titel : fenster->windowTitle();
}

void ListenkoepfeSetzen(QWidget* fenster, Listenansicht* liste) {
    const auto koepfe = Listenkoepfe(fenster->objectName(), liste->objectName(), Kontext().Sprache);
    for (const Listenkopf& k : koepfe) {
        // The table numbers columns from 1: a row with index 3 sets column 2, while an index of 0
        // or one beyond the list's column count is skipped.
        const int spalte = k.index - 1;
        if (spalte < 0 || spalte >= liste->spalten())
            continue;
        if (k.text)
            liste->setKopf(spalte, *k.text);
        if (k.breite)
            liste->setBreiteTwips(spalte, *k.breite);
    }
}

// Every column is saved in column order as a pair of its header text and its width in twips.
void SpaltenbreitenSichern(QWidget* fenster, Listenansicht* liste) {
    QList<std::pair<QString, double>> koepfe;
    for (int i = 0; i < liste->spalten(); ++i)
        koepfe.append({liste->kopf(i), liste->breiteTwips(i)});
    // Column widths are a convenience: a window that closes does not stop for a failed save.
    (void)SpaltenbreitenSpeichern(fenster->objectName(), liste->objectName(), koepfe);
}

// Text fields give their caption, labels their text, frames their title, and buttons other than
// tool buttons their text. Each tab adds a row of its own, numbered from 1, with an empty tip and
// the title "Hinweis". Controls with empty text add no row.
int BeschriftungenErfassen(QWidget* fenster) {
    QList<ErfassteBeschriftung> felder;
    QList<ErfassterTab> tabs;
    for (QWidget* w : steuerelemente(fenster)) {
        QString text;
        if (auto* feld = qobject_cast<TextFeld*>(w))
            text = feld->beschriftung();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* rahmen = qobject_cast<QGroupBox*>(w))
            text = rahmen->title();
        else if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && !qobject_cast<QToolButton*>(w))
            text = knopf->text();
        else if (auto* reiter = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < reiter->count(); ++i)
                tabs.append(
                    {w->objectName(), i + 1, reiter->tabText(i), QString(), QStringLiteral("Hinweis")});
        }
        if (!text.isEmpty())
            felder.append({w->objectName(), text});
    }
    if (!BeschriftungenSpeichern(fenster->objectName(), felder, tabs))
        return -1;
    // Label rows plus tab rows handed to the store. For example, two labels and a tab widget with
    // three tabs give 5.
    return static_cast<int>(felder.size() + tabs.size());
}
