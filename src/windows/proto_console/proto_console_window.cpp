#include "windows/proto_console/proto_console_window.h"

#include <utility>

ProtoConsoleWindow::ProtoConsoleWindow(ConsoleContext context, QWidget* parent)
    : ConsoleWindow(ConsoleKind::proto, std::move(context), parent) {
    bind_handlers({
        .通讯设置_click = [this] { proto_console_通讯设置_click(); },
        .模块站号_click = [this] { proto_console_模块站号_click(); },
        .使用说明_click = [this] { proto_console_使用说明_click(); },
        .关于软件_click = [this] { proto_console_关于软件_click(); },
        .window_destroy = [this] { proto_console_window_destroy(); },
    });
}

void ProtoConsoleWindow::proto_console_通讯设置_click() {
    open_communication_settings();
}

void ProtoConsoleWindow::proto_console_模块站号_click() {
    open_station_window();
}

void ProtoConsoleWindow::proto_console_使用说明_click() {
    open_guide_window();
}

void ProtoConsoleWindow::proto_console_关于软件_click() {
    open_about_window();
}

void ProtoConsoleWindow::proto_console_window_destroy() {
    end_program();
}
