// The whole start-up: the settings window comes up (whatever the settings file holds) and
// closing it returns from the message loop with exit code 0; a warning standing does not
// change that, and a file-size limit fails a write rather than ending the program.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMessageBox>

#include "app/start_program.h"
#include "protocol/gbk.h"
#include "support/pty.h"
#include "windows/console/console_window.h"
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

ConsoleWindow* visible_console() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* console = qobject_cast<ConsoleWindow*>(widget); console && console->isVisible()) {
            return console;
        }
    }
    return nullptr;
}

QMessageBox* visible_warning() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Runs the program: "确认" in its settings window, then `with_warning` once the console is
// shown with its warning standing; returns the exit code.
int run_confirm_with_warning(const std::function<void(QMessageBox&)>& with_warning) {
    QTimer::singleShot(0, [with_warning] {
        SettingsWindow* window = visible_settings_window();
        ASSERT_NE(window, nullptr);
        window->settings_按钮1_click();
        QMessageBox* box = visible_warning();
        ASSERT_NE(box, nullptr);
        with_warning(*box);
    });
    return start_program();
}

// The warning is not modal to its console: the console takes its own close, and closing it
// ends the program as always.
TEST(StartProgram, ClosingTheConsoleWhileAWarningStandsEndsWithCodeZero) {
    test_support::TempHome home;
    ASSERT_TRUE(test_support::link_port(1, (home.home_path() + "/unplugged").toStdString()));
    bool closed = false;
    const int code = run_confirm_with_warning([&closed](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(QStringLiteral("COM1")));
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        ConsoleWindow* console = visible_console();
        ASSERT_NE(console, nullptr);
        closed = console->close();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(visible_console(), nullptr);
}

// In a child process, as the program would run under "ulimit -f": SIGXFSZ at its default
// action, a limit below the size of the settings file. What the child saw goes to its
// standard error for the parent to match.
[[noreturn]] void confirm_under_file_size_limit(const QString& settings_path,
                                                const std::string& original) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(original.size() / 3);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int code = run_confirm_with_warning([](QMessageBox& box) {
        std::fprintf(stderr, "warning: %s\n", box.text().toUtf8().constData());
        visible_console()->close();
    });
    const bool kept = read_file_bytes(settings_path) == original &&
                      QDir(QFileInfo(settings_path).path())
                              .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot) ==
                          QStringList{QStringLiteral("kvmrop.ini")};
    std::fprintf(stderr, "settings file %s\n", kept ? "kept" : "changed");
    std::fflush(stderr);
    std::_Exit(code);
}

TEST(StartProgramDeathTest, AFileSizeLimitFailsTheSettingsWriteInsteadOfEndingTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test_support::TempHome home;
    test_support::Pty pty;
    ASSERT_TRUE(test_support::link_port(1, pty.slave_path()));
    const std::string original =
        gbk("; 仪表设置\r\n") + std::string(3000, ';') + gbk("\r\n[通讯配置]\r\n端口号=0\r\n");
    write_file_bytes(home.settings_path(), original);
    const std::string told = "kvmrop\\.ini.*File too large.*settings file kept";
    EXPECT_EXIT(confirm_under_file_size_limit(home.settings_path(), original),
                ::testing::ExitedWithCode(0), told);
}

}  // namespace
