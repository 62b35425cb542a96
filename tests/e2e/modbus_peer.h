#pragma once

// A real Modbus RTU device for the end-to-end tests: a libmodbus server answering on the
// far end (the master) of a pseudo-terminal, from a thread of its own, with one holding
// register set.

#include <modbus.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <thread>

namespace e2e {

class ModbusRtuPeer {
  public:
    // Serves slave `slave` on the open descriptor `fd`, which stays the caller's.
    ModbusRtuPeer(int fd, int slave, std::uint16_t address, std::uint16_t value)
        : m_context(modbus_new_rtu("pty", 9600, 'N', 8, 1)),
          m_registers(modbus_mapping_new(0, 0, address + 1, 0)) {
        if (!m_context || !m_registers) {
            return;
        }
        m_registers->tab_registers[address] = value;
        modbus_set_slave(m_context, slave);
        modbus_set_socket(m_context, fd);
        // Wake up now and then to see whether the test is over.
        modbus_set_indication_timeout(m_context, 0, 100'000);
        m_thread = std::thread([this] { serve(); });
    }
    ~ModbusRtuPeer() {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_registers) {
            modbus_mapping_free(m_registers);
        }
        if (m_context) {
            modbus_free(m_context);  // not modbus_close: the descriptor is the caller's
        }
    }
    ModbusRtuPeer(const ModbusRtuPeer&) = delete;
    ModbusRtuPeer& operator=(const ModbusRtuPeer&) = delete;

    bool valid() const { return m_thread.joinable(); }
    int requests_answered() const { return m_answered; }

  private:
    void serve() {
        std::uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
        while (!m_stop) {
            const int length = modbus_receive(m_context, request);
            if (length > 0 && modbus_reply(m_context, request, length, m_registers) > 0) {
                ++m_answered;
            } else if (length < 0 && errno != ETIMEDOUT) {
                modbus_flush(m_context);  // a damaged request: start afresh
            }
        }
    }

    modbus_t* m_context;
    modbus_mapping_t* m_registers;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answered{0};
    std::thread m_thread;
};

}  // namespace e2e
