#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The about box: version and a link to the maker's web site.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* eltern = nullptr);
    void Aufruf();

    static QString Herstellerseite();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* m_version = nullptr;
    QLabel* m_link = nullptr;
    QPixmap m_logo; // drawn once; the box has a fixed size
};
