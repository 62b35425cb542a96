#pragma once

#include <string>

#include <QtWidgets/QLineEdit>

#include "windows/console/console_window.h"

// A console frame that records what the flow does to it: how often its created and shown
// steps ran and which bytes reached it. Its send area stands for the console's state.
class RecordingConsole : public ConsoleWindow {
  public:
    RecordingConsole(ConsoleKind kind, ConsoleContext context)
        : ConsoleWindow(kind, std::move(context)), send_area(new QLineEdit(client_area())) {}

    int created_steps = 0;
    int shown_steps = 0;
    bool visible_when_shown = false;
    std::string received;
    QLineEdit* send_area;

    void receive_byte(unsigned char byte) override { received.push_back(static_cast<char>(byte)); }

    using ConsoleWindow::open_communication_settings;

  protected:
    void window_created() override { ++created_steps; }
    void window_shown() override {
        ++shown_steps;
        visible_when_shown = isVisible();
    }
};
