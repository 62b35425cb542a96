// The log as the operator meets it: shown, scrolled, selected, copied, and painted.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include "windows/console/console_log_fixture.h"

namespace {

// Drives a shown log widget through simulated mouse and keyboard input, then checks the selection,
// the clipboard, the scroll position and the painted pixels. The fixture shows the log and waits
// until its window is exposed before a test body runs. Tests fill the log through exchange() and
// receive() from the base fixture, aim the mouse with on_line() and drag(), and read results back
// from the log. New exchanges enter just under the title and push older lines down, so expected
// line indexes depend on how many exchanges came before.
class ShownLogTest : public ConsoleLogTest {
  protected:
    void SetUp() override {
        ConsoleLogTest::SetUp();
        log.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    }
    // The middle of a line on screen, `x` pixels into the text area.
    QPoint on_line(qsizetype line, int x) const {
        return {x, 2 + static_cast<int>(line - log.top_line()) * log.line_height() +
                       log.line_height() / 2};
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(log.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(log.viewport(), to);
        QTest::mouseRelease(log.viewport(), Qt::LeftButton, {}, to);
    }
    // One exchange adds two lines, the reply line above the sent one, and uses two header numbers,
    // so 60 of them leave 121 lines with the title and use numbers 1 to 120.
    void exchanges(int count) {
        for (int i = 0; i < count; ++i) {
            exchange("0103" + std::to_string(i));
            receive("\x01\x03", false);
        }
    }
};

TEST_F(ShownLogTest, IsTheSizeOfTheConsolesLogBox) {
    EXPECT_EQ(log.size(), QSize(536, 344));
}

TEST_F(ShownLogTest, AtTheTopTheViewShowsTheNewestExchange) {
    exchanges(60);
    // The scroll bars follow the content a few times a second.
    EXPECT_TRUE(QTest::qWaitFor([this] { return log.verticalScrollBar()->maximum() > 0; }));
    EXPECT_EQ(log.top_line(), 0);
    exchange("NEW");
    EXPECT_EQ(log.top_line(), 0);
    EXPECT_EQ(log.line_text(2), header(121, true) + QStringLiteral("NEW"));
}

TEST_F(ShownLogTest, ScrolledDownViewKeepsShowingWhatIsBeingRead) {
    exchanges(60);
    log.scroll_to_line(40);
    const QString read = log.line_text(40);
    exchange("NEW");
    receive("\x05", false);
    // The new exchange puts two lines above the one being read, so the top moves from 40 to 42.
    // Received bytes lengthen the reply line without adding a line, so they must not move the
    // view.
    EXPECT_EQ(log.top_line(), 42);
    EXPECT_EQ(log.line_text(log.top_line()), read);
    receive("\x06", false);
    EXPECT_EQ(log.top_line(), 42);
}

TEST_F(ShownLogTest, DraggedSelectionIsCopiedWithCtrlC) {
    exchange("AA");
    drag(on_line(0, 0), on_line(0, 400));
    EXPECT_EQ(log.selected_text(), kTitleText);
    // The clipboard outlives a single test, so it is emptied first; otherwise text left by an
    // earlier copy could satisfy the check.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kTitleText);
}

TEST_F(ShownLogTest, SelectionAcrossLinesJoinsThemWithLineBreaks) {
    exchange("AA");
    // The drag ends at x 400, past the end of the short sent line, so the selection has to stop at
    // its last character.
    drag(on_line(1, 0), on_line(2, 400));
    EXPECT_EQ(log.selected_text(), header(2, false) + u'\n' + header(1, true) + "AA");
}

TEST_F(ShownLogTest, SelectAllCopiesTheWholeLog) {
    exchange("AA");
    QTest::keyClick(&log, Qt::Key_A, Qt::ControlModifier);
    log.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              kTitleText + u'\n' + header(2, false) + u'\n' + header(1, true) + "AA");
}

TEST_F(ShownLogTest, SelectionStaysOnItsTextWhileTheLogGrows) {
    exchange("AA");
    drag(on_line(2, 0), on_line(2, 500));
    const QString selected = log.selected_text();
    // Fixes the selection's text before the log grows; without it, two empty selections would
    // compare equal below. The next exchange moves the selected line from index 2 to 4.
    ASSERT_EQ(selected, header(1, true) + "AA");
    exchange("BB");
    receive("\x01", false);
    EXPECT_EQ(log.selected_text(), selected);
}

TEST_F(ShownLogTest, OperatorCannotTypeIntoTheLog) {
    exchange("AA");
    const QString before = log.plain_text();
    QTest::keyClicks(&log, "typed");
    QTest::keyClick(&log, Qt::Key_Return);
    QTest::keyClick(&log, Qt::Key_Backspace);
    EXPECT_EQ(log.plain_text(), before);
}

TEST_F(ShownLogTest, LongReplyCanBeScrolledSideways) {
    exchange("AA");
    EXPECT_EQ(log.horizontalScrollBar()->maximum(), 0);
    receive(std::string(400, '\x55'), false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return log.horizontalScrollBar()->maximum() > 0; }));
}

// Pixels of the colour given, at any strength: the thin Song face is mostly drawn in
// antialiased shades of its colour.
int count_pixels(const QImage& image, const QRect& area, const QColor& colour) {
    // The strongest channel serves as the divisor, so the colour must not be black. For a colour
    // of (0, 128, 255), a pixel of (0, 64, 128) has strength 0.50 and is expected near (0, 64,
    // 128), so it counts.
    const int peak = std::max({colour.red(), colour.green(), colour.blue()});
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const double strength =
                std::max({pixel.red(), pixel.green(), pixel.blue()}) / double(peak);
            auto near = [strength](int got, int full) {
                return std::abs(got - strength * full) < 24;
            };
            // The lower bound keeps the background out: a black pixel has strength 0, which
            // expects 0 in each channel and would match whatever colour was asked for.
            if (strength > 0.35 && near(pixel.red(), colour.red()) &&
                near(pixel.green(), colour.green()) && near(pixel.blue(), colour.blue())) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(ShownLogTest, PaintsEachLineInItsColoursOnBlack) {
    exchange("02303131523031303030030D");
    receive("\x02\x30\x31", false);
    exchange("@011R01000:");
    receive("@01", true);
    const QImage image = log.viewport()->grab().toImage();
    if (const QByteArray path = qgetenv("QC_LOG_PNG"); !path.isEmpty()) {
        image.save(QString::fromLocal8Bit(path));
    }
    // Leaves out top_line(), so it holds only while the view is at the top.
    auto row = [&](qsizetype line) {
        return QRect(0, 2 + static_cast<int>(line) * log.line_height(), image.width(),
                     log.line_height());
    };
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), kLogBackgroundColour);
    EXPECT_GT(count_pixels(image, row(0), kLogTitleColour), 20);
    EXPECT_GT(count_pixels(image, row(1), kLogHeaderColour), 20);
    EXPECT_GT(count_pixels(image, row(1), kLogReceivedCharColour), 5);
    EXPECT_GT(count_pixels(image, row(2), kLogSentFrameColour), 20);
    EXPECT_GT(count_pixels(image, row(3), kLogReceivedHexColour), 5);
    // Two exchanges and the title fill rows 0 to 4, so row 5 lies below the text and must hold no
    // title colour.
    EXPECT_EQ(count_pixels(image, row(5), kLogTitleColour), 0);
}

// A reply line many pieces long, as a talkative device leaves it: with the view at its
// far end, the characters there are painted and a drag selects exactly them.
TEST_F(ShownLogTest, AVeryLongReplyPaintsAndSelectsAtItsFarEnd) {
    exchange("AA");
    receive(std::string(40000, '\x55'), false);
    std::string letters;
    for (int i = 0; i < 150; ++i) {
        letters += static_cast<char>('A' + i % 26);
    }
    receive(letters, true);
    QScrollBar* bar = log.horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    const QImage image = log.viewport()->grab().toImage();
    const QRect reply_row(0, 2 + log.line_height(), image.width(), log.line_height());
    EXPECT_GT(count_pixels(image, reply_row, kLogReceivedCharColour), 20);
    // The letters come last and have to fill the visible width, so no hex digit from the 80000
    // before them may show here.
    EXPECT_EQ(count_pixels(image, reply_row, kLogReceivedHexColour), 0);

    const int right = log.viewport()->width() - 20;
    drag(on_line(1, right - 200), on_line(1, right));
    const QString selected = log.selected_text();
    // An empty selection would pass the contains() check below, so a minimum length is required
    // first.
    EXPECT_GE(selected.size(), 10);
    EXPECT_TRUE(QString::fromLatin1(letters).contains(selected)) << selected.toStdString();
}

}  // namespace
