#include "protocol/hex_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "gbk.h"
#include "random_text.h"

namespace {

struct TextCase {
    std::string given;
    std::string afterwards;
    std::string result;
};

std::string lrc_of_bytes(const std::string& bytes) {
    unsigned sum = 0;
    for (const char c : bytes) {
        sum += static_cast<unsigned char>(c);
    }
    static constexpr char digits[] = "0123456789ABCDEF";
    const unsigned lrc = (256 - sum % 256) % 256;
    return {digits[lrc >> 4], digits[lrc & 0xF]};
}

}  // namespace

// ---- parse_number_in_radix ----

struct ParseCase {
    std::string text;
    std::int32_t radix;
    std::int32_t value;
};

class ParseNumberInRadix : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberInRadix, ValuesDigitsWithMinusTwoForNonDigits) {
    const ParseCase& c = GetParam();
    std::string text = c.text;
    EXPECT_EQ(parse_number_in_radix(text, c.radix), c.value);
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberInRadix,
    testing::Values(ParseCase{"", 16, 0}, ParseCase{"FF", 16, 255}, ParseCase{"ff", 16, 255},
                    ParseCase{"0a", 16, 10}, ParseCase{"G1", 16, -31}, ParseCase{"GG", 16, -34},
                    ParseCase{"1G", 16, 14},
                    // a NUL or a high byte is a non-digit like any other
                    ParseCase{std::string("\0"
                                          "1",
                                          2),
                              16, -31},
                    ParseCase{"\xFF\xFF", 16, -34},
                    // only the hexadecimal alphabet has digits, whatever the radix
                    ParseCase{"12", 10, 12}, ParseCase{"Z", 36, -2}, ParseCase{"FF", 10, 165},
                    // the second byte of a GBK character is not upper-cased: 癮 is B0 61
                    ParseCase{gbk("癮"), 16, -34},
                    // 32-bit two's complement wrap
                    ParseCase{"7FFFFFFF", 16, INT32_MAX}, ParseCase{"80000000", 16, INT32_MIN},
                    ParseCase{"FFFFFFFF", 16, -1}, ParseCase{"100000000", 16, 0},
                    ParseCase{"123456789", 16, 0x23456789}));

TEST(ParseNumberInRadixWrap, ExtremeRadicesAndLongTextsStayDefined) {
    // Run under UBSan: every step wraps instead of overflowing.
    EXPECT_EQ(parse_number_in_radix(std::string(10000, 'F'), 16), -1);
    EXPECT_EQ(parse_number_in_radix("11", INT32_MIN), INT32_MIN + 1);
    EXPECT_EQ(parse_number_in_radix("FFFF", INT32_MAX), parse_number_in_radix("FFFF", INT32_MAX));
    EXPECT_EQ(parse_number_in_radix("1", 0), 1);
    EXPECT_EQ(parse_number_in_radix("G", -7), -2);
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        const std::int32_t radix = static_cast<std::int32_t>(rng());
        (void)parse_number_in_radix(random_bytes(rng, 40), radix);
    }
}

// ---- hex_text_to_bytes ----

class HexTextToBytes : public testing::TestWithParam<TextCase> {};

TEST_P(HexTextToBytes, RemovesBlanksAndReadsWholePairs) {
    const TextCase& c = GetParam();
    std::string text = c.given;
    EXPECT_EQ(hex_text_to_bytes(text), c.result);
    EXPECT_EQ(text, c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexTextToBytes,
    testing::Values(TextCase{"02303131523031303030030D", "02303131523031303030030D",
                             "\x02\x30\x31\x31\x52\x30\x31\x30\x30\x30\x03\x0D"},
                    TextCase{"01 03 01 00 00 01 85 f6", "01030100000185f6",
                             std::string("\x01\x03\x01\x00\x00\x01\x85\xF6", 8)},
                    TextCase{"0103A", "0103A", "\x01\x03"}, TextCase{"A", "A", ""},
                    TextCase{"", "", ""}, TextCase{"G1", "G1", "\xE1"},
                    TextCase{"GG", "GG", "\xDE"}, TextCase{"0 1 0 3", "0103", "\x01\x03"},
                    TextCase{"   ", "", ""}, TextCase{"0a0B", "0a0B", "\x0A\x0B"},
                    // a double-byte character split across two pairs: 0B0 is FE, then a1 is A1
                    TextCase{"0" + gbk("癮") + "1", "0" + gbk("癮") + "1", "\xFE\xA1"}));

TEST(HexTextToBytesCrossCheck, RandomWellFormedTextsGiveTheirBytes) {
    std::mt19937 rng(1105);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_frame_bytes(rng, 64);
        std::string text = spell_as_hex_text(bytes, rng);
        const std::string typed = text;
        ASSERT_EQ(hex_text_to_bytes(text), bytes) << typed;
        ASSERT_EQ(text, without_blanks(typed));
    }
}

TEST(HexTextToBytesRobustness, AnyBytesGiveOneBytePerPair) {
    std::mt19937 rng(11051);
    for (int i = 0; i < 3000; ++i) {
        const std::string given = random_bytes(rng, 80);
        std::string text = given;
        const std::string bytes = hex_text_to_bytes(text);
        ASSERT_EQ(text, without_blanks(given));
        ASSERT_EQ(bytes.size(), text.size() / 2);
    }
}

// ---- compute_lrc_text ----

class ComputeLrcText : public testing::TestWithParam<TextCase> {};

TEST_P(ComputeLrcText, GivesTwosComplementOfPairSum) {
    const TextCase& c = GetParam();
    std::string text = c.given;
    EXPECT_EQ(compute_lrc_text(text), c.result);
    EXPECT_EQ(text, c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeLrcText,
    testing::Values(
        // the Modbus console's ASCII quick commands
        TextCase{"010301000001", "010301000001", "FA"},
        TextCase{"010603000001", "010603000001", "F5"},
        TextCase{"0106018C0001", "0106018C0001", "6B"},
        TextCase{"010601900001", "010601900001", "67"},
        TextCase{"01 06 01 8c 00 01", "0106018C0001", "6B"},
        TextCase{"0103010000017", "0103010000017", "FA"},  // odd last digit ignored
        TextCase{"FF", "FF", "01"}, TextCase{"01", "01", "FF"}, TextCase{"", "", "00"},
        TextCase{"7", "7", "00"}, TextCase{"0 1 0 3", "0103", "FC"}, TextCase{"0a0b", "0A0B", "EB"},
        TextCase{"G1", "G1", "1F"}, TextCase{"GG", "GG", "22"},
        // the sum is reduced to eight bits only at the end
        TextCase{"FFFF", "FFFF", "02"}, TextCase{"FF FF FF FF", "FFFFFFFF", "04"},
        // a double-byte character stays whole: its second byte (a) is not upper-cased
        TextCase{"ab" + gbk("癮") + "cd", "AB" + gbk("癮") + "CD", "AA"},
        // split across two pairs, the second byte stays lower case yet its own pair
        // reads it as a digit: FE + A1
        TextCase{"0" + gbk("癮") + "1", "0" + gbk("癮") + "1", "61"}));

TEST(ComputeLrcTextFrames, ModbusAsciiFrameCarriesItsLrc) {
    // ":010100010001FC" is a read of one coil at address 1 from station 1.
    std::string message = "010100010001";
    EXPECT_EQ(compute_lrc_text(message), "FC");
}

TEST(ComputeLrcTextCrossCheck, AgreesWithByteSumLrcOnRandomTexts) {
    std::mt19937 rng(1106);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_frame_bytes(rng, 300);
        std::string text = spell_as_hex_text(bytes, rng);
        ASSERT_EQ(compute_lrc_text(text), lrc_of_bytes(bytes)) << text;
    }
}

TEST(ComputeLrcTextRobustness, AnyBytesGiveTheLrcOfTheirPairBytes) {
    std::mt19937 rng(11061);
    for (int i = 0; i < 3000; ++i) {
        std::string text = random_bytes(rng, 80);
        const std::string lrc = compute_lrc_text(text);
        ASSERT_TRUE(is_upper_hex_text(lrc, 2)) << lrc;
        ASSERT_EQ(text.find(' '), std::string::npos);
        // The rewritten text says which bytes were summed.
        std::string rewritten = text;
        ASSERT_EQ(lrc, lrc_of_bytes(hex_text_to_bytes(rewritten)));
    }
}

TEST(ComputeLrcTextRobustness, LongFrameSumsEveryPair) {
    std::string text(1 << 20, 'F');  // 524288 pairs of FF
    EXPECT_EQ(compute_lrc_text(text), "00");
}
