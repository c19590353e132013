#pragma once

#include <QHash>
#include <QIcon>
#include <QToolBar>

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

// Command bar or tool bar: buttons, check and option buttons, and drop-down buttons whose menu items
// each carry a key. Every entry is found by its key (the QAction's objectName), which is also the key of
// its caption row in the translation tables. One signal reports any click with the key.
class Befehlsleiste : public QToolBar {
    Q_OBJECT
public:
    explicit Befehlsleiste(const QString& name, QWidget* eltern = nullptr);

    QAction* knopf(const QString& schluessel, const QString& text, const QString& tipp = QString(),
                   const QIcon& bild = QIcon());
    // A check button; with a group name the buttons of the group act as option buttons (one on).
    QAction* pruefKnopf(const QString& schluessel, const QString& text, const QString& gruppe = QString(),
                        const QString& tipp = QString());
    // A drop-down button; its items are added with menuePunkt.
    QAction* menueKnopf(const QString& schluessel, const QString& text, const QString& tipp = QString(),
                        const QIcon& bild = QIcon());
    QAction* menuePunkt(const QString& menueSchluessel, const QString& schluessel, const QString& text,
                        const QIcon& bild = QIcon());
    // A separator in the bar, or in a drop-down menu when its key is given.
    void trenner(const QString& menueSchluessel = QString());

    QAction* aktion(const QString& schluessel) const;
    QMenu* menue(const QString& menueSchluessel) const;
    QStringList schluessel() const { return m_reihenfolge; }
    // Items of a drop-down button, in menu order (without separators).
    QStringList menuePunkte(const QString& menueSchluessel) const;

    void setAktiv(const QString& schluessel, bool aktiv);
    void setText(const QString& schluessel, const QString& text);
    void setTipp(const QString& schluessel, const QString& text, const QString& titel = QString());
    QString tippText(const QString& schluessel) const;
    QString tippTitel(const QString& schluessel) const;

signals:
    // A button, check button or menu item was clicked.
    void geklickt(const QString& schluessel);

private:
    QAction* anlegen(const QString& schluessel, const QString& text, const QIcon& bild);

    QHash<QString, QAction*> m_aktionen;
    QHash<QString, QMenu*> m_menues;
    QHash<QString, QActionGroup*> m_gruppen;
    QStringList m_reihenfolge;
};
