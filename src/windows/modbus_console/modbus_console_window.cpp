/*
 * Connects the events of the Modbus console to the routines it shares with its twin. The
 * constructor gives the base class the Modbus profile and two tables of callbacks; each callback
 * calls a named handler here, which in turn makes a single call. Frames take another path: the
 * build_frame override calls build_modbus_frame, which leaves its result in the program-wide
 * state.
 */
#include "windows/modbus_console/modbus_console_window.h"

#include <utility>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "protocol/frame_building.h"
#include "windows/modbus_console/modbus_console_profile.h"

// The context is moved into the base class, so code in this body must use context() and not the
// parameter.
ModbusConsoleWindow::ModbusConsoleWindow(ConsoleContext context, QWidget* parent)
    : TwinConsoleWindow(ConsoleKind::modbus, modbus_console_profile(), std::move(context), parent) {
    // The callbacks capture this, so they may run only while the window exists.
    bind_handlers({
        .通讯设置_click = [this] { modbus_console_通讯设置_click(); },
        .模块站号_click = [this] { modbus_console_模块站号_click(); },
        .使用说明_click = [this] { modbus_console_使用说明_click(); },
        .关于软件_click = [this] { modbus_console_关于软件_click(); },
        .window_destroy = [this] { modbus_console_window_destroy(); },
    });
    // C++20 wants these entries in the order the struct declares them. The four 超级按钮 callbacks go
    // by position: swapping two would give each button the other's command.
    bind_control_handlers({
        .window_created = [this] { modbus_console_window_created(); },
        .window_shown = [this] { modbus_console_window_shown(); },
        .组合框1_select = [this] { modbus_console_组合框1_select(); },
        .组合框2_select = {},  // no BCC list in this console
        .超级按钮_click = {[this] { modbus_console_超级按钮1_click(); },
                           [this] { modbus_console_超级按钮2_click(); },
                           [this] { modbus_console_超级按钮3_click(); },
                           [this] { modbus_console_超级按钮4_click(); }},
        .按钮1_click = [this] { modbus_console_按钮1_click(); },
        .按钮2_click = [this] { modbus_console_按钮2_click(); },
        .选择框2_click = [this] { modbus_console_选择框2_click(); },
        .时钟1_tick = [this] { modbus_console_时钟1_tick(); },
    });
}

// Reads the check box and the type list at the moment of the call, so a later change in either
// does not alter a frame already built. The list index is 0 for RTU, 1 for ASCII and -1 with
// nothing selected. The text is returned through the last argument, in modbus_frame_text.
void ModbusConsoleWindow::build_modbus_frame() {
    build_modbus_frame_text(send_text(), 选择框1()->isChecked(), 组合框1()->currentIndex(),
                            context().state.modbus_frame_text);
}

void ModbusConsoleWindow::modbus_console_window_created() {
    run_created_step();
}

void ModbusConsoleWindow::modbus_console_window_shown() {
    run_shown_step();
}

void ModbusConsoleWindow::modbus_console_组合框1_select() {
    run_list_routine();
}

void ModbusConsoleWindow::modbus_console_超级按钮1_click() {
    put_quick_command(QuickCommand::read_pv);
}

void ModbusConsoleWindow::modbus_console_超级按钮2_click() {
    put_quick_command(QuickCommand::write_sv);
}

void ModbusConsoleWindow::modbus_console_超级按钮3_click() {
    put_quick_command(QuickCommand::write_com);
}

void ModbusConsoleWindow::modbus_console_超级按钮4_click() {
    put_quick_command(QuickCommand::write_run);
}

void ModbusConsoleWindow::modbus_console_按钮1_click() {
    send_frame();
}

void ModbusConsoleWindow::modbus_console_按钮2_click() {
    clear_log();
}

void ModbusConsoleWindow::modbus_console_选择框2_click() {
    switch_auto_send();
}

// Takes no input from the controls here; build_modbus_frame is the step that reads them.
void ModbusConsoleWindow::modbus_console_时钟1_tick() {
    resend_stored_frame();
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

// Ends the whole program, not this console alone.
void ModbusConsoleWindow::modbus_console_window_destroy() {
    end_program();
}
