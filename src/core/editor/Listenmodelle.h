#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <tuple>

// The editor's positions and attachments as values: one row of texts each, exactly as the window's lists
// show them. The lists are filled from these models; the totals, the exports and the writer read the
// models, never the list cells.
template <typename Zeile> class Zeilenmodell : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
    }
    int columnCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(std::tuple_size_v<Zeile>);
    }
    QVariant data(const QModelIndex& zelle, int rolle = Qt::DisplayRole) const override {
        if (!checkIndex(zelle, CheckIndexOption::IndexIsValid) ||
            (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
            return {};
        return m_zeilen.at(zelle.row())[zelle.column()];
    }

    const QList<Zeile>& zeilen() const { return m_zeilen; }
    qsizetype anzahl() const { return m_zeilen.size(); }
    const Zeile& zeile(qsizetype i) const { return m_zeilen.at(i); }
    // The rows as lists of cells, as the file export writes them.
    QList<QStringList> zellen() const {
        QList<QStringList> z;
        z.reserve(m_zeilen.size());
        for (const Zeile& zeile : m_zeilen)
            z << QStringList(zeile.begin(), zeile.end());
        return z;
    }

    void anfuegen(const QList<Zeile>& neu) {
        if (neu.isEmpty())
            return;
        const int erste = rowCount();
        beginInsertRows({}, erste, erste + static_cast<int>(neu.size()) - 1);
        m_zeilen.append(neu);
        endInsertRows();
    }
    void leeren() {
        beginResetModel();
        m_zeilen.clear();
        endResetModel();
    }

protected:
    QList<Zeile> m_zeilen;
};

class PositionenModell : public Zeilenmodell<RechnungsEingabe::Position> {
public:
    using Zeilenmodell::Zeilenmodell;
    // Removes row `zeile`; the rows are numbered 1 … n again.
    void entfernen(qsizetype zeile);
};

class AnlagenModell : public Zeilenmodell<RechnungsEingabe::Anlage> {
public:
    using Zeilenmodell::Zeilenmodell;
    // The description of row `zeile` as AnlageBeschreibung takes it over.
    void beschreibungSetzen(qsizetype zeile, const QString& text);
    // Removes row `zeile` as AnlageEntfernen does; the rows are set anew.
    void entfernen(qsizetype zeile);
};
