/*
 * Builds balloon tips as HTML, a bold escaped title over escaped text; empty text gives no tip.
 */
#include "gui/ui/Tipps.h"

#include <QWidget>

QString TippText(const QString& titel, const QString& text) {
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<b>%1</b><br/>%2").arg(titel.toHtmlEscaped(), text.toHtmlEscaped());
}

void TippSetzen(QWidget* w, const QString& text, const QString& titel) {
    w->setProperty("tippText", text);
    w->setToolTip(TippText(titel, text));
}
