#pragma once

// Registers the compiled-in pictures. The resources live in a static library, whose
// registration would otherwise be dropped by the linker: call once at start-up.
void qc_init_assets();
