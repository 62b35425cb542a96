#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/hex_text.h"

// The digit pairs of a hex-text frame: pair i (from 0) is the two bytes from 2i; an
// odd last digit belongs to no pair.
inline std::size_t hex_pair_count(const std::string& text) {
    return text.size() / 2;
}

// Each pair is valued on its own, as a two-byte text at radix 16, so that a pair's
// value never depends on the bytes around it: from -34 to 255.
inline std::int32_t hex_pair_value(const std::string& text, std::size_t pair) {
    return parse_number_in_radix(text.substr(2 * pair, 2), 16);
}
