#include "protocol/byte_text.h"

#include <algorithm>

void remove_blanks(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

std::string upper_case_gbk(const std::string& text) {
    std::string upper = text;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (byte >= 0x81 && byte <= 0xFE) {
            ++i;  // the second byte of a double-byte character stays as it is
        } else if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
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
    const auto n = static_cast<std::size_t>(std::min<long long>(k, text.size()));
    return text.substr(text.size() - n);
}
