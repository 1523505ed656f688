#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velk {

class SimpleAnimationController;

/// The 3, 2, 1 before a mission or a wave: each number shows once, as the time left reaches it.
class CountDownAnimationController : public Component {
public:
    static constexpr int32_t SE_COUNT_DOWN = 3000023;
    static constexpr const char* ANIM_NAME_SHOW = "show";

    /// Shows the ceiling of the time left when it is 3, 2 or 1 and below the last one shown.
    void NotifyCurrentTime(float time);
    /// Ready for another count-down.
    void Reset() { m_LastNum = std::numeric_limits<int32_t>::max(); }
    int32_t LastNum() const { return m_LastNum; }

private:
    VELK_REFLECT(CountDownAnimationController);

    Handle<Engine::Text> m_CountText;
    Handle<SimpleAnimationController> m_AnimationController;
    int32_t m_LastNum = std::numeric_limits<int32_t>::max();
};

} // namespace Velk
