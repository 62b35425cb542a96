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

QString from_gbk(const std::string& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Default);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
