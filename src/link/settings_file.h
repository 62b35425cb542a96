#pragma once

#include <vector>

#include <QtCore/QString>

#include "link/settings_keys.h"

// The program's settings file: an INI file in GBK, "kvmrop.ini" in the user's home
// folder. Reading never fails: a missing, unreadable or damaged file, section or key
// reads as the empty text. Writing replaces the file as a whole in one step (a new file
// beside it, then a rename), so a crash or a full disk leaves the old file or the new
// one, never a part of either; every other line keeps its bytes. No folder is created.
class SettingsFile {
  public:
    explicit SettingsFile(QString path = default_path());

    // The home folder as it is when called, so that a changed HOME is followed.
    static QString default_path();

    const QString& path() const { return m_path; }

    // True when a file (not a folder) stands at the path.
    bool exists() const;

    // The entry's value with blanks at both ends removed; "" when absent or unreadable.
    QString read_entry(const QString& section, const QString& key) const;

    // Sets the entry, creating the file, the section or the key where missing. False
    // when nothing was written: the folder is missing or not writable, the existing file
    // cannot be read in full (it is then left alone rather than replaced by a file
    // holding this one entry), or the names or value cannot be stored as given (a line
    // break, a ']' in a section, an '=' in a key, a character GBK cannot hold).
    // While writes are held, an entry that can be stored is kept for end_writes() and
    // the result is true; read_entry() already sees it.
    bool write_entry(const QString& section, const QString& key, const QString& value);

    // Holds the entries written from here on, so that end_writes() puts them into the
    // file in one replacement: afterwards the file holds all of them or, when that write
    // fails, is byte for byte as it was. The bytes are those the same entries written one
    // by one would give.
    void begin_writes();
    // Writes the held entries and stops holding. False, with last_write_error(), when the
    // file was not written; true when it was, or when nothing was held.
    bool end_writes();

    // Why the last write_entry() or end_writes() wrote nothing, as the system words it
    // where it has a word ("Permission denied", "File too large"); empty after one that
    // wrote.
    const QString& last_write_error() const { return m_write_error; }

  private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    bool write_entries(const std::vector<Entry>& entries);

    QString m_path;
    QString m_write_error;
    bool m_holding = false;
    std::vector<Entry> m_held;
};
