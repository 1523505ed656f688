#pragma once

namespace Velk {

class Character;

/// Reports the biggest boss's health to the field music as its progress.
class BossHealthMonitoring : public Object {
public:
    explicit BossHealthMonitoring(const std::vector<Handle<Character>>& /*bosses*/) {}

    Routine Process() {
        VELK_PENDING("BossHealthMonitoring::Process");
        return {};
    }

    void RemoveBoss(const Handle<Character>& /*boss*/) { VELK_PENDING("BossHealthMonitoring::RemoveBoss"); }
};

} // namespace Velk
