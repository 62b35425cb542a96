/*
 * Tests compute_crc16_text, which computes a CRC-16/MODBUS over the bytes spelled in a hexadecimal
 * text and strips the blanks from that text in place. Fixed examples pin known codes and odd
 * inputs; random and long texts are then compared with ModbusCrc, a separate table-driven
 * calculation whose register check_code turns into text. For texts with other characters in them,
 * expected_crc_of_any_text models the result pair by pair, on text whose blanks are already gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "protocol/radix.h"
#include "random_text.h"

namespace {

// An independent CRC-16/MODBUS over bytes, table-driven, for the cross-checks.
class ModbusCrc {
  public:
    ModbusCrc() {
        for (unsigned i = 0; i < 256; ++i) {
            std::uint16_t crc = static_cast<std::uint16_t>(i);
            for (int bit = 0; bit < 8; ++bit) {
                // A001 is the polynomial 8005 with its bits reversed, which suits a register that
                // shifts to the right, lowest bit first.
                crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                                : static_cast<std::uint16_t>(crc >> 1);
            }
            m_table[i] = crc;
        }
    }

    std::uint16_t update(std::uint16_t crc, unsigned char byte) const {
        // One lookup replaces eight shifts: from FFFF the byte 00 picks entry FF, which is 4040,
        // and 00FF XOR 4040 gives 40BF.
        return static_cast<std::uint16_t>((crc >> 8) ^ m_table[(crc ^ byte) & 0xFF]);
    }

    std::uint16_t of(const std::string& bytes) const {
        std::uint16_t crc = 0xFFFF;
        for (const char c : bytes) {
            crc = update(crc, static_cast<unsigned char>(c));
        }
        return crc;
    }

  private:
    std::array<std::uint16_t, 256> m_table{};
};

// Low byte first, as the check code is written.
std::string check_code(std::uint16_t crc) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // For F685 the digits are taken as 8, 5, F, 6, giving 85F6.
    return {digits[(crc >> 4) & 0xF], digits[crc & 0xF], digits[(crc >> 12) & 0xF],
            digits[(crc >> 8) & 0xF]};
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // No digit has a negative value, so the caller can tell a bad character from 0.
    return -1;
}

// What the text arithmetic amounts to on any text: a pair that is not two hexadecimal
// digits sets the register to FFFF in place of register XOR byte.
std::uint16_t expected_crc_of_any_text(const ModbusCrc& crc_table, const std::string& text) {
    std::uint16_t crc = 0xFFFF;
    // Comparing k + 1 with the size avoids size - 1, which would wrap on an empty text; an
    // unpaired last character is left out.
    for (std::size_t k = 0; k + 1 < text.size(); k += 2) {
        const int high = hex_value(text[k]);
        const int low = hex_value(text[k + 1]);
        if (high < 0 || low < 0) {
            // Byte 00 leaves FFFF as it is before the shifts, so whatever came earlier is lost:
            // 01030100000G ends at 40BF, the same as 00 alone.
            crc = crc_table.update(0xFFFF, 0x00);
        } else {
            crc = crc_table.update(crc, static_cast<unsigned char>(high * 16 + low));
        }
    }
    return crc;
}

struct CrcCase {
    std::string given;
    // The argument as the call leaves it, with its blanks removed.
    std::string afterwards;
    std::string code;
};

}  // namespace

class ComputeCrc16Text : public testing::TestWithParam<CrcCase> {};

TEST_P(ComputeCrc16Text, GivesModbusCheckCodeLowByteFirst) {
    const CrcCase& c = GetParam();
    std::string text = c.given;
    EXPECT_EQ(compute_crc16_text(text), c.code);
    EXPECT_EQ(text, c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComputeCrc16Text,
    testing::Values(CrcCase{"010301000001", "010301000001", "85F6"},
                    CrcCase{"010603000001", "010603000001", "484E"},
                    CrcCase{"0106018C0001", "0106018C0001", "881D"},
                    CrcCase{"010601900001", "010601900001", "49DB"},
                    CrcCase{"010310180001", "010310180001", "00CD"},
                    CrcCase{"00A4", "00A4", "000B"}, CrcCase{"0000", "0000", "01B0"},
                    CrcCase{"FFFF", "FFFF", "0000"}, CrcCase{"", "", "FFFF"},
                    // the frames of the instructions window's diagram
                    CrcCase{"010603000064", "010603000064", "8865"},
                    // CRC-16/MODBUS check value: "123456789" in ASCII gives 4B37
                    CrcCase{"313233343536373839", "313233343536373839", "374B"}));

// Blanks may even split a pair, and an unpaired last digit adds nothing, so 0103010000010 keeps
// the code of 010301000001. The literal with B0 is split before a1 because the hexadecimal escape
// would take the a and the 1 as further digits.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ComputeCrc16Text,
    testing::Values(CrcCase{"01 03 01 00 00 01", "010301000001", "85F6"},
                    CrcCase{" 0 1030100000 1 ", "010301000001", "85F6"},
                    CrcCase{"0a0b", "0a0b", "46D7"}, CrcCase{"0A0B", "0A0B", "46D7"},
                    CrcCase{"0103010000010", "0103010000010", "85F6"}, CrcCase{"1", "1", "FFFF"},
                    // a pair that is not hexadecimal restarts the register
                    CrcCase{"00", "00", "BF40"}, CrcCase{"0G", "0G", "BF40"},
                    CrcCase{"G0", "G0", "BF40"}, CrcCase{"01030100000G", "01030100000G", "BF40"},
                    CrcCase{"010301000001G", "010301000001G", "85F6"},
                    // a double-byte character split across two pairs: the first
                    // restarts the register, the second (a1) is read as A1
                    CrcCase{"0\xB0"
                            "a1",
                            "0\xB0"
                            "a1",
                            check_code(ModbusCrc().of(std::string("\x00\xA1", 2)))},
                    CrcCase{
                        "0G0301000001", "0G0301000001",
                        check_code(ModbusCrc().of(std::string("\x00\x03\x01\x00\x00\x01", 6)))}));

TEST(ComputeCrc16TextCrossCheck, AgreesWithTableCrcOnRandomTexts) {
    const ModbusCrc crc_table;
    // The fixed seed makes mt19937 give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 rng(1106);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_frame_bytes(rng, 64);
        std::string text = spell_as_hex_text(bytes, rng);
        // The call changes text, so the typed form is kept for the failure message and the blank
        // check.
        const std::string typed = text;
        ASSERT_EQ(compute_crc16_text(text), check_code(crc_table.of(bytes))) << typed;
        ASSERT_EQ(text, without_blanks(typed));
    }
}

TEST(ComputeCrc16TextRobustness, AnyBytesGiveFourDigitsOfTheRestartRule) {
    const ModbusCrc crc_table;
    std::mt19937 rng(11064);
    for (int i = 0; i < 3000; ++i) {
        const std::string given = random_bytes(rng, 60);
        std::string text = given;
        const std::string code = compute_crc16_text(text);
        ASSERT_TRUE(is_upper_hex_text(code, 4)) << code;
        ASSERT_EQ(text, without_blanks(given));
        // The model needs text without its blanks, as it would otherwise pair a blank with a
        // digit.
        ASSERT_EQ(code, check_code(expected_crc_of_any_text(crc_table, text)));
    }
}

TEST(ComputeCrc16TextRobustness, LongFrameMatchesTableCrc) {
    const ModbusCrc crc_table;
    std::mt19937 rng(11065);
    std::string bytes = random_frame_bytes(rng, 0);
    for (int i = 0; i < 50000; ++i) {
        bytes.push_back(static_cast<char>(rng() & 0xFF));
    }
    std::string text = spell_as_hex_text(bytes, rng);
    EXPECT_EQ(compute_crc16_text(text), check_code(crc_table.of(bytes)));
}
