#pragma once

#include "windows/console/console_window.h"

// The instrument-protocol console: frames of the Quorvel protocol.
class ProtoConsoleWindow : public ConsoleWindow {
    Q_OBJECT

  public:
    explicit ProtoConsoleWindow(ConsoleContext context, QWidget* parent = nullptr);

    void proto_console_通讯设置_click();
    void proto_console_模块站号_click();
    void proto_console_使用说明_click();
    void proto_console_关于软件_click();
    void proto_console_window_destroy();
};
