#include "windows/console/console_log_received.h"

#include <string>

#include "link/gbk.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kControlPictures = 0x2400;  // U+2400 ␀ to U+241F ␟
constexpr char16_t kDeletePicture = 0x2421;    // ␡

bool is_gbk_trail_byte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

}  // namespace

bool is_gbk_lead_byte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

QString gbk_pair_text(unsigned char lead, unsigned char trail) {
    if (!is_gbk_lead_byte(lead) || !is_gbk_trail_byte(trail)) {
        return {};
    }
    const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
    const QString text = from_gbk(pair);
    // A pair within both ranges may still have no character, so only a single UTF-16 unit other
    // than U+FFFD counts as decoded.
    if (text.size() != 1 || text.front() == QChar(kReplacement)) {
        return {};
    }
    return text;
}

QString single_byte_text(unsigned char byte) {
    if (byte == '\r' || byte == '\n') {
        return QString(QChar(static_cast<char16_t>(byte)));
    }
    if (byte < 0x20) {
        // The pictures follow the order of the control codes: 0x1B gives U+241B.
        return QString(QChar(static_cast<char16_t>(kControlPictures + byte)));
    }
    if (byte == 0x7F) {
        return QString(QChar(kDeletePicture));
    }
    if (byte < 0x80) {
        return QString(QChar(static_cast<char16_t>(byte)));  // GBK's single bytes are ASCII
    }
    return QString(QChar(kReplacement));
}
