#include "app/AnwendungsKontext.h"
#include "gui/app/frmMDI.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Kontext().startwerteSetzen();
    frmMDI hauptfenster;
    Kontext().Hauptfenster = &hauptfenster;
    hauptfenster.FensterStart();
    hauptfenster.show();
    return app.exec();
}
