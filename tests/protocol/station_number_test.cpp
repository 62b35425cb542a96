/*
 * Checks that a station number is the sum of seven control weights plus one, and that its text
 * names this number and the next. The sum is also tried with weights far beyond those the controls
 * have.
 */
#include "protocol/station_number.h"

#include <gtest/gtest.h>

#include "gbk.h"

namespace {

// Weights with exactly the controls at the given indexes (0 = SW1 ... 6 = OUT2) ON.
StationWeights with_on(std::initializer_list<int> indexes) {
    // Value-initialised, so a control not listed weighs 0, which is OFF.
    StationWeights weights{};
    for (const int i : indexes) {
        weights[static_cast<std::size_t>(i)] = station_on_values[static_cast<std::size_t>(i)];
    }
    return weights;
}

// The list refers to an array it does not own; in the table below that array lives as long as the
// table.
struct StationCase {
    std::initializer_list<int> on;
    const char* text;
};

}  // namespace

TEST(StationNumberText, PairFromSwitchesAndLamps) {
    const StationCase cases[] = {
        {{}, "1和2"},       {{0}, "129和130"},
        {{1}, "65和66"},    {{2}, "33和34"},
        {{3}, "17和18"},    {{4}, "9和10"},
        {{5}, "5和6"},      {{6}, "3和4"},
        {{2, 4}, "41和42"}, {{0, 1, 2, 3, 4, 5, 6}, "255和256"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(station_number_text(with_on(c.on)), gbk(c.text)) << c.text;
    }
}

TEST(StationNumber, EveryCombinationGivesAnOddNumberAndItsSuccessor) {
    for (int bits = 0; bits < 128; ++bits) {
        StationWeights weights{};
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Index 0 takes the highest of the seven bits: 5 switches on indexes 4 and 6, weighing
            // 8 and 2, and gives 11.
            if (bits & (64 >> i)) {
                weights[i] = station_on_values[i];
            }
        }
        const long long n = station_number(weights);
        EXPECT_EQ(n, 2 * bits + 1);
        EXPECT_EQ(station_number_text(weights),
                  std::to_string(n) + gbk("和") + std::to_string(n + 1));
    }
}

TEST(StationNumber, ExtremeWeightsDoNotOverflow) {
    StationWeights weights;
    weights.fill(INT32_MAX);
    // The LL factor keeps the expected value itself in 64 bits: 15032385530.
    EXPECT_EQ(station_number(weights), 7LL * INT32_MAX + 1);
    weights.fill(INT32_MIN);
    EXPECT_EQ(station_number(weights), 7LL * INT32_MIN + 1);
}
