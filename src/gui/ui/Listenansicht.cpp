/*
 * A QTreeWidget set up as a flat table with single-row selection, built column by column with
 * spalteHinzu and row by row with zeileHinzu; rows are 0-based top-level indexes. Widths are in
 * twips, and 0 hides a column. Each column's alignment is stored in m_ausrichtung when the column
 * is added and applied to its header and to every cell added later. Clicks, double-clicks and
 * right-button releases become signals carrying the row index.
 */
#include "gui/ui/Listenansicht.h"

#include "gui/ui/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>

Listenansicht::Listenansicht(const QString& name, QWidget* eltern) : QTreeWidget(eltern) {
    setObjectName(name);
    // It starts with no columns, so the first spalteHinzu creates column 0.
    setColumnCount(0);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column does not stretch, so the twips widths are kept as set.
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit zeileGeklickt(indexOfTopLevelItem(item)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit zeileDoppelklick(indexOfTopLevelItem(item)); });
}

void Listenansicht::spalteHinzu(const QString& kopf, double breiteTwips, Qt::Alignment ausrichtung) {
    const int spalte = columnCount();
    setColumnCount(spalte + 1);
    // Appended at the new column's index, so m_ausrichtung[i] belongs to column i.
    m_ausrichtung.append(ausrichtung);
    QTreeWidgetItem* h = headerItem();
    h->setText(spalte, kopf);
    h->setTextAlignment(spalte, ausrichtung | Qt::AlignVCenter);
    setBreiteTwips(spalte, breiteTwips);
}

QString Listenansicht::kopf(int spalte) const {
    return headerItem()->text(spalte);
}

void Listenansicht::setKopf(int spalte, const QString& text) {
    headerItem()->setText(spalte, text);
}

double Listenansicht::breiteTwips(int spalte) const {
    // A hidden column reads as 0, as setBreiteTwips treats it; the pixel round trip may not return
    // the exact twips.
    return isColumnHidden(spalte) ? 0 : PixelZuTwips(columnWidth(spalte));
}

void Listenansicht::setBreiteTwips(int spalte, double twips) {
    // 0 or less hides the column and leaves its pixel width unchanged.
    setColumnHidden(spalte, twips <= 0);
    if (twips > 0)
        setColumnWidth(spalte, TwipsZuPixel(twips));
}

int Listenansicht::zeileHinzu(const QStringList& zellen) {
    auto* item = new QTreeWidgetItem(this);
    for (int i = 0; i < zellen.size(); ++i) {
        item->setText(i, zellen[i]);
        // Cells beyond the stored alignments keep the default alignment.
        if (i < m_ausrichtung.size())
            item->setTextAlignment(i, m_ausrichtung[i] | Qt::AlignVCenter);
    }
    return indexOfTopLevelItem(item);
}

void Listenansicht::zeileSetzen(int zeile, const QStringList& zellen) {
    if (QTreeWidgetItem* item = topLevelItem(zeile))
        for (int i = 0; i < zellen.size(); ++i)
            item->setText(i, zellen[i]);
}

void Listenansicht::zeileEntfernen(int zeile) {
    // An invalid row gives a null item, and deleting null does nothing.
    delete takeTopLevelItem(zeile);
}

QString Listenansicht::zelle(int zeile, int spalte) const {
    const QTreeWidgetItem* item = topLevelItem(zeile);
    return item ? item->text(spalte) : QString();
}

QStringList Listenansicht::zeile(int zeile) const {
    QStringList zellen;
    if (const QTreeWidgetItem* item = topLevelItem(zeile))
        for (int i = 0; i < columnCount(); ++i)
            zellen << item->text(i);
    return zellen;
}

int Listenansicht::gewaehlteZeile() const {
    const QList<QTreeWidgetItem*> auswahl = selectedItems();
    // Single selection, so the first selected item is the chosen row.
    return auswahl.isEmpty() ? -1 : indexOfTopLevelItem(auswahl.first());
}

void Listenansicht::setGewaehlteZeile(int zeile) {
    QTreeWidgetItem* item = topLevelItem(zeile);
    setCurrentItem(item);
    // A row outside the list clears the current item and the selection, so gewaehlteZeile then
    // returns −1.
    if (!item)
        clearSelection();
}

void Listenansicht::mouseReleaseEvent(QMouseEvent* ereignis) {
    QTreeWidget::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::RightButton) {
        QTreeWidgetItem* item = itemAt(ereignis->position().toPoint());
        // A right-click on a row makes it current first, so handlers see it; on empty space the
        // row is −1, and the global position is for placing a menu.
        if (item)
            setCurrentItem(item);
        emit kontextmenue(item ? indexOfTopLevelItem(item) : -1, ereignis->globalPosition().toPoint());
    }
}
