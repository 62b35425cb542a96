#pragma once

// The whole program as start-up builds it, minus the message boxes and the exit: the
// settings window with its port on a pty linked as COM1, and the consoles it shows.

#include <functional>
#include <string>
#include <vector>

#include <QtCore/QDeadlineTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include "app/window_flow.h"
#include "link/settings_file.h"
#include "support/pty.h"
#include "support/wait_until.h"
#include "windows/console/console_log.h"
#include "windows/modbus_console/modbus_console_window.h"
#include "windows/proto_console/proto_console_window.h"
#include "windows/settings/settings_window.h"

namespace e2e {

constexpr int kQuorvel = 0;
constexpr int kModbus = 1;

using test_support::wait_until;

class ProgramRig {
  public:
    ProgramRig() {
        link_ok = test_support::link_port(1, pty.slave_path());
        flow.set_exit_function([this](int code) { exit_codes.push_back(code); });
        flow.set_fault_warning([this](QWidget* over, const QString& message) {
            warnings.push_back(message);
            warnings_over.push_back(over);
        });
        flow.start();
    }

    SettingsWindow& settings_window() { return flow.settings_window(); }
    SerialPort& port() { return settings_window().端口1(); }

    // "确认" with COM1 and the protocol given; the other lists as they stand.
    void confirm(int protocol) {
        settings_window().list(1).setCurrentIndex(0);
        settings_window().list(6).setCurrentIndex(protocol);
        settings_window().settings_按钮1_click();
    }
    void communication_settings(ConsoleKind kind) {
        flow.console(kind)->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    }

    ProtoConsoleWindow* proto() {
        return static_cast<ProtoConsoleWindow*>(flow.console(ConsoleKind::proto));
    }
    ModbusConsoleWindow* modbus() {
        return static_cast<ModbusConsoleWindow*>(flow.console(ConsoleKind::modbus));
    }

    // What follows the header of the newest reply line of a console's log.
    static QString reply_so_far(TwinConsoleWindow* console) {
        const QString line = console->超级编辑框1()->line_text(1);
        const qsizetype at = line.indexOf(QStringLiteral("//收： "));
        return at < 0 ? QString() : line.mid(at + 5);
    }

    test_support::TempHome home;
    test_support::Pty pty;
    bool link_ok = false;
    ProgramState state;
    SettingsFile settings;
    WindowFlow flow{state, settings};
    std::vector<int> exit_codes;
    std::vector<QString> warnings;
    std::vector<QWidget*> warnings_over;  // the window each warning stands over
};

}  // namespace e2e
