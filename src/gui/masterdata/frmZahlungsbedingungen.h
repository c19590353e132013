#pragma once

#include "gui/masterdata/Stammfenster.h"

#include <array>

// The payment terms of one owner, in the column of the interface language.
class frmZahlungsbedingungen : public Stammfenster {
    Q_OBJECT
public:
    explicit frmZahlungsbedingungen(QWidget* eltern = nullptr);

    void Aufruf(qint32 refId, const QString& typ);
    // The one payment-terms window: the open one reloaded for the owner, or a new one.
    static frmZahlungsbedingungen* Oeffnen(qint32 refId, const QString& typ);

private:
    std::array<TextFeld*, 1> txtDaten{};
};
