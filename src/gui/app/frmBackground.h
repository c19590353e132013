#pragma once

#include <QMdiArea>
#include <QPixmap>

// The area behind the child windows: dark grey, never takes input itself, with the product logo in the
// top right corner (100 twips from the edges).
class frmBackground : public QMdiArea {
    Q_OBJECT
public:
    explicit frmBackground(QWidget* eltern = nullptr);
    // Where the logo is drawn, in viewport pixels.
    QRect logoRechteck() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QPixmap m_logo;
};
