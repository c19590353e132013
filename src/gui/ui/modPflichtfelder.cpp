/*
 * Marks the empty ones among a list of required fields and reports them in one message box. Text
 * fields are tinted through their own background setter. Labels are tinted through their palette's
 * Window colour, with auto-fill switched on only while they are empty.
 */
#include "gui/ui/modPflichtfelder.h"

#include "editor/Pflichtfelder.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"

#include <QLabel>

bool PflichtfelderPruefen(const QList<QWidget*>& felder, QWidget* eltern, bool auswahlNoetig) {
    qsizetype anzahl = 0;
    TextFeld* erstes = nullptr;
    for (QWidget* w : felder) {
        if (auto* feld = qobject_cast<TextFeld*>(w)) {
            const auto* liste = qobject_cast<Auswahlliste*>(feld);
            // A pick-list field whose text is not empty still counts as empty when `auswahlNoetig`
            // is set and ListIndex() is below zero, that is, when no row is chosen.
            const bool leer = feld->text().isEmpty() || (auswahlNoetig && liste && liste->ListIndex() < 0);
            feld->setHintergrund(leer ? PflichtfeldFarbe : QColor());
            // Post-increment: the test sees the count from before this field, so only the first
            // empty text field becomes `erstes`. Empty labels raise the count but never take the
            // focus.
            if (leer && anzahl++ == 0)
                erstes = feld;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const bool leer = label->text().isEmpty();
            label->setAutoFillBackground(leer);
            QPalette p = label->palette();
            p.setColor(QPalette::Window, leer ? PflichtfeldFarbe : QPalette().color(QPalette::Window));
            label->setPalette(p);
            anzahl += leer ? 1 : 0;
        }
    }
    if (erstes)
        erstes->setFocus(Qt::OtherFocusReason);
    // Filled fields were already unmarked in the loop, so a check with nothing missing returns
    // false without showing a message.
    if (anzahl == 0)
        return false;
    BoxZeigen(eltern,
              {QMessageBox::Critical, ProgrammName(), PflichtfelderMeldungText(anzahl), QMessageBox::Ok});
    return true;
}
