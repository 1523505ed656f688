#pragma once

#include "engine/animation/AnimationClip.h"
#include "presentation/animation/ExternalController.h"

namespace Velk {

/// A named pair of clips played as one: the main clip on the main animation player (the mount's, or a human's on
/// foot) and the sub clip, when there is one, on the rider's.
class CharacterAnimationSet final : public Object {
public:
    CharacterAnimationSet(std::string name, Ptr<AnimationClip> main, Ptr<AnimationClip> sub)
        : m_Name(std::move(name)), m_Main(std::move(main)), m_Sub(std::move(sub)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const Ptr<AnimationClip>& Main() const { return m_Main; }
    const Ptr<AnimationClip>& Sub() const { return m_Sub; }
    /// The main clip's, in seconds, whatever the sub clip is; 0 without a main clip.
    float Length() const { return m_Main ? m_Main->Length() : 0; }
    /// Main and sub clip from `startTime` on their players, with their transition tables' blends; without a sub clip
    /// the main clip alone.
    void Play(NonSequenceAnimationPlayer& player, double startTime) const {
        if (m_Sub)
            player.Play(m_Main, m_Sub, ExternalController::AUTO_BLEND, startTime);
        else
            player.Play(m_Main, ExternalController::AUTO_BLEND, startTime);
    }
    /// The same from 0, the main player switching at once.
    void PlayImmediate(NonSequenceAnimationPlayer& player) const {
        if (m_Sub)
            player.PlayImmediate(m_Main, m_Sub);
        else
            player.PlayImmediate(m_Main);
    }
    /// The main clip becomes the main player's default and the sub clip, or none, the sub player's.
    void SetDefault(NonSequenceAnimationPlayer& player) const { player.SetDefault(m_Main, m_Sub); }
    /// Takes the other set's sub clip; name and main clip stay.
    void ReplaceSub(const CharacterAnimationSet& other) { m_Sub = other.m_Sub; }

private:
    std::string m_Name;
    Ptr<AnimationClip> m_Main;
    Ptr<AnimationClip> m_Sub;
};

} // namespace Velk
