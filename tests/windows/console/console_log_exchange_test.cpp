// The log's layout after exchanges, replies and "清空": which line holds what, the header
// lines' widths and numbers, and the colour of every entry.
#include <climits>

#include <gtest/gtest.h>

#include "link/gbk.h"
#include "windows/console/console_log_fixture.h"

namespace {

// The fixture has run only setup_console_log by now, so this is the state that the other tests
// start from.
TEST_F(ConsoleLogTest, SetUpLogHoldsOnlyTheYellowTitleInSongTenPoint) {
    ASSERT_EQ(log.line_count(), 1);
    const auto runs = log.line_runs(0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, kTitleText);
    EXPECT_EQ(runs[0].format.colour, kLogTitleColour);
    EXPECT_EQ(runs[0].format.font_name, QStringLiteral("宋体"));
    EXPECT_EQ(runs[0].format.font_size, 10);
    EXPECT_EQ(runs[0].format.first_further, 0);
    EXPECT_EQ(runs[0].format.second_further, 0);
    // The title is four characters long and the caret waits behind the last one. With no line
    // under the title there is no end position to give, hence the empty optional.
    EXPECT_EQ(log.caret_position(), 4);
    EXPECT_FALSE(log.line_under_title_end().has_value());
}

TEST_F(ConsoleLogTest, FirstExchangeIsNumberedOneAndTwoWithTheReplyLineOnTop) {
    exchange("02303131523031303030030D");
    ASSERT_EQ(log.line_count(), 3);
    EXPECT_EQ(log.line_text(0), kTitleText);
    EXPECT_EQ(log.line_text(1), header(2, false));
    // The frame stands at the very end of the last line, after the suffix's blank.
    EXPECT_EQ(log.line_text(2), header(1, true) + QStringLiteral("02303131523031303030030D"));
    EXPECT_EQ(seq, 2);
    // The caret is left at the end of the still empty reply line, where the answer's bytes will
    // go. The optional may be dereferenced because the line count above was asserted.
    EXPECT_EQ(log.caret_position(), *log.line_under_title_end());
}

// A new pair goes in directly under the title and pushes the older pair down by two lines, so the
// line that sent AA moves from 2 to 4.
TEST_F(ConsoleLogTest, NewestExchangeStaysOnTop) {
    exchange("AA");
    exchange("BB");
    ASSERT_EQ(log.line_count(), 5);
    EXPECT_EQ(log.line_text(1), header(4, false));
    EXPECT_EQ(log.line_text(2), header(3, true) + QStringLiteral("BB"));
    EXPECT_EQ(log.line_text(3), header(2, false));
    EXPECT_EQ(log.line_text(4), header(1, true) + QStringLiteral("AA"));
}

TEST_F(ConsoleLogTest, ReplyGoesToTheNewestReplyLine) {
    exchange("AA");
    receive("\x01\x02", false);
    exchange("BB");
    // The second exchange has moved the first reply line from 1 to 3, and this byte must not
    // follow it there. In hexadecimal form a byte becomes two digits with no blank between bytes,
    // so 01 and 02 read 0102.
    receive("\x03", false);
    EXPECT_EQ(log.line_text(1), header(4, false) + QStringLiteral("03"));
    EXPECT_EQ(log.line_text(3), header(2, false) + QStringLiteral("0102"));
}

TEST_F(ConsoleLogTest, HeaderLineIsThirtyOneGbkBytesWithItsLineBreak) {
    seq = 11;
    exchange("");
    const QString line = log.line_text(2);
    EXPECT_EQ(line, QStringLiteral("12    12时34分56秒    //发： "));
    // The number field takes 6 bytes, the time 12 (six digits and three two-byte characters), the
    // blanks after it 2, and the direction mark with its blanks 9: 29 in all, and 31 with the line
    // break.
    EXPECT_EQ(to_gbk(line).size() + 2, 31u);  // + CR LF
    EXPECT_EQ(to_gbk(log.line_text(1)), to_gbk(QStringLiteral("13    12时34分56秒    //收： ")));
}

TEST_F(ConsoleLogTest, LongNumbersAreCutToSixDigits) {
    struct Case {
        std::int32_t before;
        QString sent;
        QString received;
    };
    // Cutting keeps the leading digits, so 1234566 and 1234567 both show as 123456. In the last
    // case the sent line takes INT_MAX, 2147483647, and the reply line the smallest value,
    // -2147483648, whose minus sign uses up one of the six places.
    const Case cases[] = {
        {99998, QStringLiteral("99999"), QStringLiteral("100000")},
        {1234565, QStringLiteral("123456"), QStringLiteral("123456")},
        // The counter wraps past its largest value instead of overflowing.
        {INT_MAX - 1, QStringLiteral("214748"), QStringLiteral("-21474")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        clear_console_log(log, seq);
        seq = c.before;
        exchange("F");
        EXPECT_EQ(log.line_text(2), header(c.sent, true) + u'F');
        EXPECT_EQ(log.line_text(1), header(c.received, false));
    }
}

TEST_F(ConsoleLogTest, EachEntryHasItsColour) {
    exchange("@011R01000:");
    receive("0A", true);
    // The character reply and this hexadecimal one both read 0A, so only the colour tells the two
    // runs apart.
    receive("\x0A", false);
    using Runs = std::vector<std::pair<QString, QColor>>;
    auto colours = [this](qsizetype line) {
        Runs runs;
        for (const LogTextRun& run : log.line_runs(line)) {
            runs.emplace_back(run.text, run.format.colour.value_or(QColor()));
        }
        return runs;
    };
    EXPECT_EQ(colours(0), (Runs{{kTitleText, kLogTitleColour}}));
    EXPECT_EQ(colours(1), (Runs{{header(2, false), kLogHeaderColour},
                                {QStringLiteral("0A"), kLogReceivedCharColour},
                                {QStringLiteral("0A"), kLogReceivedHexColour}}));
    EXPECT_EQ(colours(2), (Runs{{header(1, true), kLogHeaderColour},
                                {QStringLiteral("@011R01000:"), kLogSentFrameColour}}));
}

TEST_F(ConsoleLogTest, WritingKeepsTheFontOfTheWholeFormat) {
    exchange("AA");
    receive("\x01", false);
    for (qsizetype line = 0; line < log.line_count(); ++line) {
        for (const LogTextRun& run : log.line_runs(line)) {
            EXPECT_EQ(run.format.font_name, QStringLiteral("宋体")) << run.text.toStdString();
            EXPECT_EQ(run.format.font_size, 10) << run.text.toStdString();
        }
    }
}

TEST_F(ConsoleLogTest, FrameTextEndsAtItsFirstZeroByte) {
    // The length is given explicitly because a string built from the bare literal would already
    // end at the zero byte, and the log would never be handed CD.
    exchange(std::string("AB\0CD", 5));
    EXPECT_EQ(log.line_text(2), header(1, true) + QStringLiteral("AB"));
}

TEST_F(ConsoleLogTest, GbkFrameTextShowsItsCharacters) {
    exchange(to_gbk(QStringLiteral("@读PV")));
    EXPECT_EQ(log.line_text(2), header(1, true) + QStringLiteral("@读PV"));
}

TEST_F(ConsoleLogTest, ClearLeavesTheTitleAndRestartsTheNumbering) {
    exchange("AA");
    receive("\x10", false);
    clear_console_log(log, seq);
    EXPECT_EQ(seq, 0);
    ASSERT_EQ(log.line_count(), 1);
    ASSERT_EQ(log.line_runs(0).size(), 1u);
    EXPECT_EQ(log.line_runs(0)[0].text, kTitleText);
    EXPECT_EQ(log.line_runs(0)[0].format.colour, kLogTitleColour);
    EXPECT_EQ(log.line_runs(0)[0].format.font_size, 10);

    exchange("BB");
    ASSERT_EQ(log.line_count(), 3);
    EXPECT_EQ(log.line_text(1), header(2, false));
    EXPECT_EQ(log.line_text(2), header(1, true) + QStringLiteral("BB"));
}

TEST_F(ConsoleLogTest, ExchangeUsesTheLocalClockByDefault) {
    // No clock is passed, so the time itself cannot be predicted. The byte count holds at any hour
    // only if hours, minutes and seconds always have two digits.
    log_exchange(log, seq, "AA");
    const QString line = log.line_text(2);
    EXPECT_EQ(to_gbk(line).size(), 29u + 2u);
    EXPECT_TRUE(line.contains(u'时') && line.contains(u'分') && line.contains(u'秒'));
}

}  // namespace
