#include "protocol/chinese_numeral.h"

namespace {

// 零 一 二 三 四 五 六 七 八 九, two GBK bytes each.
constexpr const char* digit_names[] = {"\xC1\xE3", "\xD2\xBB", "\xB6\xFE", "\xC8\xFD", "\xCB\xC4",
                                       "\xCE\xE5", "\xC1\xF9", "\xC6\xDF", "\xB0\xCB", "\xBE\xC5"};
constexpr const char* ten_name = "\xCA\xAE";  // 十

}  // namespace

std::string chinese_numeral_gbk(int number) {
    if (number < 0 || number > 99) {
        return std::to_string(number);
    }
    const int tens = number / 10;
    const int units = number % 10;
    if (tens == 0) {
        return digit_names[units];
    }
    std::string text = tens == 1 ? "" : digit_names[tens];  // 十六, not 一十六
    text += ten_name;
    if (units != 0) {
        text += digit_names[units];
    }
    return text;
}
