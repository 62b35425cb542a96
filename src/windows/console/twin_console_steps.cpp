// The console's created and shown steps, its list routines, its quick-command buttons and
// its status bar: the handlers that fill the send area and keep the console's settings keys.
#include <optional>
#include <string>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStatusBar>

#include "link/gbk.h"
#include "link/serial_port.h"
#include "link/settings_file.h"
#include "link/settings_keys.h"
#include "protocol/status_text.h"
#include "ui_console_controls.h"
#include "windows/console/console_log_routines.h"
#include "windows/console/twin_console_window.h"

namespace {

constexpr int kStatusPartWidth = 320;

}  // namespace

// The stored indexes go to the lists unchecked: a number outside a list's items leaves it
// without a selection, and the list then reports -1.
void TwinConsoleWindow::run_created_step() {
    SettingsFile& settings = context().settings;
    m_ui->组合框1->setCurrentIndex(read_setting_index(settings, m_profile.list1_key));
    if (m_ui->组合框2) {
        m_ui->组合框2->setCurrentIndex(read_setting_index(settings, settings_keys::BCC));
    }
    // Index 0's sample, whichever start character or type was stored; the shown step that
    // follows puts in the sample of the stored choice.
    if (const std::optional<std::string> sample = m_profile.sample(QuickCommand::read_pv, 0)) {
        set_send_area(*sample);
    }
    setup_console_log(*m_ui->超级编辑框1);
}

void TwinConsoleWindow::run_shown_step() {
    run_list_routine();
    rebuild_status_bar();
}

// The key is written on every choice, also when the choice did not change, and also when
// the list reports no selection.
void TwinConsoleWindow::run_list_routine() {
    const int index = m_ui->组合框1->currentIndex();
    if (const std::optional<std::string> sample = m_profile.sample(QuickCommand::read_pv, index)) {
        set_send_area(*sample);
    }
    store_setting(m_profile.list1_key, index);
}

void TwinConsoleWindow::store_bcc_kind() {
    if (m_ui->组合框2) {
        store_setting(settings_keys::BCC, m_ui->组合框2->currentIndex());
    }
}

void TwinConsoleWindow::store_setting(const QString& key, int index) {
    if (!write_setting_index(context().settings, key, index) && context().settings_not_written) {
        context().settings_not_written(this);
    }
}

void TwinConsoleWindow::put_quick_command(QuickCommand command) {
    if (const std::optional<std::string> sample =
            m_profile.sample(command, m_ui->组合框1->currentIndex())) {
        set_send_area(*sample);
    }
}

// Read back from the port itself, which "确认" has just configured, rather than from the
// settings window's lists.
void TwinConsoleWindow::rebuild_status_bar() {
    QStatusBar* bar = 状态条1();
    if (m_status_part) {
        bar->removeWidget(m_status_part);
        delete m_status_part;
    }
    const SerialPort& port = context().port;
    const std::string text =
        status_bar_text(m_profile.status_prefix, port.port_number(), port.baud_rate(),
                        port.data_bits(), port.parity_scheme(), port.stop_bits());
    m_status_part = new QLabel(from_gbk(text), bar);
    m_status_part->setFixedWidth(kStatusPartWidth);
    bar->addWidget(m_status_part);
}
