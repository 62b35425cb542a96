#pragma once

#include <string>

// A text is a std::string of GBK bytes: every length and position counts bytes.

// Removes every ASCII blank (0x20) in place. A blank is never part of a GBK
// double-byte character (their second byte is 0x40 or above), so nothing else moves.
void remove_blanks(std::string& text);

// Turns a-z into A-Z and nothing else; a double-byte GBK character (lead byte
// 0x81-0xFE followed by any byte) is kept whole, so its second byte is never changed.
std::string upper_case_gbk(const std::string& text);

// The first / last k bytes of a text; k of 0 or less gives the empty text, k beyond
// the length the whole text.
std::string first_bytes(const std::string& text, long long k);
std::string last_bytes(const std::string& text, long long k);
