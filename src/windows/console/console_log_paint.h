#pragma once

#include <optional>
#include <utility>

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QColor>

#include "windows/console/console_log_fonts.h"
#include "windows/console/console_log_model.h"

class QPainter;

// What one paint of the log's viewport needs to know besides the content.
struct LogPaintFrame {
    qsizetype top_line = 0;  // the line shown first
    qreal x_offset = 0;      // horizontal scroll, pixels
    int line_height = 1;
    int ascent = 0;
    QPoint margin;                                           // left and top inset of the text
    QRect clip;                                              // the part of the viewport to paint
    std::optional<std::pair<LogPoint, LogPoint>> selection;  // ordered
    QColor highlight;
};

// Paints the lines that meet the clip, and only the characters of each that do, so a
// repaint of one line costs the same however long the log, or that line, has grown.
void paint_log(QPainter& painter, const ConsoleLogModel& model, const LogFontCache& fonts,
               const LogPaintFrame& frame);

// The line and column under a viewport point.
LogPoint log_point_at_pixel(const ConsoleLogModel& model, const LogFontCache& fonts,
                            const LogPaintFrame& frame, QPoint pixel);
