#include "gui/app/frmMDI.h"

#include "app/AnwendungsKontext.h"

#include <QMdiArea>
#include <QStatusBar>

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(Kontext().ProgrammTitel);
    setCentralWidget(new QMdiArea(this));
    statusBar()->showMessage(Kontext().AnwenderName + QStringLiteral(" · ") + Kontext().ComputerName);
    resize(1072, 864); // the designed 16080 × 12960 twips at 96 dpi
}
