// The window flow: which of the three main windows is loaded and visible after each step,
// where received bytes go, what the port does, and how the program ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMessageBox>

#include "app/recording_console.h"
#include "app/window_flow.h"
#include "link/serial_port.h"
#include "link/settings_file.h"
#include "support/pty.h"
#include "windows/modbus_console/modbus_console_window.h"
#include "windows/proto_console/proto_console_window.h"
#include "windows/settings/settings_window.h"

namespace {

// Rows of the protocol list, list(6). Row 0 leads to the proto console and row 1 to the Modbus
// console; a cleared list, row -1, also leads to the Modbus console.
constexpr int kQuorvel = 0;
constexpr int kModbus = 1;

// One call of the fault hook as the fixture recorded it. The widget is not owned and is kept to be
// compared with the console the notice should stand over.
struct Warning {
    QWidget* over;
    QString message;
};

class WindowFlowTest : public ::testing::Test {
  protected:
    // Uses EXPECT rather than ASSERT because googletest's fatal assertions return from the
    // function and cannot be used in a constructor. The three replacements are set before start(),
    // so they are in place for whatever the flow does from then on.
    WindowFlowTest() {
        EXPECT_TRUE(pty.valid());
        EXPECT_TRUE(test_support::link_port(1, pty.slave_path()));
        // Recording the code instead of ending the program lets one test close several windows in
        // turn and compare the whole list of codes.
        flow.set_exit_function([this](int code) { exit_codes.push_back(code); });
        flow.set_fault_warning([this](QWidget* over, const QString& message) {
            warnings.push_back({over, message});
        });
        // Must be set before the first confirm, since a console is built when it is first needed.
        // console() relies on it for its cast.
        flow.set_console_factory([](ConsoleKind kind, ConsoleContext context) {
            return std::make_unique<RecordingConsole>(kind, std::move(context));
        });
        flow.start();
    }

    SettingsWindow& settings_window() { return flow.settings_window(); }
    SerialPort& port() { return settings_window().端口1(); }
    // The unchecked cast holds because the factory above makes nothing but RecordingConsole. A
    // console not loaded yet comes back as null, so tests assert on the pointer before using it.
    RecordingConsole* console(ConsoleKind kind) {
        return static_cast<RecordingConsole*>(flow.console(kind));
    }
    // Sets the rows first, because the click acts on what the lists hold at that moment.
    // port_index counts from 0 while ports count from 1: confirm(kModbus, 2) asks for COM3.
    void confirm(int protocol, int port_index = 0) {
        settings_window().list(1).setCurrentIndex(port_index);
        settings_window().list(6).setCurrentIndex(protocol);
        settings_window().settings_按钮1_click();
    }
    // Finds the menu action by its object name and triggers it as the operator would. The console
    // must be loaded already, as its pointer is used unchecked.
    void communication_settings(ConsoleKind kind) {
        flow.console(kind)->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    }

    test_support::TempHome home;
    test_support::Pty pty;
    ProgramState state;
    SettingsFile settings;
    WindowFlow flow{state, settings};
    std::vector<int> exit_codes;
    std::vector<Warning> warnings;
};

TEST_F(WindowFlowTest, StartShowsOnlyTheSettingsWindowWithThePortClosed) {
    EXPECT_TRUE(settings_window().isVisible());
    EXPECT_EQ(flow.console(ConsoleKind::proto), nullptr);
    EXPECT_EQ(flow.console(ConsoleKind::modbus), nullptr);
    EXPECT_FALSE(port().is_open());
}

TEST_F(WindowFlowTest, ConfirmLoadsTheChosenConsoleAndOpensThePort) {
    confirm(kQuorvel);
    RecordingConsole* proto = console(ConsoleKind::proto);
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->isVisible());
    // RecordingConsole samples isVisible() inside its shown step, so this proves the console was
    // already on screen when that step ran, not just afterwards.
    EXPECT_TRUE(proto->visible_when_shown);
    EXPECT_EQ(proto->created_steps, 1);
    EXPECT_EQ(proto->shown_steps, 1);
    EXPECT_EQ(flow.console(ConsoleKind::modbus), nullptr);
    EXPECT_FALSE(settings_window().isVisible());
    EXPECT_TRUE(port().is_open());
    EXPECT_TRUE(warnings.empty());
    port().write_bytes(std::string("\x02\x30\x03\x0d", 4));
    EXPECT_EQ(pty.read_master(4), std::string("\x02\x30\x03\x0d", 4));
}

TEST_F(WindowFlowTest, CommunicationSettingsLeadsBackWithThePortClosed) {
    confirm(kModbus);
    communication_settings(ConsoleKind::modbus);
    EXPECT_TRUE(settings_window().isVisible());
    EXPECT_FALSE(console(ConsoleKind::modbus)->isVisible());
    EXPECT_FALSE(port().is_open());
    // The port is closed by now, so the text must vanish without a fault and nothing may arrive at
    // the master end.
    port().write_text("lost");
    EXPECT_EQ(pty.read_master(0, 100), "");
    EXPECT_TRUE(exit_codes.empty());
}

TEST_F(WindowFlowTest, TheOtherConsoleStaysLoadedAndIsShownAgainAsItWasLeft) {
    confirm(kQuorvel);
    RecordingConsole* proto = console(ConsoleKind::proto);
    // The typed text marks this very console: a rebuilt one would come back with an empty send
    // area.
    proto->send_area->setText(QStringLiteral("typed"));
    communication_settings(ConsoleKind::proto);

    confirm(kModbus);
    RecordingConsole* modbus = console(ConsoleKind::modbus);
    ASSERT_NE(modbus, nullptr);
    EXPECT_TRUE(modbus->isVisible());
    EXPECT_EQ(console(ConsoleKind::proto), proto);
    EXPECT_FALSE(proto->isVisible());
    EXPECT_TRUE(port().is_open());
    communication_settings(ConsoleKind::modbus);

    confirm(kQuorvel);
    EXPECT_EQ(console(ConsoleKind::proto), proto);
    EXPECT_TRUE(proto->isVisible());
    EXPECT_FALSE(modbus->isVisible());
    EXPECT_EQ(proto->created_steps, 1);
    // Two confirms showed this console, the first and the third, while its created step ran just
    // for the first.
    EXPECT_EQ(proto->shown_steps, 2);
    EXPECT_EQ(proto->send_area->text(), QStringLiteral("typed"));
    EXPECT_EQ(modbus->created_steps, 1);
}

TEST_F(WindowFlowTest, ASecondConfirmConfiguresOpensAndStoresAnew) {
    test_support::Pty second;
    ASSERT_TRUE(test_support::link_port(2, second.slave_path()));
    confirm(kQuorvel, 0);
    communication_settings(ConsoleKind::proto);
    settings_window().list(2).setCurrentIndex(0);
    confirm(kQuorvel, 1);
    EXPECT_EQ(port().port_number(), 2);
    // Row 0 of the baud rate list, chosen above, stands for 38400.
    EXPECT_EQ(port().baud_rate(), 38400);
    EXPECT_TRUE(port().is_open());
    // The file keeps list rows, not their meaning: COM2 is stored as "1" and 38400 as "0".
    EXPECT_EQ(settings.read_entry(QStringLiteral("通讯配置"), QStringLiteral("端口号")), "1");
    EXPECT_EQ(settings.read_entry(QStringLiteral("通讯配置"), QStringLiteral("波特率")), "0");
    port().write_bytes("2");
    EXPECT_EQ(second.read_master(1), "2");
}

TEST_F(WindowFlowTest, NoProtocolSelectedChoosesTheModbusConsole) {
    confirm(-1);
    EXPECT_NE(flow.console(ConsoleKind::modbus), nullptr);
    EXPECT_EQ(flow.console(ConsoleKind::proto), nullptr);
}

TEST_F(WindowFlowTest, ReceivedBytesGoToTheConsoleTheProtocolListChooses) {
    confirm(kQuorvel);
    // The length is given because the data holds a zero byte; built from the bare literal, the
    // string would end after one byte.
    ASSERT_TRUE(pty.write_master(std::string("\x02\x00\xff", 3)));
    pty.read_master(0, 200);  // lets the port deliver
    EXPECT_EQ(console(ConsoleKind::proto)->received, std::string("\x02\x00\xff", 3));

    // The list is read for each byte; a console not loaded yet drops it.
    settings_window().list(6).setCurrentIndex(kModbus);
    flow.settings_端口1_dataarrived(0x41);
    EXPECT_EQ(console(ConsoleKind::proto)->received.size(), 3u);

    communication_settings(ConsoleKind::proto);
    confirm(kModbus);
    // The Modbus console is the visible one, yet 0x42 must reach the hidden proto console: the
    // list decides, not visibility.
    settings_window().list(6).setCurrentIndex(kQuorvel);
    flow.settings_端口1_dataarrived(0x42);
    settings_window().list(6).setCurrentIndex(-1);
    flow.settings_端口1_dataarrived(0x43);
    // The literal is split because "B" is a hex digit and would otherwise be read as part of the
    // \xff escape. The four bytes are the three from the port and then 0x42.
    EXPECT_EQ(console(ConsoleKind::proto)->received, std::string("\x02\x00\xff"
                                                                 "B",
                                                                 4));
    EXPECT_EQ(console(ConsoleKind::modbus)->received, "C");
}

TEST_F(WindowFlowTest, AnUnopenablePortIsReportedAndTheFlowGoesOn) {
    // COM3 is linked to a path that does not exist, so opening it fails with the system's "No such
    // file or directory".
    ASSERT_TRUE(test_support::link_port(3, (home.home_path() + "/unplugged").toStdString()));
    confirm(kModbus, 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].over, flow.console(ConsoleKind::modbus));
    EXPECT_TRUE(warnings[0].message.contains(QStringLiteral("COM3")));
    EXPECT_EQ(port().last_error(), QStringLiteral("No such file or directory"));
    EXPECT_TRUE(warnings[0].message.contains(port().last_error()));
    EXPECT_TRUE(flow.console(ConsoleKind::modbus)->isVisible());
    EXPECT_FALSE(settings_window().isVisible());
    // The choice is stored even though its port could not be opened.
    EXPECT_EQ(settings.read_entry(QStringLiteral("通讯配置"), QStringLiteral("端口号")), "2");
    port().write_bytes("x");  // a write to the closed port stays silent
}

TEST_F(WindowFlowTest, ClosingAnyMainWindowEndsTheProgramWithCodeZero) {
    // At the first start: the port, never opened, is closed and no file is written.
    settings_window().close();
    EXPECT_EQ(exit_codes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(home.settings_path()));

    // Closing only hid the window, as the exit function merely records, so the same flow can be
    // carried on from here.
    settings_window().show();
    confirm(kQuorvel);
    console(ConsoleKind::proto)->close();
    EXPECT_EQ(exit_codes, (std::vector<int>{0, 0}));
    EXPECT_FALSE(port().is_open());

    confirm(kModbus);
    console(ConsoleKind::modbus)->close();
    EXPECT_EQ(exit_codes, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(port().is_open());

    // After "通讯设置", with both consoles loaded and hidden.
    confirm(kQuorvel);
    communication_settings(ConsoleKind::proto);
    // Two hidden consoles are loaded as well, but this close must add a single code, making four
    // for four closes.
    settings_window().close();
    EXPECT_EQ(exit_codes, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WindowFlowTest, HelpItemsReachTheFlowsHooks) {
    int about = 0;
    confirm(kQuorvel);
    // Set after the console was built, so the count rises only if the menu item looks up the hook
    // when it is triggered.
    flow.help_hooks().open_about = [&] { ++about; };
    console(ConsoleKind::proto)->findChild<QAction*>(QStringLiteral("关于软件"))->trigger();
    EXPECT_EQ(about, 1);
    EXPECT_TRUE(console(ConsoleKind::proto)->isVisible());
}

// The program's own consoles and warning, without the recording stand-ins.
class ProgramWindowsTest : public ::testing::Test {
  protected:
    // Sets no console factory and no fault warning, so the flow's defaults are what these tests
    // exercise.
    ProgramWindowsTest() {
        flow.set_exit_function([](int) {});
        flow.start();
    }
    test_support::TempHome home;
    ProgramState state;
    SettingsFile settings;
    WindowFlow flow{state, settings};
};

TEST_F(ProgramWindowsTest, ConfirmBuildsTheTwinConsoles) {
    test_support::Pty pty;
    ASSERT_TRUE(test_support::link_port(1, pty.slave_path()));
    // No list is touched first: with no stored choices, the starting rows lead to COM1 and the
    // proto console.
    flow.settings_window().settings_按钮1_click();
    EXPECT_NE(dynamic_cast<ProtoConsoleWindow*>(flow.console(ConsoleKind::proto)), nullptr);
    flow.console(ConsoleKind::proto)->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    flow.settings_window().list(6).setCurrentIndex(kModbus);
    flow.settings_window().settings_按钮1_click();
    EXPECT_NE(dynamic_cast<ModbusConsoleWindow*>(flow.console(ConsoleKind::modbus)), nullptr);
}

TEST_F(ProgramWindowsTest, TheWarningIsAMessageBoxOverTheConsoleThatDoesNotBlock) {
    ASSERT_TRUE(test_support::link_port(1, (home.home_path() + "/missing").toStdString()));
    flow.settings_window().settings_按钮1_click();  // returns: the box is not modal to the app
    ConsoleWindow* proto = flow.console(ConsoleKind::proto);
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->isVisible());
    // Searching among the console's children also proves that the box belongs to that console.
    auto* box = proto->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(box->text().contains(QStringLiteral("COM1")));
    box->accept();
}

}  // namespace
