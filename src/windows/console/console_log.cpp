/*
 * Shows a growing text log and keeps the selection, the scroll bars and the pixels in step with a
 * ConsoleLogModel. An edit goes to the model first; its report of where and how much changed then
 * shifts the selection ends, marks the scroll ranges stale and queues the touched area for
 * painting. One single-shot timer merges such areas into one update, the other holds back range
 * updates. Ranges can therefore lag behind the text, so the press, wheel and key handlers bring
 * them up to date before they act. The vertical bar counts lines, the horizontal one pixels
 * divided by horizontal_scale_.
 */
#include "windows/console/console_log.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

namespace {

constexpr QPoint kTextMargin{3, 2};
constexpr int kFrameIntervalMs = 16;  // one frame of a 60 Hz screen
constexpr int kScrollRangeIntervalMs = 200;
constexpr qreal kMaxScrollUnits = 1 << 30;

// Scroll bars count in int. A log shorter than the view gives a negative line surplus, which
// becomes 0 here.
int to_int(qsizetype value) {
    return static_cast<int>(std::clamp<qsizetype>(value, 0, INT_MAX));
}

}  // namespace

// fonts_ has to be declared before model_, because members are initialised in declaration order
// and the model measures text through the cache.
ConsoleLog::ConsoleLog(QWidget* parent)
    : QAbstractScrollArea(parent), fonts_(viewport()), model_(fonts_) {
    resize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the viewport before a paint, so painting has to cover every pixel of the
    // clip itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    repaint_timer_.setSingleShot(true);
    repaint_timer_.setInterval(kFrameIntervalMs);
    connect(&repaint_timer_, &QTimer::timeout, this, &ConsoleLog::flush_repaint);
    ranges_timer_.setSingleShot(true);
    ranges_timer_.setInterval(kScrollRangeIntervalMs);
    connect(&ranges_timer_, &QTimer::timeout, this, [this] {
        // Another path may have updated the ranges while the timer ran.
        if (ranges_stale_) {
            update_scroll_ranges();
        }
    });
    // The line height comes first: the vertical range and page step are worked out from it.
    refresh_fonts();
    update_scroll_ranges();
}

void ConsoleLog::set_whole_format(const char_format& format) {
    model_.set_whole_format(format);
    refresh_fonts();
    update_scroll_ranges();
    viewport()->update();
}

void ConsoleLog::insert_at_caret(QStringView text) {
    // Taken before the ranges are updated, since that can change the bar's value; the new top line
    // is counted from this one.
    const qsizetype top = top_line();
    const LogInsertion done = model_.insert_at_caret(text);
    // A selection end behind the insertion moves with its text, and one exactly at it stays. With
    // 3 characters inserted at column 4, an end at column 6 goes to 9 and an end at 4 remains.
    anchor_ = follow_insertion(anchor_, done);
    cursor_ = follow_insertion(cursor_, done);
    const bool fonts_changed = refresh_fonts();
    const bool above_view =
        top > 0 && done.breaks > 0 && (done.line < top || (done.line == top && done.column == 0));
    scroll_ranges_changed();
    if (fonts_changed) {
        viewport()->update();
    }
    if (above_view) {
        // The text being read has moved down by the lines inserted; so does the view, and
        // nothing on screen changes.
        set_top_line_quietly(top + done.breaks);
    } else if (done.breaks == 0) {
        // Without a break only the rest of this one line shifts; with one, every row below it does
        // too.
        repaint_line_from(done.line, done.start_x);
    } else {
        repaint_lines_from(done.line);
    }
}

void ConsoleLog::remove_before_caret(qsizetype count) {
    const LogRemoval done = model_.remove_before_caret(count);
    // An end inside the removed stretch falls back to its start. Removing columns 5 to 8 takes an
    // end at 6 to 5 and one at 10 to 7.
    anchor_ = follow_removal(anchor_, done);
    cursor_ = follow_removal(cursor_, done);
    scroll_ranges_changed();
    repaint_line_from(done.line, done.start_x);
}

std::optional<qsizetype> ConsoleLog::line_under_title_end() const {
    if (model_.line_count() < 2) {
        return std::nullopt;
    }
    // Lines count from 0, so this is the second one. After a title of 4 characters, a line of 5
    // ends at position 4 + 1 + 5 = 10.
    return model_.line_end_position(1);
}

void ConsoleLog::clear() {
    model_.clear();
    anchor_ = cursor_ = {};
    pending_lead_ = {};
    refresh_fonts();
    update_scroll_ranges();
    viewport()->update();
}

QString ConsoleLog::line_text(qsizetype line) const {
    if (line < 0 || line >= model_.line_count()) {
        return {};
    }
    return model_.text(line);
}

std::vector<LogTextRun> ConsoleLog::line_runs(qsizetype line) const {
    std::vector<LogTextRun> runs;
    if (line < 0 || line >= model_.line_count()) {
        return runs;
    }
    const QString text = model_.text(line);
    qsizetype column = 0;
    // The runs cover the line from column 0 without gaps, so adding up their lengths gives each
    // run's start.
    for (const LogRun& run : model_.line(line).runs) {
        runs.push_back({text.mid(column, run.length), model_.format(run.format)});
        column += run.length;
    }
    return runs;
}

QString ConsoleLog::plain_text() const {
    return model_.text_between({}, model_.end_point());
}

qsizetype ConsoleLog::top_line() const {
    return verticalScrollBar()->value();
}

qreal ConsoleLog::horizontal_offset() const {
    return static_cast<qreal>(horizontalScrollBar()->value()) * horizontal_scale_;
}

// Counts whole rows only: a viewport 344 pixels high with 16-pixel lines gives (344 - 2) / 16 =
// 21. A row cut off at the bottom is not included.
int ConsoleLog::visible_line_count() const {
    return std::max(1, (viewport()->height() - kTextMargin.y()) / line_height_);
}

void ConsoleLog::scroll_to_line(qsizetype line) {
    // setValue clamps to the bar's maximum, so a stale range would stop short of the newest lines.
    update_scroll_ranges();
    verticalScrollBar()->setValue(to_int(line));
}

void ConsoleLog::select_all() {
    set_selection({}, model_.end_point());
}

void ConsoleLog::copy() const {
    if (has_selection()) {
        QGuiApplication::clipboard()->setText(selected_text());
    }
}

// Painting and mouse hits both take their geometry from here, so a click finds the character drawn
// under it.
LogPaintFrame ConsoleLog::paint_frame(const QRect& clip) const {
    LogPaintFrame frame;
    frame.top_line = top_line();
    frame.x_offset = horizontal_offset();
    frame.line_height = line_height_;
    frame.ascent = ascent_;
    frame.margin = kTextMargin;
    frame.clip = clip;
    if (has_selection()) {
        // A drag may run backwards, so the ends are put in text order.
        frame.selection = std::minmax(anchor_, cursor_);
    }
    frame.highlight = palette().color(QPalette::Highlight);
    return frame;
}

int ConsoleLog::row_top(qsizetype line) const {
    return kTextMargin.y() + static_cast<int>(line - top_line()) * line_height_;
}

bool ConsoleLog::refresh_fonts() {
    // The model only ever appends formats and reuses equal ones, so an unchanged count means there
    // is nothing new to measure.
    if (model_.format_count() == measured_formats_) {
        return false;
    }
    measured_formats_ = model_.format_count();
    qreal spacing = 1;
    qreal ascent = 0;
    for (std::uint32_t id = 0; id < measured_formats_; ++id) {
        const QFontMetricsF& metrics = fonts_.metrics(id, model_.format(id));
        spacing = std::max(spacing, metrics.lineSpacing());
        ascent = std::max(ascent, metrics.ascent());
    }
    // All rows share the tallest format's height, rounded up: spacings of 15.2 and 17.6 give rows
    // of 18 pixels. Starting from 1 keeps the height from being 0, by which visible_line_count
    // would divide.
    const int height = static_cast<int>(std::ceil(spacing));
    const int baseline = static_cast<int>(std::ceil(ascent));
    const bool changed = height != line_height_ || baseline != ascent_;
    line_height_ = height;
    ascent_ = baseline;
    return changed;
}

void ConsoleLog::update_scroll_ranges() {
    ranges_stale_ = false;
    const int visible = visible_line_count();
    QScrollBar* vertical = verticalScrollBar();
    // The last value puts the last line at the bottom of the view: 100 lines with 21 visible give
    // a maximum of 79.
    const int vertical_max = to_int(model_.line_count() - visible);
    if (vertical->maximum() != vertical_max) {
        vertical->setRange(0, vertical_max);
    }
    if (vertical->pageStep() != visible) {
        vertical->setPageStep(visible);
    }
    // A reply line that a device fills for days is wider than a scroll bar counts, so
    // past that the bar counts in steps of several pixels.
    QScrollBar* horizontal = horizontalScrollBar();
    const qreal content = std::ceil(model_.widest_line()) + 2 * kTextMargin.x();
    const qreal beyond = std::max<qreal>(0, content - viewport()->width());
    // With 3,000,000,000 pixels beyond the view, the quotient of about 2.8 rounds up to a scale of
    // 3, and the bar runs to 1,000,000,000.
    const qreal scale = std::max<qreal>(1, std::ceil(beyond / kMaxScrollUnits));
    const int horizontal_max = static_cast<int>(std::ceil(beyond / scale));
    if (scale != horizontal_scale_) {
        // Read while the old scale still holds, because horizontal_offset multiplies by it; value
        // 300 at scale 1 becomes value 100 at scale 3.
        const qreal offset = horizontal_offset();
        horizontal_scale_ = scale;
        horizontal->setRange(0, horizontal_max);
        // A finer scale after the log was cleared (or its fonts shrank) counts the old
        // offset in more units than an int holds.
        horizontal->setValue(static_cast<int>(std::min<qreal>(offset / scale, horizontal_max)));
    } else if (horizontal->maximum() != horizontal_max) {
        horizontal->setRange(0, horizontal_max);
    }
    const int page = std::max(1, static_cast<int>(viewport()->width() / scale));
    if (horizontal->pageStep() != page) {
        horizontal->setPageStep(page);
        horizontal->setSingleStep(std::max(1, static_cast<int>(line_height_ / scale)));
    }
}

void ConsoleLog::scroll_ranges_changed() {
    // A scroll bar whose range changes repaints itself and queues work for the scroll
    // area; a few times a second is enough for a log that grows by every byte, except
    // where the view must move with the text (set_top_line_quietly).
    ranges_stale_ = true;
    // A running timer is not restarted, or a steady stream of bytes would put the update off
    // without end. While hidden the flag just stays set, and showEvent catches up.
    if (isVisible() && !ranges_timer_.isActive()) {
        ranges_timer_.start();
    }
}

void ConsoleLog::set_top_line_quietly(qsizetype line) {
    update_scroll_ranges();
    // setValue calls scrollContentsBy before it returns, and the flag stops that from repainting
    // the whole viewport.
    quiet_scroll_ = true;
    verticalScrollBar()->setValue(to_int(line));
    quiet_scroll_ = false;
}

void ConsoleLog::repaint_line_from(qsizetype line, qreal x) {
    // The row after the last whole one may be partly visible, so it still counts as on screen.
    if (line < top_line() || line > top_line() + visible_line_count()) {
        return;
    }
    const qreal from = kTextMargin.x() + x - horizontal_offset();
    if (from >= viewport()->width()) {
        return;  // the change lies beyond the right edge
    }
    // Scrolled far along a long line, the change may start more pixels to the left than
    // an int counts.
    const int left = static_cast<int>(std::max<qreal>(0, std::floor(from)));
    // Reaches to the right edge, since text behind the change shifts and a shortened line leaves
    // old pixels to cover.
    repaint_soon(QRect(left, row_top(line), viewport()->width() - left, line_height_));
}

void ConsoleLog::repaint_lines_from(qsizetype line) {
    if (line > top_line() + visible_line_count()) {
        return;
    }
    const int top = std::max(0, row_top(std::max(line, top_line())));
    repaint_soon(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

void ConsoleLog::repaint_soon(const QRect& rect) {
    const QRect visible = rect & viewport()->rect();
    if (visible.isEmpty() || !viewport()->isVisible()) {
        return;
    }
    // Areas pile up until the timer fires. It is started only when idle, so constant writing
    // cannot delay the paint.
    dirty_ += visible;
    if (!repaint_timer_.isActive()) {
        repaint_timer_.start();
    }
}

void ConsoleLog::flush_repaint() {
    viewport()->update(dirty_);
    dirty_ = QRegion();
}

void ConsoleLog::set_selection(LogPoint anchor, LogPoint cursor) {
    // Clamping keeps both ends on existing lines and columns, whatever the caller passes.
    anchor_ = model_.clamped(anchor);
    cursor_ = model_.clamped(cursor);
    viewport()->update();
}

void ConsoleLog::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    paint_log(painter, model_, fonts_, paint_frame(event->rect()));
}

void ConsoleLog::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // The timer is not started for a hidden log, so its ranges may be long out of date.
    update_scroll_ranges();
}

void ConsoleLog::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_ranges();
}

// The distances are not needed: rows are drawn anew from the bars' current values instead of being
// moved.
void ConsoleLog::scrollContentsBy(int, int) {
    if (!quiet_scroll_) {
        viewport()->update();
    }
}

void ConsoleLog::mousePressEvent(QMouseEvent* event) {
    // Updating the ranges can change the top line, so it has to happen before the pixel is turned
    // into a text position.
    if (ranges_stale_) {
        update_scroll_ranges();
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const LogPoint point = log_point_at_pixel(model_, fonts_, paint_frame(viewport()->rect()),
                                              event->position().toPoint());
    set_selection(point, point);
    selecting_ = true;
}

void ConsoleLog::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // Dragging past an edge scrolls, so a selection can reach beyond the view.
    if (at.y() < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (at.y() >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    if (at.x() < 0) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (at.x() >= viewport()->width()) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // The frame is built after any scrolling above, so the cursor end lands on the text now under
    // the mouse, while the anchor stays where the press put it.
    set_selection(anchor_, log_point_at_pixel(model_, fonts_, paint_frame(viewport()->rect()), at));
}

void ConsoleLog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !selecting_) {
        return;
    }
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only platforms with a separate mouse selection, such as X11, get this copy; the ordinary
    // clipboard is left alone.
    if (has_selection() && clipboard->supportsSelection()) {
        clipboard->setText(selected_text(), QClipboard::Selection);
    }
}

void ConsoleLog::wheelEvent(QWheelEvent* event) {
    if (ranges_stale_) {
        update_scroll_ranges();
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ConsoleLog::keyPressEvent(QKeyEvent* event) {
    if (ranges_stale_) {
        update_scroll_ranges();
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        select_all();
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        scroll_to_line(0);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        // One past the last line, which the bar clamps to its maximum, the last page.
        scroll_to_line(model_.line_count());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ConsoleLog::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy_action = menu.addAction(QStringLiteral("复制"), this, &ConsoleLog::copy);
    copy_action->setEnabled(has_selection());
    menu.addAction(QStringLiteral("全选"), this, &ConsoleLog::select_all);
    // exec runs its own event loop until the menu closes, so the log can go on changing meanwhile;
    // copy checks the selection again when it is chosen.
    menu.exec(event->globalPos());
}
