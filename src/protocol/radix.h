#pragma once

#include <cstdint>
#include <string>

// Converts a text of digits from one radix (2 to 36) to another. Trims the blanks at
// both ends of the caller's text and upper-cases it in place (unless a radix is out of
// range) and returns the digits in the target radix, or one of two GBK error texts.
// A value beyond 64 bits is written as the largest 64-bit value.
std::string convert_radix_text(std::string& text, std::int32_t from_radix, std::int32_t to_radix);

// XOR of two bit texts, digit by digit: removes both texts' blanks in place and
// aligns the second to the first's length (zeros in front, or its leftmost digits
// dropped). The result is as long as the first text.
std::string xor_binary_texts(std::string& first, std::string& second);

// CRC-16 of Modbus RTU over the digit pairs of a frame text: removes the caller's
// blanks in place and returns four upper-case hexadecimal digits, low byte first.
std::string compute_crc16_text(std::string& frame_text);
