#include "windows/console/console_log_model.h"

#include <algorithm>
#include <iterator>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using Runs = LogRuns;

// Appends a run, joining it to the last one when the format is the same, so that a line
// that collects bytes one by one keeps a single run for them.
void push_run(Runs& runs, qsizetype length, std::uint32_t format) {
    // A run's length is a 32-bit field, so a longer stretch is split over several runs. A length
    // of 0 adds nothing, which keeps empty runs out.
    constexpr qsizetype kMaxRun = std::numeric_limits<std::uint32_t>::max();
    while (length > 0) {
        if (!runs.isEmpty() && runs.back().format == format && runs.back().length < kMaxRun) {
            const qsizetype room = kMaxRun - runs.back().length;
            const qsizetype taken = std::min(room, length);
            runs.back().length += static_cast<std::uint32_t>(taken);
            length -= taken;
        } else {
            const qsizetype taken = std::min(kMaxRun, length);
            runs.push_back({static_cast<std::uint32_t>(taken), format});
            length -= taken;
        }
    }
}

// The runs covering the columns [from, to).
Runs cut_runs(const Runs& runs, qsizetype from, qsizetype to) {
    Runs part;
    qsizetype start = 0;
    for (const LogRun& run : runs) {
        const qsizetype end = start + run.length;
        // Cutting [4, 7) from a run of 5 in format A and 3 in format B leaves 1 of A and 2 of B.
        const qsizetype a = std::max(start, from);
        const qsizetype b = std::min(end, to);
        if (a < b) {
            push_run(part, b - a, run.format);
        }
        start = end;
    }
    return part;
}

void append_runs(Runs& runs, const Runs& more) {
    for (const LogRun& run : more) {
        // Going through push_run also joins the seam: 3 characters and then 2 more in the same
        // format become one run of 5.
        push_run(runs, run.length, run.format);
    }
}

std::uint32_t format_of_column(const Runs& runs, qsizetype column) {
    qsizetype start = 0;
    for (const LogRun& run : runs) {
        start += run.length;
        if (column < start) {
            return run.format;
        }
    }
    // A column at or past the end takes the last run's format. The runs must not be empty.
    return runs.back().format;
}

// The stretches of an inserted text between its line breaks.
std::vector<QStringView> split_at_breaks(QStringView text) {
    // There is one segment more than there are breaks, so the result is never empty: "a\r\nb"
    // gives "a" and "b", and "a\n" gives "a" and an empty segment. The segments are views into the
    // caller's text.
    std::vector<QStringView> segments;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            segments.push_back(text.mid(start, i - start));
            // The pair is recognised only within one text. A CR ending one insertion and an LF
            // starting the next count as two breaks.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = ++i;
        } else {
            ++i;
        }
    }
    segments.push_back(text.mid(start));
    return segments;
}

// Hands the memory freed by emptying the log back to the system. The store's blocks and
// the lines lie below glibc's mmap threshold, so freeing them only returns them to the
// heap, which keeps them resident until the program ends: after a flood that is
// gigabytes the operator cleared away. Other allocators keep their own ways.
void return_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ConsoleLogModel::ConsoleLogModel(const LogTextMeasure& measure) : measure_(measure) {
    // Format id 0 is the default format, and there is at least one line, even if empty, for the
    // caret to stand on.
    formats_.emplace_back();
    lines_.emplace_back();
}

std::uint32_t ConsoleLogModel::intern(const char_format& format) {
    // An id is an index into formats_, and the runs store ids, so entries are neither removed nor
    // reordered, not even by clear().
    const auto found = std::find(formats_.begin(), formats_.end(), format);
    if (found != formats_.end()) {
        return static_cast<std::uint32_t>(found - formats_.begin());
    }
    formats_.push_back(format);
    return static_cast<std::uint32_t>(formats_.size() - 1);
}

void ConsoleLogModel::set_whole_format(const char_format& format) {
    whole_format_ = intern(format);
    caret_format_.reset();
    for (LogLine& line : lines_) {
        line.runs.clear();
        push_run(line.runs, line.size(), whole_format_);
    }
    // Must follow the rewriting of the runs, since widths are measured in the formats the runs
    // name.
    remeasure();
    ++edit_serial_;
}

// An explicitly set format wins; then the character before the caret decides. At the start of a
// line it is the end of the line above, then this line's own first run, and the whole-log format
// when neither has text.
std::uint32_t ConsoleLogModel::format_for_insertion() const {
    if (caret_format_) {
        return *caret_format_;
    }
    const LogLine& at = line(caret_.line);
    if (caret_.column > 0) {
        return format_of_column(at.runs, caret_.column - 1);
    }
    if (caret_.line > 0) {
        const LogLine& above = line(caret_.line - 1);
        if (!above.runs.isEmpty()) {
            return above.runs.back().format;
        }
    }
    if (!at.runs.isEmpty()) {
        return at.runs.front().format;
    }
    return whole_format_;
}

char_format ConsoleLogModel::format_at_caret() const {
    return formats_[format_for_insertion()];
}

void ConsoleLogModel::set_format_at_caret(const char_format& format) {
    // Holds until the next insertion, removal or caret move; each of these drops it, as do clear()
    // and set_whole_format().
    caret_format_ = intern(format);
}

qreal ConsoleLogModel::width_between(qsizetype index, qsizetype from, qsizetype to) const {
    qreal width = 0;
    for_each_stretch(index, from, [&](std::uint32_t format, qsizetype column, QStringView chars) {
        if (column >= to) {
            return false;
        }
        // left() returns the whole stretch when it ends before `to`, so only the last one is cut
        // short.
        width += measure_.advance(format, formats_[format], chars.left(to - column));
        return true;
    });
    return width;
}

LogLine::MeasureColumns ConsoleLogModel::column_measure(qsizetype index) const {
    // The line is captured by index, so the function must be used before lines are inserted ahead
    // of it.
    return [this, index](qsizetype from, qsizetype to) { return width_between(index, from, to); };
}

void ConsoleLogModel::append_segment(LogLine& at, QStringView text, std::uint32_t format) {
    if (text.isEmpty()) {
        return;
    }
    at.append(store_, text,
              [&](QStringView chars) { return measure_.advance(format, formats_[format], chars); });
    // The run lengths of a line add up to its size, so text and runs are extended together.
    push_run(at.runs, text.size(), format);
}

// Appends a text whose formats the runs give, run by run.
void ConsoleLogModel::append_runs_text(LogLine& at, const QString& text, const Runs& runs) {
    qsizetype column = 0;
    for (const LogRun& run : runs) {
        append_segment(at, QStringView(text).mid(column, run.length), run.format);
        column += run.length;
    }
}

// Writes a line anew, for an edit inside it; the system itself only ever writes at a
// line's end, so this is for text that something else put there.
void ConsoleLogModel::rebuild_line(qsizetype index, const QString& text, const Runs& runs) {
    LogLine& at = lines_[static_cast<std::size_t>(index)];
    // The text and runs passed in must be copies, not views of this line, because its characters
    // and runs are discarded before they are written again.
    at.truncate(store_, 0, column_measure(index));
    at.runs.clear();
    append_runs_text(at, text, runs);
}

void ConsoleLogModel::note_width(const LogLine& at) {
    // Only ever raised here: after a removal widest_ may exceed the width of every line, until
    // remeasure() or clear() starts it again from 0.
    widest_ = std::max<qreal>(widest_, at.width());
}

LogInsertion ConsoleLogModel::insert_at_caret(QStringView text) {
    if (text.isEmpty()) {
        // Nothing written and the caret stays: so does a format set at it.
        return {caret_.line, caret_.column, 0, 0, 0, x_of(caret_)};
    }
    const std::uint32_t format = format_for_insertion();
    caret_format_.reset();
    const std::vector<QStringView> segments = split_at_breaks(text);
    const qsizetype breaks = static_cast<qsizetype>(segments.size()) - 1;

    LogInsertion done;
    done.line = caret_.line;
    done.column = caret_.column;
    done.breaks = breaks;
    done.last_length = segments.back().size();
    done.length = breaks;
    for (QStringView segment : segments) {
        done.length += segment.size();
    }

    const qsizetype index = caret_.line;
    LogLine& at = lines_[static_cast<std::size_t>(index)];
    const qsizetype column = caret_.column;
    const bool at_end = column == at.size();
    done.start_x = at_end ? at.width() : x_of(caret_);

    if (breaks == 0) {
        if (at_end) {
            append_segment(at, segments.front(), format);
        } else {
            QString joined = at.text(store_, 0, column);
            joined += segments.front();
            joined += at.text(store_, column, at.size());
            Runs runs = cut_runs(at.runs, 0, column);
            push_run(runs, segments.front().size(), format);
            append_runs(runs, cut_runs(at.runs, column, at.size()));
            rebuild_line(index, joined, runs);
        }
        note_width(at);
        caret_.column += segments.front().size();
    } else {
        const QString tail = at.text(store_, column, at.size());
        const Runs tail_runs = cut_runs(at.runs, column, at.size());
        at.truncate(store_, column, column_measure(index));
        at.runs = cut_runs(at.runs, 0, column);
        append_segment(at, segments.front(), format);
        note_width(at);

        // The new lines go to the end of the text store in order, so the last of them,
        // which the caret ends on, is the one that can grow in place.
        std::vector<LogLine> added(static_cast<std::size_t>(breaks));
        for (qsizetype k = 1; k <= breaks; ++k) {
            append_segment(added[static_cast<std::size_t>(k - 1)],
                           segments[static_cast<std::size_t>(k)], format);
        }
        append_runs_text(added.back(), tail, tail_runs);
        for (const LogLine& each : added) {
            note_width(each);
        }
        lines_.insert(lines_.begin() + index + 1, std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
        caret_ = {index + breaks, done.last_length};
    }
    caret_position_ += done.length;
    length_ += done.length;
    ++edit_serial_;
    return done;
}

LogRemoval ConsoleLogModel::remove_before_caret(qsizetype count) {
    const qsizetype index = caret_.line;
    LogLine& at = lines_[static_cast<std::size_t>(index)];
    count = std::clamp<qsizetype>(count, 0, caret_.column);
    if (count == 0) {
        return {index, caret_.column, 0, x_of(caret_)};
    }
    const qsizetype from = caret_.column - count;
    const bool at_end = caret_.column == at.size();
    Runs runs = cut_runs(at.runs, 0, from);
    append_runs(runs, cut_runs(at.runs, caret_.column, at.size()));
    if (at_end) {
        at.truncate(store_, from, column_measure(index));
        at.runs = runs;
    } else {
        QString joined = at.text(store_, 0, from);
        joined += at.text(store_, caret_.column, at.size());
        rebuild_line(index, joined, runs);
    }

    caret_.column = from;
    const LogRemoval done{index, from, count, at_end ? at.width() : x_of(caret_)};
    caret_position_ -= count;
    length_ -= count;
    caret_format_.reset();
    ++edit_serial_;
    return done;
}

// Moving the caret is no edit and leaves the serial alone, but it drops a format set at the caret,
// even when the position stays the same.
void ConsoleLogModel::move_caret(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, length_);
    caret_ = point_at(position);
    caret_position_ = position;
    caret_format_.reset();
}

void ConsoleLogModel::clear() {
    std::deque<LogLine>().swap(lines_);  // clear() would keep the map of every block of lines
    lines_.emplace_back();
    store_.clear();
    caret_ = {};
    caret_position_ = 0;
    length_ = 0;
    widest_ = 0;
    caret_format_.reset();
    ++edit_serial_;
    return_freed_memory();
}

void ConsoleLogModel::remeasure() {
    // Starting from 0 lets the widest width shrink as well as grow.
    widest_ = 0;
    for (qsizetype i = 0; i < line_count(); ++i) {
        LogLine& at = lines_[static_cast<std::size_t>(i)];
        at.remeasure(column_measure(i));
        note_width(at);
    }
}

// Walks from both ends at once, a line at a time from each, so that finding a position
// costs lines in proportion to its distance from the nearer end in lines, not in
// characters: the end of the line under the title is found at once even when that line
// holds most of the log's characters.
LogPoint ConsoleLogModel::point_at(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, length_);
    qsizetype front = 0;                // line walked from the start
    qsizetype front_start = 0;          // its first position
    qsizetype back = line_count() - 1;  // line walked from the end
    qsizetype back_end = length_;       // the position at its end
    while (front <= back) {
        const qsizetype front_size = line(front).size();
        if (position <= front_start + front_size) {
            return {front, position - front_start};
        }
        const qsizetype back_start = back_end - line(back).size();
        if (position >= back_start) {
            return {back, position - back_start};
        }
        front_start += front_size + 1;
        ++front;
        back_end = back_start - 1;
        --back;
    }
    return end_point();
}

qsizetype ConsoleLogModel::position_of(LogPoint point) const {
    point = clamped(point);
    const qsizetype size = line(point.line).size();
    if (point.line <= line_count() / 2) {
        qsizetype position = point.column;
        for (qsizetype i = 0; i < point.line; ++i) {
            position += line(i).size() + 1;
        }
        return position;
    }
    qsizetype position = length_ - (size - point.column);
    for (qsizetype i = line_count() - 1; i > point.line; --i) {
        position -= line(i).size() + 1;
    }
    return position;
}

qsizetype ConsoleLogModel::line_end_position(qsizetype index) const {
    // The oversized column is clamped to the line's size, which gives its end.
    return position_of({index, std::numeric_limits<qsizetype>::max()});
}

LogPoint ConsoleLogModel::clamped(LogPoint point) const {
    point.line = std::clamp<qsizetype>(point.line, 0, line_count() - 1);
    // Depends on the line already being in range, since the limit is that line's size.
    point.column = std::clamp<qsizetype>(point.column, 0, line(point.line).size());
    return point;
}

LogPoint ConsoleLogModel::end_point() const {
    return {line_count() - 1, lines_.back().size()};
}

qreal ConsoleLogModel::x_of(LogPoint point) const {
    point = clamped(point);
    const LogLine& at = line(point.line);
    if (point.column >= at.size()) {
        return at.width();
    }
    // Measures from the start of the piece rather than the line, so the cost is bounded by one
    // piece even in a very long line.
    const LogPieceAt piece = at.piece(at.piece_at_column(point.column));
    return piece.x + width_between(point.line, piece.column, point.column);
}

QString ConsoleLogModel::text_between(LogPoint from, LogPoint to) const {
    // The ends may come in either order, so a selection dragged upwards reads the same as one
    // dragged down.
    if (to < from) {
        std::swap(from, to);
    }
    from = clamped(from);
    to = clamped(to);
    if (from.line == to.line) {
        return line(from.line).text(store_, from.column, to.column);
    }
    QString joined = line(from.line).text(store_, from.column, line(from.line).size());
    for (qsizetype i = from.line + 1; i < to.line; ++i) {
        // Breaks come out as a single LF, whichever form was inserted.
        joined += u'\n';
        joined += text(i);
    }
    joined += u'\n';
    joined += line(to.line).text(store_, 0, to.column);
    return joined;
}

LogPoint follow_insertion(LogPoint point, const LogInsertion& done) {
    if (point.line > done.line) {
        point.line += done.breaks;
    } else if (point.line == done.line && point.column > done.column) {
        // A point exactly at the insertion column stays in front of the new text. One at column 4,
        // when "x\ny" goes in at column 2, moves down a line to column 4 - 2 + 1 = 3.
        if (done.breaks == 0) {
            point.column += done.length;
        } else {
            point.line += done.breaks;
            point.column = point.column - done.column + done.last_length;
        }
    }
    return point;
}

LogPoint follow_removal(LogPoint point, const LogRemoval& done) {
    if (point.line == done.line && point.column > done.column) {
        // A point inside the removed stretch falls back to its start. With 3 characters removed at
        // column 2, column 4 becomes 2 and column 7 becomes 4. Other lines are unaffected, as a
        // removal stays within one line.
        point.column = std::max(done.column, point.column - done.count);
    }
    return point;
}
