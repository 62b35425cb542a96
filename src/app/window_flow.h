#pragma once

#include <functional>
#include <memory>

#include <QtCore/QString>

#include "windows/console/console_window.h"
#include "windows/program_state.h"

class QWidget;
class SettingsFile;
class SettingsWindow;

// Which of the three main windows exists and shows when. The settings window is loaded at
// start; "确认" shows the console of the chosen protocol, loading it the first time, and
// "通讯设置" leads back. None of the three is destroyed before the program ends, so a hidden
// console keeps its log, its choices and a running auto-send; closing any of them ends the
// program with exit code 0.
class WindowFlow {
  public:
    // Builds the console of a kind when it is first chosen.
    using ConsoleFactory =
        std::function<std::unique_ptr<ConsoleWindow>(ConsoleKind, ConsoleContext)>;

    WindowFlow(ProgramState& state, SettingsFile& settings);
    ~WindowFlow();
    WindowFlow(const WindowFlow&) = delete;
    WindowFlow& operator=(const WindowFlow&) = delete;

    // Loads the settings window as the start window.
    void start();

    SettingsWindow& settings_window() const { return *m_settings_window; }
    // The console of that kind, or nullptr while it has not been loaded.
    ConsoleWindow* console(ConsoleKind kind) const;

    // How the program ends; QCoreApplication::exit unless replaced.
    void set_exit_function(std::function<void(int)> exit_program);
    // How the operator is told of a fault (the port not opened or lost, the settings file
    // not written); a message box over the console concerned unless replaced.
    void set_fault_warning(std::function<void(QWidget* over, const QString& message)> warn);
    // How consoles are built; the two consoles of the program unless replaced. Takes effect
    // for consoles not loaded yet.
    void set_console_factory(ConsoleFactory factory);
    // The Help menu's windows; the consoles call what is set here when an item is chosen.
    HelpWindowHooks& help_hooks() { return m_help; }

    // A byte from `端口1`: it goes to the console that the settings window's protocol list
    // chooses now, if that console has been loaded.
    void settings_端口1_dataarrived(unsigned char byte);

  private:
    QWidget* show_console_for(int protocol_index);
    ConsoleContext console_context();
    std::unique_ptr<ConsoleWindow>& slot(ConsoleKind kind);

    ProgramState& m_state;
    SettingsFile& m_settings;
    HelpWindowHooks m_help;
    std::function<void(int)> m_exit;
    std::function<void(QWidget*, const QString&)> m_warn;
    ConsoleFactory m_make_console;
    // Declared before the consoles: they send through its port, so it outlives them.
    std::unique_ptr<SettingsWindow> m_settings_window;
    std::unique_ptr<ConsoleWindow> m_proto_console;
    std::unique_ptr<ConsoleWindow> m_modbus_console;
};

// The protocol list's index 0 is the Quorvel protocol; any other index, none included, Modbus.
inline ConsoleKind console_for_protocol(int protocol_index) {
    return protocol_index == 0 ? ConsoleKind::proto : ConsoleKind::modbus;
}
