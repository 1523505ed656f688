#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class Character;

/// Plays the scene of a boss's defeat.
class UIBossDefeatController : public Singleton<UIBossDefeatController> {
public:
    VELK_MEMBER_ENUM(AnimationType, Boss = 0, MidBoss = 1, Common = 2);

    /// `onFinished` when the scene has played.
    void PlayBossDefeatScene(const Handle<Character>& /*target*/, AnimationType /*type*/, Action<> onFinished) {
        VELK_PENDING("UIBossDefeatController::PlayBossDefeatScene");
        onFinished();
    }
};

} // namespace Velk
