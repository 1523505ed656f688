#pragma once

namespace Velk {

class Character;

/// Reports the biggest boss's health to the field music as its progress, every few seconds of game time, for as long
/// as its routine runs.
class BossHealthMonitoring : public Object {
public:
    static constexpr float REPORT_INTERVAL = 5;

    explicit BossHealthMonitoring(const std::vector<Handle<Character>>& bosses) : m_BossCharacters(bosses) {}

    /// Never ends by itself; the sound manager stops it.
    Routine Process();
    void RemoveBoss(const Handle<Character>& boss);
    /// The HP rate of the living boss with the largest maximum HP (the first of equals); 0 without one.
    float BiggestBossHpRate() const;

private:
    std::vector<Handle<Character>> m_BossCharacters;
};

} // namespace Velk
