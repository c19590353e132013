#pragma once

#include "gui/masterdata/Stammfenster.h"

#include <array>

class QLabel;
class QPushButton;

// The text blocks of one owner, in the column of the interface language. Opened by the invoice editor
// as a chooser: "Verwenden" hands the text shown to the editor's remark ("RGB") or position description
// (any other target) and closes the window.
class frmTextbausteine : public Stammfenster {
    Q_OBJECT
public:
    explicit frmTextbausteine(QWidget* eltern = nullptr);

    // `art` names the editor's target field ("RGB" remark, "RGP" position description); `verwenden`
    // shows the button "Verwenden".
    void Aufruf(qint32 refId, const QString& typ, const QString& art = QString(), bool verwenden = false);
    // The one text-block window: the open one reloaded, or a new one.
    static frmTextbausteine* Oeffnen(qint32 refId, const QString& typ, const QString& art = QString(),
                                     bool verwenden = false);
    // The chooser of the invoice editor: owner 1, type "M", with "Verwenden".
    static frmTextbausteine* AlsAuswahl(bool fuerBemerkung);

    const QString& art() const { return m_art; }
    // Hands the text shown to the target and closes the window.
    void Verwenden();

signals:
    // The text block to put into the editor: into the remark when `inBemerkung`, else into the
    // description of the position being entered, replacing what is there.
    void verwenden(bool inBemerkung, const QString& text);

private:
    void zaehlen();

    std::array<TextFeld*, 1> txtDaten{};
    std::array<QLabel*, 2> lblDaten{};
    QPushButton* btnVerwenden = nullptr;
    QString m_art;
    int m_hoechstens = 0; // the length the text column takes
};
