#pragma once

#include <cstdint>
#include <string>

// A text is a std::string of GBK bytes: every length and position counts bytes.

// Removes every ASCII blank (0x20) in place. A blank is never part of a GBK
// double-byte character (their second byte is 0x40 or above), so nothing else moves.
// Tabs and the full-width blank are kept: the system's own texts hold neither, and a
// frame typed with them should show them rather than lose them silently.
void remove_blanks(std::string& text);

// Removes the ASCII blanks at both ends only, in place.
void trim_blanks(std::string& text);

// True for a byte that opens a GBK double-byte character.
inline bool is_gbk_lead_byte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// Turns a-z into A-Z and nothing else; a double-byte GBK character (lead byte
// 0x81-0xFE followed by any byte) is kept whole, so its second byte is never changed.
std::string upper_case_gbk(const std::string& text);
void upper_case_gbk_in_place(std::string& text);

// The first / last k bytes of a text; k of 0 or less gives the empty text, k beyond
// the length the whole text.
std::string first_bytes(const std::string& text, long long k);
std::string last_bytes(const std::string& text, long long k);

// The low eight bits of a value as two upper-case hexadecimal digits, "00" to "FF".
std::string byte_hex_text(std::uint32_t value);
