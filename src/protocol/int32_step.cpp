/*
 * Reduces a double modulo 2^32 before casting: -3.7 becomes -3, then 4294967293, which is stored
 * as -3.
 */
#include "protocol/int32_step.h"

#include <cmath>

std::int32_t store_as_int32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double two_to_32 = 4294967296.0;
    double low = std::fmod(std::trunc(value), two_to_32);  // in (-2^32, 2^32), exact
    if (low < 0) {
        low += two_to_32;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}
