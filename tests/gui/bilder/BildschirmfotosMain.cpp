// Writes pictures of the filled windows into the folder given as the first argument. Runs on the real
// platform when there is a display (xvfb-run), offscreen otherwise.
#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("KELNO_BILDER", argv[1]);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int gtestArgc = 1;
    testing::InitGoogleTest(&gtestArgc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(gtestArgc, argv);
    return RUN_ALL_TESTS();
}
