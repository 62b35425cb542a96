#pragma once

#include <string>

// The text of a console's status bar (GBK bytes), built from the serial port's own
// settings: prefix, port number, "，", baud rate, "，", data bits, parity letter and
// stop bits, with no blanks between them, e.g. "Quorvel协议  |  COM2，9600，7E1".

// "Quorvel协议  |  COM" and "Modbus协议  |  COM".
std::string proto_status_prefix();
std::string modbus_status_prefix();

// "N" for parity scheme 0 (none), "o" for 1 (odd), "E" for 2 (even), and the empty
// text for any other scheme.
std::string parity_letter(int parity_scheme);

std::string status_bar_text(const std::string& prefix, int port_number, int baud_rate,
                            int data_bits, int parity_scheme, int stop_bits);
