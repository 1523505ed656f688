/*
 * Starts pooled effects for a character and keeps hold of them so that they can be paused, stopped
 * or released together. Every start asks the effect manager for a lease, sets it up, plays it and
 * lists it in playingEffects. One-shot and handled effects leave that list through their release
 * callback, while those started for a sequence event are also filed under their owner and leave
 * through Stop or Clear. A separate list of reservations waits for the character's sequence to
 * change. The pause flag carries over to one-shots started later.
 */
#include "actors/character/CharacterEffectPlayer.h"

#include "actors/character/Character.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

// Gives null when there is no effect manager, so each caller tests the lease before setting it up.
EffectLease CharacterEffectPlayer::Start(int hash) {
    return EffectManager::IsValid() ? EffectManager::I()->GetEffect(hash) : nullptr;
}

// Expects an effect that is not null and has already been played: with the pause flag set, the
// Pause here then follows Play, so a one-shot begun during a pause is held at once.
void CharacterEffectPlayer::TrackOneShot(const EffectLease& effect) {
    playingEffects.push_back(effect);
    effect->OnRelease.Add(this, [this, effect] { Forget(effect); });
    if (m_IsCurrentPause)
        effect->Pause();
}

// Pass a handle of your own, not a reference to an element of playingEffects, since the erase
// moves elements while it is still comparing against the argument.
void CharacterEffectPlayer::Forget(const EffectLease& effect) {
    std::erase(playingEffects, effect);
}

EffectLease CharacterEffectPlayer::PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                                               const Vector3& scale) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return nullptr;
    effect->Setup(position, rotation, scale);
    effect->Play();
    TrackOneShot(effect);
    return effect;
}

EffectLease CharacterEffectPlayer::PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation,
                                                       const Vector3& scale, const Handle<Transform>& node) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return nullptr;
    effect->SetupSelectTrackAll(node, position, rotation, scale);
    effect->Play();
    TrackOneShot(effect);
    return effect;
}

EffectLease CharacterEffectPlayer::PlayOneShotAndSelectTrack(int hash, const EffectHandler::Channels& channels,
                                                             const Vector3& offset, const Quaternion& rotation,
                                                             const Vector3& scale, const Handle<Transform>& node) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return nullptr;
    effect->SetupSelectTrack(channels, node, offset, rotation, scale);
    effect->Play();
    TrackOneShot(effect);
    return effect;
}

// Adds no release callback, so the entries stay until Stop or Clear. Both lists are needed: one
// finds the effect by its owner, the other lets Pause, Resume and the rest reach it.
void CharacterEffectPlayer::Record(const Ptr<SequenceEvent>& owner, const EffectLease& effect) {
    playingSequenceEffects.push_back({owner, effect});
    playingEffects.push_back(effect);
}

void CharacterEffectPlayer::Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position,
                                 const Quaternion& rotation, const Vector3& scale) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return;
    effect->Setup(position, rotation, scale);
    effect->Play();
    Record(owner, effect);
}

void CharacterEffectPlayer::PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position,
                                         const Quaternion& rotation, const Vector3& scale,
                                         const Handle<Transform>& node) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return;
    effect->SetupTrackTransform(node, position, rotation, scale);
    effect->Play();
    Record(owner, effect);
}

void CharacterEffectPlayer::PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash,
                                               const EffectHandler::Channels& channels, const Vector3& offset,
                                               const Quaternion& rotation, const Vector3& scale,
                                               const Handle<Transform>& node) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return;
    effect->SetupSelectTrack(channels, node, offset, rotation, scale);
    effect->Play();
    Record(owner, effect);
}

// Ends one effect per call, the oldest filed under the owner. If an owner has played two, the
// first call stops the first and the second call stops the other.
void CharacterEffectPlayer::Stop(const Ptr<SequenceEvent>& owner) {
    const auto found = std::find_if(playingSequenceEffects.begin(), playingSequenceEffects.end(),
                                    [&owner](const SequenceEffect& e) { return e.owner == owner; });
    if (found != playingSequenceEffects.end()) {
        // Copied before the erase, which invalidates the iterator and destroys the entry's own
        // handle.
        const EffectLease effect = found->effect;
        playingSequenceEffects.erase(found);
        Forget(effect);
        if (effect)
            effect->Stop(m_IsCurrentPause);
    }
    m_IsCurrentPause = false;
}

EffectLease CharacterEffectPlayer::PlayHandledEffect(int hash, const Vector3& position, const Quaternion& rotation,
                                                     const Vector3& scale, const Handle<Transform>& node,
                                                     Action<> onRelease) {
    const EffectLease effect = Start(hash);
    if (!effect)
        return nullptr;
    effect->SetupTrackTransform(node, position, rotation, scale);
    effect->Play();
    playingEffects.push_back(effect);
    // The effect leaves the list before onRelease runs, so a callback that calls back into this
    // player no longer finds it there.
    effect->OnRelease.Add(this, [this, effect, onRelease] {
        Forget(effect);
        onRelease.Invoke();
    });
    return effect;
}

void CharacterEffectPlayer::Pause() {
    for (const EffectLease& effect : playingEffects)
        if (effect)
            effect->Pause();
    // Set even when nothing is playing, as TrackOneShot reads it for effects that start later.
    m_IsCurrentPause = true;
}

void CharacterEffectPlayer::Resume() {
    for (const EffectLease& effect : playingEffects)
        if (effect)
            effect->Resume();
    m_IsCurrentPause = false;
}

// Takes nothing out of the list itself, so PlayAll can start the same effects again.
void CharacterEffectPlayer::StopAll() {
    for (const EffectLease& effect : playingEffects)
        if (effect)
            effect->Stop(true);
    m_IsCurrentPause = true;
}

void CharacterEffectPlayer::PlayAll() {
    for (const EffectLease& effect : playingEffects)
        if (effect)
            effect->Play();
    m_IsCurrentPause = false;
}

void CharacterEffectPlayer::Clear() {
    // A release takes its effect out of the list.
    for (std::size_t i = playingEffects.size(); i-- > 0;) {
        // One release may remove several entries. With three effects, if releasing index 2 leaves
        // only one, index 1 is skipped and index 0 is still released.
        if (i >= playingEffects.size())
            continue;
        // A copy keeps the handle usable while the release callback erases its slot from the list.
        const EffectLease effect = playingEffects[i];
        if (effect)
            effect->Release();
    }
    // Sequence effects have no callback to remove them, so they are still listed here.
    playingEffects.clear();
    playingSequenceEffects.clear();
    // Left behind, the reservations would play and stop instances that are back in the pool, maybe another's.
    reservedRemoveOnChangeSequenceEffects.clear();
    m_IsCurrentPause = false;
}

// Does nothing if the owner has no effect filed. The reservation holds the effect rather than the
// owner, so a later Stop for that owner does not cancel it.
void CharacterEffectPlayer::SetReservedRemoveOnChangeSequenceEffect(const Ptr<SequenceEvent>& owner) {
    const auto found = std::find_if(playingSequenceEffects.begin(), playingSequenceEffects.end(),
                                    [&owner](const SequenceEffect& e) { return e.owner == owner; });
    if (found != playingSequenceEffects.end())
        AddRemoveOnChangeSequenceEffect(found->effect);
}

void CharacterEffectPlayer::AddRemoveOnChangeSequenceEffect(const EffectLease& effect) {
    reservedRemoveOnChangeSequenceEffects.push_back(effect);
}

// Drops the earlier subscription first, so the player listens to one character at a time, and
// setting the same character twice does not make the handler run twice.
void CharacterEffectPlayer::SetChangeSequenceEvent(Character& character) {
    if (m_Character)
        m_Character->onChangeCurrentSequence.RemoveAll(this);
    m_Character = Handle<Character>(&character);
    character.onChangeCurrentSequence.Add(this, &CharacterEffectPlayer::OnChangeSequence);
}

void CharacterEffectPlayer::OnChangeSequence() {
    // Reservations outlast a change to an attack. Going from one attack to a second and then to
    // another motion, they are kept at the first change and used up at the second.
    if (!m_Character || m_Character->CurrentSequenceType() == MotionKey::Attack)
        return;
    for (const EffectLease& effect : reservedRemoveOnChangeSequenceEffects)
        if (effect) {
            effect->Play();
            effect->Stop(true);
        }
    reservedRemoveOnChangeSequenceEffects.clear();
}

} // namespace Velk
