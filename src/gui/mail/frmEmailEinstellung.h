#pragma once

#include <QWidget>

#include <array>

class Auswahlliste;
class QCheckBox;
class QPushButton;
class TextFeld;

// The e-mail account and the defaults of a message, kept in the database (one row for the program).
class frmEmailEinstellung : public QWidget {
    Q_OBJECT
public:
    explicit frmEmailEinstellung(QWidget* eltern = nullptr);

    // The one settings window: opens it (or brings the open one back) and runs Aufruf.
    static frmEmailEinstellung* Oeffnen();
    // Fills the option lists and loads the stored account; without one, the sender name is the user's.
    void Aufruf();
    // Checks the required fields, saves and closes.
    void Uebernehmen();

private:
    std::array<TextFeld*, 6> txt{};
    Auswahlliste* txtVertraulichkeit = nullptr; // txt(6)
    Auswahlliste* txtPrioritaet = nullptr;      // txt(7)
    QCheckBox* chkLesen = nullptr;
    QCheckBox* chkAuthority = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
};
