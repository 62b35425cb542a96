/*
 * Tests how the text of an outgoing frame is built from the typed send text, and how that frame
 * text becomes the bytes for the port. The two steps are separate calls sharing the frame text by
 * reference: the build stores it, and the write may strip its blanks. So the table tests check the
 * text after the build, then the bytes, then the text again. Other tests cover the stored body,
 * short and lower-case texts, the automatic check switched off, and indexes outside the lists.
 */
#include "protocol/frame_building.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "protocol/hex_text.h"

namespace {

using namespace proto_start;
using namespace proto_bcc;

// The read-PV samples, as typed and with a blank between every two digits.
const std::string kReadCr = "02303131523031303030030D";
const std::string kReadLf = "02303131523031303030030D0A";
const std::string kReadCrBlanks = "02 30 31 31 52 30 31 30 30 30 03 0D";
const std::string kReadLfBlanks = "02 30 31 31 52 30 31 30 30 30 03 0D 0A";
const std::string kReadAtt = "@011R01000:";

// Bytes from blank-separated pairs of hex digits: "03 0D" -> "\x03\x0D".
std::string bytes(const std::string& pairs) {
    std::istringstream in(pairs);
    std::string out;
    std::string pair;
    while (in >> pair) {
        out += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return out;
}

// The stored texts start as a previous build left them, so that a row which must
// leave them alone shows it.
class ProtoBuild : public ::testing::Test {
  protected:
    // auto_check comes last here so that it can default to true; in build_proto_frame_text it
    // stands second. Calls within one test share both stored strings, so a later build starts from
    // what an earlier one left.
    void build(const std::string& send_text, int start, int bcc, bool auto_check = true) {
        build_proto_frame_text(send_text, auto_check, start, bcc, frame_text, frame_body);
    }
    std::string frame_text = "previous frame";
    std::string frame_body = "previous body";
};

struct ProtoRow {
    // Used as the end of the test's name, so GoogleTest needs it unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int start;
    int bcc;
    std::string send_text;
    std::string frame_text;
    std::string wire;  // what goes to the port
    // The write strips blanks in the STX forms and keeps them in the "@" form.
    std::string frame_text_after_write;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be shown as
// raw bytes.
void PrintTo(const ProtoRow& row, std::ostream* os) {
    *os << row.name;
}

class ProtoWorkedExample : public ::testing::TestWithParam<ProtoRow> {};

TEST_P(ProtoWorkedExample, BuildsAndWrites) {
    const ProtoRow& row = GetParam();
    std::string frame_text = "previous frame";
    std::string frame_body = "previous body";
    build_proto_frame_text(row.send_text, true, row.start, row.bcc, frame_text, frame_body);
    EXPECT_EQ(frame_text, row.frame_text);
    // This call edits frame_text through its reference, so the check of the built text has to come
    // before it and the last check after it.
    EXPECT_EQ(frame_wire_bytes_proto(frame_text, row.start), row.wire);
    EXPECT_EQ(frame_text, row.frame_text_after_write);
}

const std::string kReadBytes = "02 30 31 31 52 30 31 30 30 30 03";

// In hexadecimal, the body bytes 02 to 03 sum to 1DA, so ADD gives DA, sent as the characters 44
// 41. ADD2 is 100 - DA = 26, sent as 32 36. XOR leaves out the STX byte and gives 50, sent as 35
// 30. For the "@" text the sum over all characters is 24F, giving 4F and B1, while XOR starts
// after the "@" and gives 69. There the digits are appended as plain text, and CR LF is added only
// to the wire bytes.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProtoWorkedExample,
    ::testing::Values(
        ProtoRow{"CrNone", stx_cr, none, kReadCr, kReadCr, bytes(kReadBytes + " 0D"), kReadCr},
        ProtoRow{"CrAdd", stx_cr, add, kReadCr, "023031315230313030300344410D",
                 bytes(kReadBytes + " 44 41 0D"), "023031315230313030300344410D"},
        ProtoRow{"CrAdd2", stx_cr, add2, kReadCr, "023031315230313030300332360D",
                 bytes(kReadBytes + " 32 36 0D"), "023031315230313030300332360D"},
        ProtoRow{"CrXor", stx_cr, xor_, kReadCr, "023031315230313030300335300D",
                 bytes(kReadBytes + " 35 30 0D"), "023031315230313030300335300D"},
        ProtoRow{"LfNone", stx_lf, none, kReadLf, kReadLf, bytes(kReadBytes + " 0D 0A"), kReadLf},
        ProtoRow{"LfAdd", stx_lf, add, kReadLf, "023031315230313030300344410D0A",
                 bytes(kReadBytes + " 44 41 0D 0A"), "023031315230313030300344410D0A"},
        ProtoRow{"LfXor", stx_lf, xor_, kReadLf, "023031315230313030300335300D0A",
                 bytes(kReadBytes + " 35 30 0D 0A"), "023031315230313030300335300D0A"},
        ProtoRow{"AttNone", att, none, kReadAtt, kReadAtt, kReadAtt + "\r\n", kReadAtt},
        ProtoRow{"AttAdd", att, add, kReadAtt, "@011R01000:4F", "@011R01000:4F\r\n",
                 "@011R01000:4F"},
        ProtoRow{"AttAdd2", att, add2, kReadAtt, "@011R01000:B1", "@011R01000:B1\r\n",
                 "@011R01000:B1"},
        ProtoRow{"AttXor", att, xor_, kReadAtt, "@011R01000:69", "@011R01000:69\r\n",
                 "@011R01000:69"},
        // Typed with blanks: ADD shows the normalised body; XOR and NONE keep the
        // operator's bytes in the log until the first write strips the blanks.
        ProtoRow{"CrAddBlanks", stx_cr, add, kReadCrBlanks, "023031315230313030300344410D",
                 bytes(kReadBytes + " 44 41 0D"), "023031315230313030300344410D"},
        ProtoRow{"CrXorBlanks", stx_cr, xor_, kReadCrBlanks,
                 "02 30 31 31 52 30 31 30 30 30 03 35300D", bytes(kReadBytes + " 35 30 0D"),
                 "023031315230313030300335300D"},
        ProtoRow{"CrNoneBlanks", stx_cr, none, kReadCrBlanks, kReadCrBlanks,
                 bytes(kReadBytes + " 0D"), kReadCr},
        // With "STX(02)LF" the cut takes the four digits 0D 0A and the blank between
        // them, so the body keeps whole pairs.
        ProtoRow{"LfAdd2Blanks", stx_lf, add2, kReadLfBlanks, "023031315230313030300332360D0A",
                 bytes(kReadBytes + " 32 36 0D 0A"), "023031315230313030300332360D0A"},
        ProtoRow{"LfXorBlanks", stx_lf, xor_, kReadLfBlanks,
                 "02 30 31 31 52 30 31 30 30 30 03 35300D0A", bytes(kReadBytes + " 35 30 0D 0A"),
                 "023031315230313030300335300D0A"},
        ProtoRow{"CrAddTrailingBlank", stx_cr, add, kReadCrBlanks + " ",
                 "023031315230313030300344410D", bytes(kReadBytes + " 44 41 0D"),
                 "023031315230313030300344410D"},
        ProtoRow{"AttAddBlanks", att, add, "@011R 01000:", "@011R 01000:4F", "@011R 01000:4F\r\n",
                 "@011R 01000:4F"}),
    [](const ::testing::TestParamInfo<ProtoRow>& info) { return info.param.name; });

TEST_F(ProtoBuild, BodyIsCutForEveryBccKindOfTheStxForms) {
    build(kReadCr, stx_cr, none);
    EXPECT_EQ(frame_body, "0230313152303130303003");
    EXPECT_EQ(frame_text, kReadCr);
    // Kind 7 is outside the list, so the body is cut, here by four digits, but the frame is not
    // rebuilt: the kReadCr expected below is left from the first build.
    build(kReadLf, stx_lf, 7);
    EXPECT_EQ(frame_body, "0230313152303130303003");
    EXPECT_EQ(frame_text, kReadCr);
}

TEST_F(ProtoBuild, BodyAsTheBccRoutineLeftIt) {
    build(kReadCrBlanks, stx_cr, add);
    EXPECT_EQ(frame_body, "0230313152303130303003");
    build(kReadCr, stx_cr, xor_);
    EXPECT_EQ(frame_body, "30313152303130303003");  // without its STX pair
}

TEST_F(ProtoBuild, AttFormLeavesTheBodyAlone) {
    for (int bcc : {none, add, add2, xor_, 4}) {
        build(kReadAtt, att, bcc);
        EXPECT_EQ(frame_body, "previous body") << bcc;
    }
}

TEST_F(ProtoBuild, WithoutAutoCheckTheFrameIsTheSendText) {
    // With the check off neither the start character nor the BCC kind matters: indexes 3 and -1
    // also replace the frame by the send text, with its blanks and lower-case d untouched.
    for (int start : {stx_cr, stx_lf, att, 3, -1}) {
        build("02 30 0d", start, add, false);
        EXPECT_EQ(frame_text, "02 30 0d") << start;
        EXPECT_EQ(frame_body, "previous body") << start;
    }
}

TEST_F(ProtoBuild, StartCharacterOutsideTheListKeepsThePreviousFrame) {
    // A start index outside the list stops the build before the body is cut, so unlike a bad BCC
    // kind it leaves both strings as they were.
    for (int start : {3, -1, 1000}) {
        build(kReadCr, start, add);
        EXPECT_EQ(frame_text, "previous frame") << start;
        EXPECT_EQ(frame_body, "previous body") << start;
    }
}

TEST_F(ProtoBuild, BccKindOutsideTheListKeepsThePreviousFrame) {
    for (int start : {stx_cr, stx_lf, att}) {
        for (int bcc : {4, -1}) {
            build(kReadLf, start, bcc);
            // The body is not compared here because the STX forms cut it even for a BCC kind
            // outside the list.
            EXPECT_EQ(frame_text, "previous frame") << start << " " << bcc;
        }
    }
}

TEST_F(ProtoBuild, NothingBuiltYetKeepsTheEmptyFrame) {
    frame_text.clear();
    build(kReadCr, 5, add);
    EXPECT_EQ(frame_text, "");
}

struct ShortRow {
    int start;
    int bcc;
    std::string send_text;
    std::string frame_text;
};

void PrintTo(const ShortRow& row, std::ostream* os) {
    *os << row.start << "/" << row.bcc << " \"" << row.send_text << "\"";
}

class ProtoShortSendText : public ::testing::TestWithParam<ShortRow> {};

// No longer than the terminator: the body is empty and the frame is the BCC of the
// empty body ("00", spelled 3030) followed by the terminator; with XOR whatever blanks
// stood before the cut digits stay in front.
TEST_P(ProtoShortSendText, GivesTheBccOfTheEmptyBody) {
    const ShortRow& row = GetParam();
    std::string frame_text = "previous frame";
    std::string frame_body = "previous body";
    build_proto_frame_text(row.send_text, true, row.start, row.bcc, frame_text, frame_body);
    EXPECT_EQ(frame_text, row.frame_text);
    // The "@" form does not write the body, which still holds "previous body" there.
    if (row.start != att) {
        EXPECT_EQ(frame_body, "");
    }
}

// The sum of nothing and its complement are both 00, so ADD2 agrees with ADD. In " 0 D " the cut
// goes back over D and 0 with the blanks after them, and the leading blank is left before 30300D.
// "0D0" has three digits where the LF form cuts four, so nothing remains. The "@" form appends a
// plain 00, not 3030.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProtoShortSendText,
    ::testing::Values(ShortRow{stx_cr, add, "", "30300D"}, ShortRow{stx_cr, add2, "0D", "30300D"},
                      ShortRow{stx_cr, xor_, "D", "30300D"},
                      ShortRow{stx_cr, xor_, " 0 D ", " 30300D"},
                      ShortRow{stx_lf, add, "0D0", "30300D0A"},
                      ShortRow{stx_lf, xor_, "", "30300D0A"}, ShortRow{stx_cr, none, "", ""},
                      ShortRow{stx_lf, none, "0D", "0D"}, ShortRow{att, add, "", "00"},
                      ShortRow{att, xor_, "", "00"}, ShortRow{att, none, "", ""}));

TEST_F(ProtoBuild, LowerCaseAttTextGoesOutUnchangedBeforeItsBcc) {
    // The BCC is that of the upper-case text, 4F as for @011R01000:, while counting r as 72 in
    // place of R as 52 would give 6F.
    build("@011r01000:", att, add);
    EXPECT_EQ(frame_text, "@011r01000:4F");
    build("@011r01000:", att, xor_);
    EXPECT_EQ(frame_text, "@011r01000:69");
}

TEST_F(ProtoBuild, LowerCaseStxDigitsAreUpperCasedOnlyByAddAndAdd2) {
    const std::string write_com = "023031315730313843302c30303031030D";
    // ADD puts the normalised body into the frame, so 2c becomes 2C; the sum 2E7 gives E7, spelled
    // 4537.
    build(write_com, stx_cr, add);
    EXPECT_EQ(frame_text, "023031315730313843302C303030310345370D");
    // XOR keeps the typed digits in front, 2c included, and adds 03, spelled 3033.
    build(write_com, stx_cr, xor_);
    EXPECT_EQ(frame_text, "023031315730313843302c303030310330330D");
}

TEST_F(ProtoBuild, TheTerminatorIsAddedNotTakenFromTheSendText) {
    // A send text without its terminator loses its last digits to the cut.
    build("0230313152303130303003", stx_cr, xor_);
    // The last pair, the ETX 03, was cut as though it were the CR, so the XOR is 50 XOR 03 = 53,
    // spelled 3533.
    EXPECT_EQ(frame_text, "02303131523031303030" + std::string("3533") + "0D");
    build("02303131523031303030030d", stx_cr, add);
    EXPECT_EQ(frame_text, "023031315230313030300344410D");
}

struct ModbusRow {
    const char* name;
    int type;
    std::string send_text;
    std::string frame_text;
    std::string wire;
    std::string frame_text_after_write;
};

void PrintTo(const ModbusRow& row, std::ostream* os) {
    *os << row.name;
}

class ModbusBuild : public ::testing::TestWithParam<ModbusRow> {};

TEST_P(ModbusBuild, BuildsAndWrites) {
    const ModbusRow& row = GetParam();
    std::string frame_text = "previous frame";
    build_modbus_frame_text(row.send_text, true, row.type, frame_text);
    EXPECT_EQ(frame_text, row.frame_text);
    EXPECT_EQ(frame_wire_bytes_modbus(frame_text, row.type), row.wire);
    EXPECT_EQ(frame_text, row.frame_text_after_write);
}

// The RTU frame ends with the CRC text, low byte first, the ASCII frame with the LRC: 01 + 03 + 01
// + 00 + 00 + 01 = 06, and 100 - 06 = FA. In the lower-case row 8c counts as 8C, the sum is 95 and
// the LRC 6B. An empty text gives FFFF, the CRC's starting value, or an LRC of 00.
INSTANTIATE_TEST_SUITE_P(
    Rows, ModbusBuild,
    ::testing::Values(ModbusRow{"Rtu", modbus_type::rtu, "010301000001", "01030100000185F6",
                                bytes("01 03 01 00 00 01 85 F6"), "01030100000185F6"},
                      ModbusRow{"Ascii", modbus_type::ascii, ":010301000001", ":010301000001FA",
                                ":010301000001FA\r\n", ":010301000001FA"},
                      ModbusRow{"RtuBlanks", modbus_type::rtu, "01 03 01 00 00 01",
                                "01 03 01 00 00 0185F6", bytes("01 03 01 00 00 01 85 F6"),
                                "01030100000185F6"},
                      ModbusRow{"AsciiBlanksLowerCase", modbus_type::ascii, ": 01 06 01 8c 00 01",
                                ": 01 06 01 8c 00 016B", ": 01 06 01 8c 00 016B\r\n",
                                ": 01 06 01 8c 00 016B"},
                      // The first byte is dropped from the LRC whatever it is: 10 30 10 00 00 sums
                      // to 50, whose LRC is B0.
                      ModbusRow{"AsciiWithoutColon", modbus_type::ascii, "010301000001",
                                "010301000001B0", "010301000001B0\r\n", "010301000001B0"},
                      ModbusRow{"RtuEmpty", modbus_type::rtu, "", "FFFF", bytes("FF FF"), "FFFF"},
                      ModbusRow{"AsciiEmpty", modbus_type::ascii, "", "00", "00\r\n", "00"}),
    [](const ::testing::TestParamInfo<ModbusRow>& info) { return info.param.name; });

// An index outside the list builds the ASCII frame but writes it as bytes.
TEST(ModbusTypeOutsideTheList, BuildsAsciiWritesBytes) {
    for (int type : {2, -1}) {
        std::string frame_text;
        build_modbus_frame_text(":010301000001", true, type, frame_text);
        EXPECT_EQ(frame_text, ":010301000001FA") << type;
        // The copy is converted apart from frame_text because the write call may edit the text it
        // gets, and the order of the two calls within one check is not fixed.
        std::string copy = frame_text;
        EXPECT_EQ(frame_wire_bytes_modbus(frame_text, type), hex_text_to_bytes(copy)) << type;
    }
}

TEST(ModbusWithoutAutoCheck, TheFrameIsTheSendText) {
    for (int type : {modbus_type::rtu, modbus_type::ascii, 9}) {
        std::string frame_text = "previous frame";
        build_modbus_frame_text(" 01 03", false, type, frame_text);
        EXPECT_EQ(frame_text, " 01 03") << type;
    }
}

TEST(FrameWireBytes, EmptyFrameIsEmptyBytesOrCrLfAlone) {
    std::string frame_text;
    EXPECT_EQ(frame_wire_bytes_proto(frame_text, stx_cr), "");
    // CR LF is added to the bytes alone, so frame_text stays empty for the next calls.
    EXPECT_EQ(frame_wire_bytes_proto(frame_text, att), "\r\n");
    EXPECT_EQ(frame_wire_bytes_modbus(frame_text, modbus_type::rtu), "");
    EXPECT_EQ(frame_wire_bytes_modbus(frame_text, modbus_type::ascii), "\r\n");
}

// The form is read at write time: a frame built as "@" text and written while the
// list stands at an STX form goes out as the bytes its characters spell as pairs.
TEST(FrameWireBytes, FollowsTheListAtWriteTime) {
    std::string frame_text = "@0 11";
    std::string copy = frame_text;
    const std::string expected = hex_text_to_bytes(copy);
    // Index 3 is outside the list and is written like an STX form: the blank goes, the "@" stays
    // in the text.
    EXPECT_EQ(frame_wire_bytes_proto(frame_text, 3), expected);
    EXPECT_EQ(frame_text, "@011");
}

struct IndexForm {
    int index;
    bool proto_text;
    bool modbus_text;
    bool proto_characters;
    bool modbus_characters;
};

class FormByIndex : public ::testing::TestWithParam<IndexForm> {};

TEST_P(FormByIndex, WriteAndReplyForms) {
    const IndexForm& f = GetParam();
    EXPECT_EQ(proto_writes_text(f.index), f.proto_text);
    EXPECT_EQ(modbus_writes_text(f.index), f.modbus_text);
    EXPECT_EQ(proto_shows_characters(f.index), f.proto_characters);
    EXPECT_EQ(modbus_shows_characters(f.index), f.modbus_characters);
}

// The protocol list answers both questions alike: of these indexes only 2, the "@" form, is text.
// For Modbus they part: index 1 alone writes text, while every index here but 0 shows characters,
// so -1, 2 and 3 send bytes yet show characters.
INSTANTIATE_TEST_SUITE_P(Indexes, FormByIndex,
                         ::testing::Values(IndexForm{-1, false, false, false, true},
                                           IndexForm{0, false, false, false, false},
                                           IndexForm{1, false, true, false, true},
                                           IndexForm{2, true, false, true, true},
                                           IndexForm{3, false, false, false, true}));

}  // namespace
