/*
 * Preloads the sounds that the object's animation events name, then plays them when the events
 * fire. Setup passes the result of FindClips through SoundIdsOf to LoadSoundEffects, which opens
 * the m_IsLoaded gate that the play methods check. Looping effects and looping jingles share one
 * playback handle, so either kind blocks or replaces the other.
 */
#include "presentation/sound/ui/UIAnimationSePlayer.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "engine/animation/Animator.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {
namespace {

// Only events with these names have their sounds preloaded, so a new method that plays a sound for
// an event needs its name here.
constexpr std::string_view SOUND_EVENTS[] = {
    UIAnimationSePlayer::PLAYSE_FUNCTION_NAME,
    UIAnimationSePlayer::PLAYJINGLE_FUNCTION_NAME,
    UIAnimationSePlayer::PLAYLOOPSERESTART_FUNCTION_NAME,
    UIAnimationSePlayer::PLAYLOOPSEONCE_FUNCTION_NAME,
    UIAnimationSePlayer::PLAYLOOPJINGLERESTART_FUNCTION_NAME,
    UIAnimationSePlayer::PLAYLOOPJINGLEONCE_FUNCTION_NAME,
    UIAnimationSePlayer::STOPSOUND_FUNCTION_NAME,
};

std::vector<Ptr<AnimationClip>> ClipsOf(const auto& entries) {
    std::vector<Ptr<AnimationClip>> clips;
    for (const auto& entry : entries) {
        // Empty clips are dropped here because SoundIdsOf dereferences each one unchecked.
        if (entry.clip)
            clips.push_back(entry.clip);
    }
    return clips;
}

std::vector<int32_t> SoundIdsOf(const std::vector<Ptr<AnimationClip>>& clips) {
    std::vector<int32_t> ids;
    for (const Ptr<AnimationClip>& clip : clips) {
        for (const AnimationEvent& event : clip->Events()) {
            const bool isSoundEvent = std::ranges::count(SOUND_EVENTS, event.functionName) > 0;
            // Each id is kept once, as every id in the result starts a load of its own: events
            // with 5, 7, 5 and 0 give 5 and 7.
            if (isSoundEvent && event.intParameter > 0 && std::ranges::count(ids, event.intParameter) == 0)
                ids.push_back(event.intParameter);
        }
    }
    return ids;
}

} // namespace

VELK_REGISTER(UIAnimationSePlayer) {
    VELK_FIELDS(m_SetupOnAwake);
    VELK_METHODS(PlaySE, PlayJingle, PlayLoopSeRestart, PlayLoopSeOnce, PlayLoopJingleRestart, PlayLoopJingleOnce,
                 StopLoopSound);
    // The event's name differs from the method's, so StopLoopSound is registered a second time
    // under it.
    type.Method(UIAnimationSePlayer::STOPSOUND_FUNCTION_NAME, &UIAnimationSePlayer::StopLoopSound);
}

void UIAnimationSePlayer::WhenCreated() {
    // Without the setup there is nothing to wait for, so the gate opens at once.
    if (m_SetupOnAwake)
        Setup();
    else
        m_IsLoaded = true;
}

void UIAnimationSePlayer::WhenDestroyed() {
    StopLoopSound();
    m_Holders.clear();
}

void UIAnimationSePlayer::Setup() {
    LoadSoundEffects(SoundIdsOf(FindClips()));
}

// The first source found wins and the clips of several are not merged. An animator without states
// is passed over for the next candidate. No source at all gives an empty list, with which
// LoadSoundEffects opens the gate immediately.
std::vector<Ptr<AnimationClip>> UIAnimationSePlayer::FindClips() const {
    if (const auto animator = GetComponent<Animator>(); animator && animator->States())
        return ClipsOf(animator->States()->states);
    if (const auto controller = GetComponent<SimpleAnimationController>())
        return ClipsOf(controller->Entries());
    if (const auto controller = GetComponent<UITransitionAnimationController>())
        return ClipsOf(controller->GetEntries());
    return {};
}

void UIAnimationSePlayer::LoadSoundEffects(const std::vector<int32_t>& ids) {
    // Without a sound manager nothing can arrive, and nothing can sound: the layout that waits for this goes on.
    if (ids.empty() || !SoundManager::IsValid()) {
        m_IsLoaded = true;
        return;
    }

    const auto pending = Make<ParallelProcessHandler>(Action<>(this, [this] { m_IsLoaded = true; }));
    // Every load is counted before the first one starts. Counting inside the loop below could let
    // a load that finishes at once bring the count back to zero while others have yet to start.
    for (size_t i = 0; i < ids.size(); ++i)
        pending->Add();
    // The count goes down even when no holder came, or one failed load would keep the player
    // silent for good. The callback's own pointer to the counter keeps it alive after this
    // function returns.
    const SoundLoadCallback keep(this, [this, pending](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
        if (holder)
            m_Holders.push_back(holder);
        pending->Sub();
    });
    // A built-in sound has no bundle to come from.
    for (const int32_t id : ids)
        StartRoutine(SoundManager::I()->PreloadSoundData(SoundDef::TYPE::SE, id, SE_ID::IsInternalSE(id), keep));
}

void UIAnimationSePlayer::PlaySE(int32_t id) {
    if (m_IsLoaded)
        SoundManager::PlaySEforUX(id);
}

void UIAnimationSePlayer::PlayJingle(int32_t id) {
    if (m_IsLoaded)
        SoundManager::PlayJingle(id);
}

void UIAnimationSePlayer::StartLoop(int32_t id, SoundDef::TYPE type) {
    if (m_IsLoaded && !m_LoopSoundPlayback)
        m_LoopSoundPlayback = SoundManager::PlaySE(id, 1, 1, true, nullptr, type, true);
}

void UIAnimationSePlayer::RestartLoop(int32_t id, SoundDef::TYPE type) {
    // StartLoop does nothing while a playback is held, so the old one has to go first. Before the
    // gate opens, this stop is the only effect.
    StopLoopSound();
    StartLoop(id, type);
}

void UIAnimationSePlayer::StopLoopSound() {
    // The handle is emptied before Stop runs, so the member never refers to a playback that is
    // already being stopped.
    if (m_LoopSoundPlayback)
        std::exchange(m_LoopSoundPlayback, nullptr)->Stop();
}

} // namespace Velk
