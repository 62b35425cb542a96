#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QVarLengthArray>

#include "windows/console/console_log_format.h"
#include "windows/console/console_log_text_store.h"

// The content of a console log: lines of text, each with its runs of character formats,
// and the caret at which the log's routines insert.
//
// The log grows at its top (every exchange inserts two lines directly under the title)
// and by bytes appended to the line under the title, so the cost of those edits must not
// depend on how much the log holds: lines live in a deque (inserting near the front is
// cheap), their characters lie in one store that the line being written grows at its
// end (see LogTextStore), each line keeps its own width, the caret's character position is kept
// rather than counted, and a character position is found by walking from the nearer end.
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

struct LogRun {
    std::uint32_t length = 0;  // characters
    std::uint32_t format = 0;  // index into the model's format table
};

struct LogLine {
    LogTextSpan text;  // without the line break
    float width = 0;   // pixels, as the measure gives them
    QVarLengthArray<LogRun, 2> runs;
    qsizetype size() const { return text.size; }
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
    // Empties the log; the whole format stays.
    void clear();
    // Measures every line again (the fonts behind the measure changed).
    void remeasure();

    qsizetype line_count() const { return static_cast<qsizetype>(lines_.size()); }
    const LogLine& line(qsizetype index) const { return lines_[static_cast<std::size_t>(index)]; }
    QStringView text(qsizetype index) const { return store_.view(line(index).text); }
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
    qreal measure_runs(const LogLine& line, qsizetype from, qsizetype to) const;
    void measure_line(LogLine& line);
    void append_segment(LogLine& line, QStringView text, std::uint32_t format);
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
