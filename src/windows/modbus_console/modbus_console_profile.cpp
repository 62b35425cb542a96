/*
 * Supplies the constant table that sets the Modbus console apart from its twin: label and list
 * layout, settings key, protocol functions and the ProgramState members it works on.
 */
#include "windows/modbus_console/modbus_console_profile.h"

#include "link/settings_keys.h"
#include "protocol/frame_building.h"
#include "protocol/status_text.h"

namespace {

// Every type index has a sample: RTU for 0, ASCII for any other.
std::optional<std::string> sample_for(QuickCommand command, int type_index) {
    return modbus_sample(command, type_index);
}

}  // namespace

const ConsoleProfile& modbus_console_profile() {
    // Built on the first call and shared by later ones, so the reference stays valid while the
    // program runs. The last two entries are pointers to members: they name a field but hold no
    // ProgramState, so their user must supply one.
    static const ConsoleProfile profile{
        .label7_text = QStringLiteral("类型 ："),
        .label7_geometry = QRect(76, 8, 76, 20),
        .list1_geometry = QRect(161, 8, 88, 20),
        .list1_items = {QStringLiteral("RTU"), QStringLiteral("ASCII")},
        .list1_key = settings_keys::modbus类型,
        .has_bcc_list = false,
        .status_prefix = modbus_status_prefix(),
        .sample = sample_for,
        .writes_text = modbus_writes_text,
        .wire_bytes = frame_wire_bytes_modbus,
        .shows_characters = modbus_shows_characters,
        .frame_text = &ProgramState::modbus_frame_text,
        .log_seq = &ProgramState::modbus_log_seq,
    };
    return profile;
}
