#include "app/AnwendungsKontext.h"
#include "gui/app/frmMDI.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

TEST(Hauptfenster, oeffnetMitDemProgrammTitel)
{
    int argc = 1;
    char name[] = "kelno";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Kontext().startwerteSetzen();
    frmMDI fenster;
    fenster.show();
    QApplication::processEvents();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.windowTitle(), Kontext().ProgrammTitel);
    EXPECT_TRUE(fenster.windowTitle().startsWith(QStringLiteral("Kelno XRechnung V")));
    EXPECT_NE(fenster.findChild<QMdiArea*>(), nullptr);
}

} // namespace
