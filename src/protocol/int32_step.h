#pragma once

#include <cstdint>

// The check-code arithmetic computes each step in double precision and stores it in a
// 32-bit signed integer: truncated toward zero, keeping the low 32 bits in two's
// complement when the value outgrows them. A plain cast would be undefined for such a
// value, so the wrap is done on the double itself (fmod is exact). Infinity and NaN,
// which no text of digits can produce, are stored as 0.
std::int32_t store_as_int32(double value);
