#include "windows/settings/settings_window.h"

#include <array>
#include <utility>

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>

#include "link/settings_file.h"
#include "link/settings_keys.h"
#include "ui_settings_window.h"
#include "windows/settings/fault_warning.h"
#include "windows/settings/port_settings_table.h"

namespace {

// Fixed size: the minimise and close buttons, no maximise.
constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Makes exit_program and warn callable without a check. show_console has no default, so its caller
// must test it.
void fill_default_hooks(SettingsWindowHooks& hooks) {
    if (!hooks.exit_program) {
        hooks.exit_program = [](int code) { QCoreApplication::exit(code); };
    }
    if (!hooks.warn) {
        hooks.warn = show_fault_warning;
    }
}

// The keys of 组合框1 to 组合框6, in the order they are read and written.
const std::array<QString, 6>& choice_keys() {
    // Position i belongs to list i + 1, for reading and writing alike. Reordering the keys alone
    // would load each moved choice into the wrong list.
    static const std::array<QString, 6> keys{settings_keys::端口号, settings_keys::波特率,
                                             settings_keys::数据位, settings_keys::停止位,
                                             settings_keys::校验位, settings_keys::通讯协议};
    return keys;
}

}  // namespace

SettingsWindow::SettingsWindow(SettingsFile& settings, QWidget* parent)
    : QWidget(parent, kFixedWindowFlags),
      m_ui(std::make_unique<Ui::SettingsWindow>()),
      m_settings(settings) {
    m_ui->setupUi(this);
    // Comes after setupUi, which gives the window the size that is fixed here.
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    QFont text_font = font();
    text_font.setPixelSize(14);
    text_font.setWeight(QFont::Normal);
    setFont(text_font);
    attach_baud_rates();
    show_logo();
    move(50, 50);
    fill_default_hooks(m_hooks);
    // The port is a member of this window, so the captured this is valid for as long as the port
    // exists.
    m_port.set_loss_handler([this] { tell_port_lost(); });
    connect(m_ui->按钮1, &QPushButton::clicked, this, [this] { settings_按钮1_click(); });
    // Enter confirms, as in any dialog, wherever the focus stands in the window.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // animateClick emits clicked as a mouse click does, so both ways end in
        // settings_按钮1_click.
        connect(new QShortcut(key, this), &QShortcut::activated, m_ui->按钮1,
                [this] { m_ui->按钮1->animateClick(); });
    }
}

// Defined here because the unique_ptr needs the complete Ui::SettingsWindow to delete it, and the
// header only declares that type.
SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::set_hooks(SettingsWindowHooks hooks) {
    m_hooks = std::move(hooks);
    // The move replaced every hook, defaults included, so the empty ones are filled again.
    fill_default_hooks(m_hooks);
}

// Numbers start at 1, as in the control names. at() throws std::out_of_range for others: 0 becomes
// a huge index after the cast, and 7 becomes index 6, one past the end.
QComboBox& SettingsWindow::list(int number) const {
    const std::array<QComboBox*, 6> lists{m_ui->组合框1, m_ui->组合框2, m_ui->组合框3,
                                          m_ui->组合框4, m_ui->组合框5, m_ui->组合框6};
    return *lists.at(static_cast<std::size_t>(number - 1));
}

// Each rate item carries the rate it reads as, for the port to take.
void SettingsWindow::attach_baud_rates() {
    QComboBox& rates = *m_ui->组合框2;
    for (int i = 0; i < rates.count(); ++i) {
        // The text "9600" is stored as the int 9600, which configure_port_from_settings later
        // reads through currentData.
        rates.setItemData(i, rates.itemText(i).toInt());
    }
}

void SettingsWindow::show_logo() {
    m_ui->图片框1->setPixmap(QPixmap(QStringLiteral(":/logo_black.png")));
}

void SettingsWindow::load() {
    // The stored choices are read only on the first call; a later call just shows the window with
    // the lists as they stand.
    if (!m_loaded) {
        m_loaded = true;
        settings_window_created();
    }
    show();
}

void SettingsWindow::settings_window_created() {
    // The themed drawing of controls is the platform style, already in force.
    if (!m_settings.exists()) {
        return;  // first start: the lists keep the choices they were built with
    }
    const auto& keys = choice_keys();
    for (int i = 0; i < 6; ++i) {
        // An index outside the items leaves the list without a selection (-1).
        list(i + 1).setCurrentIndex(read_setting_index(m_settings, keys[i]));
    }
}

// The choices and the shown console's own key go into the settings file in one write at
// the end, so a write that fails leaves the file as it was and "设置未保存" is true.
void SettingsWindow::settings_按钮1_click() {
    m_confirming = true;
    m_unwritten_reason.reset();
    m_settings_fault_told = false;
    m_port_lost_while_confirming = false;
    configure_port_from_settings();
    const bool opened = m_port.open();
    m_settings.begin_writes();
    write_choices();
    QWidget* console =
        m_hooks.show_console ? m_hooks.show_console(m_ui->组合框6->currentIndex()) : nullptr;
    if (!m_settings.end_writes()) {
        note_settings_not_written();
    }
    m_confirming = false;
    m_console = console;
    hide();
    tell_confirm_failures(console, opened);
    if (m_port_lost_while_confirming) {
        tell_port_lost();
    }
}

void SettingsWindow::write_choices() {
    const auto& keys = choice_keys();
    for (int i = 0; i < 6; ++i) {
        // A failed write does not stop the loop, so the other choices are still tried.
        if (!write_setting_index(m_settings, keys[i], list(i + 1).currentIndex())) {
            note_settings_not_written();
        }
    }
}

void SettingsWindow::note_settings_not_written() {
    // Keeps the reason of the first failure; later ones in the same "确认" do not replace it.
    if (!m_unwritten_reason) {
        m_unwritten_reason = m_settings.last_write_error();
    }
}

// Collects up to two faults into one message and warns only if there is one. The console may be
// null, when no hook is set or the hook returned none.
void SettingsWindow::tell_confirm_failures(QWidget* console, bool port_opened) {
    std::optional<PortFault> unopened_port;
    if (!port_opened) {
        unopened_port = PortFault{m_port.port_name(), m_port.device_path(), m_port.last_error()};
    }
    std::optional<SettingsFault> unwritten_settings;
    if (m_unwritten_reason) {
        unwritten_settings = SettingsFault{m_settings.path(), *m_unwritten_reason};
        // The operator now knows of the settings fault, so settings_not_written stays silent until
        // the next "确认".
        m_settings_fault_told = true;
    }
    if (unopened_port || unwritten_settings) {
        m_hooks.warn(console, confirm_failure_text(unopened_port, unwritten_settings));
    }
}

// While "确认" runs the fault is only noted. Afterwards the first one is shown at once and the rest
// are dropped until the next "确认", so a file that cannot be written does not bring a box for every
// choice.
void SettingsWindow::settings_not_written(QWidget* over) {
    if (m_confirming) {
        note_settings_not_written();
        return;
    }
    if (m_settings_fault_told) {
        return;
    }
    m_settings_fault_told = true;
    m_hooks.warn(over, settings_write_failure_text(
                           SettingsFault{m_settings.path(), m_settings.last_write_error()}));
}

// The port closed itself when it lost its device, so this comes once per loss. Within
// "确认" the console that the notice belongs over is not known yet: it is told after.
void SettingsWindow::tell_port_lost() {
    if (m_confirming) {
        m_port_lost_while_confirming = true;
        return;
    }
    m_hooks.warn(m_console, port_loss_text(PortFault{m_port.port_name(), m_port.device_path(),
                                                     m_port.last_error()}));
}

// Turns list indexes into port values. For example, indexes 0, 1 and 0 for port, data bits and
// stop bits give port 1, 8 bits and 1 stop bit.
void SettingsWindow::configure_port_from_settings() {
    m_port.set_port_number(port_number_for_index(m_ui->组合框1->currentIndex()));
    // No rate selected: the port keeps the rate it has rather than a rate of 0.
    const QVariant rate = m_ui->组合框2->currentData();
    if (rate.isValid()) {
        m_port.set_baud_rate(rate.toInt());
    }
    m_port.set_data_bits(data_bits_for_index(m_ui->组合框3->currentIndex()));
    m_port.set_stop_bits(stop_bits_for_index(m_ui->组合框4->currentIndex()));
    // Index 1 gives check 1 and scheme 2, even parity. With no parity selected neither value is
    // touched, so the two stay in step.
    if (const auto parity = parity_for_index(m_ui->组合框5->currentIndex())) {
        m_port.set_parity_check(parity->check);
        m_port.set_parity_scheme(parity->scheme);
    }
}

void SettingsWindow::settings_window_destroy() {
    // The port is closed first, while the event loop still runs; the default exit_program only
    // asks that loop to end.
    m_port.close();
    m_hooks.exit_program(0);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    settings_window_destroy();
}
