#pragma once

namespace Velk {

class Character;

class StatusWindowUtility {
public:
    /// Whether an enemy gets the boss-style window: its unit record is a threat enemy's.
    static bool IsThreatWindow(const Character& target);
};

} // namespace Velk
