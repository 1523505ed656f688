#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "data/GameEnums.h"

namespace Velk {

class Character;

/// Asks the in-game root for the defeat direction of a boss. While paused (a mount monster's first encounter plays),
/// the request waits and opens when the controller resumes.
class UIBossDefeatController : public PauseActionStacker {
public:
    VELK_MEMBER_ENUM(BossDefeatAnimType, Boss = 0, MidBoss = 1, Common = 2);
    using AnimationType = BossDefeatAnimType;

    /// `onFinished` once the direction has ended.
    void PlayBossDefeatScene(const Handle<Character>& target, BossDefeatAnimType type, Action<> onFinished);
};

} // namespace Velk
