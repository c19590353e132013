#pragma once

#include "gui/masterdata/Stammfenster.h"

#include <array>

class QCheckBox;

// The bank accounts of one owner (in practice the sender's, type "M").
class frmBanken : public Stammfenster {
    Q_OBJECT
public:
    explicit frmBanken(QWidget* eltern = nullptr);

    // Opens (or reloads) the window for the owner with number `refId` and type `typ`.
    void Aufruf(qint32 refId, const QString& typ);
    // The one bank window: the open one reloaded for the owner, or a new one.
    static frmBanken* Oeffnen(qint32 refId, const QString& typ);

private:
    std::array<TextFeld*, 4> txtDaten{};
    QCheckBox* chkStandardKontoJN = nullptr;
};
