#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <QtCore/QString>

// The settings file's raw bytes, as a test writes and checks them.
inline void write_file_bytes(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

inline std::string read_file_bytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
