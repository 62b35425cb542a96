#pragma once

#include <string>

// The send road of the two consoles as pure functions on GBK byte texts: building the
// frame text from the send text, the form in which a stored frame goes to the port,
// and the form in which a received byte is shown. The window handlers pass in the
// state of their lists and check boxes and the program-wide frame texts.

// Indexes of the instrument-protocol console's lists (组合框1 and 组合框2).
namespace proto_start {
constexpr int stx_cr = 0;  // "STX(02)CR"
constexpr int stx_lf = 1;  // "STX(02)LF"
constexpr int att = 2;     // "ATT(@)"
}  // namespace proto_start

namespace proto_bcc {
constexpr int none = 0;  // "NONE(无)"
constexpr int add = 1;   // "ADD(累加)"
constexpr int add2 = 2;  // "ADD2(取反)"
constexpr int xor_ = 3;  // "XOR(异或)"
}  // namespace proto_bcc

// Index of the Modbus console's type list (组合框1).
namespace modbus_type {
constexpr int rtu = 0;
constexpr int ascii = 1;
}  // namespace modbus_type

// build_proto_frame: from the send text, "自动校验" and the two list indexes (any int),
// updates proto_frame_text and proto_frame_body as the build requires. Without
// "自动校验" the frame is the send text. With it, an STX start character takes as the
// body the send text less its last 2 ("STX(02)CR") or 4 ("STX(02)LF") characters
// that are not blanks, whatever they hold (blanks among and after them go too), and
// for ADD, ADD2 and XOR frames body + BCC + a fresh "0D" / "0D0A": ADD and ADD2 show
// the body as the BCC routine normalised it, XOR the body as cut. The "@" start
// character appends the BCC to the send text as typed. NONE gives the send text. A
// start character outside its list leaves both texts as they were, a BCC kind outside
// its list the frame text (the previous frame is sent again).
void build_proto_frame_text(const std::string& send_text, bool auto_check, int start_index,
                            int bcc_index, std::string& frame_text, std::string& frame_body);

// build_modbus_frame: without "自动校验" the frame is the send text; with it, RTU
// (index 0) appends the CRC-16 of the send text and every other index the LRC of the
// send text less its first byte (the ":" of an ASCII frame).
void build_modbus_frame_text(const std::string& send_text, bool auto_check, int type_index,
                             std::string& frame_text);

// Whether write_frame_to_port sends the stored frame as characters followed by CR LF
// (the "@" form; Modbus ASCII) rather than as the bytes its hex digits spell. The
// lists are read at write time, so the form follows the current choice even during
// auto-send. An index outside the Modbus list builds ASCII but writes bytes.
bool proto_writes_text(int start_index);
bool modbus_writes_text(int type_index);

// The bytes that go to the port for a stored frame text. In the byte form the stored
// text loses its blanks in place, as the log shows it from the next tick on.
std::string frame_wire_bytes_proto(std::string& frame_text, int start_index);
std::string frame_wire_bytes_modbus(std::string& frame_text, int type_index);

// Whether a received byte is shown as its character (green) rather than as two
// hexadecimal digits (blue), by the receiving console's 组合框1 index at that moment.
bool proto_shows_characters(int start_index);
bool modbus_shows_characters(int type_index);
