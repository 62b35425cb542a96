#pragma once

#include <optional>

#include <QtCore/QString>

class QWidget;

// The operator's notices of faults that would otherwise pass unseen: a port that did not
// open or was lost (every frame the console logs as sent would never reach the line), a
// settings file that was not written (the choices would be gone at the next start).

// A port that failed: "COM1", the device file it stands for, the system's reason.
struct PortFault {
    QString port_name;
    QString device;
    QString reason;
};

// The settings file, by its full path, and the system's reason it was not written.
struct SettingsFault {
    QString path;
    QString reason;
};

// What "确认" could not do, in one notice: the port it could not open, the settings it
// could not store, or both (at least one is given). Only a notice without a settings
// fault says that the settings were saved.
QString confirm_failure_text(const std::optional<PortFault>& unopened_port,
                             const std::optional<SettingsFault>& unwritten_settings);

// The settings file not written on a console's choice.
QString settings_write_failure_text(const SettingsFault& unwritten_settings);

// The port "确认" opened has lost its device.
QString port_loss_text(const PortFault& lost_port);

// Shows the notice over `over` (the console it concerns) without blocking the caller or
// any window: closing a main window while it stands still ends the program. The box
// deletes itself when closed.
void show_fault_warning(QWidget* over, const QString& message);
