/*
 * Runs the real window flow on prepared settings and grabs three of its windows as framed
 * pictures. The stored settings are written first, so the settings window is pictured as it opens
 * on them. After that the settings window is confirmed once per protocol, and the console
 * belonging to that protocol is framed. A console that is not there leaves a null image in the
 * result, which the caller has to check.
 */
#include "screenshot_scenes.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include "app/window_flow.h"
#include "link/settings_file.h"
#include "link/settings_keys.h"
#include "window_frame.h"
#include "windows/program_state.h"
#include "windows/settings/settings_window.h"

namespace {

// Points HOME and XDG_CONFIG_HOME at a temporary folder while it lives.
class TemporaryHome {
  public:
    // The old values are read in the initialisers, before the body overwrites the variables.
    TemporaryHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toLocal8Bit());
    }
    // Runs before m_dir is destroyed, so the variables stop naming the temporary folder before it
    // is removed.
    ~TemporaryHome() {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

  private:
    QByteArray m_home;
    QByteArray m_config;
    QTemporaryDir m_dir;
};

// Returns a null image for a null window. Pending events are handled first so that outstanding
// layout and show events take effect before the grab.
QImage framed(QWidget* window) {
    if (!window) {
        return {};
    }
    QApplication::processEvents();
    return framed_window_image(*window);
}

// Takes list positions, not values: data_bits 0 is 7 bits and 1 is 8 bits. The lists are set
// before the click handler is called directly, as if the operator had chosen and pressed the
// button.
void confirm(SettingsWindow& window, int data_bits, int parity, int protocol) {
    window.list(3).setCurrentIndex(data_bits);
    window.list(5).setCurrentIndex(parity);
    window.list(6).setCurrentIndex(protocol);
    window.settings_按钮1_click();
}

}  // namespace

Screenshots take_screenshots() {
    // Declared before the settings file and the flow, so it is destroyed after them and the
    // temporary home lasts as long as they do.
    TemporaryHome home;
    SettingsFile file;
    // The stored numbers are list positions: port 1 is COM2, baud rate 2 is 9600, data bits 0 is
    // 7, and parity 1 is even.
    write_setting_index(file, settings_keys::端口号, 1);
    write_setting_index(file, settings_keys::波特率, 2);
    write_setting_index(file, settings_keys::数据位, 0);
    write_setting_index(file, settings_keys::停止位, 0);
    write_setting_index(file, settings_keys::校验位, 1);
    write_setting_index(file, settings_keys::通讯协议, 1);
    write_setting_index(file, settings_keys::起始符, 0);
    write_setting_index(file, settings_keys::BCC, 1);
    write_setting_index(file, settings_keys::modbus类型, 0);

    ProgramState state;
    WindowFlow flow(state, file);
    // COM2 need not exist: the consoles show all the same, and the shots need no warning.
    flow.set_fault_warning([](QWidget*, const QString&) {});
    flow.set_exit_function([](int) {});
    flow.start();

    Screenshots shots;
    SettingsWindow& settings = flow.settings_window();
    // Taken before the first confirm, which changes the protocol list from Modbus to Quorvel.
    shots.settings = framed(&settings);

    confirm(settings, 0, 1, 0);  // 7 data bits, even parity, Quorvel
    ConsoleWindow* proto = flow.console(ConsoleKind::proto);
    shots.proto = framed(proto);
    if (proto) {
        proto->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    }

    confirm(settings, 1, 0, 1);  // 8 data bits, no parity, Modbus
    shots.modbus = framed(flow.console(ConsoleKind::modbus));
    return shots;
}
