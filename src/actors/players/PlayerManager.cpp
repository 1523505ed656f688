/*
 * Moves the controlled character to a new place behind a screen fade. Warp starts a routine that
 * takes control away, plays the entry sound and effect, fades out, places and turns the body,
 * resets the camera, fades in and gives control back before calling onComplete. WarpToSafePotision
 * skips all of this and puts a character at the stored position at once.
 */
#include "actors/players/PlayerManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/control/PlayerController.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(PlayerManager) {}

void PlayerManager::WarpToSafePotision(const Handle<Character>& character) const {
    if (!character)
        return;
    StopBody(*character);
    PlaceBody(*character, m_InitPosition);
}

void PlayerManager::Warp(const WarpPoint& startPoint, Action<> onComplete, std::string effectName, float effectLeadTime,
                         int32_t enterSoundId, int32_t exitSoundId) {
    m_WarpCorotuine.Stop();
    m_WarpRemembered = true;
    m_WarpCorotuine = StartRoutine(WarpRoutine(startPoint, std::move(onComplete), std::move(effectName), effectLeadTime,
                                               enterSoundId, exitSoundId));
}

// The parameters are taken by value because the routine runs on over many frames, after the
// arguments of Warp are gone.
Routine PlayerManager::WarpRoutine(WarpPoint startPoint, Action<> onComplete, std::string effectName,
                                   float effectLeadTime, int32_t enterSoundId, int32_t exitSoundId) {
    const Handle<Character> character =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (!character)
        co_return;
    const Handle<PlayerController> controller = character->GetPlayerController();
    if (controller)
        controller->SetEnableControl(false);
    if (enterSoundId > 0)
        SoundManager::PlaySE(enterSoundId);
    // The position is read at each call, so the first effect appears at the departure point and
    // the second at the arrival point.
    const auto playEffect = [&] {
        if (!effectName.empty() && EffectManager::IsValid())
            EffectManager::I()->Play(EffectManager::NameToHash(effectName), character->RootTransform()->Position(),
                                     character->RootTransform()->Rotation());
    };
    if (!effectName.empty()) {
        playEffect();
        co_await WaitSeconds(effectLeadTime);
    }
    co_await WaitSeconds(PRE_MOVE_WAIT);
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade)
        co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, FADE_TIME);
    if (startPoint.exists) {
        if (startPoint.applyFadeParameters)
            startPoint.applyFadeParameters();
        PlaceBody(*character, startPoint.position);
        // Turns the yaw into a direction on the ground plane: 0 degrees gives (0, 0, 1), and 90
        // degrees gives about (1, 0, 0).
        const float theta = Math::DEG_TO_RAD * startPoint.yRotation;
        character->LookDirectionImmediately({std::sin(theta), 0, std::cos(theta)}, true);
    }
    co_await WaitSeconds(PRE_MOVE_WAIT);
    if (CameraManager::IsValid()) {
        CameraManager::I()->LookForward(true);
        CameraManager::I()->MoveImmediate();
    }
    playEffect();
    if (exitSoundId > 0)
        SoundManager::PlaySE(exitSoundId);
    if (fade)
        co_await fade->InCoroutine({}, FADE_TIME);
    co_await NextFrame();
    if (controller)
        controller->SetEnableControl(true);
    // Cleared before the callback, so onComplete already sees IsWarping return false.
    m_WarpRemembered = false;
    onComplete();
}

} // namespace Velk
