#pragma once

// A console as the program runs it, without the settings window: its own port on a pty
// linked as COM1 (bytes arriving there go to this console), a settings file in a
// temporary home, and the program-wide state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "link/serial_port.h"
#include "link/settings_file.h"
#include "link/settings_keys.h"
#include "support/pty.h"
#include "support/wait_until.h"
#include "windows/console/console_log.h"
#include "windows/console/console_log_format.h"
#include "windows/modbus_console/modbus_console_window.h"
#include "windows/proto_console/proto_console_window.h"

namespace consoles_test {

inline const char* kind_name(ConsoleKind kind) {
    return kind == ConsoleKind::proto ? "proto" : "modbus";
}

// One line of a log as the console wrote it: a header line with its number, its
// direction and what follows the header (the frame, or the reply so far).
struct HeaderLine {
    int number = 0;
    bool sent = false;
    QString tail;
};

inline std::optional<HeaderLine> parse_header(const QString& line) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+) *\\d{1,2}时\\d{1,2}分\\d{1,2}秒 *  //(发|收)： (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return HeaderLine{match.captured(1).toInt(), match.captured(2) == QStringLiteral("发"),
                      match.captured(3)};
}

using test_support::wait_until;

class ConsoleRig {
  public:
    explicit ConsoleRig(ConsoleKind kind) : m_kind(kind) {}

    // Builds the console; keys written before this are what its created step reads.
    TwinConsoleWindow& make() {
        ConsoleContext context{
            .state = state,
            .port = port,
            .settings = settings,
            .show_settings_window = [this] { ++settings_shown; },
            .exit_program = [](int) {},
            .help = help,
        };
        if (m_kind == ConsoleKind::proto) {
            console = std::make_unique<ProtoConsoleWindow>(std::move(context));
        } else {
            console = std::make_unique<ModbusConsoleWindow>(std::move(context));
        }
        port.set_byte_handler([this](unsigned char byte) { console->receive_byte(byte); });
        return *console;
    }

    // The console as "确认" leaves it: port configured and open on the pty, console shown.
    TwinConsoleWindow& make_shown() {
        make();
        open_port();
        console->show_console();
        return *console;
    }

    void open_port() {
        EXPECT_TRUE(pty.valid());
        EXPECT_TRUE(test_support::link_port(1, pty.slave_path()));
        port.set_port_number(1);
        EXPECT_TRUE(port.open());
    }

    void write_key(const QString& key, const QString& value) {
        settings.write_entry(settings_keys::section, key, value);
    }
    QString key(const QString& key) const {
        return settings.read_entry(settings_keys::section, key);
    }

    // The operator picks an item of a list, as from its drop-down.
    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The operator clicks "自动发送".
    void click_auto_send() { console->选择框2()->click(); }
    // From here the test gives the ticks itself: the clock's own timeouts would add
    // exchanges at moments the test does not choose.
    void hold_clock() { console->时钟1().stop(); }
    // One tick of the auto-send clock, through the console's named handler.
    void tick() {
        if (m_kind == ConsoleKind::proto) {
            static_cast<ProtoConsoleWindow&>(*console).proto_console_时钟1_tick();
        } else {
            static_cast<ModbusConsoleWindow&>(*console).modbus_console_时钟1_tick();
        }
    }
    std::string& frame_text() {
        return m_kind == ConsoleKind::proto ? state.proto_frame_text : state.modbus_frame_text;
    }

    ConsoleLog& log() const { return *console->超级编辑框1(); }
    std::vector<QString> log_lines() const {
        std::vector<QString> lines;
        for (qsizetype i = 0; i < log().line_count(); ++i) {
            lines.push_back(log().line_text(i));
        }
        return lines;
    }
    std::optional<HeaderLine> header(qsizetype line) const {
        return parse_header(log().line_text(line));
    }

    // What reaches the far end of the line within the time given.
    std::string wire(std::size_t expected, int timeout_ms = 2000) {
        return pty.read_master(expected, timeout_ms);
    }

    test_support::TempHome home;
    test_support::Pty pty;
    ProgramState state;
    SerialPort port;
    SettingsFile settings;
    HelpWindowHooks help;
    int settings_shown = 0;
    std::unique_ptr<TwinConsoleWindow> console;

  private:
    ConsoleKind m_kind;
};

}  // namespace consoles_test
