/*
 * Ties the settings window, the two consoles and the serial port together. The constructor builds
 * the settings window and gives it hooks; the protocol index it hands back picks a console, which
 * is built on first use and kept in its slot. Bytes from the port held by the settings window go
 * to the console matching the list's current index. Exit, warning and console building run through
 * replaceable functions held as members.
 */
#include "app/window_flow.h"

#include <utility>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>

#include "link/settings_file.h"
#include "windows/about/about_window.h"
#include "windows/guide/guide_window.h"
#include "windows/modbus_console/modbus_console_window.h"
#include "windows/proto_console/proto_console_window.h"
#include "windows/settings/fault_warning.h"
#include "windows/settings/settings_window.h"
#include "windows/station/station_window.h"

namespace {

std::unique_ptr<ConsoleWindow> make_program_console(ConsoleKind kind, ConsoleContext context) {
    if (kind == ConsoleKind::proto) {
        return std::make_unique<ProtoConsoleWindow>(std::move(context));
    }
    return std::make_unique<ModbusConsoleWindow>(std::move(context));
}

}  // namespace

WindowFlow::WindowFlow(ProgramState& state, SettingsFile& settings)
    : m_state(state),
      m_settings(settings),
      m_exit([](int code) { QCoreApplication::exit(code); }),
      m_warn(show_fault_warning),
      m_make_console(make_program_console),
      m_settings_window(std::make_unique<SettingsWindow>(settings)) {
    m_help.open_station = [this] { open_station_window(m_state); };
    m_help.open_guide = [] { open_guide_window(); };
    m_help.open_about = [] { open_about_window(); };
    // The hooks capture this and look up m_exit and m_warn at each call, so a replacement set
    // after construction takes effect here too. They also tie the window to this object's address,
    // which the deleted copy operations keep fixed.
    m_settings_window->set_hooks({
        .show_console = [this](int protocol_index) { return show_console_for(protocol_index); },
        .exit_program = [this](int code) { m_exit(code); },
        .warn = [this](QWidget* over, const QString& message) { m_warn(over, message); },
    });
    m_settings_window->端口1().set_byte_handler(
        [this](unsigned char byte) { settings_端口1_dataarrived(byte); });
}

// Defined here, where SettingsWindow is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
WindowFlow::~WindowFlow() = default;

void WindowFlow::start() {
    m_settings_window->load();
}

ConsoleWindow* WindowFlow::console(ConsoleKind kind) const {
    return kind == ConsoleKind::proto ? m_proto_console.get() : m_modbus_console.get();
}

// Returns the slot itself rather than the pointer in it, so that show_console_for can fill an
// empty one.
std::unique_ptr<ConsoleWindow>& WindowFlow::slot(ConsoleKind kind) {
    return kind == ConsoleKind::proto ? m_proto_console : m_modbus_console;
}

void WindowFlow::set_exit_function(std::function<void(int)> exit_program) {
    m_exit = std::move(exit_program);
}

void WindowFlow::set_console_factory(ConsoleFactory factory) {
    m_make_console = std::move(factory);
}

void WindowFlow::set_fault_warning(std::function<void(QWidget*, const QString&)> warn) {
    m_warn = std::move(warn);
}

ConsoleContext WindowFlow::console_context() {
    return ConsoleContext{
        .state = m_state,
        .port = m_settings_window->端口1(),
        .settings = m_settings,
        .show_settings_window = [this] { m_settings_window->show(); },
        .exit_program = [this](int code) { m_exit(code); },
        .help = m_help,
        .settings_not_written =
            [this](QWidget* over) { m_settings_window->settings_not_written(over); },
    };
}

// A console chosen before is shown again as it was left; one chosen for the first time is
// built, and its created step runs before its first shown step.
QWidget* WindowFlow::show_console_for(int protocol_index) {
    const ConsoleKind kind = console_for_protocol(protocol_index);
    std::unique_ptr<ConsoleWindow>& chosen = slot(kind);
    if (!chosen) {
        chosen = m_make_console(kind, console_context());
    }
    // The console is already in its slot here, so a byte arriving while it is being shown finds
    // it.
    chosen->show_console();
    return chosen.get();
}

void WindowFlow::settings_端口1_dataarrived(unsigned char byte) {
    // Read anew for each byte: with both consoles built, moving the list from 0 to 1 sends the
    // next byte to the Modbus console. A byte for a console not yet built is dropped.
    const int protocol_index = m_settings_window->list(6).currentIndex();
    if (ConsoleWindow* target = console(console_for_protocol(protocol_index))) {
        target->receive_byte(byte);
    }
}
