#pragma once

#include <array>
#include <cstdint>
#include <string>

// The station number of a Quorvel TQX31/TQY31 module as its DIP switches SW1, SW2 and
// its lamps Power, RUN1, OUT1, RUN2, OUT2 show it.

// The seven weights in the order SW1, SW2, Power, RUN1, OUT1, RUN2, OUT2; each is 0
// while its switch or lamp is OFF and its ON value while it is ON.
using StationWeights = std::array<std::int32_t, 7>;

// The ON values, most significant bit first: N - 1 is twice the seven-bit number.
inline constexpr StationWeights station_on_values = {128, 64, 32, 16, 8, 4, 2};

// N = 1 plus the sum of the weights, added in double precision in the order given
// and truncated toward zero.
long long station_number(const StationWeights& weights);

// The result box's caption in GBK: N, "和", N + 1 ("1和2" with every weight 0, up to
// "255和256" with all seven ON).
std::string station_number_text(const StationWeights& weights);
