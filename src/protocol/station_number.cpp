#include "protocol/station_number.h"

namespace {

// "和" in GBK.
constexpr char kAnd[] = "\xBA\xCD";

}  // namespace

long long station_number(const StationWeights& weights) {
    double n = 0;
    for (const std::int32_t weight : weights) {
        n += weight;
    }
    // Seven 32-bit terms stay far inside the 53 bits a double holds exactly.
    return static_cast<long long>(n + 1);
}

std::string station_number_text(const StationWeights& weights) {
    const long long n = station_number(weights);
    return std::to_string(n) + kAnd + std::to_string(n + 1);
}
