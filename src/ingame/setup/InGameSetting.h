#pragma once

namespace Velk {

/// Settings of a play session. It holds none yet, and nothing makes one.
class InGameSetting final {
public:
    InGameSetting() = default;
};

} // namespace Velk
