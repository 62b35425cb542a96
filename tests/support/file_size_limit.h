#pragma once

// Test support: a file-size limit (RLIMIT_FSIZE) on the test process while it lives, as
// `ulimit -f` sets one; it applies to root too. A write past it fails with EFBIG, as a full
// disk fails a write part way, rather than ending the process by SIGXFSZ.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace test_support {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) : m_old_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        m_valid = ::getrlimit(RLIMIT_FSIZE, &m_old_limit) == 0;
        rlimit limit = m_old_limit;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        m_valid = m_valid && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old_limit);
        std::signal(SIGXFSZ, m_old_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool valid() const { return m_valid; }

  private:
    rlimit m_old_limit{};
    void (*m_old_handler)(int);
    bool m_valid = false;
};

}  // namespace test_support
