#pragma once

#include <string>

// A whole number from 0 to 99 written in simplified Chinese numerals, as GBK bytes:
// 十六 for 16, 二十 for 20, 三十六 for 36. Other numbers are written in decimal
// digits; the radix error text, the only user, never asks for one.
std::string chinese_numeral_gbk(int number);
