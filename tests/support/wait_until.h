#pragma once

#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>

namespace test_support {

// Pumps the event loop until the condition holds or the time is up.
inline bool wait_until(const std::function<bool()>& condition, int timeout_ms = 3000) {
    const QDeadlineTimer deadline(timeout_ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace test_support
