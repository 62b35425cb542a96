#include "link/settings_file.h"

#include <cerrno>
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

// What can be read of the file; nothing when it cannot be opened, with the reason in
// `error` when one is given. A read cut short by the size limit ends at the last whole
// line, so no value is read cut off.
// Only a regular file is opened: a pipe or device at the path would block or never end.
std::optional<Contents> read_contents(const QString& path, QString* error = nullptr) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (error) {
            // Worded here rather than by the system: Windows has no text for EISDIR and
            // would read the number as one of its own codes.
            *error = info.isDir() ? QStringLiteral("Is a directory")
                                  : QStringLiteral("Not a regular file");
        }
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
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

// Unbuffered, so that a write cut short (a full disk, a file-size limit) is seen at once
// and the next one tells the system's reason; through a buffer Qt reports only a short
// flush with no reason. QSaveFile::commit() also ignores a failure of its own last flush
// (Qt 6.4: a short write then renames a cut-off file into place and reports success), so
// nothing is left to flush there, and on Unix the bytes are synced here, where a failure
// can still cancel the rename.
bool write_all(QSaveFile& file, const std::string& bytes, QString& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
        if (n <= 0) {
            error = file.errorString();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        error = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

bool replace_file(const QString& path, const std::string& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    if (!write_all(file, bytes, error)) {
        file.cancelWriting();
        file.commit();  // removes the new file
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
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
    IniDocument document(contents ? contents->bytes : std::string());
    for (const Entry& held : m_held) {
        document.set_value(held.section, held.key, held.value);
    }
    return document.value(section, key);
}

bool SettingsFile::write_entry(const QString& section, const QString& key, const QString& value) {
    m_write_error.clear();
    if (!is_storable_section(section) || !is_storable_key(key) || !is_storable_value(value)) {
        m_write_error = QStringLiteral("the entry cannot be stored as given");
        return false;
    }
    if (m_holding) {
        m_held.push_back({section, key, value});
        return true;
    }
    return write_entries({{section, key, value}});
}

void SettingsFile::begin_writes() {
    m_holding = true;
}

bool SettingsFile::end_writes() {
    m_holding = false;
    std::vector<Entry> held;
    held.swap(m_held);
    m_write_error.clear();
    return held.empty() || write_entries(held);
}

bool SettingsFile::write_entries(const std::vector<Entry>& entries) {
    std::string old_bytes;
    if (QFileInfo(m_path).exists()) {
        auto contents = read_contents(m_path, &m_write_error);
        if (!contents) {
            return false;
        }
        if (!contents->complete) {
            m_write_error = QStringLiteral("the file is over %1 bytes and is not rewritten")
                                .arg(max_file_bytes);
            return false;
        }
        old_bytes = std::move(contents->bytes);
    }
    IniDocument document(old_bytes);
    for (const Entry& entry : entries) {
        document.set_value(entry.section, entry.key, entry.value);
    }
    return replace_file(m_path, document.bytes(), m_write_error);
}
