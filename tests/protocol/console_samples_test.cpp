/*
 * Checks the sample texts offered for each quick command against one table of expected spellings.
 * Every row runs through all the parameterised tests: the three protocol columns, indexes outside
 * them, and the two Modbus forms. One of the tests calls no sample function but checks the table
 * against itself, so that a mistyped expectation is not taken for an error in the samples.
 */
#include "protocol/console_samples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct SampleRow {
    QuickCommand command;
    const char* stx_cr;
    const char* stx_lf;
    const char* att;
    // The ":" form is not stored, as it is this text with a colon in front.
    const char* rtu;
};

const SampleRow kRows[] = {
    {QuickCommand::read_pv, "02303131523031303030030D", "02303131523031303030030D0A",
     "@011R01000:", "010301000001"},
    {QuickCommand::write_sv, "023031315730333030302C30303031030D",
     "023031315730333030302C30303031030D0A", "@011W03000,0001:", "010603000001"},
    {QuickCommand::write_com, "023031315730313843302C30303031030D",
     "023031315730313843302C30303031030D0A", "@011W018C0,0001:", "0106018C0001"},
    {QuickCommand::write_run, "023031315730313930302C30303031030D",
     "023031315730313930302C30303031030D0A", "@011W01900,0001:", "010601900001"},
};

class Samples : public ::testing::TestWithParam<SampleRow> {};

TEST_P(Samples, ProtoColumnsByStartCharacter) {
    const SampleRow& row = GetParam();
    EXPECT_EQ(proto_sample(row.command, 0), row.stx_cr);
    EXPECT_EQ(proto_sample(row.command, 1), row.stx_lf);
    EXPECT_EQ(proto_sample(row.command, 2), row.att);
}

// An index outside the list has no sample: the send area keeps what it holds.
TEST_P(Samples, ProtoIndexOutsideTheListHasNone) {
    const SampleRow& row = GetParam();
    EXPECT_EQ(proto_sample(row.command, 3), std::nullopt);
    EXPECT_EQ(proto_sample(row.command, -1), std::nullopt);
}

// The STX samples are STX, the codes of the "@" sample's characters between "@" and
// ":", ETX and CR (or CR LF); a typo in one column shows against the others.
TEST_P(Samples, StxColumnsSpellTheAttCharacters) {
    const SampleRow& row = GetParam();
    const std::string att = row.att;
    std::string spelled = "02";
    // The length leaves out the first and last characters: the 11 of @011R01000: give the nine of
    // 011R01000, spelled 303131523031303030.
    for (char c : att.substr(1, att.size() - 2)) {
        char pair[3];
        // Without the cast a negative char would be widened with its sign and format as more than
        // two digits.
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
        spelled += pair;
    }
    spelled += "03";
    EXPECT_EQ(row.stx_cr, spelled + "0D");
    EXPECT_EQ(row.stx_lf, spelled + "0D0A");
}

TEST_P(Samples, ModbusRtuForIndexZeroAsciiForEveryOther) {
    const SampleRow& row = GetParam();
    const std::string ascii = std::string(":") + row.rtu;
    EXPECT_EQ(modbus_sample(row.command, 0), row.rtu);
    EXPECT_EQ(modbus_sample(row.command, 1), ascii);
    EXPECT_EQ(modbus_sample(row.command, 2), ascii);
    EXPECT_EQ(modbus_sample(row.command, -1), ascii);
}

INSTANTIATE_TEST_SUITE_P(QuickCommands, Samples, ::testing::ValuesIn(kRows));

}  // namespace
