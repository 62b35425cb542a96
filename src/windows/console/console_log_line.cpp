/*
 * Stores a line's characters as spans in a shared text store and keeps their pixel widths in step
 * with each edit. Appending fills the last piece in place where the store has room and opens
 * further pieces otherwise; truncating gives pieces back from the end. Columns and x offsets are
 * turned into pieces by binary search over the tail. The line measures nothing itself: callers
 * pass in a function that does.
 */
#include "windows/console/console_log_line.h"

#include <algorithm>

LogPieceAt LogLine::piece(qsizetype index) const {
    // Piece 0 lives in the line and piece n in tail_->pieces[n - 1]. An index past the last piece
    // is not checked.
    if (index <= 0 || !tail_) {
        return {first_, 0, 0};
    }
    return tail_->pieces[static_cast<std::size_t>(index - 1)];
}

qsizetype LogLine::piece_at_column(qsizetype column) const {
    if (!tail_ || column < tail_->pieces.front().column) {
        return 0;
    }
    const auto& pieces = tail_->pieces;
    // The last piece starting at or before the column.
    const auto after =
        std::upper_bound(pieces.begin(), pieces.end(), column,
                         [](qsizetype c, const LogPieceAt& p) { return c < p.column; });
    // upper_bound lands one past the wanted tail entry, and tail entries are numbered from 1, so
    // the two offsets cancel. With pieces at columns 0, 1024 and 2048, column 1500 stops at the
    // entry for 2048, index 1, which is piece 1.
    return after - pieces.begin();
}

qsizetype LogLine::piece_at_x(qreal x) const {
    if (!tail_ || x < tail_->pieces.front().x) {
        return 0;
    }
    const auto& pieces = tail_->pieces;
    const auto after = std::upper_bound(pieces.begin(), pieces.end(), x,
                                        [](qreal v, const LogPieceAt& p) { return v < p.x; });
    return after - pieces.begin();
}

void LogLine::grew(qsizetype size, qreal width) {
    // Without a tail, size() and width() read the first piece, which the caller has already
    // updated.
    if (tail_) {
        tail_->size += size;
        tail_->width += width;
    }
}

void LogLine::add_piece(LogTextStore& store, QStringView text, const MeasureText& measure) {
    const LogPiece piece{store.add(text), static_cast<float>(measure(text))};
    if (first_.text.size == 0 && !tail_) {
        first_ = piece;
        return;
    }
    if (!tail_) {
        tail_ = std::make_unique<Tail>();
        tail_->size = first_.text.size;
        tail_->width = first_.width;
    }
    // The totals before the addition are the new piece's column and x, so they are raised only
    // afterwards.
    tail_->pieces.push_back({piece, tail_->size, tail_->width});
    tail_->size += piece.text.size;
    tail_->width += piece.width;
}

void LogLine::append(LogTextStore& store, QStringView text, const MeasureText& measure) {
    if (text.isEmpty()) {
        return;
    }
    if (!tail_ && first_.text.size > 0 && store.room_after(first_.text) < text.size() &&
        first_.text.size + text.size() <= kPieceChars) {
        // A short line written before others: it moves whole to the end of the store, so
        // that it stays one piece. The room it leaves is not reused until the log is
        // cleared.
        QString joined = store.view(first_.text).toString();
        joined += text;
        first_.text = store.add(joined);
        // Only the new text is measured; the old characters keep their width wherever they are
        // stored.
        first_.width += static_cast<float>(measure(text));
        return;
    }
    while (!text.isEmpty()) {
        LogPiece& last = last_piece();
        // A piece of 1000 characters with ample room after it takes 24 of 100 appended ones. The
        // next round finds it full and puts the other 76 in a new piece.
        const qsizetype in_place =
            last.text.size < kPieceChars
                ? std::min<qsizetype>(store.room_after(last.text), kPieceChars - last.text.size)
                : 0;
        const QStringView chunk = text.left(in_place > 0 ? in_place : kPieceChars);
        if (in_place > 0) {
            const qreal width = measure(chunk);
            store.extend(last.text, chunk);
            last.width += static_cast<float>(width);
            grew(chunk.size(), width);
        } else {
            add_piece(store, chunk, measure);
        }
        text = text.mid(chunk.size());
    }
}

void LogLine::truncate(LogTextStore& store, qsizetype size, const MeasureColumns& measure) {
    if (size >= this->size()) {
        return;
    }
    size = std::max<qsizetype>(size, 0);
    // The piece that keeps the new last character; the first piece when nothing is kept.
    const qsizetype keep = size == 0 ? 0 : piece_at_column(size - 1);
    // A copy, because the tail entry it comes from may be popped below while its column and x are
    // still needed.
    const LogPieceAt at = piece(keep);
    // Measured while the line is whole.
    const qreal kept_width = size > at.column ? measure(at.column, size) : 0.0;
    if (tail_) {
        auto& pieces = tail_->pieces;
        // The tail holds pieces from 1 up, so keeping piece `keep` means keeping `keep` entries.
        // Cutting to 1500 with pieces at 0, 1024 and 2048 gives keep = 1: one entry stays,
        // shortened to 476 characters.
        while (static_cast<qsizetype>(pieces.size()) > keep) {
            store.truncate(pieces.back().piece.text, 0);  // last first, so the room is reused
            pieces.pop_back();
        }
    }
    LogPiece& cut = keep == 0 ? first_ : tail_->pieces.back().piece;
    store.truncate(cut.text, static_cast<std::uint32_t>(size - at.column));
    cut.width = static_cast<float>(kept_width);
    if (keep == 0) {
        // A tail must never stay behind empty, since the lookups read its front entry unchecked.
        tail_.reset();
    } else {
        tail_->size = size;
        tail_->width = at.x + cut.width;
    }
}

void LogLine::remeasure(const MeasureColumns& measure) {
    first_.width = static_cast<float>(measure(0, first_.text.size));
    if (!tail_) {
        return;
    }
    // Columns stay as they are, but each piece's x depends on the widths before it, so the offsets
    // are summed again from the first piece.
    double x = first_.width;
    for (LogPieceAt& at : tail_->pieces) {
        at.x = x;
        at.piece.width = static_cast<float>(measure(at.column, at.column + at.piece.text.size));
        x += at.piece.width;
    }
    tail_->width = x;
}

QString LogLine::text(const LogTextStore& store, qsizetype from, qsizetype to) const {
    from = std::clamp<qsizetype>(from, 0, size());
    // Clamping against `from` makes a reversed range come out empty.
    to = std::clamp<qsizetype>(to, from, size());
    QString joined;
    joined.reserve(to - from);
    for (qsizetype i = piece_at_column(from); i < piece_count() && from < to; ++i) {
        const LogPieceAt at = piece(i);
        const QStringView chars = store.view(at.piece.text);
        // For columns 1000 to 1100 with a second piece at 1024, the first round takes 1000 to 1024
        // and the next takes characters 0 to 76 of the second piece.
        const qsizetype a = from - at.column;
        const qsizetype b = std::min<qsizetype>(to - at.column, chars.size());
        joined += chars.mid(a, b - a);
        from = at.column + b;
    }
    return joined;
}
