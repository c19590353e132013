/*
 * Free characters are the limit minus the length; 2005 characters against 2000 show "Max: -5".
 */
#include "masterdata/Zeichenzaehler.h"

QString ZeichenFrei(const QString& text, int hoechstens) {
    return QStringLiteral("Max: %1").arg(hoechstens - int(text.size()));
}
