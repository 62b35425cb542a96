/*
 * Only the last block takes new text, so adding, extending and cutting come down to moving its
 * used count, while spans find their characters by block index and offset.
 */
#include "windows/console/console_log_text_store.h"

#include <cstring>

QStringView LogTextStore::view(const LogTextSpan& span) const {
    if (span.size == 0) {
        return {};
    }
    return QStringView(blocks_[span.block].chars.get() + span.start, span.size);
}

bool LogTextStore::at_end(const LogTextSpan& span) const {
    // An empty span never counts as the end, so it has no room and can't be extended.
    return span.size > 0 && span.block + 1 == blocks_.size() &&
           span.start + span.size == blocks_.back().used;
}

std::uint32_t LogTextStore::room_after(const LogTextSpan& span) const {
    return at_end(span) ? kBlockChars - blocks_.back().used : 0;
}

void LogTextStore::extend(LogTextSpan& span, QStringView text) {
    // Text that doesn't fit is dropped whole, leaving the span unchanged.
    if (text.isEmpty() || static_cast<std::size_t>(text.size()) > room_after(span)) {
        return;
    }
    Block& block = blocks_.back();
    const auto added = static_cast<std::uint32_t>(text.size());
    std::memcpy(block.chars.get() + block.used, text.utf16(), added * sizeof(char16_t));
    block.used += added;
    span.size += added;
}

LogTextSpan LogTextStore::add(QStringView text) {
    if (text.isEmpty() || static_cast<std::size_t>(text.size()) > kBlockChars) {
        return {};
    }
    const auto size = static_cast<std::uint32_t>(text.size());
    // A span never crosses blocks: with 32760 of 32768 used, 10 characters open a new block and
    // the last 8 places stay empty.
    if (blocks_.empty() || kBlockChars - blocks_.back().used < size) {
        blocks_.push_back({std::make_unique<char16_t[]>(kBlockChars), 0});
    }
    Block& block = blocks_.back();
    std::memcpy(block.chars.get() + block.used, text.utf16(), size * sizeof(char16_t));
    const LogTextSpan span{static_cast<std::uint32_t>(blocks_.size() - 1), block.used, size};
    block.used += size;
    return span;
}

void LogTextStore::truncate(LogTextSpan& span, std::uint32_t size) {
    if (size >= span.size) {
        return;
    }
    // Tested before the size changes: cutting 10 characters to 4 at used 110 gives 104.
    if (at_end(span)) {
        blocks_.back().used -= span.size - size;
    }
    span.size = size;
}

void LogTextStore::clear() {
    // Swapping also frees the vector's own array; earlier spans become invalid.
    std::vector<Block>().swap(blocks_);
}

std::size_t LogTextStore::capacity() const {
    return blocks_.size() * std::size_t{kBlockChars};
}
