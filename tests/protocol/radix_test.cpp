/*
 * Checks the conversion of digit texts between radices and the XOR of two texts of bits. Both
 * routines take their texts by reference and rewrite them, so the tests pass copies and compare
 * what is left in them as well as the result. Tables pin down single cases; loops on fixed seeds
 * then compare conversions with plain integer arithmetic, or feed arbitrary bytes and check only
 * what must hold for any input.
 */
#include "protocol/radix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

#include "gbk.h"
#include "random_text.h"

namespace {

// Stands as the result itself when either radix is out of range; the text is then left as given,
// with its blanks and letter case.
const std::string radix_range_error = gbk("参数错误-进制只能在2-36之间");

// The offending text goes in as raw bytes because it may hold a NUL or characters already in GBK,
// which gbk, reading a UTF-8 C string, could not pass through. Callers give it as rewritten, so g1
// is quoted as G1.
std::string digit_error(const std::string& text, const char* radix_in_chinese) {
    return gbk("参数错误-") + text + gbk("不是一个有效的") + gbk(radix_in_chinese) +
           gbk("进制数！");
}

// An independent writing of a value in a radix, for the cross-check below.
std::string write_in_radix(std::uint64_t value, unsigned radix) {
    static constexpr char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string digits;
    // The body runs once even for 0, which gives the text 0. Each remainder is the lowest digit
    // still to be written, so it goes in front: 6 in radix 2 yields 0, 1, 1 and ends as 110. The
    // radix must lie between 2 and 36: 1 would never bring a nonzero value down to 0, and the
    // alphabet ends at Z.
    do {
        digits.insert(digits.begin(), alphabet[value % radix]);
        value /= radix;
    } while (value != 0);
    return digits;
}

}  // namespace

// ---- convert_radix_text ----

struct ConvertCase {
    std::string given;
    std::int32_t from;
    std::int32_t to;
    std::string result;
    // The given text after the call: trimmed at both ends and upper-cased, unless a radix was
    // refused.
    std::string afterwards;
};

class ConvertRadixText : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertRadixText, WritesTheValueInTheTargetRadix) {
    const ConvertCase& c = GetParam();
    std::string text = c.given;
    EXPECT_EQ(convert_radix_text(text, c.from, c.to), c.result);
    EXPECT_EQ(text, c.afterwards);
}

// A target radix of ten or more gets an even number of digits by a leading zero, so FF becomes
// 0255 in decimal. An empty text counts as 0: a single 0 in radix 2, but 00 in radix 16.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertRadixText,
    testing::Values(ConvertCase{"FFFF", 16, 2, std::string(16, '1'), "FFFF"},
                    ConvertCase{"ff", 16, 2, "11111111", "FF"},
                    ConvertCase{"0000", 16, 2, "0", "0000"}, ConvertCase{"", 16, 2, "0", ""},
                    ConvertCase{"", 2, 16, "00", ""}, ConvertCase{"1", 2, 16, "01", "1"},
                    ConvertCase{"100", 2, 16, "04", "100"}, ConvertCase{"255", 10, 16, "FF", "255"},
                    ConvertCase{"FF", 16, 10, "0255", "FF"}, ConvertCase{"35", 10, 36, "0Z", "35"},
                    ConvertCase{"0a", 16, 16, "0A", "0A"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertRadixText,
    testing::Values(
        // the same radix keeps leading zeros and adds none
        ConvertCase{"007", 8, 8, "007", "007"},
        // below radix ten the digit count is not evened
        ConvertCase{"100", 2, 8, "4", "100"}, ConvertCase{"10", 10, 9, "11", "10"},
        ConvertCase{"z", 36, 10, "35", "Z"}, ConvertCase{"10", 36, 2, "100100", "10"},
        // only blanks at the ends are trimmed
        ConvertCase{" ff ", 16, 2, "11111111", "FF"},
        ConvertCase{"FFFFFFFF", 16, 10, "4294967295", "FFFFFFFF"},
        ConvertCase{"FFFFFFFF", 16, 2, std::string(32, '1'), "FFFFFFFF"},
        ConvertCase{"7FFFFFFFFFFFFFFF", 16, 36, "01Y2P0IJ32E8E7", "7FFFFFFFFFFFFFFF"},
        // 2^53 - 1, the last value every double step holds exactly
        ConvertCase{"1FFFFFFFFFFFFF", 16, 10, "9007199254740991", "1FFFFFFFFFFFFF"}));

// The radices are judged before the text is touched, hence the surviving blank in the third case.
// A digit error comes after upper-casing and names the source radix. Inside the text a blank, a
// minus sign or a NUL is a bad digit; the NUL needs the explicit length 2, or the string would end
// before it.
INSTANTIATE_TEST_SUITE_P(
    Errors, ConvertRadixText,
    testing::Values(ConvertCase{"ff", 1, 16, radix_range_error, "ff"},
                    ConvertCase{"ff", 16, 37, radix_range_error, "ff"},
                    ConvertCase{" ff", 0, 2, radix_range_error, " ff"},
                    ConvertCase{"ff", INT32_MIN, INT32_MAX, radix_range_error, "ff"},
                    ConvertCase{"G1", 16, 2, digit_error("G1", "十六"), "G1"},
                    ConvertCase{"g1", 16, 2, digit_error("G1", "十六"), "G1"},
                    ConvertCase{"2", 2, 16, digit_error("2", "二"), "2"},
                    ConvertCase{"a", 10, 16, digit_error("A", "十"), "A"},
                    ConvertCase{"B", 11, 16, digit_error("B", "十一"), "B"},
                    ConvertCase{"K", 20, 2, digit_error("K", "二十"), "K"},
                    ConvertCase{"-1", 36, 2, digit_error("-1", "三十六"), "-1"},
                    ConvertCase{"1 0", 2, 16, digit_error("1 0", "二"), "1 0"},
                    // a double-byte character stays whole in the text and in the message
                    ConvertCase{"a" + gbk("癮"), 16, 2, digit_error("A" + gbk("癮"), "十六"),
                                "A" + gbk("癮")},
                    ConvertCase{std::string("1\0", 2), 2, 10,
                                digit_error(std::string("1\0", 2), "二"), std::string("1\0", 2)}));

TEST(ConvertRadixTextCrossCheck, AgreesWithIntegerArithmeticBelowTwoToThe53) {
    std::mt19937_64 rng(1106);
    std::uniform_int_distribution<std::int32_t> radix(2, 36);
    for (int i = 0; i < 5000; ++i) {
        // The shift runs from 11 to 63, leaving between 53 bits and 1 bit of the random number, so
        // short and long texts both turn up.
        const std::uint64_t value = rng() >> (11 + rng() % 53);  // below 2^53, all sizes
        const std::int32_t from = radix(rng);
        const std::int32_t to = radix(rng);
        std::string text = write_in_radix(value, from);
        std::string expected = from == to ? text : write_in_radix(value, to);
        // Equal radices hand the text back without evening; otherwise 5 is expected as 05 in radix
        // 16, but as 5 in radix 8.
        if (from != to && to >= 10 && expected.size() % 2 == 1) {
            expected.insert(expected.begin(), '0');
        }
        ASSERT_EQ(convert_radix_text(text, from, to), expected)
            << value << " from " << from << " to " << to;
    }
}

TEST(ConvertRadixTextRobustness, HugeValuesConvertWithoutFailing) {
    // Beyond 64 bits the value stays at the largest 64-bit one.
    const std::string largest = std::string(63, '1');
    std::string hex_digits(100000, 'F');
    EXPECT_EQ(convert_radix_text(hex_digits, 16, 2), largest);
    std::string z_digits(100000, 'z');
    EXPECT_EQ(convert_radix_text(z_digits, 36, 2), largest);
    // A long text is not by itself a huge value: the zeros before the 1 must not trip the limit.
    std::string leading_zeros = std::string(100000, '0') + "1";
    EXPECT_EQ(convert_radix_text(leading_zeros, 2, 16), "01");
}

TEST(ConvertRadixTextRobustness, AnyBytesAndRadicesGiveDigitsOrAnErrorText) {
    std::mt19937 rng(11062);
    // Draws -1, 0, 1, 37 and 38 as well, so that refused radices are exercised along with bad
    // digits.
    std::uniform_int_distribution<std::int32_t> radix(-1, 38);
    const std::string error_head = gbk("参数错误-");
    for (int i = 0; i < 3000; ++i) {
        const std::string given = random_bytes(rng, 24);
        std::string text = given;
        const std::int32_t from = radix(rng);
        const std::int32_t to = radix(rng);
        const std::string result = convert_radix_text(text, from, to);
        if (result.rfind(error_head, 0) == 0) {
            continue;
        }
        const auto is_digit_of_target = [to](char c) {
            // Error texts were skipped above, so the target radix is expected to be within 2 to 36
            // here and cuts the alphabet to its own digits: 0 to F for 16.
            const auto digits = std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ").substr(0, to);
            return digits.find(c) != std::string::npos;
        };
        ASSERT_FALSE(result.empty());
        ASSERT_TRUE(std::all_of(result.begin(), result.end(), is_digit_of_target) || from == to);
    }
}

// ---- xor_binary_texts ----

struct XorCase {
    std::string first;
    std::string second;
    std::string result;
    std::string first_afterwards;
    // The second text lined up with the right end of the first: filled with zeros on the left when
    // shorter (1 under 101 becomes 001), cut to its last characters when longer (101 under 01
    // becomes 01).
    std::string second_afterwards;
};

class XorBinaryTexts : public testing::TestWithParam<XorCase> {};

TEST_P(XorBinaryTexts, AlignsTheSecondUnderTheFirst) {
    const XorCase& c = GetParam();
    std::string first = c.first;
    std::string second = c.second;
    EXPECT_EQ(xor_binary_texts(first, second), c.result);
    EXPECT_EQ(first, c.first_afterwards);
    EXPECT_EQ(second, c.second_afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XorBinaryTexts,
    testing::Values(XorCase{"101", "1", "100", "101", "001"},
                    XorCase{"01", "101", "00", "01", "01"}, XorCase{"101", "", "101", "101", "000"},
                    XorCase{"", "101", "", "", ""}, XorCase{"", "", "", "", ""},
                    XorCase{"1010 0000", "1 1", "10100011", "10100000", "00000011"},
                    // characters that are not bits differ from everything but themselves
                    XorCase{"1111", "ab1a", "1101", "1111", "ab1a"},
                    XorCase{"ab", "ab", "00", "ab", "ab"}));

TEST(XorBinaryTextsRobustness, ResultIsAsLongAsTheFirstWithoutBlanks) {
    std::mt19937 rng(11063);
    for (int i = 0; i < 3000; ++i) {
        const std::string first_given = random_bytes(rng, 40);
        std::string first = first_given;
        std::string second = random_bytes(rng, 40);
        const std::string result = xor_binary_texts(first, second);
        ASSERT_EQ(first, without_blanks(first_given));
        ASSERT_EQ(result.size(), first.size());
        // The first text alone sets the length, whatever the random length of the second.
        ASSERT_EQ(second.size(), first.size());
        ASSERT_EQ(result.find_first_not_of("01"), std::string::npos);
    }
}
