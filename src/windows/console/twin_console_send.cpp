// The send road: "发送", auto-send and its ticks, the port write, and "清空".
#include <string>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "link/serial_port.h"
#include "ui_console_controls.h"
#include "windows/console/console_log_routines.h"
#include "windows/console/console_look.h"
#include "windows/console/twin_console_window.h"

namespace {

constexpr int kAutoSendIntervalMs = 1000;

}  // namespace

// Nothing is tested first: not the port, not the send text, not auto-send.
void TwinConsoleWindow::send_frame() {
    build_frame();
    log_exchange(*m_ui->超级编辑框1, log_seq(), stored_frame_text());
    write_frame_to_port();
}

// The form follows 组合框1 at the moment of writing, so a choice made during auto-send
// changes how the frame built at its start goes out. The write's outcome is not examined.
void TwinConsoleWindow::write_frame_to_port() {
    const int index = m_ui->组合框1->currentIndex();
    const std::string wire = m_profile.wire_bytes(stored_frame_text(), index);
    if (m_profile.writes_text(index)) {
        context().port.write_text(wire);
    } else {
        context().port.write_bytes(wire);
    }
}

// On: the frame is built once from the send text of this moment, and the first exchange
// waits for the first tick. Off: the stored frame stays. The lists, "自动校验", "清空" and
// the menus stay usable either way.
void TwinConsoleWindow::switch_auto_send() {
    if (m_ui->选择框2->isChecked()) {
        m_ui->编辑框1->setEnabled(false);
        set_background_colour(*m_ui->编辑框1, kSendAreaLockedColour);
        set_send_controls_enabled(false);
        build_frame();
        m_timer.start(kAutoSendIntervalMs);
        return;
    }
    m_timer.stop();
    m_timer.setInterval(0);
    m_ui->编辑框1->setEnabled(true);
    set_background_colour(*m_ui->编辑框1, kSendAreaColour);
    set_send_controls_enabled(true);
}

void TwinConsoleWindow::set_send_controls_enabled(bool enabled) {
    m_ui->按钮1->setEnabled(enabled);
    for (int n = 1; n <= 4; ++n) {
        超级按钮(n)->setEnabled(enabled);
    }
}

// The stored frame again, as it was built when auto-send began; whether the console is
// shown or the port open does not matter.
void TwinConsoleWindow::resend_stored_frame() {
    log_exchange(*m_ui->超级编辑框1, log_seq(), stored_frame_text());
    write_frame_to_port();
}

void TwinConsoleWindow::clear_log() {
    clear_console_log(*m_ui->超级编辑框1, log_seq());
}
