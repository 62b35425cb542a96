// The log's content model on its own: character positions, line breaks inside inserted
// texts, formats at the caret, and points that follow the text they stand on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "windows/console/console_log_model.h"

namespace {

// Every character one pixel wide.
class UnitMeasure : public LogTextMeasure {
  public:
    // Widths count UTF-16 units, so in these tests a line's width equals its length and the x of a
    // column equals the column itself.
    qreal advance(std::uint32_t, const char_format&, QStringView text) const override {
        return static_cast<qreal>(text.size());
    }
};

class LogModelTest : public ::testing::Test {
  protected:
    // Starts from the format already in force at the caret and replaces only its colour, so every
    // other field carries over. The format has to be set before the insertion, because the
    // inserted text takes whatever stands at the caret at that moment.
    void insert(const QString& text, const QColor& colour) {
        char_format format = model.format_at_caret();
        format.colour = colour;
        model.set_format_at_caret(format);
        model.insert_at_caret(text);
    }
    // Runs store lengths, not starts, so the loop adds them up until the sum passes the column.
    // The strict comparison picks the character after the point: with runs of 2 and 1, column 2
    // belongs to the second run. At the end of the line no character follows and the result is
    // nullopt, which equals no colour.
    std::optional<QColor> colour_at(LogPoint point) const {
        qsizetype end = 0;
        for (const LogRun& run : model.line(point.line).runs) {
            end += run.length;
            if (point.column < end) {
                return model.format(run.format).colour;
            }
        }
        return std::nullopt;
    }
    std::vector<QString> lines() const {
        std::vector<QString> all;
        for (qsizetype i = 0; i < model.line_count(); ++i) {
            all.push_back(model.text(i));
        }
        return all;
    }

    // Members are built in the order they are declared, so the measure must stay above the model
    // that is constructed from it.
    UnitMeasure measure;
    ConsoleLogModel model{measure};
};

TEST_F(LogModelTest, EachKindOfLineBreakEndsALine) {
    model.insert_at_caret(u"a\r\nb\rc\nd");
    EXPECT_EQ(lines(), (std::vector<QString>{"a", "b", "c", "d"}));
    // Four letters and three breaks: the CR LF pair counts as one position, the same as a lone CR
    // or LF.
    EXPECT_EQ(model.length(), 7);
    EXPECT_EQ(model.caret_position(), 7);
}

TEST_F(LogModelTest, PositionsAndPointsAgreeFromEitherEnd) {
    model.insert_at_caret(u"title\r\n\r\nabc\r\nde\r\nlong last line");
    // The bound is inclusive because the position after the last character is also a valid place
    // for the caret.
    for (qsizetype position = 0; position <= model.length(); ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(model.position_of(model.point_at(position)), position);
    }
    EXPECT_EQ(model.point_at(5), (LogPoint{0, 5}));
    EXPECT_EQ(model.point_at(6), (LogPoint{1, 0}));
    EXPECT_EQ(model.point_at(8), (LogPoint{2, 1}));
    EXPECT_EQ(model.line_end_position(3), 13);
    // Positions outside the text are clamped to the nearest end.
    EXPECT_EQ(model.point_at(-3), (LogPoint{0, 0}));
    EXPECT_EQ(model.point_at(1000), model.end_point());
}

TEST_F(LogModelTest, InsertingWithABreakInsideALineSplitsItAndKeepsItsColours) {
    insert("abcdef", Qt::red);
    model.move_caret(3);
    insert("X\r\nY", Qt::green);
    ASSERT_EQ(lines(), (std::vector<QString>{"abcX", "Ydef"}));
    // The caret ends up behind the inserted "Y", ahead of the "def" that moved down with it.
    EXPECT_EQ(model.caret(), (LogPoint{1, 1}));
    ASSERT_EQ(model.line(1).runs.size(), 2);
    EXPECT_EQ(model.format(model.line(1).runs[0].format).colour, QColor(Qt::green));
    EXPECT_EQ(model.format(model.line(1).runs[1].format).colour, QColor(Qt::red));
    EXPECT_EQ(model.line(0).width(), 4);
    EXPECT_EQ(model.line(1).width(), 4);
    // Both lines are now 4 wide, yet the widest line stays at the 6 that "abcdef" reached before
    // the split.
    EXPECT_EQ(model.widest_line(), 6);
}

TEST_F(LogModelTest, FormatAtCaretComesFromTheTextBeforeIt) {
    insert("ab", Qt::red);
    // The break is inserted in blue, but no later expectation finds blue: a line break lends its
    // format to nothing.
    insert("\r\n", Qt::blue);
    insert("cd", Qt::green);
    model.move_caret(1);
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::red));
    model.move_caret(3);  // start of the second line: the end of the line above
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::red));
    model.move_caret(5);
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::green));
    model.move_caret(0);  // nothing before: the text after
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::red));
}

TEST_F(LogModelTest, FormatSetAtTheCaretLastsUntilTheCaretMoves) {
    insert("ab", Qt::red);
    char_format blue;
    blue.colour = QColor(Qt::blue);
    model.set_format_at_caret(blue);
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::blue));
    // The caret already stands at 2 after the insertion, so even a move to the same position drops
    // the format set there.
    model.move_caret(2);
    EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::red));
}

// An edit that writes nothing leaves the caret where it was, and with it the format set
// there: the text inserted next still takes that format.
TEST_F(LogModelTest, EditThatChangesNothingKeepsTheFormatSetAtTheCaret) {
    struct Case {
        const char* name;
        qsizetype caret;
        std::function<void(ConsoleLogModel&)> edit;
    };
    // In "ab", break, "cd" the carets mean: 2 the end of the first line, 3 the start of the
    // second, 4 between "c" and "d", 5 the end. The last case asks for two characters but has none
    // before it on its line.
    const Case cases[] = {
        {"empty insertion at a line's end", 2, [](ConsoleLogModel& m) { m.insert_at_caret(u""); }},
        {"empty insertion inside a line", 4, [](ConsoleLogModel& m) { m.insert_at_caret(u""); }},
        {"removing nothing inside a line", 4, [](ConsoleLogModel& m) { m.remove_before_caret(0); }},
        {"removing nothing at a line's end", 5,
         [](ConsoleLogModel& m) { m.remove_before_caret(0); }},
        {"removing at a line's start", 3, [](ConsoleLogModel& m) { m.remove_before_caret(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.clear();
        insert("ab\r\ncd", Qt::red);
        model.move_caret(c.caret);
        char_format blue;
        blue.colour = QColor(Qt::blue);
        model.set_format_at_caret(blue);
        // Taken before the edit, since it serves twice: to show that the caret stayed, and later
        // to find the "X", which lands right after this point.
        const LogPoint caret = model.caret();
        c.edit(model);
        EXPECT_EQ(model.caret(), caret);
        EXPECT_EQ(lines(), (std::vector<QString>{"ab", "cd"}));
        EXPECT_EQ(model.format_at_caret().colour, QColor(Qt::blue));
        model.insert_at_caret(u"X");
        EXPECT_EQ(colour_at(caret), QColor(Qt::blue));
    }
}

TEST_F(LogModelTest, WholeFormatReachesAllTextAndSurvivesClear) {
    insert("ab\r\ncd", Qt::red);
    char_format whole;
    whole.font_size = 10;
    model.set_whole_format(whole);
    EXPECT_EQ(model.format(model.line(1).runs[0].format), whole);
    model.clear();
    // A cleared model still has one empty line, not zero lines.
    EXPECT_EQ(lines(), (std::vector<QString>{""}));
    EXPECT_EQ(model.format_at_caret(), whole);
}

TEST_F(LogModelTest, RemovingStaysWithinTheCaretsLine) {
    model.insert_at_caret(u"ab\r\ncd");
    // Five characters are asked for, but only "cd" goes. The break before it remains, so the
    // length is 2 + 1 = 3.
    model.remove_before_caret(5);
    EXPECT_EQ(lines(), (std::vector<QString>{"ab", ""}));
    EXPECT_EQ(model.length(), 3);
    EXPECT_EQ(model.caret_position(), 3);
}

TEST_F(LogModelTest, EveryEditRaisesTheEditSerialButMovingTheCaretDoesNot) {
    const auto before = model.edit_serial();
    model.insert_at_caret(u"ab");
    const auto after_insert = model.edit_serial();
    model.move_caret(1);
    EXPECT_GT(after_insert, before);
    EXPECT_EQ(model.edit_serial(), after_insert);
    model.remove_before_caret(1);
    EXPECT_GT(model.edit_serial(), after_insert);
}

// A reply line many pieces long under the title, with lines below it, as a talkative
// device leaves it: positions, offsets, copying and edits at its end must see one line.
TEST_F(LogModelTest, ALineOfManyPiecesReadsAndEditsAsOneLine) {
    insert(u"title\r\nreply\r\nsent"_qs, Qt::yellow);
    model.move_caret(model.line_end_position(1));
    QString reply = u"reply"_qs;
    for (int i = 0; i < 5000; ++i) {
        const QString digits = QString::number(i % 256, 16).rightJustified(2, u'0');
        // Two digits a turn and a new colour every 500 turns give runs of 1000 characters after
        // the yellow "reply": run 1 is blue, run 2 green. The line ends up 5 + 10000 characters
        // long.
        insert(digits, i % 1000 < 500 ? QColor(Qt::blue) : QColor(Qt::green));
        reply += digits;
    }
    // Without several pieces the checks below would pass without testing any piece boundary.
    ASSERT_GT(model.line(1).piece_count(), 5);
    EXPECT_EQ(model.text(1), reply);
    EXPECT_EQ(model.line(1).width(), reply.size());
    EXPECT_EQ(model.text(2), u"sent"_qs);
    EXPECT_EQ(model.line_end_position(1), 6 + reply.size());
    for (const qsizetype column : {0, 1023, 1024, 1025, 4096, 9999, 10004}) {
        const qsizetype position = 6 + column;
        EXPECT_EQ(model.point_at(position), (LogPoint{1, column})) << column;
        EXPECT_EQ(model.x_of({1, column}), column) << column;
    }
    EXPECT_EQ(model.text_between({1, 1000}, {2, 2}), reply.mid(1000) + u"\nse"_qs);
    // The runs still tell the colours apart across piece boundaries.
    EXPECT_EQ(model.format(model.line(1).runs[1].format).colour, QColor(Qt::blue));
    EXPECT_EQ(model.format(model.line(1).runs[2].format).colour, QColor(Qt::green));

    model.remove_before_caret(3);
    reply.chop(3);
    EXPECT_EQ(model.text(1), reply);
    EXPECT_EQ(model.line(1).width(), reply.size());
    insert(u"Z"_qs, Qt::red);
    EXPECT_EQ(model.text(1), reply + u"Z"_qs);

    // A break inserted far inside the line splits it where it stands.
    model.move_caret(6 + 2000);
    insert(u"\r\n"_qs, Qt::red);
    EXPECT_EQ(model.text(1), reply.left(2000));
    EXPECT_EQ(model.text(2), reply.mid(2000) + u"Z"_qs);
    // 10002 characters remain after the removal; less the 2000 left above and plus the "Z", that
    // makes 8003.
    EXPECT_EQ(model.line(2).width(), reply.size() - 2000 + 1);
    EXPECT_EQ(model.text(3), u"sent"_qs);
}

TEST(LogPointTest, PointsFollowTheTextTheyStandOn) {
    // "abcd" on line 2 gets "XY\r\nZ" inserted after "ab".
    const LogInsertion split{2, 2, 1, 5, 1, 0};
    // "xyz" inserted after "ab" on line 2 without a break.
    const LogInsertion plain{2, 2, 0, 3, 3, 0};
    struct Case {
        LogPoint point;
        LogInsertion insertion;
        LogPoint expected;
    };
    // A point exactly at the insertion stays before the new text; only points behind it move. In
    // the split, "c" ends at column 3 and lands after "Z", at column 2 of the next line. Without a
    // break, column 4 simply becomes 4 + 3 = 7.
    const Case cases[] = {
        {{1, 9}, split, {1, 9}}, {{2, 1}, split, {2, 1}}, {{2, 2}, split, {2, 2}},
        {{2, 3}, split, {3, 2}}, {{5, 0}, split, {6, 0}}, {{2, 4}, plain, {2, 7}},
        {{2, 2}, plain, {2, 2}}, {{3, 0}, plain, {3, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(follow_insertion(c.point, c.insertion), c.expected)
            << c.point.line << "," << c.point.column;
    }
    // Two characters go from column 2 onwards. A point inside the removed stretch falls back to
    // its start, and one behind it moves left by two, from 6 to 4.
    const LogRemoval removal{2, 2, 2, 0};
    EXPECT_EQ(follow_removal({2, 3}, removal), (LogPoint{2, 2}));
    EXPECT_EQ(follow_removal({2, 6}, removal), (LogPoint{2, 4}));
    EXPECT_EQ(follow_removal({1, 6}, removal), (LogPoint{1, 6}));
}

}  // namespace
