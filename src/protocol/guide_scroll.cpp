/*
 * Turns scroll positions into pixel offsets, wheel distances into positions and angle deltas into
 * notches; only the notch remainder outlives a call.
 */
#include "protocol/guide_scroll.h"

#include <algorithm>
#include <climits>

namespace {

constexpr double kPixelsPerPosition = 10.5;
constexpr int kPositionsPerUnit = 5;
constexpr int kAnglePerNotch = 120;

// Clamped before the cast, since converting a double beyond int's range is undefined.
int clamp_to_int(double value) {
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace

int guide_page_offset(int position) {
    return clamp_to_int(-kPixelsPerPosition * position);
}

int guide_wheel_position(int position, int distance, int minimum, int maximum) {
    // std::clamp requires minimum <= maximum.
    if (distance == 0 || minimum > maximum) {
        return position;
    }
    // In double precision, so that no distance can overflow.
    const double target = position - kPositionsPerUnit * static_cast<double>(distance);
    return clamp_to_int(std::clamp<double>(target, minimum, maximum));
}

int WheelNotches::take(int angle_delta) {
    // A turn against the pending direction drops what was pending.
    if ((angle_delta > 0 && m_pending < 0) || (angle_delta < 0 && m_pending > 0)) {
        m_pending = 0;
    }
    const long long total = static_cast<long long>(m_pending) + angle_delta;
    // Division truncates toward zero, so the remainder keeps the turn's sign: 100 pending plus 50
    // gives one notch and leaves 30.
    const long long notches = total / kAnglePerNotch;
    m_pending = static_cast<int>(total - notches * kAnglePerNotch);
    return static_cast<int>(notches);
}
