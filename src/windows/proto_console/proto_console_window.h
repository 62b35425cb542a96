#pragma once

#include "windows/console/twin_console_window.h"

// The instrument-protocol console: frames of the Quorvel protocol, STX or "@" start and an
// optional BCC.
class ProtoConsoleWindow : public TwinConsoleWindow {
    Q_OBJECT

  public:
    explicit ProtoConsoleWindow(ConsoleContext context, QWidget* parent = nullptr);

    void proto_console_window_created();
    void proto_console_window_shown();
    void proto_console_组合框1_select();
    void proto_console_组合框2_select();
    void proto_console_超级按钮1_click();
    void proto_console_超级按钮2_click();
    void proto_console_超级按钮3_click();
    void proto_console_超级按钮4_click();
    void proto_console_按钮1_click();
    void proto_console_按钮2_click();
    void proto_console_选择框2_click();
    void proto_console_时钟1_tick();

    void proto_console_通讯设置_click();
    void proto_console_模块站号_click();
    void proto_console_使用说明_click();
    void proto_console_关于软件_click();
    void proto_console_window_destroy();

    // proto_frame_text (and proto_frame_body) from the send text, "自动校验" and the lists.
    void build_proto_frame();

  protected:
    void build_frame() override { build_proto_frame(); }
};
