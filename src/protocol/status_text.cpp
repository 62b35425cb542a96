/*
 * Builds the status bar's GBK text by plain concatenation; both prefixes end in "COM", so the port
 * number must follow directly.
 */
#include "protocol/status_text.h"

#include <string>

namespace {

constexpr const char* kFullWidthComma = "\xA3\xAC";  // ，

}  // namespace

std::string proto_status_prefix() {
    return "Quorvel\xD0\xAD\xD2\xE9  |  COM";
}

std::string modbus_status_prefix() {
    return "Modbus\xD0\xAD\xD2\xE9  |  COM";
}

std::string parity_letter(int parity_scheme) {
    switch (parity_scheme) {
        case 0:
            return "N";
        case 1:
            return "o";
        case 2:
            return "E";
        // An unknown scheme leaves no gap or mark: 8 data bits and 1 stop bit then read "81".
        default:
            return "";
    }
}

std::string status_bar_text(const std::string& prefix, int port_number, int baud_rate,
                            int data_bits, int parity_scheme, int stop_bits) {
    return prefix + std::to_string(port_number) + kFullWidthComma + std::to_string(baud_rate) +
           kFullWidthComma + std::to_string(data_bits) + parity_letter(parity_scheme) +
           std::to_string(stop_bits);
}
