#pragma once

#include <QMainWindow>

// The main window: the frame in which every other window of the program opens.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
};
