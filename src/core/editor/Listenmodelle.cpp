/*
 * Removes rows and edits descriptions for the positions and attachments models. Each step ignores
 * a row outside 0 … anzahl()-1 and reports its change to views through the model signals.
 */
#include "editor/Listenmodelle.h"

#include "editor/Anlagen.h"

void PositionenModell::entfernen(qsizetype zeile) {
    if (zeile < 0 || zeile >= anzahl())
        return;
    beginRemoveRows({}, static_cast<int>(zeile), static_cast<int>(zeile));
    m_zeilen.removeAt(zeile);
    endRemoveRows();
    if (m_zeilen.isEmpty())
        return;
    // Renumbers column 0 as 1 … n. Removing the first of the rows "1", "2", "3" leaves "2", "3",
    // which become "1", "2".
    for (qsizetype i = 0; i < m_zeilen.size(); ++i)
        m_zeilen[i][0] = QString::number(i + 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void AnlagenModell::beschreibungSetzen(qsizetype zeile, const QString& text) {
    if (zeile < 0 || zeile >= anzahl())
        return;
    m_zeilen[zeile][2] = AnlageBeschreibung(text);
    const QModelIndex zelle = index(static_cast<int>(zeile), 2);
    emit dataChanged(zelle, zelle);
}

void AnlagenModell::entfernen(qsizetype zeile) {
    if (zeile < 0 || zeile >= anzahl())
        return;
    // A full reset instead of a row removal, so views reread every row whatever AnlageEntfernen
    // changes in the list.
    beginResetModel();
    AnlageEntfernen(m_zeilen, zeile);
    endResetModel();
}
