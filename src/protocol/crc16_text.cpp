#include <string_view>

#include "protocol/byte_text.h"
#include "protocol/radix.h"

// The CRC register is kept as a text of sixteen "0"/"1" digits, bit 15 first, and every
// step goes through the radix conversion and the bit-text XOR. That is also what gives
// a pair that is not two hexadecimal digits its effect: its conversion yields an error
// text, whose last sixteen bytes hold no "0" or "1", so the XOR turns the register to
// FFFF, as if the frame started afresh with a 00 byte there.

namespace {

// A001, the reflected CRC-16/MODBUS polynomial, written as bit groups. The XOR removes
// the blanks of its copy once; the copy then serves every shift step of the frame.
constexpr std::string_view polynomial_text = "1010 0000 0000 0001";

void shift_register_once(std::string& crc_register, std::string& polynomial) {
    const bool shifted_out_one = crc_register.back() == '1';
    crc_register.pop_back();  // "0" followed by the first fifteen digits
    crc_register.insert(crc_register.begin(), '0');
    if (shifted_out_one) {
        crc_register = xor_binary_texts(crc_register, polynomial);
    }
}

}  // namespace

std::string compute_crc16_text(std::string& frame_text) {
    remove_blanks(frame_text);
    std::string initial = "FFFF";
    std::string crc_register = convert_radix_text(initial, 16, 2);
    std::string polynomial(polynomial_text);
    const std::size_t pairs = frame_text.size() / 2;
    for (std::size_t k = 0; k < pairs; ++k) {
        std::string pair = frame_text.substr(2 * k, 2);
        std::string byte_bits = convert_radix_text(pair, 16, 2);
        crc_register = xor_binary_texts(crc_register, byte_bits);
        for (int step = 0; step < 8; ++step) {
            shift_register_once(crc_register, polynomial);
        }
    }
    // Low byte first, the order the two check bytes follow the frame on the line.
    std::string swapped = last_bytes(crc_register, 8) + first_bytes(crc_register, 8);
    std::string code = convert_radix_text(swapped, 2, 16);
    if (code.size() < 4) {
        code.insert(0, 4 - code.size(), '0');
    }
    return code;
}
