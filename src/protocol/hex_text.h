#pragma once

#include <cstdint>
#include <string>

// Hex-text form: two hexadecimal digits per byte, high digit first. A character that
// is not a hexadecimal digit has the digit value -2.

// The value of a text of digits in the given radix: v := v * radix + digit, truncated
// toward zero at each step and kept to 32 bits (two's complement). Empty text gives 0.
std::int32_t parse_number_in_radix(const std::string& text, std::int32_t radix);

// Removes the caller's blanks in place, then returns one byte per complete digit pair
// (low eight bits of its value); an odd last digit is ignored.
std::string hex_text_to_bytes(std::string& text);

// Modbus ASCII LRC: removes the caller's blanks and upper-cases it in place, then
// returns two upper-case hexadecimal digits of the two's complement of the pair sum.
std::string compute_lrc_text(std::string& text);
