/*
 * Gives the placeholder targets their position and tracks the sounds that a previewed skill
 * starts. The current-player target looks the player up on each call, so it follows a change of
 * unit. PlaySE lists a playback and subscribes to its stop event, OnStopped takes it off the list,
 * and StopAll undoes both before it stops the sounds.
 */
#include "actors/character/Placeholders.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/scene/Transform.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

VELK_REGISTER(DummyTransformTarget) {}
VELK_REGISTER(DummyCurrentPlayerTarget) {}

Vector3 DummyTransformTarget::GetPosition() const {
    return Component::GetTransform()->Position();
}

namespace {

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

} // namespace

const Handle<Transform>& DummyCurrentPlayerTarget::GetTransform() const {
    const Handle<Character> player = CurrentPlayer();
    return player ? player->Component::GetTransform() : NoTransform();
}

Vector3 DummyCurrentPlayerTarget::GetPosition() const {
    const Handle<Transform> transform = GetTransform();
    return transform ? transform->Position() : Vector3::Zero();
}

Ptr<Sound::SoundPlayback> SkillPreviewCharacterSound::PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                                             const Handle<Transform>& /*target*/,
                                                             SoundDef::TYPE /*soundType*/, bool /*isRequirePlayback*/) {
    if (!SoundManager::IsValid())
        return nullptr;
    // The last argument asks for a playback whatever the caller wanted, because a sound without
    // one could be neither listed nor stopped later.
    const Ptr<Sound::SoundPlayback> playback =
        SoundManager::PlaySE(soundId, volume, pitch, isLoop, nullptr, SoundDef::TYPE::SystemSE, true);
    if (!playback)
        return nullptr;
    playback->OnStop.Add(this, &SkillPreviewCharacterSound::OnStopped);
    m_Sounds.push_back(playback);
    return playback;
}

void SkillPreviewCharacterSound::OnStopped(const Ptr<Sound::SoundPlayback>& playback) {
    std::erase(m_Sounds, playback);
}

void SkillPreviewCharacterSound::StopAll() {
    // The list is emptied and each handler removed before Stop, so no stop event can erase from
    // the vector being walked.
    for (const Ptr<Sound::SoundPlayback>& playback : std::exchange(m_Sounds, {})) {
        playback->OnStop.Remove(this, &SkillPreviewCharacterSound::OnStopped);
        playback->Stop();
    }
}

} // namespace Velk
