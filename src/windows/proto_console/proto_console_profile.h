#pragma once

#include "windows/console/console_profile.h"

// The instrument-protocol console's part of the twins' differences.
const ConsoleProfile& proto_console_profile();
