#pragma once

#include "engine/scene/Component.h"
#include "ingame/boss/UIBossDefeatController.h"

namespace Velk {

class UIBossDefeatAnimator;

/// The defeat banner: the boss's, or the mid-boss's for the other kinds.
class UIBossDefeat : public Component {
public:
    void Play(UIBossDefeatController::BossDefeatAnimType type);

private:
    VELK_REFLECT(UIBossDefeat);

    Handle<UIBossDefeatAnimator> m_BossDefeatAnim;
    Handle<UIBossDefeatAnimator> m_MidBossDefeatAnim;
};

} // namespace Velk
