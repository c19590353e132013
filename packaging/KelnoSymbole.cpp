// kelno-symbole: writes the program's symbol as PNG files for the desktop's icon theme.
//
//   kelno-symbole ORDNER 16 32 48 ...
//
// writes ORDNER/<size>x<size>/apps/de.kelno.xrechnung.png for each size. The picture is the one the
// program draws itself (KelnoSymbol), so menu and window show the same mark. Runs at build time
// (QT_QPA_PLATFORM=offscreen).

#include "gui/app/KelnoBilder.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() < 3) {
        std::fputs("kelno-symbole ORDNER GROESSE...\n", stderr);
        return 2;
    }
    const QIcon symbol = KelnoSymbol();
    for (const QString& groesse : argumente.mid(2)) {
        const int seite = groesse.toInt();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(argumente.at(1)).arg(seite);
        const QString datei = ordner + QStringLiteral("/de.kelno.xrechnung.png");
        if (seite <= 0 || !QDir().mkpath(ordner) || !symbol.pixmap(QSize(seite, seite)).save(datei, "PNG")) {
            std::fprintf(stderr, "kelno-symbole: %s not written\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
