#include "windows/modbus_console/modbus_console_window.h"

#include <utility>

ModbusConsoleWindow::ModbusConsoleWindow(ConsoleContext context, QWidget* parent)
    : ConsoleWindow(ConsoleKind::modbus, std::move(context), parent) {
    bind_handlers({
        .通讯设置_click = [this] { modbus_console_通讯设置_click(); },
        .模块站号_click = [this] { modbus_console_模块站号_click(); },
        .使用说明_click = [this] { modbus_console_使用说明_click(); },
        .关于软件_click = [this] { modbus_console_关于软件_click(); },
        .window_destroy = [this] { modbus_console_window_destroy(); },
    });
}

void ModbusConsoleWindow::modbus_console_通讯设置_click() {
    open_communication_settings();
}

void ModbusConsoleWindow::modbus_console_模块站号_click() {
    open_station_window();
}

void ModbusConsoleWindow::modbus_console_使用说明_click() {
    open_guide_window();
}

void ModbusConsoleWindow::modbus_console_关于软件_click() {
    open_about_window();
}

void ModbusConsoleWindow::modbus_console_window_destroy() {
    end_program();
}
