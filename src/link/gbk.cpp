#include "link/gbk.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

bool gbk_available() {
    return QStringEncoder("GBK").isValid() && QStringDecoder("GBK").isValid();
}

std::string to_gbk(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The decoder keeps a lead byte at the end of the bytes for a next call that never comes
// (and with Stateless drops it). A NUL cannot be a trail byte and decodes on its own, so
// feeding one ends any such lead as U+FFFD; the NUL's own U+0000 is then taken off.
QString from_gbk(const std::string& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Default);
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    text += decoder.decode(QByteArrayView("\0", 1));
    text.chop(1);
    return text;
}
