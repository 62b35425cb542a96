/*
 * Declares the Modbus console as a thin subclass of TwinConsoleWindow, with one public handler for
 * each event and an override that builds the frame.
 */
#pragma once

#include "windows/console/twin_console_window.h"

// The Modbus console: Modbus RTU and ASCII frames.
class ModbusConsoleWindow : public TwinConsoleWindow {
    Q_OBJECT

  public:
    explicit ModbusConsoleWindow(ConsoleContext context, QWidget* parent = nullptr);

    // The handlers down to the timer's are bound through bind_control_handlers.
    void modbus_console_window_created();
    void modbus_console_window_shown();
    void modbus_console_组合框1_select();
    void modbus_console_超级按钮1_click();
    void modbus_console_超级按钮2_click();
    void modbus_console_超级按钮3_click();
    void modbus_console_超级按钮4_click();
    void modbus_console_按钮1_click();
    void modbus_console_按钮2_click();
    void modbus_console_选择框2_click();
    void modbus_console_时钟1_tick();

    // These five are bound through bind_handlers.
    void modbus_console_通讯设置_click();
    void modbus_console_模块站号_click();
    void modbus_console_使用说明_click();
    void modbus_console_关于软件_click();
    void modbus_console_window_destroy();

    // modbus_frame_text from the send text, "自动校验" and the type list.
    void build_modbus_frame();

  protected:
    // Lets code that knows only the base class get a Modbus frame built.
    void build_frame() override { build_modbus_frame(); }
};
