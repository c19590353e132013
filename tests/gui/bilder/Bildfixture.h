#pragma once

// The windows' test fixture with a folder for pictures (given to the command) and one call per picture.
#include "StammTesthilfe.h"

#include "gui/ui/modFormular.h"

#include <QApplication>
#include <QDir>

class BildTest : public FensterTest {
protected:
    void SetUp() override {
        ordner = qEnvironmentVariable("KELNO_BILDER");
        if (ordner.isEmpty())
            GTEST_SKIP() << "KELNO_BILDER not set";
        FensterTest::SetUp();
        StilEinrichten(*qApp);
        QDir().mkpath(ordner);
    }
    void foto(QWidget* w, const QString& name) {
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    QString ordner;
};
