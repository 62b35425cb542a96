/*
 * Supplies the constant table that sets the instrument-protocol console apart from its twin.
 */
#include "windows/proto_console/proto_console_profile.h"

#include "link/settings_keys.h"
#include "protocol/frame_building.h"
#include "protocol/status_text.h"

const ConsoleProfile& proto_console_profile() {
    // Built once, on the first call. The order of list1_items matters because the console passes
    // the selected index, not the text, to the frame builder: 0 is STX(02)CR, 1 is STX(02)LF and 2
    // is ATT(@).
    static const ConsoleProfile profile{
        .label7_text = QStringLiteral("起始符："),
        .label7_geometry = QRect(76, 8, 67, 20),
        .list1_geometry = QRect(146, 8, 88, 20),
        .list1_items = {QStringLiteral("STX(02)CR"), QStringLiteral("STX(02)LF"),
                        QStringLiteral("ATT(@)")},
        .list1_key = settings_keys::起始符,
        .has_bcc_list = true,
        .status_prefix = proto_status_prefix(),
        .sample = proto_sample,
        .writes_text = proto_writes_text,
        .wire_bytes = frame_wire_bytes_proto,
        .shows_characters = proto_shows_characters,
        .frame_text = &ProgramState::proto_frame_text,
        .log_seq = &ProgramState::proto_log_seq,
    };
    return profile;
}
