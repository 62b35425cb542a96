#include "protocol/settings_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct SettingTextCase {
    std::string text;
    int index;
};

void PrintTo(const SettingTextCase& c, std::ostream* os) {
    *os << '"' << c.text.substr(0, 20) << (c.text.size() > 20 ? "...\"" : "\"");
}

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();

const SettingTextCase setting_text_cases[] = {
    // What the program itself writes.
    {"0", 0},
    {"1", 1},
    {"9", 9},
    {"-1", -1},
    // Fractions truncate toward zero.
    {"2.9", 2},
    {"-0.5", 0},
    {"-2.9", -2},
    {".9", 0},
    {"3.", 3},
    {"1.5e1", 15},
    {"25e-1", 2},
    // Not a number.
    {"", 0},
    {"abc", 0},
    {"-", 0},
    {"+", 0},
    {".", 0},
    {"-.", 0},
    {"e5", 0},
    {"inf", 0},
    {"nan", 0},
    {"0x10", 0},
    {"\xB6\xFE", 0},  // a Chinese character, not a digit
    // Blanks and signs.
    {" 3", 3},
    {"\t 4", 4},
    {"+5", 5},
    {"- 5", 0},
    // A number followed by other characters reads as its leading number.
    {"12abc", 12},
    {"3 4", 3},
    {"7e", 7},
    {"7e+", 7},
    {"2,5", 2},
    {std::string("6\0"
                 "9",
                 3),
     6},
    // Huge values stop at the ends of the 32-bit range.
    {"2147483647", int_max},
    {"2147483648", int_max},
    {"99999999999", int_max},
    {"1e30", int_max},
    {"1e999", int_max},
    {"-2147483648", int_min},
    {"-2147483649", int_min},
    {"-1e30", int_min},
    {"-1e999", int_min},
    {"1e-999", 0},
    {"-1e-999", 0},
    {std::string(5000, '9'), int_max},
    // Beyond a double's range, written so that the exponent's sign is not the number's
    // size: below the smallest double they read as 0, above the largest they stop at the
    // end of their sign.
    {"." + std::string(323, '0') + "1", 0},
    {"-." + std::string(323, '0') + "1", 0},
    {"0." + std::string(400, '0') + "1e10", 0},
    {"-0." + std::string(400, '0') + "1e+10", 0},
    {"1" + std::string(310, '0') + "e-1", int_max},
    {"-1" + std::string(310, '0') + "e-1", int_min},
    {std::string(400, '0') + "1" + std::string(400, '0') + ".5e-2", int_max},
    {"0.0001e99999999999999999999999", int_max},
    {"-1e99999999999999999999999", int_min},
    {"1" + std::string(400, '0') + "e-99999999999999999999999", 0},
};

class IndexFromSettingText : public ::testing::TestWithParam<SettingTextCase> {};

TEST_P(IndexFromSettingText, ReadsLeadingNumberTruncatedAndClamped) {
    EXPECT_EQ(index_from_setting_text(GetParam().text), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Table, IndexFromSettingText, ::testing::ValuesIn(setting_text_cases));

}  // namespace
