#include "app/AnwendungsKontext.h"
#include "gui/app/Fensterverzeichnis.h"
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
    // "--beschriftungen-erfassen NAME": the developer records a window's German captions and leaves.
    const int erfassen = app.arguments().indexOf(QStringLiteral("--beschriftungen-erfassen"));
    if (erfassen > 0) {
        hauptfenster.FensterStart(false);
        return BeschriftungenErfassenAusStart(app.arguments().value(erfassen + 1));
    }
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
