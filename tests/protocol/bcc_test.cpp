/*
 * Checks six checksum routines: plain sum, two's complement of the sum, and XOR, for frames typed
 * as hex text and for frames typed as characters. A routine works in place, dropping blanks and
 * upper-casing the caller's text, and returns the checksum, so a test looks at both. Tables cover
 * whole commands and odd input, the cross-checks work out the same values from random bytes, and
 * the last test checks the shape of the results for arbitrary bytes. Both XOR routines leave out
 * the first byte of the frame, and the hex one also cuts its two digits from the text.
 */
#include "protocol/bcc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "gbk.h"
#include "random_text.h"

namespace {

using BccRoutine = std::string (*)(std::string&);

std::string hex_of(const std::string& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        // A plain char may be signed, and a byte such as B0 would then give a negative index into
        // the digits.
        const auto byte = static_cast<unsigned char>(c);
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// The frame body of an STX-form command as hex text: STX, the fields, ETX.
std::string stx_body(const std::string& fields) {
    // The fields "01" give "02303103": the frame marks are already hex text, so only the fields
    // are converted.
    return "02" + hex_of(fields) + "03";
}

std::string at_text(const std::string& fields) {
    return "@" + fields + ":";
}

// The two BCC characters of a value, and their spelling by codes in an STX frame text.
std::string bcc_characters(unsigned value) {
    // Only the low byte counts: a sum of 1DA gives "DA".
    return hex_of(std::string(1, static_cast<char>(value & 0xFF)));
}

// Converts twice, as the hex routines do with their result: DA becomes the characters "DA", and
// their codes 44 and 41 become "4441".
std::string spelled(unsigned value) {
    return hex_of(bcc_characters(value));
}

}  // namespace

// ---- the four quick commands, every routine ----

struct CommandCase {
    // Ends up in the test's name, so it must be unique and made of letters, digits or underscores.
    const char* name;
    std::string fields;  // station number through write value, as characters
    // The hex results have four digits, the codes of two checksum characters; the ascii results
    // are those two characters themselves.
    std::string add_hex, add2_hex, xor_hex, add_ascii, add2_ascii, xor_ascii;
};

class BccOfQuickCommands : public testing::TestWithParam<CommandCase> {};

TEST_P(BccOfQuickCommands, StxForm) {
    const CommandCase& c = GetParam();
    const std::string body = stx_body(c.fields);
    // One text goes through all three routines, and XOR has to come last because it removes the
    // leading "02". The two sums must leave the text as it was.
    std::string text = body;
    EXPECT_EQ(compute_bcc_add_hex(text), c.add_hex);
    EXPECT_EQ(text, body);
    EXPECT_EQ(compute_bcc_add2_hex(text), c.add2_hex);
    EXPECT_EQ(text, body);
    EXPECT_EQ(compute_bcc_xor_hex(text), c.xor_hex);
    EXPECT_EQ(text, body.substr(2));
}

TEST_P(BccOfQuickCommands, AtForm) {
    const CommandCase& c = GetParam();
    const std::string frame = at_text(c.fields);
    std::string text = frame;
    EXPECT_EQ(compute_bcc_add_ascii(text), c.add_ascii);
    EXPECT_EQ(compute_bcc_add2_ascii(text), c.add2_ascii);
    EXPECT_EQ(compute_bcc_xor_ascii(text), c.xor_ascii);
    EXPECT_EQ(text, frame);
}

// ReadPv traced: its nine characters add up to 1D5. With STX and ETX that is 1DA, so the sum is DA
// ("4441") and its complement 26 ("3236"). The XOR without STX is 50 ("3530"). In the "@" form, 40
// and 3A bring the sum to 24F, giving "4F" and the complement "B1".
INSTANTIATE_TEST_SUITE_P(
    Commands, BccOfQuickCommands,
    testing::Values(
        CommandCase{"ReadPv", "011R01000", "4441", "3236", "3530", "4F", "B1", "69"},
        CommandCase{"WriteSv", "011W03000,0001", "4345", "3332", "3741", "43", "BD", "43"},
        CommandCase{"WriteCom", "011W018C0,0001", "4537", "3139", "3033", "5C", "A4", "3A"},
        CommandCase{"WriteRun", "011W01900,0001", "4435", "3242", "3731", "4A", "B6", "48"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// ---- edge cases of the STX-form routines ----

struct EdgeCase {
    BccRoutine routine;
    std::string given;
    // The caller's text after the call, which the hex XOR routine leaves two characters shorter,
    // or empty if it had fewer than two.
    std::string afterwards;
    std::string result;
};

// Each routine both rewrites the caller's text and returns the BCC characters.
class BccEdgeCases : public testing::TestWithParam<EdgeCase> {};

TEST_P(BccEdgeCases, RewritesTheTextAndGivesTheBcc) {
    const EdgeCase& c = GetParam();
    std::string text = c.given;
    EXPECT_EQ(c.routine(text), c.result);
    EXPECT_EQ(text, c.afterwards);
}

// An odd digit at the end stays in the text but does not count: "02303" is 02 + 30 = 32, spelled
// "3332". A sum of 100, as for "FF01", gives 00 for the complement as well as for the sum. Blanks
// go before the digits are paired, so "0 2303..." still starts with the pair 02.
INSTANTIATE_TEST_SUITE_P(
    HexForm, BccEdgeCases,
    testing::Values(
        EdgeCase{compute_bcc_add_hex, "02 30 31 31 52 30 31 30 30 30 03", "0230313152303130303003",
                 "4441"},
        EdgeCase{compute_bcc_add_hex, "0 2303131523031303030 03", "0230313152303130303003", "4441"},
        EdgeCase{compute_bcc_add_hex,
                 "02303131573031384330"
                 "2c"
                 "3030303103",
                 "02303131573031384330"
                 "2C"
                 "3030303103",
                 "4537"},
        EdgeCase{compute_bcc_add_hex, "02303", "02303", "3332"},
        EdgeCase{compute_bcc_xor_hex, "02303", "303", "3330"},
        // the first two characters go whatever they hold
        EdgeCase{compute_bcc_xor_hex, "FF30", "30", "3330"},
        EdgeCase{compute_bcc_xor_hex, " f f30", "30", "3330"},
        EdgeCase{compute_bcc_xor_hex, "", "", "3030"},
        EdgeCase{compute_bcc_xor_hex, "0", "", "3030"},
        EdgeCase{compute_bcc_xor_hex, "02", "", "3030"},
        EdgeCase{compute_bcc_add_hex, "", "", "3030"},
        EdgeCase{compute_bcc_add2_hex, "", "", "3030"},
        EdgeCase{compute_bcc_add_hex, "0203", "0203", "3035"},
        EdgeCase{compute_bcc_add_hex, "FF01", "FF01", "3030"},
        EdgeCase{compute_bcc_add2_hex, "FF01", "FF01", "3030"},
        EdgeCase{compute_bcc_add2_hex, "01", "01", "4646"},
        // a pair that is not hexadecimal counts by its value: 0G is -2
        EdgeCase{compute_bcc_add_hex, "0G", "0G", "4645"},
        EdgeCase{compute_bcc_add2_hex, "0G", "0G", "3032"},
        EdgeCase{compute_bcc_xor_hex, "020G", "0G", "4645"},
        EdgeCase{compute_bcc_add_hex, "0g", "0G", "4645"},
        // a double-byte character stays whole: 癮 (B0 61) is -34, DE
        EdgeCase{compute_bcc_add_hex, "0a" + gbk("癮"), "0A" + gbk("癮"), "4538"},
        // split across two pairs: 0B0 is -2, then a1 is A1; sum 9F
        EdgeCase{compute_bcc_add_hex, "0" + gbk("癮") + "1", "0" + gbk("癮") + "1", "3946"}));

// ---- edge cases of the "@"-form routines ----

INSTANTIATE_TEST_SUITE_P(
    AtForm, BccEdgeCases,
    testing::Values(
        EdgeCase{compute_bcc_add_ascii, "@011r01000:", "@011R01000:", "4F"},
        EdgeCase{compute_bcc_xor_ascii, "@011r01000:", "@011R01000:", "69"},
        EdgeCase{compute_bcc_add_ascii, "@ 01 1R 01000 :", "@011R01000:", "4F"},
        EdgeCase{compute_bcc_add_ascii, "@", "@", "40"},
        EdgeCase{compute_bcc_add2_ascii, "@", "@", "C0"},
        EdgeCase{compute_bcc_xor_ascii, "@", "@", "00"},
        EdgeCase{compute_bcc_add_ascii, "", "", "00"},
        EdgeCase{compute_bcc_add2_ascii, "", "", "00"},
        EdgeCase{compute_bcc_xor_ascii, "", "", "00"},
        // both bytes of a double-byte character count; 發 is B0 6C, its 6C not upper-cased
        EdgeCase{compute_bcc_add_ascii, "@" + gbk("發") + "a1", "@" + gbk("發") + "A1", "CE"},
        EdgeCase{compute_bcc_xor_ascii, "@" + gbk("發") + "a1", "@" + gbk("發") + "A1", "AC"},
        EdgeCase{compute_bcc_add_ascii, std::string("@\0:", 3), std::string("@\0:", 3), "7A"}));

// ---- cross-checks against byte arithmetic ----

TEST(BccCrossCheck, StxRoutinesAgreeWithByteSumAndXor) {
    // The fixed seed repeats the same frames on every run, so a failure can be reproduced.
    std::mt19937 rng(1107);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = "\x02" + random_frame_bytes(rng, 40);
        unsigned sum = 0;
        unsigned combined = 0;
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const auto byte = static_cast<unsigned char>(bytes[k]);
            sum += byte;
            // Index 0 is the STX, which the sum includes but the XOR leaves out.
            combined ^= k == 0 ? 0u : byte;
        }
        const std::string typed = spell_as_hex_text(bytes, rng);
        const std::string upper = hex_of(bytes);
        std::string text = typed;
        ASSERT_EQ(compute_bcc_add_hex(text), spelled(sum)) << typed;
        ASSERT_EQ(text, upper);
        // The routines rewrite their argument, so each one starts from a fresh copy of the typed
        // text.
        text = typed;
        // When the sum is a multiple of 256 this gives 256, which is cut to its low byte 00.
        ASSERT_EQ(compute_bcc_add2_hex(text), spelled(256 - sum % 256)) << typed;
        text = typed;
        ASSERT_EQ(compute_bcc_xor_hex(text), spelled(combined)) << typed;
        ASSERT_EQ(text, upper.substr(2));
    }
}

TEST(BccCrossCheck, AtRoutinesAgreeWithByteSumAndXor) {
    std::mt19937 rng(11071);
    // The range starts at the blank and includes lower-case letters, so both kinds of rewriting
    // are exercised. It holds no double-byte characters; the table above covers those.
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    for (int i = 0; i < 3000; ++i) {
        std::string typed = "@";
        for (std::size_t k = length(rng); k > 0; --k) {
            typed += static_cast<char>(printable(rng));
        }
        typed += ':';
        std::string upper;
        for (const char c : typed) {
            // Blanks are dropped before anything is added up. For "@ a:" the text becomes "@A:",
            // with sum BB, complement 45 and, without the "@", XOR 7B.
            if (c != ' ') {
                upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            }
        }
        unsigned sum = 0;
        unsigned combined = 0;
        for (std::size_t k = 0; k < upper.size(); ++k) {
            sum += static_cast<unsigned char>(upper[k]);
            combined ^= k == 0 ? 0u : static_cast<unsigned char>(upper[k]);
        }
        std::string text = typed;
        ASSERT_EQ(compute_bcc_add_ascii(text), bcc_characters(sum)) << typed;
        ASSERT_EQ(text, upper);
        text = typed;
        ASSERT_EQ(compute_bcc_add2_ascii(text), bcc_characters(256 - sum % 256)) << typed;
        text = typed;
        ASSERT_EQ(compute_bcc_xor_ascii(text), bcc_characters(combined)) << typed;
    }
}

// ---- any bytes at all ----

namespace {

bool is_spelled_bcc(const std::string& result) {
    if (result.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; i += 2) {
        const std::string pair = result.substr(i, 2);
        // Comparing two-character strings is enough here: between "30" and "39" the second
        // character can only be a digit, and "3A" sorts after "39" but before "41".
        const bool digit = pair >= "30" && pair <= "39";
        const bool letter = pair >= "41" && pair <= "46";
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

// After the rewrite no blank is left and every a-z stands as the second byte of a
// double-byte character.
bool is_normalised(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x81 && byte <= 0xFE) {
            // Skips the second byte, which may look like a lower-case letter, as in 癮 (B0 61). If
            // the lead byte is the last one, the index moves to the end and the loop stops.
            ++i;
        } else if (byte == ' ' || (byte >= 'a' && byte <= 'z')) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(BccRobustness, AnyBytesGiveBccCharactersOfTheDocumentedShape) {
    std::mt19937 rng(11072);
    // XOR must stay last: its check uses the normalised text that the two sum routines leave
    // behind.
    const BccRoutine hex_routines[] = {compute_bcc_add_hex, compute_bcc_add2_hex,
                                       compute_bcc_xor_hex};
    const BccRoutine ascii_routines[] = {compute_bcc_add_ascii, compute_bcc_add2_ascii,
                                         compute_bcc_xor_ascii};
    for (int i = 0; i < 2000; ++i) {
        const std::string given = random_bytes(rng, 60);
        std::string normalised;
        for (const BccRoutine routine : hex_routines) {
            std::string text = given;
            const std::string result = routine(text);
            ASSERT_TRUE(is_spelled_bcc(result)) << result;
            // The expected text is the normalised one without its first two characters. The cut is
            // limited to the length because substr throws when it starts past the end, as it would
            // for an empty text.
            if (routine == compute_bcc_xor_hex) {
                // The STX pair goes after upper-casing, which may leave a character's
                // second byte first.
                ASSERT_EQ(text, normalised.substr(std::min<std::size_t>(2, normalised.size())));
            } else {
                ASSERT_TRUE(is_normalised(text));
                normalised = text;
            }
        }
        for (const BccRoutine routine : ascii_routines) {
            std::string text = given;
            const std::string result = routine(text);
            ASSERT_TRUE(is_upper_hex_text(result, 2)) << result;
            ASSERT_TRUE(is_normalised(text));
            // Blanks are removed and letters change in place, so the text can shrink but must not
            // grow.
            ASSERT_LE(text.size(), given.size());
        }
    }
}
