#include "windows/console/console_log_paint.h"

#include <algorithm>
#include <cmath>

#include <QtGui/QPainter>

namespace {

qsizetype line_at_y(const LogPaintFrame& frame, int y) {
    const int offset = y - frame.margin.y();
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
    const qsizetype start = index == from.line ? from.column : 0;
    const qsizetype end = index == to.line ? to.column : line.size();
    const qreal left = model.x_of({index, start});
    qreal right = model.x_of({index, end});
    if (index < to.line) {
        right += frame.line_height / 3.0;  // the line break is part of the selection
    }
    const qreal x = frame.margin.x() - frame.x_offset;
    painter.fillRect(QRectF(x + left, y, right - left, frame.line_height), frame.highlight);
}

void paint_line(QPainter& painter, const ConsoleLogModel& model, const LogFontCache& fonts,
                const LogPaintFrame& frame, qsizetype index, int y) {
    const LogLine& line = model.line(index);
    const QStringView text = model.text(index);
    const qreal clip_left = frame.clip.left();
    const qreal clip_right = frame.clip.right() + 1;
    const qreal baseline = y + frame.ascent;
    qreal x = frame.margin.x() - frame.x_offset;
    qsizetype column = 0;
    for (const LogRun& run : line.runs) {
        const char_format& format = model.format(run.format);
        const qsizetype end = column + run.length;
        qsizetype first = column;
        while (first < end) {
            const qreal width = fonts.char_advance(run.format, format, text[first]);
            if (x + width >= clip_left) {
                break;
            }
            x += width;
            ++first;
        }
        qsizetype last = first;
        qreal right = x;
        while (last < end && right < clip_right) {
            right += fonts.char_advance(run.format, format, text[last]);
            ++last;
        }
        if (last > first) {
            painter.setFont(fonts.font(run.format, format));
            painter.setPen(format.colour.value_or(kLogDefaultTextColour));
            painter.drawText(
                QPointF(x, baseline),
                QString::fromRawData(reinterpret_cast<const QChar*>(text.data()) + first,
                                     last - first));
        }
        if (right >= clip_right) {
            return;
        }
        x = right;
        column = end;
    }
}

}  // namespace

void paint_log(QPainter& painter, const ConsoleLogModel& model, const LogFontCache& fonts,
               const LogPaintFrame& frame) {
    painter.fillRect(frame.clip, kLogBackgroundColour);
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
    const qsizetype index =
        std::clamp<qsizetype>(line_at_y(frame, pixel.y()), 0, model.line_count() - 1);
    const LogLine& line = model.line(index);
    const QStringView text = model.text(index);
    const qreal target = pixel.x() - frame.margin.x() + frame.x_offset;
    qreal x = 0;
    qsizetype column = 0;
    for (const LogRun& run : line.runs) {
        const char_format& format = model.format(run.format);
        for (std::uint32_t k = 0; k < run.length; ++k, ++column) {
            const qreal width = fonts.char_advance(run.format, format, text[column]);
            if (target < x + width / 2) {
                return {index, column};
            }
            x += width;
        }
    }
    return {index, line.size()};
}
