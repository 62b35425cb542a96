#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include <QtCore/QString>
#include <QtCore/QStringView>

#include "windows/console/console_log_runs.h"
#include "windows/console/console_log_text_store.h"

// One stretch of a line's characters, contiguous in the store, and its width in pixels.
struct LogPiece {
    LogTextSpan text;
    float width = 0;
};

// A piece with where it starts in its line.
struct LogPieceAt {
    LogPiece piece;
    qsizetype column = 0;
    double x = 0;
};

// One line of a console log: its characters in pieces of at most kPieceChars, and its
// runs of character formats.
//
// Nearly every line is one short piece held in the line itself. A line that grows past
// one piece (a reply line that a talkative device fills without end) keeps its further
// pieces, with the column and pixel offset where each starts, in a tail: appending never
// copies what the line already holds, and a column or an x offset is found by a binary
// search and then a walk through one piece, however long the line.
class LogLine {
  public:
    static constexpr std::uint32_t kPieceChars = 1024;

    // The width of a text in the format being appended.
    using MeasureText = std::function<qreal(QStringView)>;
    // The width of the columns [from, to) of this line, which lie within one piece.
    using MeasureColumns = std::function<qreal(qsizetype from, qsizetype to)>;

    qsizetype size() const { return tail_ ? tail_->size : first_.text.size; }
    qreal width() const { return tail_ ? tail_->width : first_.width; }

    qsizetype piece_count() const {
        return tail_ ? 1 + static_cast<qsizetype>(tail_->pieces.size()) : 1;
    }
    LogPieceAt piece(qsizetype index) const;
    // The piece holding `column`; the last piece for the line's end.
    qsizetype piece_at_column(qsizetype column) const;
    // The piece under a pixel offset from the line's start; the last one beyond its end.
    qsizetype piece_at_x(qreal x) const;

    void append(LogTextStore& store, QStringView text, const MeasureText& measure);
    // Keeps the first `size` characters.
    void truncate(LogTextStore& store, qsizetype size, const MeasureColumns& measure);
    // Measures every piece again.
    void remeasure(const MeasureColumns& measure);

    // The characters of the columns [from, to).
    QString text(const LogTextStore& store, qsizetype from, qsizetype to) const;
    QString text(const LogTextStore& store) const { return text(store, 0, size()); }

    LogRuns runs;

  private:
    struct Tail {
        std::deque<LogPieceAt> pieces;  // after the first
        qsizetype size = 0;             // of the whole line
        double width = 0;
    };
    LogPiece& last_piece() { return tail_ ? tail_->pieces.back().piece : first_; }
    void add_piece(LogTextStore& store, QStringView text, const MeasureText& measure);
    void grew(qsizetype size, qreal width);

    LogPiece first_;
    std::unique_ptr<Tail> tail_;
};
