#include "app/Programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString installierteRessourcen() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                           QLatin1String(kProgrammKennung));
}

} // namespace

bool ProgrammInstalliert() {
    return QFileInfo(installierteRessourcen()).isDir();
}

QString RessourcenOrdner() {
    return ProgrammInstalliert() ? installierteRessourcen() : QCoreApplication::applicationDirPath();
}

bool DatenBeimProgramm() {
    // An installed tree counts as the system's even where this user could write it (root, a prefix in
    // the home folder): an upgrade must not take the data with it.
    return !ProgrammInstalliert() && QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
}

QString DatenOrdner() {
    if (DatenBeimProgramm())
        return QCoreApplication::applicationDirPath() + QStringLiteral("/DB");
    // The program's own name, whatever the application object was called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           QLatin1String(kProgrammKennung);
}

bool UmgebungEnglisch() {
    // The first of these that is set wins, as with every other program on the system.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString wert = qEnvironmentVariable(name);
        if (!wert.isEmpty())
            return wert.startsWith(QLatin1String("en"));
    }
    return false;
}

QString StandardAusgabeordner() {
    return DatenBeimProgramm() ? qEnvironmentVariable("TEMP") : DatenOrdner();
}
