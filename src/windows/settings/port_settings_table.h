#pragma once

#include <optional>

// How the settings window's list indexes become the port's settings. A list with no item
// selected reports -1 and is read by the same rules: every index has a defined result.

// Port N is list index N - 1; -1 gives port 0, which no device answers to.
inline int port_number_for_index(int index) {
    return index + 1;
}

// 7 for the first item, 8 for any other index.
inline int data_bits_for_index(int index) {
    return index == 0 ? 7 : 8;
}

// 1 for the first item, 2 for any other index.
inline int stop_bits_for_index(int index) {
    return index == 0 ? 1 : 2;
}

struct ParitySetting {
    int check;   // 0 off, 1 on
    int scheme;  // 0 none, 1 odd, 2 even
};

// "无校验", "偶校验", "奇校验" in list order; any other index leaves the port's parity as it is.
inline std::optional<ParitySetting> parity_for_index(int index) {
    switch (index) {
        case 0:
            return ParitySetting{0, 0};
        case 1:
            return ParitySetting{1, 2};
        case 2:
            return ParitySetting{1, 1};
        default:
            return std::nullopt;
    }
}
