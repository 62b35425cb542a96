#include "link/settings_file.h"

#include <optional>
#include <string>
#include <utility>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "link/ini_document.h"

namespace {

// A settings file holds a few hundred bytes. Anything beyond this is not one the program
// wrote; it is read only as far as this and never rewritten.
constexpr qint64 max_file_bytes = 4 * 1024 * 1024;

struct Contents {
    std::string bytes;
    bool complete = false;  // the whole file, not just its first max_file_bytes
};

// What can be read of the file; nothing when it cannot be opened. A read cut short by
// the size limit ends at the last whole line, so no value is read cut off.
// Only a regular file is opened: a pipe or device at the path would block or never end.
std::optional<Contents> read_contents(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray data = file.read(max_file_bytes);
    Contents contents{std::string(data.constData(), static_cast<std::size_t>(data.size())),
                      file.atEnd()};
    if (!contents.complete) {
        const std::size_t last_newline = contents.bytes.rfind('\n');
        contents.bytes.resize(last_newline == std::string::npos ? 0 : last_newline + 1);
    }
    return contents;
}

// QSaveFile::commit() ignores a failure of its own last flush (Qt 6.4: a short write on
// a full disk then renames a cut-off file into place and reports success), so the bytes
// are flushed, and on Unix synced, here, where a failure can still cancel the rename.
bool replace_file(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    bool written = file.write(bytes.data(), size) == size && file.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(file.handle()) == 0;
#endif
    if (!written) {
        file.cancelWriting();
    }
    return file.commit();  // removes the new file when writing was cancelled
}

}  // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QString SettingsFile::default_path() {
    return QDir::homePath() + QStringLiteral("/kvmrop.ini");
}

bool SettingsFile::exists() const {
    return QFileInfo(m_path).isFile();
}

QString SettingsFile::read_entry(const QString& section, const QString& key) const {
    const auto contents = read_contents(m_path);
    if (!contents) {
        return {};
    }
    return IniDocument(contents->bytes).value(section, key);
}

bool SettingsFile::write_entry(const QString& section, const QString& key, const QString& value) {
    if (!is_storable_section(section) || !is_storable_key(key) || !is_storable_value(value)) {
        return false;
    }
    std::string old_bytes;
    if (QFileInfo(m_path).exists()) {
        auto contents = read_contents(m_path);
        if (!contents || !contents->complete) {
            return false;
        }
        old_bytes = std::move(contents->bytes);
    }
    IniDocument document(old_bytes);
    document.set_value(section, key, value);
    return replace_file(m_path, document.bytes());
}
