#include "protocol/radix.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "protocol/byte_text.h"
#include "protocol/chinese_numeral.h"

namespace {

constexpr std::string_view digit_alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// "参数错误-进制只能在2-36之间"
constexpr const char* radix_range_error =
    "\xB2\xCE\xCA\xFD\xB4\xED\xCE\xF3-\xBD\xF8\xD6\xC6\xD6\xBB\xC4\xDC\xD4\xDA"
    "2-36\xD6\xAE\xBC\xE4";
// "参数错误-" <text> "不是一个有效的" <radix> "进制数！". What follows the text is more
// than sixteen bytes of double-byte characters, none of them "0" or "1": the CRC's
// bit-text XOR relies on that to turn its register to FFFF on a pair that is not hex.
constexpr const char* digit_error_head = "\xB2\xCE\xCA\xFD\xB4\xED\xCE\xF3-";
constexpr const char* digit_error_middle =
    "\xB2\xBB\xCA\xC7\xD2\xBB\xB8\xF6\xD3\xD0\xD0\xA7\xB5\xC4";
constexpr const char* digit_error_tail = "\xBD\xF8\xD6\xC6\xCA\xFD\xA3\xA1";

bool radix_in_range(std::int32_t radix) {
    return radix >= 2 && radix <= 36;
}

std::string digit_error(const std::string& text, std::int32_t radix) {
    return digit_error_head + text + digit_error_middle + chinese_numeral_gbk(radix) +
           digit_error_tail;
}

bool all_digits_of_radix(const std::string& text, std::int32_t radix) {
    const auto digits = digit_alphabet.substr(0, static_cast<std::size_t>(radix));
    return std::all_of(text.begin(), text.end(),
                       [digits](char c) { return digits.find(c) != std::string_view::npos; });
}

// Each update is a double-precision step (exact below 2^53). A value that reaches 2^63 stays at the
// largest 64-bit value, so a very long text still converts without failing (and without an
// out-of-range cast).
std::int64_t value_of_digits(const std::string& text, std::int32_t radix) {
    constexpr double two_to_63 = 9223372036854775808.0;
    const std::size_t n = text.size();
    double value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto digit = digit_alphabet.find(text[i]);
        if (digit == 0) {
            continue;  // adds nothing, even where radix^k is already infinite
        }
        const double power = std::pow(static_cast<double>(radix), static_cast<double>(n - 1 - i));
        value = std::trunc(static_cast<double>(digit) * power + value);
        if (!(value < two_to_63)) {
            return INT64_MAX;
        }
    }
    return static_cast<std::int64_t>(value);
}

// Digits without leading zeros; radices from ten up get an even number of them.
std::string digits_in_radix(std::int64_t value, std::int32_t radix) {
    std::string digits;
    while (value >= radix) {
        digits.push_back(digit_alphabet[static_cast<std::size_t>(value % radix)]);
        value /= radix;
    }
    digits.push_back(digit_alphabet[static_cast<std::size_t>(value)]);
    if (radix >= 10 && digits.size() % 2 == 1) {
        digits.push_back('0');
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

std::string convert_radix_text(std::string& text, std::int32_t from_radix, std::int32_t to_radix) {
    if (!radix_in_range(from_radix) || !radix_in_range(to_radix)) {
        return radix_range_error;
    }
    trim_blanks(text);
    upper_case_gbk_in_place(text);
    if (!all_digits_of_radix(text, from_radix)) {
        return digit_error(text, from_radix);
    }
    if (from_radix == to_radix) {
        return text;
    }
    return digits_in_radix(value_of_digits(text, from_radix), to_radix);
}

std::string xor_binary_texts(std::string& first, std::string& second) {
    remove_blanks(first);
    remove_blanks(second);
    if (second.size() < first.size()) {
        second.insert(0, first.size() - second.size(), '0');
    } else if (second.size() > first.size()) {
        second.erase(0, second.size() - first.size());
    }
    std::string result(first.size(), '0');
    for (std::size_t i = 0; i < first.size(); ++i) {
        result[i] = static_cast<char>('0' + (first[i] != second[i]));  // no branch on bits
    }
    return result;
}
