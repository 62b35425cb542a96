#include "protocol/frame_building.h"

#include <cstddef>
#include <string>

#include "protocol/bcc.h"
#include "protocol/hex_text.h"
#include "protocol/radix.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// The send text without its last `digits` characters that are not blanks, together
// with every blank standing among or after them. Counting only non-blank characters
// keeps the digit pairs of a body typed with blanks aligned: "... 03 0D 0A" loses
// "0D 0A" and keeps "... 03 ", not a stray "0" that would shift every later digit of
// the frame by half a byte. Without blanks this is the text less its last bytes; a
// text with no more characters than that gives the empty body.
std::string without_terminator_digits(const std::string& text, std::size_t digits) {
    std::size_t end = text.size();
    std::size_t counted = 0;
    while (end > 0 && counted < digits) {
        --end;
        if (text[end] != ' ') {
            ++counted;
        }
    }
    return counted < digits ? std::string() : text.substr(0, end);
}

// The STX forms: the body is cut from the send text for every BCC kind, and the frame
// gets the terminator anew behind the BCC, never the digits that were cut.
void build_stx_frame(const std::string& send_text, int bcc_index, const char* terminator,
                     std::size_t terminator_digits, std::string& frame_text,
                     std::string& frame_body) {
    const std::string cut = without_terminator_digits(send_text, terminator_digits);
    frame_body = cut;
    switch (bcc_index) {
        case proto_bcc::none:
            frame_text = send_text;
            break;
        case proto_bcc::add: {
            const std::string bcc = compute_bcc_add_hex(frame_body);
            frame_text = frame_body + bcc + terminator;
            break;
        }
        case proto_bcc::add2: {
            const std::string bcc = compute_bcc_add2_hex(frame_body);
            frame_text = frame_body + bcc + terminator;
            break;
        }
        case proto_bcc::xor_: {
            // The XOR routine drops the STX pair from the body, so the frame is joined
            // from the text as cut, with the operator's own blanks and case.
            const std::string bcc = compute_bcc_xor_hex(frame_body);
            frame_text = cut + bcc + terminator;
            break;
        }
        default:
            break;
    }
}

// The "@" form: the BCC is computed over a normalised copy, and the send text as
// typed stands in front of it.
void build_att_frame(const std::string& send_text, int bcc_index, std::string& frame_text) {
    std::string copy = send_text;
    switch (bcc_index) {
        case proto_bcc::none:
            frame_text = send_text;
            break;
        case proto_bcc::add:
            frame_text = send_text + compute_bcc_add_ascii(copy);
            break;
        case proto_bcc::add2:
            frame_text = send_text + compute_bcc_add2_ascii(copy);
            break;
        case proto_bcc::xor_:
            frame_text = send_text + compute_bcc_xor_ascii(copy);
            break;
        default:
            break;
    }
}

std::string wire_bytes(std::string& frame_text, bool as_text) {
    return as_text ? frame_text + kCrLf : hex_text_to_bytes(frame_text);
}

}  // namespace

void build_proto_frame_text(const std::string& send_text, bool auto_check, int start_index,
                            int bcc_index, std::string& frame_text, std::string& frame_body) {
    if (!auto_check) {
        frame_text = send_text;
        return;
    }
    switch (start_index) {
        case proto_start::stx_cr:
            build_stx_frame(send_text, bcc_index, "0D", 2, frame_text, frame_body);
            break;
        case proto_start::stx_lf:
            build_stx_frame(send_text, bcc_index, "0D0A", 4, frame_text, frame_body);
            break;
        case proto_start::att:
            build_att_frame(send_text, bcc_index, frame_text);
            break;
        default:
            break;
    }
}

void build_modbus_frame_text(const std::string& send_text, bool auto_check, int type_index,
                             std::string& frame_text) {
    if (!auto_check) {
        frame_text = send_text;
        return;
    }
    if (type_index == modbus_type::rtu) {
        std::string copy = send_text;
        frame_text = send_text + compute_crc16_text(copy);
        return;
    }
    // Whatever the first byte is, it is taken for the ":" and left out of the LRC.
    std::string message = send_text.empty() ? std::string() : send_text.substr(1);
    frame_text = send_text + compute_lrc_text(message);
}

bool proto_writes_text(int start_index) {
    return start_index == proto_start::att;
}

bool modbus_writes_text(int type_index) {
    return type_index == modbus_type::ascii;
}

std::string frame_wire_bytes_proto(std::string& frame_text, int start_index) {
    return wire_bytes(frame_text, proto_writes_text(start_index));
}

std::string frame_wire_bytes_modbus(std::string& frame_text, int type_index) {
    return wire_bytes(frame_text, modbus_writes_text(type_index));
}

bool proto_shows_characters(int start_index) {
    return start_index == proto_start::att;
}

bool modbus_shows_characters(int type_index) {
    return type_index != modbus_type::rtu;
}
