#pragma once

#include "gui/masterdata/Stammfenster.h"

#include <array>

class Auswahlliste;
class QPushButton;

// The contact persons of one address (a customer's or the sender's).
class frmKontakte : public Stammfenster {
    Q_OBJECT
public:
    explicit frmKontakte(QWidget* eltern = nullptr);

    void Aufruf(qint32 refId, const QString& typ);
    // The one contacts window: the open one reloaded for the address, or a new one.
    static frmKontakte* Oeffnen(qint32 refId, const QString& typ);

    void KarteOeffnen();
    void EmailKnopf();

private:
    // Index 0 is not used: the fields carry the numbers of the address window's fields.
    std::array<TextFeld*, 11> txtDaten{};
    Auswahlliste* cmbAnreden = nullptr;
    Auswahlliste* cmbLaender = nullptr;
    QPushButton* cmdMap = nullptr;
};
