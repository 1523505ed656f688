#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class UIEffectController;

/// One segment boundary of a boss's HP bar still to go.
class UIBossHPCountIcon : public Component {
public:
    static constexpr const char* SHOW = "show";

    void Play();
    void SetEnableIcon(bool enable);
    /// How often `Play` was called; the animation itself may lack its entry.
    int PlayCount() const { return m_PlayCount; }

private:
    VELK_REFLECT(UIBossHPCountIcon);

    Handle<Image> m_HpFrame;
    Handle<Image> m_HpIcon;
    Handle<UIEffectController> m_Effect;
    Handle<SimpleAnimationController> m_AnimationController;
    int m_PlayCount = 0;
};

} // namespace Velk
