/*
 * Edits and cuts GBK texts by byte, with no state between calls; the in-place routines change the
 * caller's string, the others return a new one.
 */
#include "protocol/byte_text.h"

#include <algorithm>

void remove_blanks(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

void trim_blanks(std::string& text) {
    const auto last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
}

void upper_case_gbk_in_place(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A second byte can fall in the range of a-z, so testing each byte alone would alter such
        // characters. A lead byte standing last merely ends the loop.
        if (is_gbk_lead_byte(byte)) {
            ++i;  // the second byte of a double-byte character stays as it is
        } else if (byte >= 'a' && byte <= 'z') {
            text[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
}

std::string upper_case_gbk(const std::string& text) {
    std::string upper = text;
    upper_case_gbk_in_place(upper);
    return upper;
}

std::string first_bytes(const std::string& text, long long k) {
    if (k <= 0) {
        return {};
    }
    return text.substr(0, static_cast<std::size_t>(std::min<long long>(k, text.size())));
}

std::string last_bytes(const std::string& text, long long k) {
    if (k <= 0) {
        return {};
    }
    // Capping k at the length keeps the subtraction from wrapping: 8 on a 3-byte text starts at 0.
    const auto n = static_cast<std::size_t>(std::min<long long>(k, text.size()));
    return text.substr(text.size() - n);
}

std::string byte_hex_text(std::uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // The masks drop everything above bit 7: 0x1DA gives "DA".
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}
