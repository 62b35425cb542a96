/*
 * Draws the visible part of a console log and maps a pixel back to a text position. For each row
 * that meets the clip, paint_log fills the selection first and then draws the characters over it.
 * Painting and hit testing both find their starting character through column_reaching, from the
 * same per-character advances, so a click lands on the character drawn there. No state is kept
 * between calls: the model, fonts and frame come in as constant references.
 */
#include "windows/console/console_log_paint.h"

#include <algorithm>
#include <cmath>

#include <QtGui/QPainter>

namespace {

qsizetype line_at_y(const LogPaintFrame& frame, int y) {
    const int offset = y - frame.margin.y();
    // Integer division truncates toward zero, so offsets above the margin are rounded down by
    // hand. With a line height of 16, offsets -1 to -16 give row -1 and -17 gives -2; plain
    // division would put -1 in row 0.
    const int row =
        offset < 0 ? -1 - (-offset - 1) / frame.line_height : offset / frame.line_height;
    return frame.top_line + row;
}

void paint_selection(QPainter& painter, const ConsoleLogModel& model, const LogPaintFrame& frame,
                     qsizetype index, int y) {
    if (!frame.selection) {
        return;
    }
    const auto& [from, to] = *frame.selection;
    if (index < from.line || index > to.line || from == to) {
        return;
    }
    const LogLine& line = model.line(index);
    // The selection's columns bound only its first and last lines; lines between them are covered
    // whole.
    const qsizetype start = index == from.line ? from.column : 0;
    const qsizetype end = index == to.line ? to.column : line.size();
    const qreal left = model.x_of({index, start});
    qreal right = model.x_of({index, end});
    // An empty line inside the selection has equal left and right, so this strip is all that shows
    // it: 5 pixels at a line height of 15.
    if (index < to.line) {
        right += frame.line_height / 3.0;  // the line break is part of the selection
    }
    // Kept to the clip: on a line of millions of characters the selection's ends may lie
    // farther off than the painter's device coordinates reach.
    const qreal x = frame.margin.x() - frame.x_offset;
    const qreal shown_left = std::max<qreal>(x + left, frame.clip.left() - 1);
    // QRect::right() is the last pixel inside the rectangle, so + 2 leaves one spare pixel past
    // the edge, like the one on the left.
    const qreal shown_right = std::min<qreal>(x + right, frame.clip.right() + 2);
    if (shown_left < shown_right) {
        painter.fillRect(QRectF(shown_left, y, shown_right - shown_left, frame.line_height),
                         frame.highlight);
    }
}

// A character of a line and where it stands, in pixels from the line's start; the line's
// end (with no width) when no character is found.
struct LogCharAt {
    qsizetype column = 0;
    qreal left = 0;
    qreal width = 0;
};

// The first character of a line that reaches past `x`: a binary search to the piece,
// then a walk through it.
LogCharAt column_reaching(const ConsoleLogModel& model, const LogFontCache& fonts, qsizetype index,
                          qreal x) {
    const LogLine& line = model.line(index);
    const LogPieceAt piece = line.piece(line.piece_at_x(x));
    LogCharAt found{line.size(), line.width(), 0};
    // The sum starts from the piece's own offset, so characters before the piece are not measured.
    qreal at_x = piece.x;
    model.for_each_stretch(index, piece.column,
                           [&](std::uint32_t id, qsizetype column, QStringView chars) {
                               const char_format& format = model.format(id);
                               for (qsizetype k = 0; k < chars.size(); ++k) {
                                   const qreal width = fonts.char_advance(id, format, chars[k]);
                                   // The comparison is strict, so an x on a boundary belongs to
                                   // the character on its right: with widths of 8, x = 8 finds
                                   // column 1 at left 8.
                                   if (at_x + width > x) {
                                       found = {column + k, at_x, width};
                                       return false;
                                   }
                                   at_x += width;
                               }
                               return true;
                           });
    return found;
}

void paint_line(QPainter& painter, const ConsoleLogModel& model, const LogFontCache& fonts,
                const LogPaintFrame& frame, qsizetype index, int y) {
    const qreal origin = frame.margin.x() - frame.x_offset;
    const qreal clip_left = frame.clip.left();
    const qreal clip_right = frame.clip.right() + 1;
    const qreal baseline = y + frame.ascent;
    // The clip's edge is turned into an offset from the line's start, which is what
    // column_reaching expects.
    const LogCharAt first = column_reaching(model, fonts, index, clip_left - origin);
    qreal x = origin + first.left;
    model.for_each_stretch(
        index, first.column, [&](std::uint32_t id, qsizetype, QStringView chars) {
            const char_format& format = model.format(id);
            qsizetype last = 0;
            qreal right = x;
            // Takes characters up to and including the one that crosses the clip's edge, so a
            // partly visible one is drawn: with x = 0, widths of 8 and an edge at 20, three are
            // taken.
            while (last < chars.size() && right < clip_right) {
                right += fonts.char_advance(id, format, chars[last]);
                ++last;
            }
            if (last > 0) {
                painter.setFont(fonts.font(id, format));
                painter.setPen(format.colour.value_or(kLogDefaultTextColour));
                // fromRawData borrows the characters without copying, so the string must not
                // outlive the view it is made from.
                painter.drawText(QPointF(x, baseline), QString::fromRawData(chars.data(), last));
            }
            // The next stretch starts at the summed advances, the same sums that column_reaching
            // uses.
            x = right;
            return right < clip_right;
        });
}

}  // namespace

void paint_log(QPainter& painter, const ConsoleLogModel& model, const LogFontCache& fonts,
               const LogPaintFrame& frame) {
    painter.fillRect(frame.clip, kLogBackgroundColour);
    // A clip that reaches into the top margin gives rows above top_line; the maximum keeps lines
    // scrolled off the top from being painted there.
    const qsizetype first = std::max(frame.top_line, line_at_y(frame, frame.clip.top()));
    const qsizetype last = std::min(model.line_count() - 1, line_at_y(frame, frame.clip.bottom()));
    for (qsizetype index = first; index <= last; ++index) {
        const int y =
            frame.margin.y() + static_cast<int>(index - frame.top_line) * frame.line_height;
        paint_selection(painter, model, frame, index, y);
        paint_line(painter, model, fonts, frame, index, y);
    }
}

LogPoint log_point_at_pixel(const ConsoleLogModel& model, const LogFontCache& fonts,
                            const LogPaintFrame& frame, QPoint pixel) {
    // The log must hold at least one line, since std::clamp needs an upper bound no lower than 0.
    const qsizetype index =
        std::clamp<qsizetype>(line_at_y(frame, pixel.y()), 0, model.line_count() - 1);
    const qreal target = pixel.x() - frame.margin.x() + frame.x_offset;
    // The character under the point, and whether the point lies in its right half.
    const LogCharAt under = column_reaching(model, fonts, index, target);
    if (under.column >= model.line(index).size()) {
        return {index, under.column};
    }
    // The caret goes to the nearer side: for a character at 8 with width 8, a target of 11 gives
    // its own column and 12 the next.
    return {index, target < under.left + under.width / 2 ? under.column : under.column + 1};
}
