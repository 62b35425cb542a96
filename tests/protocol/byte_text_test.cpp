#include "protocol/byte_text.h"

#include <gtest/gtest.h>

TEST(RemoveBlanks, RemovesEveryAsciiSpaceWherever) {
    std::string text = " 01 0 3  ";
    remove_blanks(text);
    EXPECT_EQ(text, "0103");
}

TEST(UpperCaseGbk, TurnsOnlyLatinLowerCase) {
    EXPECT_EQ(upper_case_gbk("ab@z{"), "AB@Z{");
    // 0x81 0x61 is one double-byte character whose second byte looks like 'a'.
    EXPECT_EQ(upper_case_gbk("a\x81\x61" "b"), "A\x81\x61" "B");
    // A lead byte at the very end has no second byte to protect.
    EXPECT_EQ(upper_case_gbk("a\x81"), "A\x81");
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
