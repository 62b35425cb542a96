#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QtCore/QTimer>

#include "protocol/console_samples.h"
#include "windows/console/console_profile.h"
#include "windows/console/console_window.h"

class ConsoleLog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class ConsoleControls;
}

// The named handlers of a console's own controls and window events. Each twin binds its
// own names here; an unbound handler does nothing.
struct ConsoleControlHandlers {
    std::function<void()> window_created;
    std::function<void()> window_shown;
    std::function<void()> 组合框1_select;
    std::function<void()> 组合框2_select;
    std::array<std::function<void()>, 4> 超级按钮_click;  // 超级按钮1 to 超级按钮4
    std::function<void()> 按钮1_click;
    std::function<void()> 按钮2_click;
    std::function<void()> 选择框2_click;
    std::function<void()> 时钟1_tick;
};

// The console both twins are: its controls (the shared layout, filled in by the twin's
// profile), its created and shown steps, the list and quick-command routines, the send
// road, auto-send, the log and the received bytes. A twin adds its frame builder and the
// handler names that it binds to these shared bodies.
class TwinConsoleWindow : public ConsoleWindow {
    Q_OBJECT

  public:
    TwinConsoleWindow(ConsoleKind kind, const ConsoleProfile& profile, ConsoleContext context,
                      QWidget* parent = nullptr);
    ~TwinConsoleWindow() override;

    // The received byte goes to the end of the newest reply line, in the form that this
    // console's 组合框1 chooses at this moment.
    void receive_byte(unsigned char byte) override;

    // The stored frame text to the port, as text or bytes by 组合框1 at this moment.
    void write_frame_to_port();

    // The controls, by their names in the layout. 标签8 and 组合框2 are nullptr in a
    // console without the BCC list.
    QLabel* 标签7() const;
    QLabel* 标签8() const;
    QComboBox* 组合框1() const;
    QComboBox* 组合框2() const;
    QCheckBox* 选择框1() const;
    QCheckBox* 选择框2() const;
    QLineEdit* 编辑框1() const;
    QPushButton* 按钮1() const;
    QPushButton* 按钮2() const;
    QPushButton* 超级按钮(int number) const;  // 1 to 4
    ConsoleLog* 超级编辑框1() const;
    QTimer& 时钟1() { return m_timer; }
    // The status bar's one part; nullptr until the first shown step.
    QLabel* status_part() const { return m_status_part; }

  protected:
    void bind_control_handlers(ConsoleControlHandlers handlers);

    // The shared bodies of the twins' handlers.
    void run_created_step();
    void run_shown_step();
    void run_list_routine();
    void store_bcc_kind();
    void put_quick_command(QuickCommand command);
    void send_frame();
    void switch_auto_send();
    void resend_stored_frame();
    void clear_log();

    // The twin's builder: the stored frame text from the send text and the lists.
    virtual void build_frame() = 0;

    // The send area's text as GBK bytes.
    std::string send_text() const;
    std::string& stored_frame_text();
    std::int32_t& log_seq();

  private:
    void window_created() override;
    void window_shown() override;
    void apply_profile();
    void connect_controls();
    void set_send_area(const std::string& text);
    void set_send_controls_enabled(bool enabled);
    void rebuild_status_bar();
    void store_setting(const QString& key, int index);

    const ConsoleProfile& m_profile;
    std::unique_ptr<Ui::ConsoleControls> m_ui;
    ConsoleControlHandlers m_control_handlers;
    QTimer m_timer;
    QLabel* m_status_part = nullptr;
};
