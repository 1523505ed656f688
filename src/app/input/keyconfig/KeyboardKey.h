#pragma once

namespace Velk {

VELK_ENUM(KeyboardID, Esc = 0, Space = 1, BackSpace = 2, Key2 = 3);

struct KeyboardKey {
    /// As the keyboard guide shows it.
    static std::string GetName(KeyboardID id) {
        return std::array{"Esc", "Space", "BackSpace", "2"}.at(static_cast<std::size_t>(id));
    }
};

} // namespace Velk
