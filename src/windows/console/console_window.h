#pragma once

#include <functional>
#include <utility>

#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include "windows/program_state.h"

class QAction;
class QCloseEvent;
class QMenu;
class QStatusBar;
class SerialPort;
class SettingsFile;

// The windows a console's Help menu opens. They belong to the program around the console and
// may be provided after the console is built, so a console calls whatever is set at the moment
// of the click; an empty hook does nothing.
struct HelpWindowHooks {
    std::function<void()> open_station;  // "模块站号", not modal
    std::function<void()> open_guide;    // "使用说明", not modal
    std::function<void()> open_about;    // "关于软件", modal: returns once it is closed
};

// What a console reaches outside its own window.
struct ConsoleContext {
    ProgramState& state;
    SerialPort& port;  // the settings window's `端口1`
    SettingsFile& settings;
    std::function<void()> show_settings_window;
    std::function<void(int)> exit_program;  // ends the program with the given exit code
    const HelpWindowHooks& help;
    // Called with the console each time one of its settings keys could not be written;
    // telling the operator, and how often, is left to the program around it.
    std::function<void(QWidget* over)> settings_not_written = nullptr;
};

enum class ConsoleKind { proto, modbus };

// The named handlers of one console, bound to its menu items and its title-bar close.
struct ConsoleHandlers {
    std::function<void()> 通讯设置_click;
    std::function<void()> 模块站号_click;
    std::function<void()> 使用说明_click;
    std::function<void()> 关于软件_click;
    std::function<void()> window_destroy;
};

// The frame both consoles share: a fixed-size window with the menu bar, a fixed client area
// for the console's controls and a status bar. A console is hidden and shown again, never
// destroyed while the program runs; its created step runs on its first showing only.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 544;
    static constexpr int kClientHeight = 431;
    static constexpr int kMenuBarHeight = 21;
    static constexpr int kStatusBarHeight = 20;

    ConsoleWindow(ConsoleKind kind, ConsoleContext context, QWidget* parent = nullptr);

    ConsoleKind kind() const { return m_kind; }

    // Created step (the first time only), then showing the window and its shown step.
    void show_console();
    bool created() const { return m_created; }

    // One byte that arrived on the port while the settings window's protocol list chose
    // this console.
    virtual void receive_byte(unsigned char byte);

    // The area that holds the console's controls, at the controls' own coordinates.
    QWidget* client_area() const { return m_client_area; }
    QStatusBar* 状态条1() const;

  protected:
    // Where the console hangs its created and shown steps.
    virtual void window_created() {}
    virtual void window_shown() {}

    // The twins bind their named handlers here; until then the shared bodies below serve.
    void bind_handlers(ConsoleHandlers handlers) { m_handlers = std::move(handlers); }

    // The shared bodies of the twins' menu and close handlers.
    void open_communication_settings();
    void open_station_window() const;
    void open_guide_window() const;
    void open_about_window() const;
    void end_program();

    ConsoleContext& context() { return m_context; }

    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menus();
    void add_item(QMenu* menu, const QString& caption,
                  std::function<void()> ConsoleHandlers::*handler);

    ConsoleKind m_kind;
    ConsoleContext m_context;
    ConsoleHandlers m_handlers;
    QWidget* m_client_area = nullptr;
    bool m_created = false;
};
