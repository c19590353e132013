/*
 * Reads a logo file whole from the trimmed path; an empty path, a missing file or a failed open
 * gives nothing.
 */
#include "masterdata/Logodatei.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> LogoLesen(const QString& pfad) {
    const QString p = pfad.trimmed();
    if (p.isEmpty() || !QFileInfo(p).isFile())
        return std::nullopt;
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
