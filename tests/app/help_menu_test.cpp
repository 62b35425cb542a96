// The consoles' Help menu opens the real help windows: the station number and
// instructions windows beside the console (one of each at most), the about window modal.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include "app/window_flow.h"
#include "link/settings_file.h"
#include "support/pty.h"
#include "windows/about/about_window.h"
#include "windows/guide/guide_window.h"
#include "windows/settings/settings_window.h"
#include "windows/station/station_window.h"

namespace {

// topLevelWidgets also lists hidden windows, so one that was closed but not yet deleted must be
// left out by the visibility check.
template <typename Window>
int visible_windows_of_type() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget) && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// The station window has no owner and is remembered in a static pointer, so one left open would
// outlive its fixture and be found again by the next test.
void close_all_help_windows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<StationWindow*>(widget) || qobject_cast<GuideWindow*>(widget)) {
            widget->close();
        }
    }
    QApplication::processEvents();
}

class HelpMenuTest : public ::testing::TestWithParam<int> {
  protected:
    HelpMenuTest() {
        // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(test_support::link_port(1, pty.slave_path()));
        flow.set_exit_function([](int) {});
        flow.set_fault_warning([](QWidget*, const QString&) {});
        flow.start();
        // The parameter is the index in the protocol list: 0 leads to the proto console, 1 to the
        // Modbus console.
        flow.settings_window().list(6).setCurrentIndex(GetParam());
        flow.settings_window().settings_按钮1_click();
        console = flow.console(GetParam() == 0 ? ConsoleKind::proto : ConsoleKind::modbus);
    }
    ~HelpMenuTest() override { close_all_help_windows(); }

    void choose(const char* item) {
        console->findChild<QAction*>(QString::fromUtf8(item))->trigger();
        QApplication::processEvents();
    }

    test_support::TempHome home;
    test_support::Pty pty;
    ProgramState state;
    SettingsFile settings;
    // Takes references to the members above, so it must stay below them.
    WindowFlow flow{state, settings};
    QWidget* console = nullptr;
};

TEST_P(HelpMenuTest, StationAndGuideOpenBesideTheConsoleOnceEach) {
    // The constructor cannot stop a test, so each one checks that its console was really loaded.
    ASSERT_NE(console, nullptr);
    choose("模块站号");
    choose("模块站号");
    choose("使用说明");
    choose("使用说明");
    EXPECT_EQ(visible_windows_of_type<StationWindow>(), 1);
    EXPECT_EQ(visible_windows_of_type<GuideWindow>(), 1);
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(console->isEnabled());
}

TEST_P(HelpMenuTest, AboutIsModalAndTheConsoleGoesOnAfterIt) {
    ASSERT_NE(console, nullptr);
    bool seen_modal = false;
    // Must be queued before the choice: choose() blocks in the about window's own event loop, and
    // this timer fires inside that loop to look at the window and close it.
    QTimer::singleShot(0, [&seen_modal] {
        QWidget* modal = QApplication::activeModalWidget();
        seen_modal = qobject_cast<AboutWindow*>(modal) != nullptr;
        if (modal) {
            modal->close();
        }
    });
    choose("关于软件");  // returns only once the about window is closed
    EXPECT_TRUE(seen_modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(console->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, HelpMenuTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Quorvel" : "Modbus"; });

}  // namespace
