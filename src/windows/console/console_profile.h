#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "protocol/console_samples.h"
#include "windows/program_state.h"

// What makes one console of the twins differ from the other. Everything else, the layout,
// the send road, auto-send and the log, is the same code for both.
struct ConsoleProfile {
    // 标签7 and 组合框1: the start-character list or the Modbus-type list.
    QString label7_text;
    QRect label7_geometry;
    QRect list1_geometry;
    QStringList list1_items;
    QString list1_key;  // the settings key that keeps 组合框1's index
    // 标签8 and 组合框2 (the BCC kind, kept under the key `BCC`) exist in this console.
    bool has_bcc_list = false;

    std::string status_prefix;  // GBK

    // The quick-command sample for 组合框1's index; none leaves the send area as it is.
    std::optional<std::string> (*sample)(QuickCommand command, int list1_index) = nullptr;
    // The stored frame goes to the port as characters + CR LF rather than as bytes.
    bool (*writes_text)(int list1_index) = nullptr;
    // What goes on the wire for the stored frame; the byte form strips its blanks.
    std::string (*wire_bytes)(std::string& frame_text, int list1_index) = nullptr;
    // A received byte shows as its character (green) rather than as hex digits (blue).
    bool (*shows_characters)(int list1_index) = nullptr;

    // The console's program-wide frame text and log numbering.
    std::string ProgramState::*frame_text = nullptr;
    std::int32_t ProgramState::*log_seq = nullptr;
};
