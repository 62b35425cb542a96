#include "protocol/log_line.h"

#include <string>

#include "protocol/byte_text.h"

namespace {

// GBK bytes of the unit characters and of the two header suffixes.
constexpr const char* kHourUnit = "\xCA\xB1";                     // 时
constexpr const char* kMinuteUnit = "\xB7\xD6";                   // 分
constexpr const char* kSecondUnit = "\xC3\xEB";                   // 秒
constexpr const char* kSentSuffix = "  //\xB7\xA2\xA3\xBA ";      // "  //发： "
constexpr const char* kReceivedSuffix = "  //\xCA\xD5\xA3\xBA ";  // "  //收： "

constexpr std::size_t kNumberWidth = 6;
constexpr std::size_t kTimeWidth = 14;

// Pads with blanks, or cuts, to exactly `width` bytes, so that the header lines of
// the log stay aligned whatever the number or the clock hands over.
std::string fit_to_width(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string two_digits(int value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return digits;
}

std::string time_of_day_text(int hours, int minutes, int seconds) {
    return two_digits(hours) + kHourUnit + two_digits(minutes) + kMinuteUnit + two_digits(seconds) +
           kSecondUnit;
}

}  // namespace

std::string log_header_line(std::int32_t seq, int hours, int minutes, int seconds,
                            LogDirection direction) {
    std::string line = "\r\n";
    line += fit_to_width(std::to_string(seq), kNumberWidth);
    line += fit_to_width(time_of_day_text(hours, minutes, seconds), kTimeWidth);
    line += direction == LogDirection::sent ? kSentSuffix : kReceivedSuffix;
    return line;
}

std::string received_byte_hex_text(unsigned char byte) {
    return byte_hex_text(byte);
}
