// The frame both consoles share: window, menus, the menu handlers, the created and shown
// steps, and closing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include "app/recording_console.h"
#include "link/serial_port.h"
#include "link/settings_file.h"
#include "support/pty.h"
#include "windows/modbus_console/modbus_console_window.h"
#include "windows/proto_console/proto_console_window.h"

namespace {

// Runs every test below once for each console kind, on a real console window whose way out to the
// rest of the program is replaced by counters and lists.
class ConsoleFrameTest : public ::testing::TestWithParam<ConsoleKind> {
  protected:
    ConsoleFrameTest() {
        // Tests set hooks in help and look at port after the console is built, so the context has
        // to lead to these members and not to copies of them.
        make_context = [this] {
            return ConsoleContext{
                .state = state,
                .port = port,
                .settings = settings,
                .show_settings_window = [this] { ++settings_shown; },
                .exit_program = [this](int code) { exit_codes.push_back(code); },
                .help = help,
            };
        };
        if (GetParam() == ConsoleKind::proto) {
            console = std::make_unique<ProtoConsoleWindow>(make_context());
        } else {
            console = std::make_unique<ModbusConsoleWindow>(make_context());
        }
    }

    // findChild matches the object name, not the visible text, so each menu action must carry its
    // caption as its object name. A name that is not found gives null, which callers would trigger
    // unchecked.
    QAction* item(const char* caption) {
        return console->findChild<QAction*>(QString::fromUtf8(caption));
    }

    // Declared first, so it is set up before the settings and the console and outlives both.
    test_support::TempHome home;
    ProgramState state;
    SerialPort port;
    SettingsFile settings;
    HelpWindowHooks help;
    int settings_shown = 0;
    std::vector<int> exit_codes;
    std::function<ConsoleContext()> make_context;
    // Declared last, so the console is destroyed first, while the state, port, settings and hooks
    // it was given still exist.
    std::unique_ptr<ConsoleWindow> console;
};

TEST_P(ConsoleFrameTest, WindowHoldsTheClientAreaBetweenMenuAndStatusBar) {
    EXPECT_EQ(console->kind(), GetParam());
    EXPECT_EQ(console->windowTitle(), QStringLiteral("Quorvel通讯助手"));
    // Equal minimum and maximum sizes are what make the window fixed.
    EXPECT_EQ(console->minimumSize(), QSize(544, 472));
    EXPECT_EQ(console->maximumSize(), QSize(544, 472));
    EXPECT_EQ(console->pos(), QPoint(50, 50));
    EXPECT_FALSE(console->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(console->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon is a Qt resource; a test binary built without it skips the check.
    if (QFile::exists(QStringLiteral(":/icon.png"))) {
        EXPECT_FALSE(console->windowIcon().isNull());
    }
    // Qt settles a window's layout when it is shown, so the geometry is read only afterwards. The
    // three heights fill the window: 21 + 431 + 20 = 472.
    console->show();
    EXPECT_EQ(console->menuBar()->geometry(), QRect(0, 0, 544, 21));
    EXPECT_EQ(console->client_area()->geometry(), QRect(0, 21, 544, 431));
    EXPECT_EQ(console->状态条1()->geometry(), QRect(0, 452, 544, 20));
    EXPECT_EQ(console->client_area()->font().pixelSize(), 14);
}

TEST_P(ConsoleFrameTest, MenuBarHasTwoEntriesWithPlainItems) {
    const QList<QAction*> entries = console->menuBar()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("   设置   "));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("   帮助   "));
    // The outer index is the menu's place in the bar, the inner one the item's place in that menu.
    const std::vector<std::vector<QString>> items = {
        {QStringLiteral("通讯设置")},
        {QStringLiteral("模块站号"), QStringLiteral("使用说明"), QStringLiteral("关于软件")},
    };
    for (int e = 0; e < 2; ++e) {
        const QList<QAction*> actions = entries[e]->menu()->actions();
        // An assertion, because the loop below uses the index of each action to read the expected
        // list; a longer menu would run past its end.
        ASSERT_EQ(actions.size(),
                  static_cast<qsizetype>(items[static_cast<std::size_t>(e)].size()));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->text(),
                      items[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)]);
            EXPECT_FALSE(actions[i]->isSeparator());
            EXPECT_FALSE(actions[i]->isCheckable());
            EXPECT_TRUE(actions[i]->shortcut().isEmpty());
        }
    }
}

TEST_P(ConsoleFrameTest, CommunicationSettingsClosesThePortAndLeavesTheRestRunning) {
    test_support::Pty pty;
    ASSERT_TRUE(pty.valid());
    ASSERT_TRUE(test_support::link_port(1, pty.slave_path()));
    // The port has to be open before the click, or finding it closed afterwards would prove
    // nothing.
    ASSERT_TRUE(port.open());
    // Stands for a running automatic send: as a child of the client area it would die with the
    // console's contents, and it must still be active once the window is hidden.
    QTimer auto_send(console->client_area());
    auto_send.start(1000);
    console->show_console();

    item("通讯设置")->trigger();

    EXPECT_FALSE(port.is_open());
    EXPECT_EQ(settings_shown, 1);
    EXPECT_FALSE(console->isVisible());
    EXPECT_TRUE(auto_send.isActive());
    EXPECT_TRUE(exit_codes.empty());
    // The port is closed by now, so this byte must not turn up at the other end of the line.
    port.write_bytes("x");
    EXPECT_EQ(pty.read_master(0, 100), "");
}

TEST_P(ConsoleFrameTest, HelpItemsCallTheHooksSetAtTheMomentOfTheClick) {
    for (const char* caption : {"模块站号", "使用说明", "关于软件"}) {
        item(caption)->trigger();  // no window yet: nothing happens, nothing fails
    }
    std::vector<QString> opened;
    // The hooks are filled after the console was built. Handlers that had copied them at
    // construction would still hold the empty ones and call nothing.
    help.open_station = [&] { opened.push_back(QStringLiteral("station")); };
    help.open_guide = [&] { opened.push_back(QStringLiteral("guide")); };
    help.open_about = [&] { opened.push_back(QStringLiteral("about")); };
    // Triggered in another order than the menu's, so an item wired to its neighbour's hook shows
    // up in the list.
    item("关于软件")->trigger();
    item("模块站号")->trigger();
    item("使用说明")->trigger();
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("about"), QStringLiteral("station"),
                                            QStringLiteral("guide")}));
}

TEST_P(ConsoleFrameTest, ClosingEndsTheProgramWithCodeZero) {
    test_support::Pty pty;
    ASSERT_TRUE(test_support::link_port(1, pty.slave_path()));
    ASSERT_TRUE(port.open());
    console->show_console();
    console->close();
    // One entry, not just a last entry of 0: closing must call the exit function exactly once.
    EXPECT_EQ(exit_codes, std::vector<int>{0});
    EXPECT_FALSE(port.is_open());
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, ConsoleFrameTest,
                         ::testing::Values(ConsoleKind::proto, ConsoleKind::modbus),
                         [](const auto& info) {
                             // The word becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return info.param == ConsoleKind::proto ? "proto" : "modbus";
                         });

TEST(ConsoleFrameSteps, CreatedRunsOnceAndShownOnEveryShowing) {
    test_support::TempHome home;
    ProgramState state;
    SerialPort port;
    SettingsFile settings;
    HelpWindowHooks help;
    RecordingConsole console(ConsoleKind::proto, {.state = state,
                                                  .port = port,
                                                  .settings = settings,
                                                  .show_settings_window = [] {},
                                                  .exit_program = [](int) {},
                                                  .help = help});
    // Construction alone must not run the created step; the first show_console does.
    EXPECT_FALSE(console.created());
    console.show_console();
    EXPECT_EQ(console.created_steps, 1);
    EXPECT_EQ(console.shown_steps, 1);
    EXPECT_TRUE(console.visible_when_shown);
    // Each pair of calls hides the console and shows it again. With the first showing that makes 1
    // + 2 = 3 shown steps, while the created step stays at 1.
    console.open_communication_settings();
    console.show_console();
    console.open_communication_settings();
    console.show_console();
    EXPECT_EQ(console.created_steps, 1);
    EXPECT_EQ(console.shown_steps, 3);
    EXPECT_TRUE(console.created());
}

}  // namespace
