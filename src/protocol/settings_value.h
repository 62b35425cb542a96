#pragma once

#include <string>

// The index a stored settings value selects in its list. The value is read as a decimal
// number (leading blanks skipped, an optional sign, a fraction and an exponent allowed,
// anything after the number ignored, so "12abc" reads as 12) and truncated toward zero;
// the empty text and a text that does not start with a number give 0. A value beyond
// the range of a 32-bit integer is held at its nearest end.
int index_from_setting_text(const std::string& text);
