#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "combat/boss/BossBattle.h"

namespace Velk {

class Character;
struct UIEncountDirectionSceneParam;

/// Asks the in-game root for a boss fight's encounter direction. While paused (a mount monster met for the first time
/// is being watched), the request waits and opens when the controller resumes.
class UIBossEncountController : public PauseActionStacker {
public:
    /// `onStart` when the performance proper begins and `onFinish` once control returns to the player; `enemies`
    /// are every enemy of the fight, none outside a fight.
    void CreateBossDirection(std::vector<Handle<Character>> targets, BossBattle::EncountDirectionType type,
                             Action<> onStart, Action<> onFinish, bool hideUI,
                             std::optional<std::vector<Handle<Character>>> enemies);
    /// Raises "OPEN_ENCOUNT_BOSS_SCENE" with the parameter; without a scene stack the direction ends at once.
    static void StartDirection(const Ptr<UIEncountDirectionSceneParam>& parameter);
};

} // namespace Velk
