#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QtCore/QStringView>

// Where a line's characters are kept in a LogTextStore.
struct LogTextSpan {
    std::uint32_t block = 0;
    std::uint32_t start = 0;
    std::uint32_t size = 0;
};

// The characters of all lines of a log, in large blocks filled from the end.
//
// The log writes in a fixed order: a new line is made and then extended (a header, then
// its frame or its reply bytes), and the line being extended is always the one written
// last. Its characters therefore lie at the end of the store and grow in place, so a
// log of any size costs a few allocations per block of lines instead of several per
// exchange, and the heap stays unfragmented. A line changed anywhere else is copied to
// the end; the room it leaves is not reused until the log is cleared.
class LogTextStore {
  public:
    QStringView view(const LogTextSpan& span) const;
    void append(LogTextSpan& span, QStringView text);
    // Keeps the first `size` characters.
    void truncate(LogTextSpan& span, std::uint32_t size);
    // Replaces the span's characters with `text`, which may be a view of them.
    void replace(LogTextSpan& span, QStringView text);
    void clear();
    std::size_t capacity() const;  // characters allocated

  private:
    struct Block {
        std::unique_ptr<char16_t[]> chars;
        std::uint32_t capacity = 0;
        std::uint32_t used = 0;
    };
    bool at_end(const LogTextSpan& span) const;
    Block& room_for(std::size_t size);

    std::vector<Block> blocks_;
};
