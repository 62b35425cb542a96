/*
 * Connects the events of the instrument-protocol console to the routines it shares with its twin.
 * Events arrive through the callbacks bound in the constructor, pass through a named handler and
 * end in a single call. Unlike the Modbus console it handles a second list, for the BCC kind, and
 * its frame builder fills two texts of the program-wide state: the whole frame and its body.
 */
#include "windows/proto_console/proto_console_window.h"

#include <utility>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "protocol/frame_building.h"
#include "windows/proto_console/proto_console_profile.h"

// The context is moved into the base class, so code in this body must use context() and not the
// parameter.
ProtoConsoleWindow::ProtoConsoleWindow(ConsoleContext context, QWidget* parent)
    : TwinConsoleWindow(ConsoleKind::proto, proto_console_profile(), std::move(context), parent) {
    // The callbacks capture this and must not outlive the window.
    bind_handlers({
        .通讯设置_click = [this] { proto_console_通讯设置_click(); },
        .模块站号_click = [this] { proto_console_模块站号_click(); },
        .使用说明_click = [this] { proto_console_使用说明_click(); },
        .关于软件_click = [this] { proto_console_关于软件_click(); },
        .window_destroy = [this] { proto_console_window_destroy(); },
    });
    // 组合框2_select is bound here because the profile sets has_bcc_list; the two must change
    // together. The 超级按钮 callbacks go by position, first button first.
    bind_control_handlers({
        .window_created = [this] { proto_console_window_created(); },
        .window_shown = [this] { proto_console_window_shown(); },
        .组合框1_select = [this] { proto_console_组合框1_select(); },
        .组合框2_select = [this] { proto_console_组合框2_select(); },
        .超级按钮_click = {[this] { proto_console_超级按钮1_click(); },
                           [this] { proto_console_超级按钮2_click(); },
                           [this] { proto_console_超级按钮3_click(); },
                           [this] { proto_console_超级按钮4_click(); }},
        .按钮1_click = [this] { proto_console_按钮1_click(); },
        .按钮2_click = [this] { proto_console_按钮2_click(); },
        .选择框2_click = [this] { proto_console_选择框2_click(); },
        .时钟1_tick = [this] { proto_console_时钟1_tick(); },
    });
}

// Takes the send text, the check box and both list indexes as they stand now. A list with nothing
// selected passes -1. The last two arguments receive the results, so one call replaces both the
// frame and its body and keeps them a pair.
void ProtoConsoleWindow::build_proto_frame() {
    ProgramState& state = context().state;
    build_proto_frame_text(send_text(), 选择框1()->isChecked(), 组合框1()->currentIndex(),
                           组合框2()->currentIndex(), state.proto_frame_text,
                           state.proto_frame_body);
}

void ProtoConsoleWindow::proto_console_window_created() {
    run_created_step();
}

void ProtoConsoleWindow::proto_console_window_shown() {
    run_shown_step();
}

void ProtoConsoleWindow::proto_console_组合框1_select() {
    run_list_routine();
}

// Has its own routine, while the first list goes through run_list_routine.
void ProtoConsoleWindow::proto_console_组合框2_select() {
    store_bcc_kind();
}

void ProtoConsoleWindow::proto_console_超级按钮1_click() {
    put_quick_command(QuickCommand::read_pv);
}

void ProtoConsoleWindow::proto_console_超级按钮2_click() {
    put_quick_command(QuickCommand::write_sv);
}

void ProtoConsoleWindow::proto_console_超级按钮3_click() {
    put_quick_command(QuickCommand::write_com);
}

void ProtoConsoleWindow::proto_console_超级按钮4_click() {
    put_quick_command(QuickCommand::write_run);
}

void ProtoConsoleWindow::proto_console_按钮1_click() {
    send_frame();
}

void ProtoConsoleWindow::proto_console_按钮2_click() {
    clear_log();
}

void ProtoConsoleWindow::proto_console_选择框2_click() {
    switch_auto_send();
}

// A tick resends the frame last built, so an edit to the send text reaches the line only after
// another build.
void ProtoConsoleWindow::proto_console_时钟1_tick() {
    resend_stored_frame();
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

// Ends the whole program, not this console alone.
void ProtoConsoleWindow::proto_console_window_destroy() {
    end_program();
}
