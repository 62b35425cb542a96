#include "protocol/hex_text.h"

#include <string_view>

#include "protocol/byte_text.h"
#include "protocol/hex_pairs.h"
#include "protocol/int32_step.h"

namespace {

// A character outside the alphabet counts -2: the search for it reports -1, and one
// is taken off every position it reports.
int hex_digit_value(char c) {
    constexpr std::string_view alphabet = "0123456789ABCDEF";
    const auto position = alphabet.find(c);
    return position == std::string_view::npos ? -2 : static_cast<int>(position);
}

}  // namespace

std::int32_t parse_number_in_radix(const std::string& text, std::int32_t radix) {
    // Upper-casing once gives every character the value it would have if the whole
    // text were upper-cased before each one is read, in linear time.
    const std::string upper = upper_case_gbk(text);
    std::int32_t value = 0;
    for (const char c : upper) {
        value = store_as_int32(static_cast<double>(value) * radix + hex_digit_value(c));
    }
    return value;
}

std::string hex_text_to_bytes(std::string& text) {
    remove_blanks(text);
    const std::size_t pairs = hex_pair_count(text);
    std::string bytes;
    bytes.reserve(pairs);
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto low_byte = static_cast<std::uint32_t>(hex_pair_value(text, i)) & 0xFFu;
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(low_byte)));
    }
    return bytes;
}

std::string compute_lrc_text(std::string& text) {
    remove_blanks(text);
    upper_case_gbk_in_place(text);
    return byte_hex_text(~hex_pair_sum(text) + 1u);
}
