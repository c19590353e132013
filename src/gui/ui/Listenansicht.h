#pragma once

#include <QTreeWidget>

// List view of rows with column headers: each row a text (first cell) plus further cells. Widths are
// given in twips. Signals report the row (0-based) of a click, a double click and a right-button release
// (the window opens its context menu there).
class Listenansicht : public QTreeWidget {
    Q_OBJECT
public:
    explicit Listenansicht(const QString& name, QWidget* eltern = nullptr);

    void spalteHinzu(const QString& kopf, double breiteTwips, Qt::Alignment ausrichtung = Qt::AlignLeft);
    int spalten() const { return columnCount(); }
    QString kopf(int spalte) const;
    void setKopf(int spalte, const QString& text);
    double breiteTwips(int spalte) const;
    void setBreiteTwips(int spalte, double twips);

    int zeileHinzu(const QStringList& zellen);
    void zeileSetzen(int zeile, const QStringList& zellen);
    void zeileEntfernen(int zeile);
    void leeren() { clear(); }
    int zeilen() const { return topLevelItemCount(); }
    QString zelle(int zeile, int spalte) const;
    QStringList zeile(int zeile) const;

    // Selected row, −1 when none.
    int gewaehlteZeile() const;
    void setGewaehlteZeile(int zeile);

signals:
    void zeileGeklickt(int zeile);
    void zeileDoppelklick(int zeile);
    void kontextmenue(int zeile, const QPoint& global);

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QList<Qt::Alignment> m_ausrichtung;
};
