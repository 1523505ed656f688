#pragma once

namespace Velk {

class Character;

/// The state of one boss battle: its bosses and the one that leads it.
class BossBattleSituation : public Object {
public:
    /// The battle was set aside for a while, became active again, or ended.
    Action<> OnBattlePending;
    Action<> OnBattleActive;
    Action<> OnBattleInActive;

    /// The boss that the camera and the lock-on follow; none when the battle has none left.
    Handle<Character> LeadingBoss() const {
        VELK_PENDING("BossBattleSituation::LeadingBoss");
        return nullptr;
    }
    /// Every boss of the battle, the leading one included.
    std::vector<Handle<Character>> BattleBosses() const {
        VELK_PENDING("BossBattleSituation::BattleBosses");
        return {};
    }
    /// The fight's per-frame rules: its bosses' pending state and the fight's state.
    void OnUpdate() { VELK_PENDING("BossBattleSituation::OnUpdate"); }
    /// Ends the fight without its defeat direction, as a map or quest reset does.
    void ResetAllBattle() { VELK_PENDING("BossBattleSituation::ResetAllBattle"); }
    /// Whether one of its bosses belongs to a wave-boss group.
    bool IsWaveBossBattle() const {
        VELK_PENDING("BossBattleSituation::IsWaveBossBattle");
        return false;
    }
};

} // namespace Velk
