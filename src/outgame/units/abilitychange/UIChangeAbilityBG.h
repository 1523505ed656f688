#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UITransitionPlayer;

/// The ability list's background: its effect comes on once the background's transition has stopped playing.
class UIChangeAbilityBG final : public Component {
protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIChangeAbilityBG);

    Routine ActivateEffect();

    Handle<SceneObject> m_BgEffect;
    Handle<UITransitionPlayer> m_TransitionPlayer;
};

} // namespace Velk
