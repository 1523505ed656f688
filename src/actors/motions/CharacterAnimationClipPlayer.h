#pragma once

#include "engine/animation/AnimationClip.h"

namespace Velk {

class Character;

/// Plays loose animation clips on a character, outside its sequences, going back to a default clip between them.
class CharacterAnimationClipPlayer final : public Object, public IDisposable {
public:
    explicit CharacterAnimationClipPlayer(Handle<Character> character) : m_Character(std::move(character)) {}

    /// The clip that plays whenever no other does.
    void SetDefault(const Ptr<AnimationClip>& /*clip*/) { VELK_PENDING("CharacterAnimationClipPlayer::SetDefault"); }
    void Play(const Ptr<AnimationClip>& /*clip*/) { VELK_PENDING("CharacterAnimationClipPlayer::Play"); }
    /// Without a transition.
    void PlayImmediate(const Ptr<AnimationClip>& /*clip*/) {
        VELK_PENDING("CharacterAnimationClipPlayer::PlayImmediate");
    }
    void Dispose() override { m_Character = nullptr; }

private:
    Handle<Character> m_Character;
};

} // namespace Velk
