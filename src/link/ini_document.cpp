#include "link/ini_document.h"

#include <optional>

#include "link/gbk.h"

namespace {

const std::string crlf = "\r\n";

// A CR is passed over like a blank: a stray one must not turn a line into another kind.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::size_t first_non_blank(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) {
        ++i;
    }
    return i;
}

QString trimmed_text(const std::string& bytes) {
    return from_gbk(bytes).trimmed();
}

// Windows compares profile names case-insensitively; only ASCII letters are folded here,
// so that no locale decides whether two Chinese names are the same.
QChar fold_ascii(QChar c) {
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() - u'A' + u'a') : c;
}

bool same_name(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold_ascii(a[i]) != fold_ascii(b[i])) {
            return false;
        }
    }
    return true;
}

// A '[' as the first non-blank byte opens a section line. The name ends at the first
// ']', looked for in the decoded text because ']' can be the second byte of a GBK
// character; a header missing its ']' names the rest of the line.
std::optional<QString> section_name(const std::string& line) {
    const std::size_t start = first_non_blank(line);
    if (start == line.size() || line[start] != '[') {
        return std::nullopt;
    }
    const QString rest = from_gbk(line.substr(start + 1));
    const qsizetype close = rest.indexOf(u']');
    return (close < 0 ? rest : rest.left(close)).trimmed();
}

bool is_comment_or_blank(const std::string& line) {
    const std::size_t start = first_non_blank(line);
    return start == line.size() || line[start] == ';';
}

// '=' never occurs inside a GBK double-byte character (their second byte is 0x40 or
// above), so the first '=' byte is the first '=' character.
std::optional<QString> entry_key(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    return trimmed_text(line.substr(0, equals));
}

QString entry_value(const std::string& line) {
    QString value = trimmed_text(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return value;
}

// The entry line with its value replaced; the key as spelled there, and the blanks
// around '=', stay.
std::string with_value(const std::string& line, const std::string& value) {
    std::size_t start = line.find('=') + 1;
    while (start < line.size() && is_blank(line[start])) {
        ++start;
    }
    return line.substr(0, start) + value;
}

bool round_trips_through_gbk(const QString& text) {
    return from_gbk(to_gbk(text)) == text;
}

bool has_line_break_or_nul(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

}  // namespace

IniDocument::IniDocument(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        if (newline == std::string::npos) {
            m_lines.push_back({bytes.substr(start), ""});
            break;
        }
        const bool has_cr = newline > start && bytes[newline - 1] == '\r';
        const std::size_t text_end = has_cr ? newline - 1 : newline;
        m_lines.push_back({bytes.substr(start, text_end - start), has_cr ? crlf : "\n"});
        start = newline + 1;
    }
}

IniDocument::Place IniDocument::find(const QString& section, const QString& key) const {
    const QString wanted_section = section.trimmed();
    const QString wanted_key = key.trimmed();
    Place place;
    bool inside = false;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const std::string& line = m_lines[static_cast<std::size_t>(i)].text;
        if (const auto name = section_name(line)) {
            if (inside) {
                break;  // only the first section of the name counts, as on Windows
            }
            inside = same_name(*name, wanted_section);
            if (inside) {
                place.section_end = i;
            }
            continue;
        }
        if (!inside || is_comment_or_blank(line)) {
            continue;
        }
        place.section_end = i;
        const auto found = entry_key(line);
        if (found && same_name(*found, wanted_key)) {
            place.entry = i;
            break;
        }
    }
    return place;
}

QString IniDocument::value(const QString& section, const QString& key) const {
    const Place place = find(section, key);
    if (place.entry < 0) {
        return {};
    }
    return entry_value(m_lines[static_cast<std::size_t>(place.entry)].text);
}

void IniDocument::set_value(const QString& section, const QString& key, const QString& value) {
    const Place place = find(section, key);
    if (place.entry >= 0) {
        Line& line = m_lines[static_cast<std::size_t>(place.entry)];
        line.text = with_value(line.text, to_gbk(value));
        return;
    }
    const Line entry{to_gbk(key) + "=" + to_gbk(value), crlf};
    if (place.section_end >= 0) {
        Line& before = m_lines[static_cast<std::size_t>(place.section_end)];
        if (before.end.empty()) {
            before.end = crlf;
        }
        m_lines.insert(m_lines.begin() + place.section_end + 1, entry);
        return;
    }
    if (!m_lines.empty() && m_lines.back().end.empty()) {
        m_lines.back().end = crlf;
    }
    m_lines.push_back({"[" + to_gbk(section) + "]", crlf});
    m_lines.push_back(entry);
}

std::string IniDocument::bytes() const {
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text;
        out += line.end;
    }
    return out;
}

bool is_storable_section(const QString& section) {
    const QString name = section.trimmed();
    return !name.isEmpty() && name == section && !name.contains(u']') &&
           !has_line_break_or_nul(name) && round_trips_through_gbk(name);
}

bool is_storable_key(const QString& key) {
    const QString name = key.trimmed();
    return !name.isEmpty() && name == key && !name.contains(u'=') && !name.startsWith(u'[') &&
           !name.startsWith(u';') && !has_line_break_or_nul(name) && round_trips_through_gbk(name);
}

bool is_storable_value(const QString& value) {
    return !has_line_break_or_nul(value) && round_trips_through_gbk(value);
}
