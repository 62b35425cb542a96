#include "protocol/guide_scroll.h"

#include <climits>

#include <gtest/gtest.h>

TEST(GuidePageOffset, TenAndAHalfPixelsPerPositionTruncatedTowardZero) {
    const struct {
        int position;
        int offset;
    } cases[] = {{0, 0}, {1, -10}, {2, -21}, {3, -31}, {6, -63}, {159, -1669}, {160, -1680}};
    for (const auto& c : cases) {
        EXPECT_EQ(guide_page_offset(c.position), c.offset) << c.position;
    }
}

TEST(GuidePageOffset, PositionsFarOutsideTheRangeSaturate) {
    EXPECT_EQ(guide_page_offset(INT_MAX), INT_MIN);
    EXPECT_EQ(guide_page_offset(INT_MIN), INT_MAX);
}

TEST(GuideWheelPosition, FivePositionsPerUnitWithinTheScrollRange) {
    const struct {
        int position, distance, expected;
    } cases[] = {
        {1, -1, 6},                       // towards the operator: down the page
        {6, 1, 1},                        // away: back up
        {1, 1, 1},                        // up at the top stays at the top
        {3, 1, 1},                        // a step past the top stops at it
        {1, 0, 1},                        // no distance, no change
        {20, -1, 25},                     // below 20 the wheel goes on stepping down
        {158, -1, 160},                   // and stops at the bottom
        {160, -1, 160},    {50, -3, 65},  // several units in one event
        {1, INT_MIN, 160}, {160, INT_MAX, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guide_wheel_position(c.position, c.distance, 1, 160), c.expected)
            << c.position << " " << c.distance;
    }
}

TEST(GuideWheelPosition, RepeatedStepsDownReachTheBottom) {
    int position = 1;
    for (int i = 0; i < 40; ++i) {
        position = guide_wheel_position(position, -1, 1, 160);
    }
    EXPECT_EQ(position, 160);
}

TEST(WheelNotches, WholeNotchesAndKeptFractions) {
    WheelNotches notches;
    EXPECT_EQ(notches.take(120), 1);
    EXPECT_EQ(notches.take(-240), -2);
    EXPECT_EQ(notches.take(60), 0);
    EXPECT_EQ(notches.take(60), 1);  // two half notches make one
    EXPECT_EQ(notches.take(-100), 0);
    EXPECT_EQ(notches.take(90), 0);  // turning back drops the pending -100
    EXPECT_EQ(notches.take(30), 1);
    EXPECT_EQ(notches.take(0), 0);
}

TEST(WheelNotches, ExtremeDeltasStayDefined) {
    WheelNotches notches;
    EXPECT_EQ(notches.take(INT_MAX), INT_MAX / 120);
    WheelNotches down;
    EXPECT_EQ(down.take(INT_MIN), INT_MIN / 120);
    EXPECT_EQ(down.take(INT_MIN), INT_MIN / 120);
}
