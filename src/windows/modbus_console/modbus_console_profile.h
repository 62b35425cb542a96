#pragma once

#include "windows/console/console_profile.h"

// The Modbus console's part of the twins' differences.
const ConsoleProfile& modbus_console_profile();
