/*
 * Lets bound values drive animation components: a flag ends the current entry, a name plays or
 * stops one, and a number poses the current clip at one of its events.
 */
#include "app/binding/elements/AnimationBinders.h"

namespace Velk {

VELK_REGISTER(EndSimpleAnimationControllerBinder) {}
VELK_REGISTER(UIToggleAnimationImmediateBinder) {}

void EndSimpleAnimationControllerBinder::OnValueChanged(const bool& ends) {
    if (ends) {
        Element()->ImmediateEnd();
        // Takes the request back once it is carried out; a false that arrives here does nothing.
        SetValue(false);
    }
}

VELK_REGISTER(SimpleAnimationControllerBinder) {
    VELK_METHODS(Play, Stop);
}

void SimpleAnimationControllerBinder::OnValueChanged(const std::string& name) {
    if (GetSceneObject()->IsActiveInHierarchy()) {
        name.empty() ? Stop() : Play(name);
    }
}

void SimpleAnimationControllerBinder::Stop() {
    if (Element()->Player()->IsPlaying()) {
        Element()->ImmediateEnd();
    }
}

VELK_REGISTER(SimpleAnimationPlayerSetEventTimeBinder) {
    VELK_FIELDS(m_EventName);
}

void SimpleAnimationPlayerSetEventTimeBinder::OnValueChanged(const int& ordinal) {
    const Ptr<AnimationClip> clip = Element()->CurrentClip();
    if (!clip) {
        return;
    }
    int passed = 0;
    for (const AnimationEvent& event : clip->Events()) {
        if (event.functionName != FunctionName || event.stringParameter != m_EventName) {
            continue;
        }
        if (event.time < 0) {
            return;
        }
        // Counts matching events from 0: for ordinal 1, the first match only raises passed to 1
        // and the second is posed. A negative ordinal, or one beyond the last match, poses
        // nothing.
        if (passed++ == ordinal) {
            Element()->Set(clip, event.time, -1, true);
            return;
        }
    }
}

} // namespace Velk
