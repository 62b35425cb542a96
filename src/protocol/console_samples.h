#pragma once

#include <optional>
#include <string>

// The sample frames that the quick-command buttons, the list routine and the created
// step put into a console's send area. None carries a check code: "自动校验" adds it
// when the frame is built. The hex-text samples end with their terminator; the text
// forms carry none, since CR LF is appended when they are sent.

enum class QuickCommand { read_pv, write_sv, write_com, write_run };

// By the start character index of the instrument-protocol console: 0 "STX(02)CR",
// 1 "STX(02)LF", 2 "ATT(@)". Any other index has no sample, and the send area keeps
// what it holds.
std::optional<std::string> proto_sample(QuickCommand command, int start_index);

// By the Modbus type index: 0 the RTU sample, any other index the ASCII one.
std::string modbus_sample(QuickCommand command, int type_index);
