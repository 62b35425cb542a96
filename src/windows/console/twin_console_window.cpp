#include "windows/console/twin_console_window.h"

#include <limits>
#include <utility>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "link/gbk.h"
#include "ui_console_controls.h"
#include "windows/console/console_log.h"
#include "windows/console/console_log_routines.h"
#include "windows/console/console_look.h"

namespace {

void run(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

}  // namespace

TwinConsoleWindow::TwinConsoleWindow(ConsoleKind kind, const ConsoleProfile& profile,
                                     ConsoleContext context, QWidget* parent)
    : ConsoleWindow(kind, std::move(context), parent),
      m_profile(profile),
      m_ui(std::make_unique<Ui::ConsoleControls>()) {
    m_ui->setupUi(client_area());
    apply_profile();
    set_background_colour(*m_ui->编辑框1, kSendAreaColour);
    set_disabled_text_colour(*m_ui->编辑框1, kLockedTextColour);
    // A frame pasted into the send area is sent whole; the edit box's own limit of 32767
    // characters would cut it silently.
    m_ui->编辑框1->setMaxLength(std::numeric_limits<int>::max());
    // "清空" lies over the log's lower right corner and must stay clickable there.
    m_ui->按钮2->raise();
    // A click on a button leaves the focus where it was (in the send area, as a rule);
    // Tab still reaches every button.
    for (QPushButton* button :
         {m_ui->按钮1, m_ui->按钮2, 超级按钮(1), 超级按钮(2), 超级按钮(3), 超级按钮(4)}) {
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect_controls();
}

TwinConsoleWindow::~TwinConsoleWindow() = default;

void TwinConsoleWindow::apply_profile() {
    m_ui->标签7->setText(m_profile.label7_text);
    m_ui->标签7->setGeometry(m_profile.label7_geometry);
    m_ui->组合框1->setGeometry(m_profile.list1_geometry);
    m_ui->组合框1->addItems(m_profile.list1_items);
    if (!m_profile.has_bcc_list) {
        delete m_ui->标签8;
        delete m_ui->组合框2;
        m_ui->标签8 = nullptr;
        m_ui->组合框2 = nullptr;
    }
}

// The lists answer the operator's choice (`activated`), not an index set from code, so the
// created step's selections write no keys and leave the send area alone. The check box
// answers the click, after which it already shows its new state.
void TwinConsoleWindow::connect_controls() {
    const ConsoleControlHandlers& h = m_control_handlers;
    connect(m_ui->组合框1, &QComboBox::activated, this, [&h] { run(h.组合框1_select); });
    if (m_ui->组合框2) {
        connect(m_ui->组合框2, &QComboBox::activated, this, [&h] { run(h.组合框2_select); });
    }
    for (std::size_t i = 0; i < h.超级按钮_click.size(); ++i) {
        connect(超级按钮(static_cast<int>(i) + 1), &QPushButton::clicked, this,
                [&h, i] { run(h.超级按钮_click[i]); });
    }
    connect(m_ui->按钮1, &QPushButton::clicked, this, [&h] { run(h.按钮1_click); });
    // Enter in the send area is "发送"; the area is disabled while auto-send runs.
    connect(m_ui->编辑框1, &QLineEdit::returnPressed, this, [&h] { run(h.按钮1_click); });
    connect(m_ui->按钮2, &QPushButton::clicked, this, [&h] { run(h.按钮2_click); });
    connect(m_ui->选择框2, &QCheckBox::clicked, this, [&h] { run(h.选择框2_click); });
    connect(&m_timer, &QTimer::timeout, this, [&h] { run(h.时钟1_tick); });
}

void TwinConsoleWindow::bind_control_handlers(ConsoleControlHandlers handlers) {
    m_control_handlers = std::move(handlers);
}

void TwinConsoleWindow::window_created() {
    run(m_control_handlers.window_created);
}

// The operator comes to a console to type a frame: the focus starts in the send area, so
// a first keystroke never lands in a list, whose letter search would change the choice.
void TwinConsoleWindow::window_shown() {
    run(m_control_handlers.window_shown);
    if (m_ui->编辑框1->isEnabled()) {
        m_ui->编辑框1->setFocus(Qt::OtherFocusReason);
    }
}

void TwinConsoleWindow::receive_byte(unsigned char byte) {
    append_received_byte(*m_ui->超级编辑框1, byte,
                         m_profile.shows_characters(m_ui->组合框1->currentIndex()));
}

std::string TwinConsoleWindow::send_text() const {
    return to_gbk(m_ui->编辑框1->text());
}

void TwinConsoleWindow::set_send_area(const std::string& text) {
    m_ui->编辑框1->setText(from_gbk(text));
}

std::string& TwinConsoleWindow::stored_frame_text() {
    return context().state.*m_profile.frame_text;
}

std::int32_t& TwinConsoleWindow::log_seq() {
    return context().state.*m_profile.log_seq;
}

QLabel* TwinConsoleWindow::标签7() const {
    return m_ui->标签7;
}

QLabel* TwinConsoleWindow::标签8() const {
    return m_ui->标签8;
}

QComboBox* TwinConsoleWindow::组合框1() const {
    return m_ui->组合框1;
}

QComboBox* TwinConsoleWindow::组合框2() const {
    return m_ui->组合框2;
}

QCheckBox* TwinConsoleWindow::选择框1() const {
    return m_ui->选择框1;
}

QCheckBox* TwinConsoleWindow::选择框2() const {
    return m_ui->选择框2;
}

QLineEdit* TwinConsoleWindow::编辑框1() const {
    return m_ui->编辑框1;
}

QPushButton* TwinConsoleWindow::按钮1() const {
    return m_ui->按钮1;
}

QPushButton* TwinConsoleWindow::按钮2() const {
    return m_ui->按钮2;
}

QPushButton* TwinConsoleWindow::超级按钮(int number) const {
    switch (number) {
        case 1:
            return m_ui->超级按钮1;
        case 2:
            return m_ui->超级按钮2;
        case 3:
            return m_ui->超级按钮3;
        case 4:
            return m_ui->超级按钮4;
        default:
            return nullptr;
    }
}

ConsoleLog* TwinConsoleWindow::超级编辑框1() const {
    return m_ui->超级编辑框1;
}
