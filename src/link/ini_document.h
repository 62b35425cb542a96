#pragma once

#include <string>
#include <vector>

#include <QtCore/QString>

// The bytes of an INI file as the Windows profile functions see them: "[section]" lines,
// "key=value" lines and everything else (comments, blank lines, junk) kept as it is.
// The file is GBK; names and values are compared and returned as Unicode.
//
// Reading is lenient: blanks around names and values are ignored, ASCII letters in names
// compare without regard to case, lines may end in CR LF or LF, and a line that is none
// of the above is passed over. Setting a value changes only that entry: every other
// byte of the file stays where it was, so a file written by another tool survives a
// rewrite by this one.
class IniDocument {
  public:
    explicit IniDocument(const std::string& bytes = {});

    // The value of key in the first section of that name, blanks at both ends removed
    // (and one pair of enclosing quotes); the empty text when the section or key is absent.
    QString value(const QString& section, const QString& key) const;

    // Replaces the value of an existing entry in place, otherwise adds "key=value" after
    // the last entry of the section, otherwise adds the section at the end of the file.
    void set_value(const QString& section, const QString& key, const QString& value);

    std::string bytes() const;

  private:
    struct Line {
        std::string text;  // without its line end
        std::string end;   // "\r\n", "\n", or "" for a last line without one
    };
    struct Place {
        int entry = -1;        // the line holding the key
        int section_end = -1;  // the section's header or its last entry
    };

    Place find(const QString& section, const QString& key) const;

    std::vector<Line> m_lines;
};

// Whether a name or value can be stored without changing the file's structure: no line
// breaks or NUL, nothing GBK cannot hold, and for a key or section nothing that would
// read back as another kind of line or another name.
bool is_storable_section(const QString& section);
bool is_storable_key(const QString& key);
bool is_storable_value(const QString& value);
