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

// from_chars reports a number too large or too small for a double only as "out of
// range". The power of ten of its first significant digit tells which: from 0 up it
// overflowed, below 0 it underflowed. The exponent's sign alone cannot tell, since
// "0.000...1e5" is tiny and "1000...0e-1" huge. The number is [first, last), as
// from_chars read it: digits with at most one point, then perhaps an exponent.
bool is_at_least_one(const char* first, const char* last) {
    long long order = 0;  // the first significant digit's power of ten, before the exponent
    bool significant = false;
    bool fraction = false;
    const char* p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        if (fraction && !significant) {
            --order;
        } else if (!fraction && significant) {
            ++order;
        }
        significant = significant || *p != '0';
    }
    if (p == last) {
        return order >= 0;
    }
    ++p;
    const bool negative_exponent = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-')) {
        ++p;
    }
    // An exponent past any text's digit count decides alone; capped, it cannot overflow.
    constexpr long long exponent_cap = 100'000'000'000'000'000;
    long long exponent = 0;
    for (; p != last && exponent < exponent_cap; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    return negative_exponent ? order >= exponent : order >= -exponent;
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
        if (!is_at_least_one(p, stop)) {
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
