#include "protocol/console_samples.h"

#include <array>
#include <cstddef>

namespace {

struct ProtoSamples {
    const char* stx_cr;
    const char* stx_lf;
    const char* att;
};

// Station "01", sub-station "1"; read PV from register 0100, write 0001 to the
// registers 0300 (SV), 018C (COM) and 0190 (RUN). The STX columns spell the "@"
// column's characters between "@" and ":" by their codes, between STX and ETX.
constexpr std::array<ProtoSamples, 4> kProtoSamples = {{
    {"02303131523031303030030D", "02303131523031303030030D0A", "@011R01000:"},
    {"023031315730333030302C30303031030D", "023031315730333030302C30303031030D0A",
     "@011W03000,0001:"},
    {"023031315730313843302C30303031030D", "023031315730313843302C30303031030D0A",
     "@011W018C0,0001:"},
    {"023031315730313930302C30303031030D", "023031315730313930302C30303031030D0A",
     "@011W01900,0001:"},
}};

// Slave 01: function 03 reads one register from 0100, function 06 writes 0001 to
// 0300, 018C or 0190. The ASCII sample is ":" followed by the RTU one.
constexpr std::array<const char*, 4> kModbusRtuSamples = {"010301000001", "010603000001",
                                                          "0106018C0001", "010601900001"};

std::size_t row_of(QuickCommand command) {
    return static_cast<std::size_t>(command);
}

}  // namespace

std::optional<std::string> proto_sample(QuickCommand command, int start_index) {
    const ProtoSamples& row = kProtoSamples.at(row_of(command));
    switch (start_index) {
        case 0:
            return row.stx_cr;
        case 1:
            return row.stx_lf;
        case 2:
            return row.att;
        default:
            return std::nullopt;
    }
}

std::string modbus_sample(QuickCommand command, int type_index) {
    const std::string rtu = kModbusRtuSamples.at(row_of(command));
    return type_index == 0 ? rtu : ":" + rtu;
}
