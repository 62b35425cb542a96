#include "protocol/settings_value.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

int clamp_truncated(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= high) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<int>(value);  // truncates toward zero
}

// from_chars reports a result too large or too small for a double only as "out of
// range"; the exponent's sign tells which of the two it was.
bool exponent_is_negative(const char* first, const char* last) {
    for (const char* p = first; p != last; ++p) {
        if (*p == 'e' || *p == 'E') {
            return p + 1 != last && p[1] == '-';
        }
    }
    return false;
}

}  // namespace

int index_from_setting_text(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && is_blank(*p)) {
        ++p;
    }
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Only a digit, or a point followed by one, starts a number: this keeps out the
    // "inf", "nan" and hexadecimal forms that from_chars would otherwise take.
    const bool starts_number =
        p != end && (is_digit(*p) || (*p == '.' && p + 1 != end && is_digit(p[1])));
    if (!starts_number) {
        return 0;
    }
    double magnitude = 0;
    const auto [stop, error] = std::from_chars(p, end, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (exponent_is_negative(p, stop)) {
            return 0;
        }
        return negative ? std::numeric_limits<std::int32_t>::min()
                        : std::numeric_limits<std::int32_t>::max();
    }
    if (error != std::errc()) {
        return 0;
    }
    return clamp_truncated(negative ? -magnitude : magnitude);
}
