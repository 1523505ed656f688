#pragma once

#include "combat/boss/BossBattle.h"

namespace Velk {

class Character;

/// Starts the encounter direction of a boss fight: a cut-in on fields, a camera flight or an episode in dungeons.
class UIBossEncountController {
public:
    /// `onStart` when the direction begins and `onFinish` when it has played; `enemies` are the fight's bosses,
    /// shown when the direction reveals them.
    static void PlayEncountDirection(BossBattle::EncountDirectionType /*type*/, Action<> onStart, Action<> onFinish,
                                     bool /*hideUI*/, const std::vector<Handle<Character>>& /*enemies*/) {
        VELK_PENDING("UIBossEncountController::PlayEncountDirection");
        onStart();
        onFinish();
    }
};

} // namespace Velk
