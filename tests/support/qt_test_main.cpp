// Test entry point for everything that needs Qt: a QApplication on the offscreen
// platform unless a display (or an explicit platform) is given.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "app/fonts.h"
#include "init_assets.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qc_init_assets();
    install_font_substitutions();
    return RUN_ALL_TESTS();
}
