#pragma once

#include <cstdint>
#include <string>

// The program-wide variables: everything that lives for the whole run outside the
// windows' own controls. Each is 0 or the empty text at start. Texts are GBK byte
// strings. One instance is made at start-up and handed to the windows that own its
// members (consoles: frame texts and log numbers; station window: the weights).
struct ProgramState {
    // Instrument-protocol console.
    std::string proto_frame_text;  // frame last built; every auto-send tick resends it
    std::string proto_frame_body;  // STX frame body of the last build, as the BCC left it
    std::int32_t proto_log_seq = 0;

    // Modbus console.
    std::string modbus_frame_text;
    std::int32_t modbus_log_seq = 0;

    // Station number window: each holds its ON value while its switch or lamp is ON.
    std::int32_t sw1_weight = 0;
    std::int32_t sw2_weight = 0;
    std::int32_t power_weight = 0;
    std::int32_t run1_weight = 0;
    std::int32_t out1_weight = 0;
    std::int32_t run2_weight = 0;
    std::int32_t out2_weight = 0;
};

// Releases the three program-wide texts; runs when the program ends.
inline void free_global_texts(ProgramState& state) {
    std::string().swap(state.proto_frame_text);
    std::string().swap(state.proto_frame_body);
    std::string().swap(state.modbus_frame_text);
}
