#pragma once

#include "windows/console/console_window.h"

// The Modbus console: Modbus RTU and ASCII frames.
class ModbusConsoleWindow : public ConsoleWindow {
    Q_OBJECT

  public:
    explicit ModbusConsoleWindow(ConsoleContext context, QWidget* parent = nullptr);

    void modbus_console_通讯设置_click();
    void modbus_console_模块站号_click();
    void modbus_console_使用说明_click();
    void modbus_console_关于软件_click();
    void modbus_console_window_destroy();
};
