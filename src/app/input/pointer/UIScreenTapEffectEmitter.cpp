/*
 * Plays one reusable effect at the point where a finger lands. UpdateStep watches the first touch,
 * and OnTapScreen obtains the effect when needed, places it in front of the camera and plays it.
 */
#include "app/input/pointer/UIScreenTapEffectEmitter.h"

#include "app/systemui/UIManager.h"
#include "engine/input/Input.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectNameDefine.h"

namespace Velk {

VELK_REGISTER(UIScreenTapEffectEmitter) {
    VELK_FIELDS(m_IsEnable, m_UICamera);
}

// Without a camera of its own and without a manager it returns none, which OnTapScreen takes as
// nothing to show.
Handle<Camera> UIScreenTapEffectEmitter::GetCamera() const {
    return m_UICamera || !UIManager::IsValid() ? m_UICamera : UIManager::I()->GetCamera();
}

void UIScreenTapEffectEmitter::UpdateStep() {
    if (const std::span<const Touch> touches = Input::Touches();
        !touches.empty() && touches.front().phase == TouchPhase::Began)
        OnTapScreen(touches.front().position);
}

void UIScreenTapEffectEmitter::OnTapScreen(Vector2 screenPosition) {
    constexpr float DISTANCE_FROM_CAMERA = 10;
    if (!m_IsEnable)
        return;
    // The effect is fetched on the first tap after it is cached; earlier taps show nothing. Auto
    // release is turned off so that the same one can be played again.
    if (!m_TapEffectHander && EffectManager::IsValid() &&
        EffectManager::I()->IsCacheEffect(EffectNameDefine::TAP_HASH)) {
        m_TapEffectHander = EffectManager::I()->GetEffect(EffectNameDefine::TAP_HASH);
        if (m_TapEffectHander)
            m_TapEffectHander->IsAutoRelease = false;
    }
    const Handle<Camera> camera = GetCamera();
    if (!camera || !m_TapEffectHander || m_TapEffectHander->IsPlaying())
        return;
    const Vector3 point = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, DISTANCE_FROM_CAMERA});
    m_TapEffectHander->GetTransform()->SetPositionAndRotation(point, Quaternion::Identity());
    m_TapEffectHander->Play();
}

} // namespace Velk
