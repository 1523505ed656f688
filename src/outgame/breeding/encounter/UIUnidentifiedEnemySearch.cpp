/*
 * Drives the lock-on reticle with a per-frame routine. StartLockOnDirection stores the target and
 * callback, plays the start clip and hands its length to LockOnRoutine, which moves the reticle
 * and counts that time down. m_Target is the loop's run condition, so clearing it ends the
 * routine, and m_OnLockedOn is emptied as it is called, so one start reports at most once. Pause
 * and Resume steer the same loop through m_IsPaused.
 */
#include "outgame/breeding/encounter/UIUnidentifiedEnemySearch.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationEntry.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIUnidentifiedEnemySearch) {
    VELK_FIELDS(m_ReticleCanvas, m_ReticleCanvasRect, m_ReticleRect, m_ReticleAnimation);
}

namespace {

/// Half way from the body up to the status marker. The body is the character's own object: a camouflaged target
/// shows its own place to those that aim at it.
Vector3 AimPoint(const Character& target) {
    const Vector3 body = target.GetSceneObject()->GetTransform()->Position();
    // Without Transforms the marker falls back to the body, and the result is the body itself;
    // with the body at height 0 and the marker at 2, the aim is at height 1.
    const Vector3 marker = target.Transforms() ? target.Transforms()->StatusUIPosition() : body;
    return body + (marker - body) * 0.5f;
}

} // namespace

void UIUnidentifiedEnemySearch::StartLockOnDirection(const Handle<Character>& target, Action<> onLockedOn) {
    if (!m_ReticleRect || !target) {
        onLockedOn();
        return;
    }
    m_Target = target;
    // The former routine has to stop before the callback is replaced, or two loops would share
    // m_Target and m_OnLockedOn.
    m_LockOn.Stop();
    m_OnLockedOn = std::move(onLockedOn);
    float duration = 0;
    if (m_ReticleAnimation) {
        m_ReticleAnimation->Play(RETICLE_START_ANIMATION, 0, 1);
        if (const Ptr<AnimationClip> clip = m_ReticleAnimation->Player()->CurrentClip())
            duration = clip->Length();
    }
    m_LockOn = StartRoutine(LockOnRoutine(duration));
}

Routine UIUnidentifiedEnemySearch::LockOnRoutine(float duration) {
    float remaining = duration;
    while (m_Target) {
        if (!m_IsPaused) {
            // The test comes before the subtraction and is strict: a length of 0.05 with frames of
            // 0.02 leaves 0.03, 0.01, -0.01, and the report runs on the fourth pass. A length of 0
            // reports on the second pass.
            if (m_OnLockedOn && remaining < 0) {
                // What hears of the lock-on may stop it at once.
                std::exchange(m_OnLockedOn, {})();
                // AimPoint dereferences the target below, so a callback that cleared it must end
                // the loop here.
                if (!m_Target)
                    break;
            }
            remaining -= Clock::DeltaTime();
            const Vector3 aim = AimPoint(*m_Target);
            const Handle<Camera> camera = FindMainCamera();
            // The dot product is the aim's distance along the view direction: 5 ahead gives 5 and
            // shows the reticle, 5 behind gives -5 and hides it.
            const bool inFront =
                camera && Vector3::Dot(camera->GetTransform()->Forward(), aim - camera->GetTransform()->Position()) > 0;
            if (inFront && CameraManager::IsValid())
                m_ReticleRect->SetAnchoredPosition(
                    CameraManager::I()->WorldToUIScreenPosition(m_ReticleCanvasRect, aim));
            SetVisible(inFront);
        }
        co_await NextFrame();
    }
    SetVisible(false);
}

// Compares clips, not names, so Pause and Resume touch the player only while the start clip is its
// current one.
bool UIUnidentifiedEnemySearch::StartClipIsCurrent() {
    if (!m_ReticleAnimation)
        return false;
    const SimpleAnimationEntry* start =
        SimpleAnimationEntry::Find(m_ReticleAnimation->Entries(), RETICLE_START_ANIMATION);
    return start && start->clip && m_ReticleAnimation->Player()->CurrentClip() == start->clip;
}

void UIUnidentifiedEnemySearch::Pause() {
    if (StartClipIsCurrent())
        m_ReticleAnimation->Player()->Stop();
    m_IsPaused = true;
}

void UIUnidentifiedEnemySearch::Resume() {
    if (StartClipIsCurrent())
        m_ReticleAnimation->Player()->Resume();
    m_IsPaused = false;
}

void UIUnidentifiedEnemySearch::ForceFinish() {
    // Emptying the member before the call keeps a callback that comes back here from running
    // twice.
    if (m_OnLockedOn)
        std::exchange(m_OnLockedOn, {})();
    m_LockOn.Stop();
}

void UIUnidentifiedEnemySearch::HideImmediately() {
    if (m_ReticleCanvas)
        m_ReticleCanvas->SetEnabled(false);
}

void UIUnidentifiedEnemySearch::SetVisible(bool visible) {
    if (m_ReticleCanvas && m_ReticleCanvas->IsEnabled() != visible)
        m_ReticleCanvas->SetEnabled(visible);
}

} // namespace Velk
