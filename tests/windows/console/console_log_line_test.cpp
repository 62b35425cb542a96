// One log line on its own: a line that grows without end keeps every character where it
// was written, and finds a column or a pixel offset by its pieces.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include "windows/console/console_log_line.h"

namespace {

// Every character two pixels wide.
qreal two_each(QStringView text) {
    return 2.0 * static_cast<qreal>(text.size());
}
qreal two_each_columns(qsizetype from, qsizetype to) {
    return 2.0 * static_cast<qreal>(to - from);
}

class LogLineTest : public ::testing::Test {
  protected:
    // Appends `count` two-character texts, as hexadecimal replies arrive, and returns
    // what the line should read.
    QString grow(LogLine& line, int count) {
        QString expected;
        for (int i = 0; i < count; ++i) {
            const QString digits = QString::number(i % 256, 16).rightJustified(2, u'0');
            line.append(store, digits, two_each);
            expected += digits;
        }
        return expected;
    }

    LogTextStore store;
};

TEST_F(LogLineTest, ALongLineKeepsEveryCharacterWhereItWasWritten) {
    LogLine line;
    line.append(store, u"header ", two_each);
    const QChar* const start = store.view(line.piece(0).piece.text).data();
    const QString expected = u"header "_qs + grow(line, 150000);
    EXPECT_EQ(line.text(store), expected);
    EXPECT_EQ(line.size(), expected.size());
    EXPECT_EQ(line.width(), 2.0 * expected.size());
    EXPECT_EQ(store.view(line.piece(0).piece.text).data(), start);
    // No room kept in reserve beyond the block being filled.
    EXPECT_LE(store.capacity(),
              static_cast<std::size_t>(expected.size()) + 2 * LogTextStore::kBlockChars);
    for (qsizetype i = 0; i < line.piece_count(); ++i) {
        EXPECT_LE(line.piece(i).piece.text.size, LogLine::kPieceChars);
    }
}

TEST_F(LogLineTest, ColumnsAndOffsetsFindThePieceThatHoldsThem) {
    LogLine line;
    const QString expected = grow(line, 20000);
    ASSERT_GT(line.piece_count(), 30);
    for (const qsizetype column : {0, 1, 1023, 1024, 1025, 20000, 39999}) {
        const LogPieceAt at = line.piece(line.piece_at_column(column));
        EXPECT_LE(at.column, column);
        EXPECT_LT(column, at.column + at.piece.text.size) << column;
        EXPECT_EQ(at.x, 2.0 * at.column);
        EXPECT_EQ(line.piece_at_x(2.0 * column + 1), line.piece_at_column(column)) << column;
    }
    EXPECT_EQ(line.piece_at_column(line.size()), line.piece_count() - 1);
    EXPECT_EQ(line.piece_at_x(-5), 0);
    EXPECT_EQ(line.piece_at_x(1e12), line.piece_count() - 1);
    EXPECT_EQ(line.text(store, 1020, 1030), expected.mid(1020, 10));
}

TEST_F(LogLineTest, TruncatingAcrossPiecesKeepsWidthsAndGrowsOnInPlace) {
    LogLine line;
    QString expected = grow(line, 5000);
    const struct { qsizetype size; } cuts[] = {{9999}, {6000}, {2048}, {1025}, {1024}, {700}, {0}};
    for (const auto cut : cuts) {
        line.truncate(store, cut.size, two_each_columns);
        expected.truncate(cut.size);
        EXPECT_EQ(line.text(store), expected) << cut.size;
        EXPECT_EQ(line.width(), 2.0 * cut.size);
    }
    EXPECT_EQ(line.piece_count(), 1);
    EXPECT_EQ(store.capacity(), LogTextStore::kBlockChars);  // all room given back
    expected = grow(line, 3000);
    EXPECT_EQ(line.text(store), expected);
}

TEST_F(LogLineTest, AShortLineWrittenBeforeOthersStaysOnePiece) {
    LogLine older;
    LogLine newer;
    older.append(store, u"abc", two_each);
    newer.append(store, u"xyz", two_each);
    older.append(store, u"de", two_each);
    EXPECT_EQ(older.piece_count(), 1);
    EXPECT_EQ(older.text(store), u"abcde");
    EXPECT_EQ(older.width(), 10);
    EXPECT_EQ(newer.text(store), u"xyz");
    // A text longer than a piece is cut into pieces.
    LogLine pasted;
    pasted.append(store, QString(3000, u'p'), two_each);
    EXPECT_EQ(pasted.piece_count(), 3);
    EXPECT_EQ(pasted.text(store), QString(3000, u'p'));
}

}  // namespace
