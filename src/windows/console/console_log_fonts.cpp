/*
 * Keeps one entry per format id, holding the font, its metrics and the character advances measured
 * so far. Each lookup goes through entry(), which makes the entry on first use, and a text's width
 * is the sum of the advances char_advance() returns. The cache fills inside const methods, so even
 * readers write to it.
 */
#include "windows/console/console_log_fonts.h"

#include <algorithm>

#include <QtGui/QPaintDevice>

QFont log_font(const char_format& format) {
    QFont font(format.font_name);
    // QFont takes only point sizes above zero, so a format with size 0 or less gets 1.
    font.setPointSize(std::max(1, format.font_size));
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Format ids only grow and never change their format, so an entry, once made, stays right.
LogFontCache::Entry& LogFontCache::entry(std::uint32_t format_id, const char_format& format) const {
    if (entries_.size() <= format_id) {
        entries_.resize(format_id + 1);
    }
    // The slots are pointers, so growing the vector moves no Entry, and references handed out by
    // font() and metrics() outlive later ids.
    std::unique_ptr<Entry>& slot = entries_[format_id];
    if (!slot) {
        const QFont font = log_font(format);
        slot = std::make_unique<Entry>(Entry{
            font, device_ != nullptr ? QFontMetricsF(font, device_) : QFontMetricsF(font), {}, {}});
        for (char16_t c = 0; c < slot->ascii.size(); ++c) {
            slot->ascii[c] = static_cast<float>(slot->metrics.horizontalAdvance(QChar(c)));
        }
    }
    return *slot;
}

qreal LogFontCache::char_advance(Entry& e, QChar c) {
    // One UTF-16 unit at a time: a surrogate pair counts as two separately measured halves.
    const char16_t code = c.unicode();
    if (code < e.ascii.size()) {
        return e.ascii[code];
    }
    const auto known = e.others.constFind(code);
    if (known != e.others.constEnd()) {
        return *known;
    }
    const float width = static_cast<float>(e.metrics.horizontalAdvance(c));
    e.others.insert(code, width);
    return width;
}

qreal LogFontCache::char_advance(std::uint32_t format_id, const char_format& format,
                                 QChar c) const {
    return char_advance(entry(format_id, format), c);
}

qreal LogFontCache::advance(std::uint32_t format_id, const char_format& format,
                            QStringView text) const {
    Entry& e = entry(format_id, format);
    qreal width = 0;
    for (QChar c : text) {
        width += char_advance(e, c);
    }
    return width;
}

const QFont& LogFontCache::font(std::uint32_t format_id, const char_format& format) const {
    return entry(format_id, format).font;
}

const QFontMetricsF& LogFontCache::metrics(std::uint32_t format_id,
                                           const char_format& format) const {
    return entry(format_id, format).metrics;
}
