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

// The pair values added up on 32 unsigned bits: a negative value (a pair that is not two
// hexadecimal digits) enters in two's complement. The check codes keep only the low
// eight bits of the total, so the sum is never reduced while it grows.
inline std::uint32_t hex_pair_sum(const std::string& text) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < hex_pair_count(text); ++i) {
        sum += static_cast<std::uint32_t>(hex_pair_value(text, i));
    }
    return sum;
}
