/*
 * Plays a single clip, either on one player or on a list of them. In the first class, forward play
 * and reverse play share one helper and the two jumps share another, differing only in the sign of
 * the speed. The second class starts its players in a loop and keeps no routine handles.
 */
#include "app/animation/SingleAnimationControllers.h"

#include "engine/core/random/Random.h"

namespace Velk {

VELK_REGISTER(SingleAnimationController) {
    VELK_FIELDS(m_Clip, m_AutoPlay);
    VELK_METHODS(ForceEnd, ForceSetBeginPosition, Stop);
}

void SingleAnimationController::GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const {
    if (m_Clip) {
        results.push_back(m_Clip);
    }
}

void SingleAnimationController::WhenStarted() {
    if (m_AutoPlay) {
        Play();
    }
}

// Found or added on first use and then cached, so a call that comes before WhenCreated works too.
SimpleAnimationPlayer& SingleAnimationController::Player() {
    if (!m_Player) {
        m_Player = GetSceneObject()->GetOrAddComponent<SimpleAnimationPlayer>();
    }
    return *m_Player;
}

RoutineHandle SingleAnimationController::PlayAt(float speed, const Action<>& onEnd) {
    // Without a clip the handle is null and onEnd is not called, so a caller must not count on the
    // callback.
    return m_Clip ? Player().Play(m_Clip, SimpleAnimationPlayer::DEFAULT_FADE, speed, 0, onEnd) : nullptr;
}

void SingleAnimationController::SetToEnd(float speed) {
    if (m_Clip) {
        Player().SetToEnd(m_Clip, speed);
    }
}

VELK_REGISTER(RandomizedSingleAnimationController) {
    VELK_FIELDS(m_AutoPlay, m_Clip, m_RandomizeSpeed, m_SpeedRandomizeRange, m_RandomizeTime, m_TimeRandomizeRange,
                m_AutoCollectChildren, m_Players);
    VELK_METHODS(Play);
}

void RandomizedSingleAnimationController::Play() {
    if (!m_Clip) {
        return;
    }
    for (const Handle<SimpleAnimationPlayer>& player : m_Players) {
        const float speed = m_RandomizeSpeed ? Random::Range(m_SpeedRandomizeRange.x, m_SpeedRandomizeRange.y) : 1;
        // With a clip of 2 seconds and a range of 0.5, the start falls between 0 and 1 second.
        const float start = m_RandomizeTime ? m_Clip->Length() * Random::Value() * m_TimeRandomizeRange : 0;
        player->Play(m_Clip, SimpleAnimationPlayer::DEFAULT_FADE, speed, start);
    }
}

void RandomizedSingleAnimationController::WhenCreated() {
    if (m_AutoCollectChildren) {
        m_Players = GetComponentsInChildren<SimpleAnimationPlayer>();
        // The search can also return the player on this object, which is dropped so that only
        // descendants play.
        std::erase(m_Players, GetComponent<SimpleAnimationPlayer>());
    }
}

void RandomizedSingleAnimationController::WhenStarted() {
    if (m_AutoPlay) {
        Play();
    }
}

} // namespace Velk
