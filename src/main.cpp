#include "app/AnwendungsKontext.h"
#include "gui/app/frmMDI.h"
#include "gui/ui/modFormular.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer uhr;
    uhr.start();
    QApplication app(argc, argv);
    // "--startzeit": leave as soon as the window is shown and print how long the start took (benchmark).
    const bool startzeit = app.arguments().contains(QStringLiteral("--startzeit"));
    Kontext().startwerteSetzen();
    StilEinrichten(app);
    frmMDI hauptfenster;
    hauptfenster.Laden();
    hauptfenster.show();
    if (startzeit) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("%lld\n", static_cast<long long>(uhr.elapsed()));
            app.quit();
        });
    }
    return app.exec();
}
