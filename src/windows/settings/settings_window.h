#pragma once

#include <functional>
#include <memory>

#include <optional>

#include <QtCore/QPointer>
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
    // Tells the operator of a fault (the port not opened or lost, the settings file not
    // written); must not block.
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

    // A console could not store its choice in the settings file. Told once between one
    // "确认" and the next, over that console; during "确认" (the shown step) it joins the
    // notice of the "确认" itself.
    void settings_not_written(QWidget* over);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void attach_baud_rates();
    void show_logo();
    void write_choices();
    void note_settings_not_written();
    void tell_confirm_failures(QWidget* console, bool port_opened);
    void tell_port_lost();

    std::unique_ptr<Ui::SettingsWindow> m_ui;
    SettingsFile& m_settings;
    SerialPort m_port;
    SettingsWindowHooks m_hooks;
    bool m_loaded = false;
    // The console the last "确认" showed: the port's notices go over it.
    QPointer<QWidget> m_console;
    // Between one "确认" and the next: the first settings write that failed (while
    // "确认" runs) and whether the operator has been told of one.
    bool m_confirming = false;
    std::optional<QString> m_unwritten_reason;
    bool m_settings_fault_told = false;
    bool m_port_lost_while_confirming = false;
};
