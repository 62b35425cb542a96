#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>

#include "windows/console/console_log_model.h"

class QPaintDevice;

// The fonts of a log's formats and the advances of their characters. Kerning and
// shaping are off, so a text is as wide as its characters added up: the log can then
// extend a line's width by the bytes appended to it, and find the visible part of a
// long line, without laying the whole line out again.
class LogFontCache : public LogTextMeasure {
  public:
    explicit LogFontCache(const QPaintDevice* device) : device_(device) {}

    qreal advance(std::uint32_t format_id, const char_format& format,
                  QStringView text) const override;
    qreal char_advance(std::uint32_t format_id, const char_format& format, QChar c) const;
    const QFont& font(std::uint32_t format_id, const char_format& format) const;
    const QFontMetricsF& metrics(std::uint32_t format_id, const char_format& format) const;

  private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        std::array<float, 128> ascii{};
        QHash<char16_t, float> others;
    };
    Entry& entry(std::uint32_t format_id, const char_format& format) const;
    static qreal char_advance(Entry& entry, QChar c);

    const QPaintDevice* device_;
    mutable std::vector<std::unique_ptr<Entry>> entries_;
};

// The font a log format stands for.
QFont log_font(const char_format& format);
