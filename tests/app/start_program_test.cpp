// The whole start-up: the settings window comes up (whatever the settings file holds) and
// closing it returns from the message loop with exit code 0.
#include <gtest/gtest.h>

#include <string>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include "app/start_program.h"
#include "protocol/gbk.h"
#include "support/pty.h"
#include "windows/settings/settings_file_bytes.h"
#include "windows/settings/settings_window.h"

namespace {

SettingsWindow* visible_settings_window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<SettingsWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Runs the program, closing its settings window once the loop runs; returns the exit code
// and what the window's port list showed.
int run_and_close(int* port_index) {
    QTimer::singleShot(0, [port_index] {
        SettingsWindow* window = visible_settings_window();
        ASSERT_NE(window, nullptr);
        *port_index = window->list(1).currentIndex();
        window->close();
    });
    return start_program();
}

TEST(StartProgram, ClosingTheSettingsWindowEndsWithCodeZero) {
    test_support::TempHome home;
    int port_index = -2;
    EXPECT_EQ(run_and_close(&port_index), 0);
    EXPECT_EQ(port_index, 0);
    EXPECT_EQ(visible_settings_window(), nullptr);
}

TEST(StartProgram, StoredChoicesAreRestored) {
    test_support::TempHome home;
    write_file_bytes(home.settings_path(), gbk("[通讯配置]\r\n端口号=4\r\n"));
    int port_index = -2;
    EXPECT_EQ(run_and_close(&port_index), 0);
    EXPECT_EQ(port_index, 4);
}

TEST(StartProgram, ADamagedSettingsFileNeverStopsStartUp) {
    test_support::TempHome home;
    write_file_bytes(home.settings_path(), std::string("\xff\x00[\x81=\n\x80\x80\x80", 10));
    int port_index = -2;
    EXPECT_EQ(run_and_close(&port_index), 0);
    EXPECT_EQ(port_index, 0);
}

}  // namespace
