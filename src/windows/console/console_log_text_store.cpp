#include "windows/console/console_log_text_store.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kBlockChars = 32 * 1024;

}  // namespace

QStringView LogTextStore::view(const LogTextSpan& span) const {
    if (span.size == 0) {
        return {};
    }
    return QStringView(blocks_[span.block].chars.get() + span.start, span.size);
}

bool LogTextStore::at_end(const LogTextSpan& span) const {
    return span.size > 0 && span.block + 1 == blocks_.size() &&
           span.start + span.size == blocks_.back().used;
}

LogTextStore::Block& LogTextStore::room_for(std::size_t size) {
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
        // A line longer than a block gets a block of its own, with room to double.
        const std::size_t capacity =
            std::clamp<std::size_t>(size > kBlockChars ? 2 * size : kBlockChars, size,
                                    std::numeric_limits<std::uint32_t>::max());
        blocks_.push_back(
            {std::make_unique<char16_t[]>(capacity), static_cast<std::uint32_t>(capacity), 0});
    }
    return blocks_.back();
}

void LogTextStore::append(LogTextSpan& span, QStringView text) {
    if (text.isEmpty()) {
        return;
    }
    const std::size_t added = static_cast<std::size_t>(text.size());
    if (at_end(span) && blocks_.back().capacity - blocks_.back().used >= added) {
        Block& block = blocks_.back();
        std::memcpy(block.chars.get() + block.used, text.utf16(), added * sizeof(char16_t));
        block.used += static_cast<std::uint32_t>(added);
        span.size += static_cast<std::uint32_t>(added);
        return;
    }
    const std::size_t size = span.size + added;
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        return;  // a line of four thousand million characters takes no more
    }
    if (at_end(span) && span.start == 0) {
        // A line that fills its block alone: the block grows, to twice what it holds.
        Block& block = blocks_.back();
        const std::size_t capacity =
            std::min<std::size_t>(2 * size, std::numeric_limits<std::uint32_t>::max());
        auto chars = std::make_unique<char16_t[]>(capacity);
        std::memcpy(chars.get(), block.chars.get(), span.size * sizeof(char16_t));
        std::memcpy(chars.get() + span.size, text.utf16(), added * sizeof(char16_t));
        block = {std::move(chars), static_cast<std::uint32_t>(capacity),
                 static_cast<std::uint32_t>(size)};
        span.size = static_cast<std::uint32_t>(size);
        return;
    }
    const QStringView old = view(span);
    Block& block = room_for(size);
    char16_t* to = block.chars.get() + block.used;
    // `old` may lie in a block that room_for just moved within blocks_; the characters
    // themselves stay where they are.
    if (!old.isEmpty()) {
        std::memcpy(to, old.utf16(), static_cast<std::size_t>(old.size()) * sizeof(char16_t));
    }
    std::memcpy(to + old.size(), text.utf16(), added * sizeof(char16_t));
    span = {static_cast<std::uint32_t>(blocks_.size() - 1), block.used,
            static_cast<std::uint32_t>(size)};
    block.used += static_cast<std::uint32_t>(size);
}

void LogTextStore::truncate(LogTextSpan& span, std::uint32_t size) {
    if (size >= span.size) {
        return;
    }
    if (at_end(span)) {
        blocks_.back().used -= span.size - size;
    }
    span.size = size;
}

void LogTextStore::replace(LogTextSpan& span, QStringView text) {
    LogTextSpan fresh;
    append(fresh, text);
    truncate(span, 0);
    span = fresh;
}

void LogTextStore::clear() {
    blocks_.clear();
}

std::size_t LogTextStore::capacity() const {
    std::size_t total = 0;
    for (const Block& block : blocks_) {
        total += block.capacity;
    }
    return total;
}
