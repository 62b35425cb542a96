#pragma once

#include <functional>
#include <memory>

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include "link/serial_port.h"

class QCloseEvent;
class QComboBox;
class SettingsFile;

namespace Ui {
class SettingsWindow;
}

// What the settings window leaves to the program around it.
struct SettingsWindowHooks {
    // Shows the console of the protocol list's index (loading it the first time) and
    // returns that console, over which a port warning is shown.
    std::function<QWidget*(int protocol_index)> show_console;
    // Ends the program with the given exit code.
    std::function<void(int)> exit_program;
    // Tells the operator that the port could not be opened; must not block.
    std::function<void(QWidget* over, const QString& message)> warn;
};

// The start window: the line settings and the protocol, and the program's one serial port
// `端口1`, which the consoles send through.
class SettingsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SettingsWindow(SettingsFile& settings, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // Unset hooks keep their defaults (no console; QCoreApplication::exit; a message box).
    void set_hooks(SettingsWindowHooks hooks);

    // The window's created step, then showing it; runs once, at start.
    void load();

    SerialPort& 端口1() { return m_port; }
    // The list 组合框<number>, 1 to 6.
    QComboBox& list(int number) const;

    void settings_window_created();
    void settings_按钮1_click();
    void configure_port_from_settings();
    void settings_window_destroy();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void attach_baud_rates();
    void show_logo();
    void write_choices();

    std::unique_ptr<Ui::SettingsWindow> m_ui;
    SettingsFile& m_settings;
    SerialPort m_port;
    SettingsWindowHooks m_hooks;
    bool m_loaded = false;
};
