/*
 * A TextFeld with a popup QTreeWidget. The tree's top-level items hold each row's cells (split at
 * tabs), m_zeilen keeps the raw row texts and m_index the chosen row. Choosing a row by click or
 * Enter in the popup, by setListIndex or by setCode writes the display column's cell into the
 * field. Typing clears m_index, and m_setztSelbst keeps the field's own writes from doing so. Code
 * and List read the cells back from the tree items, so rows must be set through setZeilen or
 * fuellen before any code can be found.
 */
#include "gui/ui/Auswahlliste.h"

#include "gui/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

Auswahlliste::Auswahlliste(const QString& name, const QString& beschriftung, QWidget* eltern)
    : TextFeld(name, beschriftung, eltern) {
    // The side button shows a down arrow, and its click opens the drop-down instead of the field's
    // own side action.
    setSeitenknopf(true, QStringLiteral("▾"));
    setEigeneSeitenaktion(true);
    connect(this, &TextFeld::seitenknopfGeklickt, this, &Auswahlliste::aufklappen);
    // Typing replaces the choice: the code is undefined until a row is chosen again.
    connect(zeile(), &QLineEdit::textEdited, this, [this] {
        // zeileAnzeigen sets m_setztSelbst around its own write, so showing a row never drops the
        // choice.
        if (!m_setztSelbst)
            m_index = -1;
    });
    zeile()->installEventFilter(this);

    m_liste = new QTreeWidget(this);
    // As a popup, the list is its own top-level window that closes on a click outside it.
    m_liste->setWindowFlags(Qt::Popup);
    m_liste->setRootIsDecorated(false);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setUniformRowHeights(true);
    m_liste->hide();
    m_liste->installEventFilter(this);
    // The row is set, and its display cell shown, before gewaehlt is emitted, so handlers already
    // read the new Code.
    connect(m_liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int zeile = m_liste->indexOfTopLevelItem(item);
        m_liste->hide();
        setListIndex(zeile);
        emit gewaehlt(zeile);
    });
    // A single click counts as activation, so one click chooses a row.
    connect(m_liste, &QTreeWidget::itemClicked, m_liste, &QTreeWidget::itemActivated);
}

void Auswahlliste::setSpalten(const QList<PickerDaten::Spalte>& spalten) {
    m_spalten = spalten;
    m_liste->setColumnCount(static_cast<int>(spalten.size()));
    QStringList koepfe;
    for (const auto& s : spalten)
        koepfe << s.caption;
    m_liste->setHeaderLabels(koepfe);
    for (int i = 0; i < spalten.size(); ++i) {
        // Widths are in twips; 0 or less hides the column.
        m_liste->setColumnHidden(i, spalten[i].width <= 0);
        m_liste->setColumnWidth(i, TwipsZuPixel(spalten[i].width));
    }
}

void Auswahlliste::setZeilen(const QStringList& zeilen) {
    m_zeilen = zeilen;
    m_liste->clear();
    QList<QTreeWidgetItem*> items;
    for (const QString& z : zeilen)
        items << new QTreeWidgetItem(z.split(QLatin1Char('\t')));
    m_liste->addTopLevelItems(items);
    // A chosen row that no longer exists is dropped; a row that still exists keeps its index, and
    // the field text is not refreshed.
    if (m_index >= m_zeilen.size())
        m_index = -1;
}

void Auswahlliste::leeren() {
    m_zeilen.clear();
    m_liste->clear();
    m_index = -1;
    TextFeld::setText(QString());
}

void Auswahlliste::fuellen(const PickerDaten& daten) {
    if (daten.leer())
        return;
    setSpalten(daten.spalten);
    // The old choice is reset before the new rows arrive, so it is not carried over onto them.
    m_index = -1;
    setZeilen(daten.zeilen);
    setAnzeigeSpalte(daten.anzeigeSpalte);
    if (daten.auswahl)
        setListIndex(0);
}

void Auswahlliste::setAnzeigeSpalte(int spalte) {
    m_anzeigeSpalte = spalte;
    if (m_index >= 0)
        zeileAnzeigen();
}

void Auswahlliste::setListIndex(int zeile) {
    // Out-of-range rows, negatives included, give −1; the field text then stays as it was.
    m_index = zeile >= 0 && zeile < m_zeilen.size() ? zeile : -1;
    if (m_index >= 0)
        zeileAnzeigen();
}

void Auswahlliste::zeileAnzeigen() {
    m_setztSelbst = true;
    TextFeld::setText(List(m_anzeigeSpalte, m_index));
    m_setztSelbst = false;
}

QString Auswahlliste::List(int spalte, int zeile) const {
    // The drop-down's items already hold the cells; a missing column reads as empty.
    const QTreeWidgetItem* item = spalte >= 1 ? m_liste->topLevelItem(zeile) : nullptr;
    return item ? item->text(spalte - 1) : QString();
}

QString Auswahlliste::Code() const {
    return m_index >= 0 ? List(1, m_index) : QString();
}

void Auswahlliste::setCode(const QString& code) {
    // A linear search on the first cell; with duplicate codes the first row wins. With no match
    // the choice is dropped and the text stays.
    for (int i = 0; i < m_zeilen.size(); ++i) {
        if (List(1, i) == code) {
            setListIndex(i);
            return;
        }
    }
    m_index = -1;
}

void Auswahlliste::aufklappen() {
    // Nothing opens when there are no rows or the field is read-only.
    if (m_zeilen.isEmpty() || nurLesen())
        return;
    int breite = 0;
    for (int i = 0; i < m_liste->columnCount(); ++i)
        breite += m_liste->isColumnHidden(i) ? 0 : m_liste->columnWidth(i);
    // The sum of the visible column widths plus 24 pixels, at least the input's width: columns of
    // 100 and 150 beside a 200-pixel input give 274.
    breite = std::max(breite + 24, eingabe()->width());
    const int zeilenhoehe = m_liste->sizeHintForRow(0) > 0 ? m_liste->sizeHintForRow(0) : 18;
    // At most 12 rows are shown (18 pixels each when the row has no size hint): 20 rows under a
    // 22-pixel header give 22 + 12·18 + 6 = 244.
    const int hoehe = m_liste->header()->sizeHint().height() +
                      zeilenhoehe * std::min<int>(static_cast<int>(m_zeilen.size()), 12) + 6;
    QPoint unten = eingabe()->mapToGlobal(QPoint(0, eingabe()->height()));
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        // The list is moved left to stay on screen; if it does not fit below the field, it opens
        // above it.
        if (unten.x() + breite > r.right())
            unten.setX(std::max(r.left(), r.right() - breite));
        if (unten.y() + hoehe > r.bottom())
            unten.setY(eingabe()->mapToGlobal(QPoint(0, 0)).y() - hoehe);
    }
    m_liste->setGeometry(QRect(unten, QSize(breite, hoehe)));
    if (m_index >= 0)
        m_liste->setCurrentItem(m_liste->topLevelItem(m_index));
    m_liste->show();
    m_liste->setFocus();
}

bool Auswahlliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // F4 or Alt+Down opens the list, and the key event is consumed.
        if (objekt == zeile() && (taste->key() == Qt::Key_F4 ||
                                  (taste->key() == Qt::Key_Down && (taste->modifiers() & Qt::AltModifier)))) {
            aufklappen();
            return true;
        }
        // Escape only closes the list; the choice is unchanged.
        if (objekt == m_liste && taste->key() == Qt::Key_Escape) {
            m_liste->hide();
            return true;
        }
    }
    return TextFeld::eventFilter(objekt, ereignis);
}
