#pragma once

#include <cstdint>
#include <string>

// The text of the console log's header lines and received bytes (GBK bytes).

enum class LogDirection { sent, received };

// One header line of 31 bytes: CR LF; the sequence number padded with blanks and cut
// to 6 bytes; the time of day as 12时34分56秒 (two digits each) padded and cut to 14
// bytes; then "  //发： " or "  //收： ".
std::string log_header_line(std::int32_t seq, int hours, int minutes, int seconds,
                            LogDirection direction);

// A received byte in the hexadecimal form: exactly two upper-case digits, "00" to "FF".
std::string received_byte_hex_text(unsigned char byte);
