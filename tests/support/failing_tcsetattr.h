#pragma once

// Test support: tcsetattr() failing with EIO whenever it would set one output speed, as
// when a USB adapter is pulled out while its line settings are applied, or a driver
// refuses a rate that way.
//
//     test_support::TcsetattrFails fails(B19200);   // until it goes out of scope
//
// Include this header in exactly one source file of a test program: it defines
// tcsetattr() for the whole program, so that Qt Serial Port's calls reach it too; every
// other call goes on to the C library's.

#include <dlfcn.h>
#include <termios.h>

#include <cerrno>

namespace test_support {

// The output speed whose setting fails; B0 (hang up) is never asked for by a port that
// opens, so it stands for none.
inline speed_t& tcsetattr_failing_speed() {
    static speed_t speed = B0;
    return speed;
}

class TcsetattrFails {
  public:
    explicit TcsetattrFails(speed_t speed) { tcsetattr_failing_speed() = speed; }
    ~TcsetattrFails() { tcsetattr_failing_speed() = B0; }
    TcsetattrFails(const TcsetattrFails&) = delete;
    TcsetattrFails& operator=(const TcsetattrFails&) = delete;
};

}  // namespace test_support

extern "C" int tcsetattr(int fd, int optional_actions, const struct termios* tio) noexcept {
    const speed_t failing = test_support::tcsetattr_failing_speed();
    if (failing != B0 && tio != nullptr && ::cfgetospeed(tio) == failing) {
        errno = EIO;
        return -1;
    }
    using Real = int (*)(int, int, const struct termios*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcsetattr"));
    if (real == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, optional_actions, tio);
}
