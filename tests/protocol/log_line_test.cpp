#include "protocol/log_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "protocol/gbk.h"

namespace {

std::string header(const std::string& number, const char* time_utf8, const char* suffix_utf8) {
    return "\r\n" + number + gbk(time_utf8) + gbk(suffix_utf8);
}

}  // namespace

TEST(LogHeaderLine, NumberTwelveAtTwelveThirtyFourFiftySix) {
    const std::string sent = log_header_line(12, 12, 34, 56, LogDirection::sent);
    EXPECT_EQ(sent, header("12    ", "12时34分56秒  ", "  //发： "));
    EXPECT_EQ(sent.size(), 31u);
    // Four blanks stand between the time and "//".
    EXPECT_NE(sent.find(gbk("秒") + "    //"), std::string::npos);

    EXPECT_EQ(log_header_line(12, 12, 34, 56, LogDirection::received),
              header("12    ", "12时34分56秒  ", "  //收： "));
}

TEST(LogHeaderLine, HoursMinutesAndSecondsBelowTenKeepTwoDigits) {
    EXPECT_EQ(log_header_line(1, 0, 5, 9, LogDirection::sent),
              header("1     ", "00时05分09秒  ", "  //发： "));
}

struct NumberCase {
    std::int32_t seq;
    const char* shown;  // the six bytes of the number field
};

class LogHeaderNumber : public ::testing::TestWithParam<NumberCase> {};

// A six-digit number is followed directly by the time; longer ones, the negative and
// the extreme 32-bit values, are cut to their first six bytes without spilling into
// the time.
TEST_P(LogHeaderNumber, IsPaddedOrCutToSixBytes) {
    const NumberCase& c = GetParam();
    const std::string line = log_header_line(c.seq, 8, 7, 6, LogDirection::received);
    EXPECT_EQ(line, header(c.shown, "08时07分06秒  ", "  //收： "));
}

INSTANTIATE_TEST_SUITE_P(Numbers, LogHeaderNumber,
                         ::testing::Values(NumberCase{0, "0     "}, NumberCase{99999, "99999 "},
                                           NumberCase{123456, "123456"},
                                           NumberCase{1234567, "123456"}, NumberCase{-7, "-7    "},
                                           NumberCase{-123456, "-12345"},
                                           NumberCase{INT32_MAX, "214748"},
                                           NumberCase{INT32_MIN, "-21474"}));

// A clock never hands over such values, but the line keeps its 31 bytes whatever it
// is given.
TEST(LogHeaderLine, OutOfRangeTimesStillGiveThirtyOneBytes) {
    const int odd_values[] = {-1, 100, 12345, INT_MIN, INT_MAX};
    for (int v : odd_values) {
        const std::string line = log_header_line(INT32_MIN, v, v, v, LogDirection::sent);
        EXPECT_EQ(line.size(), 31u) << v;
        EXPECT_EQ(line.substr(22), gbk("  //发： ")) << v;
    }
}

TEST(ReceivedByteHexText, EveryByteIsTwoUpperCaseDigits) {
    EXPECT_EQ(received_byte_hex_text(0), "00");
    EXPECT_EQ(received_byte_hex_text(10), "0A");
    EXPECT_EQ(received_byte_hex_text(255), "FF");
    EXPECT_EQ(received_byte_hex_text(1) + received_byte_hex_text(2) + received_byte_hex_text(3),
              "010203");
    for (int b = 0; b < 256; ++b) {
        char expected[3];
        std::snprintf(expected, sizeof expected, "%02X", b);
        EXPECT_EQ(received_byte_hex_text(static_cast<unsigned char>(b)), expected);
    }
}
