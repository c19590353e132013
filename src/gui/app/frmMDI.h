#pragma once

#include <QMainWindow>

class QLabel;

// The main window: the frame in which every other window of the program opens. At start it restores its
// placement and the settings, opens the database, writes the status bar and loads the sender record.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);

    // Runs the start procedure; the program calls it once before showing the window. A failing database
    // is reported in a message box (unless `meldungZeigen` is false, for tests) and the window opens all
    // the same.
    void FensterStart(bool meldungZeigen = true);

    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void StatusleisteSetzen();

    QLabel* m_status[3] = {};
};
