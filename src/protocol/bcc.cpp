#include "protocol/bcc.h"

#include <cstdint>

#include "protocol/byte_text.h"
#include "protocol/hex_pairs.h"

// Sums and XORs run on 32 unsigned bits: a negative pair value (a pair that is not two
// hexadecimal digits) enters in two's complement, and only the low eight bits of the
// total become the BCC value, so the wrap never matters.

namespace {

void normalise(std::string& text) {
    remove_blanks(text);
    upper_case_gbk_in_place(text);
}

std::uint32_t pair_xor(const std::string& hex_text) {
    std::uint32_t combined = 0;
    for (std::size_t i = 0; i < hex_pair_count(hex_text); ++i) {
        combined ^= static_cast<std::uint32_t>(hex_pair_value(hex_text, i));
    }
    return combined;
}

std::uint32_t byte_sum(const std::string& text) {
    std::uint32_t sum = 0;
    for (const char c : text) {
        sum += static_cast<unsigned char>(c);
    }
    return sum;
}

// The XOR leaves out the start character "@".
std::uint32_t byte_xor_after_first(const std::string& text) {
    std::uint32_t combined = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        combined ^= static_cast<unsigned char>(text[i]);
    }
    return combined;
}

std::uint32_t twos_complement(std::uint32_t sum) {
    return ~sum + 1u;
}

// In an STX frame text each BCC character is itself spelled by its code: the value DA
// gives the characters D and A, spelled 4441.
std::string spelled_bcc_characters(std::uint32_t value) {
    const std::string characters = byte_hex_text(value);
    return byte_hex_text(static_cast<unsigned char>(characters[0])) +
           byte_hex_text(static_cast<unsigned char>(characters[1]));
}

}  // namespace

std::string compute_bcc_add_hex(std::string& body) {
    normalise(body);
    return spelled_bcc_characters(hex_pair_sum(body));
}

std::string compute_bcc_add2_hex(std::string& body) {
    normalise(body);
    return spelled_bcc_characters(twos_complement(hex_pair_sum(body)));
}

std::string compute_bcc_xor_hex(std::string& body) {
    normalise(body);
    body.erase(0, 2);  // the STX pair, whatever it holds; a shorter text becomes empty
    return spelled_bcc_characters(pair_xor(body));
}

std::string compute_bcc_add_ascii(std::string& text) {
    normalise(text);
    return byte_hex_text(byte_sum(text));
}

std::string compute_bcc_add2_ascii(std::string& text) {
    normalise(text);
    return byte_hex_text(twos_complement(byte_sum(text)));
}

std::string compute_bcc_xor_ascii(std::string& text) {
    normalise(text);
    return byte_hex_text(byte_xor_after_first(text));
}
