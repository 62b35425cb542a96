/*
 * Tests the small byte-level text helpers: blank removal, trimming, GBK upper-casing, cutting and
 * hexadecimal output. The blank functions and the in-place upper-casing change the string they are
 * given, so their tests call first and then compare the variable, while the others compare a
 * returned value.
 */
#include "protocol/byte_text.h"

#include <gtest/gtest.h>

#include "gbk.h"

TEST(RemoveBlanks, RemovesEveryAsciiSpaceWherever) {
    std::string text = " 01 0 3  ";
    remove_blanks(text);
    EXPECT_EQ(text, "0103");
}

TEST(RemoveBlanks, KeepsTabsFullWidthBlanksAndNul) {
    // The length 5 is given because the text holds a NUL, at which construction from a plain
    // literal would stop.
    std::string text = std::string("0\t1\0 ", 5) + gbk("　") + "2";
    remove_blanks(text);
    EXPECT_EQ(text, std::string("0\t1\0", 4) + gbk("　") + "2");
}

TEST(TrimBlanks, RemovesBlanksAtTheEndsOnly) {
    std::string text = "  0 1  ";
    trim_blanks(text);
    EXPECT_EQ(text, "0 1");
    std::string blanks = "   ";
    trim_blanks(blanks);
    EXPECT_EQ(blanks, "");
}

TEST(UpperCaseGbk, TurnsOnlyLatinLowerCase) {
    // The neighbours of the letter ranges, @ before A and { after z, must stay.
    EXPECT_EQ(upper_case_gbk("ab@z{"), "AB@Z{");
    // 0x81 0x61 is one double-byte character whose second byte looks like 'a'.
    EXPECT_EQ(upper_case_gbk("a\x81\x61"
                             "b"),
              "A\x81\x61"
              "B");
    // A lead byte at the very end has no second byte to protect.
    EXPECT_EQ(upper_case_gbk("a\x81"), "A\x81");
    // 0x80 opens no character, so the letter after it is upper-cased.
    EXPECT_EQ(upper_case_gbk("\x80"
                             "a"),
              "\x80"
              "A");
    EXPECT_EQ(upper_case_gbk(gbk("發") + "l" + gbk("發")), gbk("發") + "L" + gbk("發"));
}

TEST(UpperCaseGbk, InPlaceMatchesTheCopy) {
    // The q is the second byte of the character opened by FE, so it stays lower-case while y
    // becomes Y.
    std::string text = "x" + gbk("癮") +
                       "y\xFE"
                       "q";
    const std::string expected = upper_case_gbk(text);
    upper_case_gbk_in_place(text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text, "X" + gbk("癮") +
                        "Y\xFE"
                        "q");
}

TEST(FirstLastBytes, CutNeverFails) {
    EXPECT_EQ(first_bytes("abcd", 2), "ab");
    EXPECT_EQ(first_bytes("abcd", 0), "");
    EXPECT_EQ(first_bytes("abcd", -3), "");
    EXPECT_EQ(first_bytes("abcd", 9), "abcd");
    EXPECT_EQ(last_bytes("abcd", 2), "cd");
    EXPECT_EQ(last_bytes("abcd", -1), "");
    EXPECT_EQ(last_bytes("abcd", 9), "abcd");
}

TEST(ByteHexText, TwoUpperCaseDigitsOfTheLowByte) {
    EXPECT_EQ(byte_hex_text(0), "00");
    EXPECT_EQ(byte_hex_text(0x3), "03");
    EXPECT_EQ(byte_hex_text(0xDA), "DA");
    // The upper 24 bits are dropped: FFFFFF01 gives 01.
    EXPECT_EQ(byte_hex_text(0xFFFFFF01u), "01");
}
