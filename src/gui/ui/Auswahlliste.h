#pragma once

#include "db/PickerDaten.h"
#include "gui/ui/TextFeld.h"

#include <QStringList>

class QTreeWidget;

// The pick-list field: a text field with a drop-down list of several columns (caption and width in
// twips each; width 0 hides a column). Rows are texts with tab-separated cells. The field shows the
// display column's cell (1-based) of the chosen row; the code is the chosen row's first cell. What the
// user types stays the text, and the code is only defined while a row is chosen.
class Auswahlliste : public TextFeld {
    Q_OBJECT
public:
    explicit Auswahlliste(const QString& name, const QString& beschriftung = QString(),
                          QWidget* eltern = nullptr);

    void setSpalten(const QList<PickerDaten::Spalte>& spalten);
    QList<PickerDaten::Spalte> spalten() const { return m_spalten; }
    void setZeilen(const QStringList& zeilen);
    QStringList zeilen() const { return m_zeilen; }
    int anzahl() const { return m_zeilen.size(); }
    void leeren();
    // Columns, rows, display column and the first row chosen when the fill asks for it; an empty fill
    // leaves the field as it was.
    void fuellen(const PickerDaten& daten);

    int anzeigeSpalte() const { return m_anzeigeSpalte; }
    void setAnzeigeSpalte(int spalte);

    // Selected row, 0-based; −1 when none. Setting it shows the row's display cell.
    int ListIndex() const { return m_index; }
    void setListIndex(int zeile);
    // Cell of a row; column 1-based, row 0-based; empty outside the list.
    QString List(int spalte, int zeile) const;

    QString Code() const override;
    void setCode(const QString& code) override;

    // Opens the drop-down (also F4 or Alt+Down in the field).
    void aufklappen();
    QTreeWidget* klappliste() const { return m_liste; }

signals:
    // A row was chosen by the user (click or Enter in the drop-down).
    void gewaehlt(int zeile);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeileAnzeigen();

    QList<PickerDaten::Spalte> m_spalten;
    QStringList m_zeilen;
    int m_anzeigeSpalte = 1;
    int m_index = -1;
    bool m_setztSelbst = false;
    QTreeWidget* m_liste = nullptr;
};
