#pragma once

namespace Testing {

/// Draws new storage keys, so that SaveData works without a settings file. Every test starts with this.
void UseScratchKeys();

} // namespace Testing
