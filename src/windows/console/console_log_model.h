#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringView>

#include "windows/console/console_log_format.h"
#include "windows/console/console_log_line.h"
#include "windows/console/console_log_text_store.h"

// The content of a console log: lines of text, each with its runs of character formats,
// and the caret at which the log's routines insert.
//
// The log grows at its top (every exchange inserts two lines directly under the title)
// and by bytes appended to the line under the title, so the cost of those edits must not
// depend on how much the log holds: lines live in a deque (inserting near the front is
// cheap), their characters lie in one store that the line being written grows at its
// end (see LogTextStore), in pieces that are never copied as a line grows (see LogLine),
// each line keeps its own width and those of its pieces, the caret's character position
// is kept rather than counted, and a character position is found by walking from the
// nearer end.
//
// Character positions count characters from 0; a line break counts as one character.
// In an inserted text CR LF, a lone CR and a lone LF each break the line.

// Measures text in a given format, in pixels; supplied by whoever paints the log.
class LogTextMeasure {
  public:
    virtual ~LogTextMeasure() = default;
    virtual qreal advance(std::uint32_t format_id, const char_format& format,
                          QStringView text) const = 0;
};

struct LogPoint {
    qsizetype line = 0;
    qsizetype column = 0;
    friend bool operator==(const LogPoint&, const LogPoint&) = default;
    friend auto operator<=>(const LogPoint&, const LogPoint&) = default;
};

// Where an insertion went: views use it to keep their own points on the same text.
struct LogInsertion {
    qsizetype line = 0;         // the caret's line before the insertion
    qsizetype column = 0;       // the caret's column before the insertion
    qsizetype breaks = 0;       // line breaks inserted
    qsizetype length = 0;       // characters inserted, breaks included
    qsizetype last_length = 0;  // characters of the last inserted segment
    qreal start_x = 0;          // pixel offset of the insertion point in its line
};

struct LogRemoval {
    qsizetype line = 0;
    qsizetype column = 0;  // first character removed
    qsizetype count = 0;
    qreal start_x = 0;
};

// Where a point kept outside the model (a selection's end) goes after an edit, so that it
// stays on the same text. A point at the insertion point itself stays before the text
// inserted.
LogPoint follow_insertion(LogPoint point, const LogInsertion& done);
LogPoint follow_removal(LogPoint point, const LogRemoval& done);

class ConsoleLogModel {
  public:
    explicit ConsoleLogModel(const LogTextMeasure& measure);

    // Gives every character, and text inserted from now on where nothing else decides,
    // this format.
    void set_whole_format(const char_format& format);
    const char_format& whole_format() const { return formats_[whole_format_]; }

    // The format that text inserted at the caret takes: one set at the caret since the
    // caret last moved, else that of the character before the caret (at a line's start,
    // the end of the line above), else of the character after it, else the whole format.
    char_format format_at_caret() const;
    void set_format_at_caret(const char_format& format);

    LogInsertion insert_at_caret(QStringView text);
    // Removes up to `count` characters before the caret, within the caret's line.
    LogRemoval remove_before_caret(qsizetype count);
    // Positions outside the log are taken as its start or end.
    void move_caret(qsizetype position);
    qsizetype caret_position() const { return caret_position_; }
    LogPoint caret() const { return caret_; }
    // Empties the log and hands the memory its text and lines held back to the system;
    // the whole format stays.
    void clear();
    // Measures every line again (the fonts behind the measure changed).
    void remeasure();

    qsizetype line_count() const { return static_cast<qsizetype>(lines_.size()); }
    const LogLine& line(qsizetype index) const { return lines_[static_cast<std::size_t>(index)]; }
    QString text(qsizetype index) const { return line(index).text(store_); }
    // Calls fn(format_id, column, chars) for the stretches of line `index` from column
    // `from` on, each within one format and one piece, until fn returns false.
    template <typename Fn>
    void for_each_stretch(qsizetype index, qsizetype from, Fn&& fn) const;
    const char_format& format(std::uint32_t id) const { return formats_[id]; }
    std::uint32_t format_count() const { return static_cast<std::uint32_t>(formats_.size()); }
    qsizetype length() const { return length_; }  // characters, line breaks included
    qreal widest_line() const { return widest_; }
    // Grows with every change of content or format, so that a caller can tell whether
    // anything else has written to the log since it last did.
    std::uint64_t edit_serial() const { return edit_serial_; }

    qsizetype line_end_position(qsizetype line) const;
    LogPoint point_at(qsizetype position) const;
    qsizetype position_of(LogPoint point) const;
    LogPoint end_point() const;
    // The nearest point inside the log.
    LogPoint clamped(LogPoint point) const;
    // Pixel offset of a column in its line.
    qreal x_of(LogPoint point) const;
    // The text from a to b, lines joined by '\n'.
    QString text_between(LogPoint from, LogPoint to) const;

  private:
    std::uint32_t intern(const char_format& format);
    std::uint32_t format_for_insertion() const;
    // Width of the columns [from, to) of a line.
    qreal width_between(qsizetype index, qsizetype from, qsizetype to) const;
    LogLine::MeasureColumns column_measure(qsizetype index) const;
    void append_segment(LogLine& line, QStringView text, std::uint32_t format);
    void append_runs_text(LogLine& line, const QString& text, const LogRuns& runs);
    void rebuild_line(qsizetype index, const QString& text, const LogRuns& runs);
    void note_width(const LogLine& line);

    const LogTextMeasure& measure_;
    std::vector<char_format> formats_;
    std::uint32_t whole_format_ = 0;
    std::optional<std::uint32_t> caret_format_;
    LogTextStore store_;
    std::deque<LogLine> lines_;
    LogPoint caret_;
    qsizetype caret_position_ = 0;
    qsizetype length_ = 0;
    qreal widest_ = 0;
    std::uint64_t edit_serial_ = 0;
};

template <typename Fn>
void ConsoleLogModel::for_each_stretch(qsizetype index, qsizetype from, Fn&& fn) const {
    const LogLine& at = line(index);
    const qsizetype size = at.size();
    from = std::clamp<qsizetype>(from, 0, size);
    qsizetype run = 0;
    qsizetype run_start = 0;
    while (run < at.runs.size() && run_start + at.runs[run].length <= from) {
        run_start += at.runs[run].length;
        ++run;
    }
    qsizetype piece_index = at.piece_at_column(from);
    while (from < size && run < at.runs.size()) {
        if (piece_index >= at.piece_count()) {
            return;
        }
        const LogPieceAt piece = at.piece(piece_index);
        const qsizetype piece_end = piece.column + piece.piece.text.size;
        if (from >= piece_end) {
            ++piece_index;
            continue;
        }
        const qsizetype run_end = run_start + at.runs[run].length;
        const qsizetype end = std::min(piece_end, run_end);
        const QStringView chars =
            store_.view(piece.piece.text).mid(from - piece.column, end - from);
        if (!fn(at.runs[run].format, from, chars)) {
            return;
        }
        from = end;
        if (from >= run_end) {
            run_start = run_end;
            ++run;
        }
    }
}
