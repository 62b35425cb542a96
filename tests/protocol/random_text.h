#pragma once

#include <cstdint>
#include <random>
#include <string>

// Random texts for the check-code tests, from a fixed seed so that a failure repeats.

// Any bytes at all, weighted towards the ones the routines treat specially: NUL,
// blanks, hexadecimal digits in both cases, GBK lead bytes and other high bytes.
inline std::string random_bytes(std::mt19937& rng, std::size_t max_length) {
    static constexpr char specials[] = {'\0', ' ', ' ', '0', '1', '9', 'A', 'F',
                                        'a',  'f', 'G', 'g', 'z', ':', '@'};
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::size_t> special(0, sizeof specials - 1);
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::uniform_int_distribution<int> high_byte(0x80, 0xFF);
    std::string text(length(rng), '\0');
    for (char& c : text) {
        switch (kind(rng)) {
            case 0:
                c = specials[special(rng)];
                break;
            case 1:
                c = static_cast<char>(high_byte(rng));
                break;
            default:
                c = static_cast<char>(any_byte(rng));
        }
    }
    return text;
}

// Bytes that a well-formed frame could carry.
inline std::string random_frame_bytes(std::mt19937& rng, std::size_t max_length) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string bytes(length(rng), '\0');
    for (char& c : bytes) {
        c = static_cast<char>(any_byte(rng));
    }
    return bytes;
}

// The bytes as a well-formed hex text as an operator might type it: each digit in
// upper or lower case at random, blanks scattered anywhere, even inside a pair.
inline std::string spell_as_hex_text(const std::string& bytes, std::mt19937& rng) {
    static constexpr char upper[] = "0123456789ABCDEF";
    static constexpr char lower[] = "0123456789abcdef";
    std::bernoulli_distribution lower_case(0.5);
    std::bernoulli_distribution blank(0.15);
    std::string text;
    auto put_digit = [&](unsigned digit) {
        while (blank(rng)) {
            text += ' ';
        }
        text += (lower_case(rng) ? lower : upper)[digit];
    };
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        put_digit(byte >> 4);
        put_digit(byte & 0xF);
    }
    while (blank(rng)) {
        text += ' ';
    }
    return text;
}

inline std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

inline bool is_upper_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

inline bool is_upper_hex_text(const std::string& text, std::size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!is_upper_hex_digit(c)) {
            return false;
        }
    }
    return true;
}
