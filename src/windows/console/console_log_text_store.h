#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QtCore/QStringView>

// Where a stretch of a line's characters lies in a LogTextStore.
struct LogTextSpan {
    std::uint32_t block = 0;
    std::uint32_t start = 0;
    std::uint32_t size = 0;
};

// The characters of all lines of a log, in blocks of one fixed size filled from the end.
//
// The log writes in a fixed order: a new line is made and then extended (a header, then
// its frame or its reply bytes), and the line being extended is always the one written
// last. Its characters therefore lie at the end of the store and grow in place, so a
// log of any size costs one allocation per block instead of several per exchange, and
// the heap stays unfragmented. Blocks never grow and characters never move: a stretch
// that cannot grow in place is continued by a new stretch (see LogLine), so a reply
// line of any length is never copied as it grows.
class LogTextStore {
  public:
    static constexpr std::uint32_t kBlockChars = 32 * 1024;

    QStringView view(const LogTextSpan& span) const;
    // How many characters `span` can still take in place: it must end where the store
    // ends, in a block with room left.
    std::uint32_t room_after(const LogTextSpan& span) const;
    // Appends `text` to the span in place; `text` must fit room_after(span).
    void extend(LogTextSpan& span, QStringView text);
    // A new stretch at the end of the store holding `text`, at most kBlockChars long.
    LogTextSpan add(QStringView text);
    // Keeps the first `size` characters; the room is reused when the span ends the store.
    void truncate(LogTextSpan& span, std::uint32_t size);
    void clear();
    std::size_t capacity() const;  // characters allocated

  private:
    struct Block {
        std::unique_ptr<char16_t[]> chars;
        std::uint32_t used = 0;
    };
    bool at_end(const LogTextSpan& span) const;

    std::vector<Block> blocks_;
};
