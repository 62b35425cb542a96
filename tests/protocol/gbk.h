#pragma once

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

// Test helper: the GBK bytes of a UTF-8 literal, converted by glibc's iconv, so that
// expected texts can be written readably in the tests and still be compared byte for
// byte with what the routines produce. Throws when the literal has no GBK form.
inline std::string gbk(const char* utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv has no UTF-8 to GBK conversion");
    }
    std::string in(utf8);
    std::string out(in.size() * 2 + 4, '\0');
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    const std::size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = errno;
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("text has no GBK form (errno " + std::to_string(error) + ")");
    }
    out.resize(out.size() - out_left);
    return out;
}
