/*
 * Writes titles, exchange headers, frame texts and received bytes into a console log. Every write
 * goes through append_log_text, which inserts at the caret, so each routine moves the caret first.
 * New exchanges go in directly after the title, and received bytes go to the end of the line under
 * it. A double-byte character split over two calls is joined through the pending lead byte kept in
 * the log.
 */
#include "windows/console/console_log_routines.h"

#include "link/gbk.h"
#include "protocol/log_line.h"
#include "windows/console/console_log_received.h"

namespace {

constexpr const char* kTitle = "\xBD\xD3\xCA\xD5\xC7\xF8\xA3\xBA";  // "接收区："
// The caret position just after the title's four characters; it must change together with kTitle.
constexpr qsizetype kAfterTitle = 4;
constexpr char16_t kReplacement = 0xFFFD;

std::string up_to_first_zero(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// The numbers are plain counters; past the largest 32-bit value they wrap rather than
// overflow.
std::int32_t raised(std::int32_t seq) {
    // Signed overflow is undefined, so the addition is done unsigned: 2147483647 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(seq) + 1U);
}

std::string header_line(std::int32_t seq, const LogClock& clock, LogDirection direction) {
    // Calling an empty std::function throws, so a missing clock is handled like an invalid time
    // and stamps 00:00:00.
    QTime now = clock ? clock() : QTime();
    if (!now.isValid()) {
        now = QTime(0, 0);
    }
    return log_header_line(seq, now.hour(), now.minute(), now.second(), direction);
}

// The caret to the end of the line under the title. A byte that arrives while the log has
// only its title starts that line itself, and later exchanges push it down.
void move_caret_to_reply_line(ConsoleLog& log, const QColor& colour) {
    if (const std::optional<qsizetype> end = log.line_under_title_end()) {
        log.move_caret(*end);
        return;
    }
    log.move_caret(kAfterTitle);
    append_log_text(log, colour, QStringLiteral("\r\n"));
}

void append_received_character(ConsoleLog& log, unsigned char byte) {
    PendingLeadByte& pending = log.pending_lead_byte();
    if (byte == 0) {
        pending = {};  // shows nothing, and separates the bytes around it
        return;
    }
    move_caret_to_reply_line(log, kLogReceivedCharColour);
    // An unchanged serial means nothing was written since the lead byte, so its U+FFFD is still
    // the character before the caret and may be replaced.
    const bool completes = pending.active && pending.edit_serial == log.edit_serial();
    const unsigned char lead = pending.byte;
    pending = {};
    if (completes) {
        const QString pair = gbk_pair_text(lead, byte);
        if (!pair.isEmpty()) {
            log.remove_before_caret(1);
            append_log_text(log, kLogReceivedCharColour, pair);
            return;
        }
    }
    // Also reached when a pair failed to decode: the earlier U+FFFD stays, and this byte may start
    // a new pair.
    if (is_gbk_lead_byte(byte)) {
        append_log_text(log, kLogReceivedCharColour, QString(QChar(kReplacement)));
        // The serial is read after the placeholder is inserted; read earlier, that insertion would
        // itself count as a change and no pair would ever complete.
        pending = {true, byte, log.edit_serial()};
        return;
    }
    append_log_text(log, kLogReceivedCharColour, single_byte_text(byte));
}

}  // namespace

void append_log_text(ConsoleLog& log, const QColor& colour, const QString& text) {
    // Starting from the format at the caret keeps its font settings and changes only the colour.
    char_format format = log.format_at_caret();
    format.colour = colour;
    log.set_format_at_caret(format);
    log.insert_at_caret(text);
}

void append_log_text(ConsoleLog& log, const QColor& colour, const std::string& text) {
    append_log_text(log, colour, from_gbk(up_to_first_zero(text)));
}

void setup_console_log(ConsoleLog& log) {
    char_format whole;
    whole.font_size = 10;
    log.set_whole_format(whole);
    append_log_text(log, kLogTitleColour, std::string(kTitle));
}

void log_exchange(ConsoleLog& log, std::int32_t& seq, const std::string& frame_text,
                  const LogClock& clock) {
    seq = raised(seq);
    // Both headers go in at the title's end, the later one above the earlier, so the sent header
    // is written first and the received one ends up under the title, where reply bytes are added.
    // From a seq of 0 they are numbered 1 and 2.
    log.move_caret(kAfterTitle);
    append_log_text(log, kLogHeaderColour, header_line(seq, clock, LogDirection::sent));
    // The frame text must go in before the second header, while the sent header is still the line
    // under the title.
    log.move_caret(log.line_under_title_end().value_or(log.caret_position()));
    append_log_text(log, kLogSentFrameColour, frame_text);
    seq = raised(seq);
    log.move_caret(kAfterTitle);
    append_log_text(log, kLogHeaderColour, header_line(seq, clock, LogDirection::received));
}

void log_exchange(ConsoleLog& log, std::int32_t& seq, const std::string& frame_text) {
    log_exchange(log, seq, frame_text, [] { return QTime::currentTime(); });
}

void append_received_byte(ConsoleLog& log, unsigned char byte, bool character_form) {
    if (character_form) {
        append_received_character(log, byte);
        return;
    }
    move_caret_to_reply_line(log, kLogReceivedHexColour);
    // Hexadecimal digits are ASCII, the same in GBK: no decoder for every byte that arrives.
    const std::string digits = received_byte_hex_text(byte);
    append_log_text(log, kLogReceivedHexColour,
                    QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())));
}

void clear_console_log(ConsoleLog& log, std::int32_t& seq) {
    log.clear();
    append_log_text(log, kLogTitleColour, std::string(kTitle));
    // Numbers are raised before use, so the next exchange starts at 1.
    seq = 0;
}
