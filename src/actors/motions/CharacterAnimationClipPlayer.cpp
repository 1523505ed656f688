/*
 * Routes loose clips to the character's non-sequence animation player. Play, PlayImmediate,
 * Evaluate and both SetDefault forms go through TakeOver, which fetches that player and registers
 * this object as its handler once; the later calls reuse it. Enqueue and LoopEnd act only after
 * such a takeover. Dispose drops the player and the flag together, so a later play takes over
 * afresh.
 */
#include "actors/motions/CharacterAnimationClipPlayer.h"

#include "actors/character/Character.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

bool CharacterAnimationClipPlayer::TakeOver() {
    // While in use the player is not fetched again: if it turns invalid, every call is refused
    // until Dispose clears the flag.
    if (m_IsUsingAnimationClipPlayer)
        return m_AnimationPlayer.IsValid();
    if (!m_Character || !m_Character->GetSequencePlayer())
        return false;
    const Ptr<SequencePlayer>& sequences = m_Character->GetSequencePlayer();
    m_AnimationPlayer = sequences->GetNonSequenceAnimationPlayer();
    if (!m_AnimationPlayer.IsValid())
        return false;
    // A menu model off screen still poses.
    sequences->MainAnimationPlayer()->SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
    // The handler is held weakly, so this registration does not keep the object alive.
    m_AnimationPlayer.SetHandler(Weak<IAnimationPlayHandler>(Ptr<CharacterAnimationClipPlayer>(this)));
    // Set last, so a failed attempt leaves the flag false and the next call tries again.
    m_IsUsingAnimationClipPlayer = true;
    return true;
}

void CharacterAnimationClipPlayer::Play(const Ptr<AnimationClip>& playerClip, const Ptr<AnimationClip>& mountClip) {
    if (!TakeOver())
        return;
    // The order swaps here: the mount clip goes first, because the first clip is the main
    // player's.
    if (mountClip)
        m_AnimationPlayer.Play(mountClip, playerClip);
    else
        m_AnimationPlayer.Play(playerClip);
}

void CharacterAnimationClipPlayer::PlayImmediate(const Ptr<AnimationClip>& playerClip,
                                                 const Ptr<AnimationClip>& mountClip) {
    if (!TakeOver())
        return;
    if (mountClip)
        m_AnimationPlayer.PlayImmediate(mountClip, playerClip);
    else
        m_AnimationPlayer.PlayImmediate(playerClip);
}

void CharacterAnimationClipPlayer::Evaluate(float time, const Ptr<AnimationClip>& playerClip,
                                            const Ptr<AnimationClip>& mountClip, float transitionTime) {
    if (!TakeOver())
        return;
    if (mountClip)
        m_AnimationPlayer.Evaluate(mountClip, playerClip, time, transitionTime);
    else
        m_AnimationPlayer.Evaluate(playerClip, time, transitionTime);
}

void CharacterAnimationClipPlayer::SetDefault(const Ptr<AnimationClip>& clip) {
    if (TakeOver())
        m_AnimationPlayer.SetDefault(clip);
}

void CharacterAnimationClipPlayer::SetDefault(const Ptr<AnimationClip>& playerClip,
                                              const Ptr<AnimationClip>& mountClip) {
    if (TakeOver())
        m_AnimationPlayer.SetDefault(mountClip, playerClip);
}

void CharacterAnimationClipPlayer::Enqueue(const Ptr<AnimationClip>& clip) {
    if (m_IsUsingAnimationClipPlayer && m_AnimationPlayer.IsValid())
        m_AnimationPlayer.Enqueue(clip);
}

void CharacterAnimationClipPlayer::LoopEnd() {
    if (m_IsUsingAnimationClipPlayer && m_AnimationPlayer.IsValid())
        m_AnimationPlayer.LoopEnd();
}

bool CharacterAnimationClipPlayer::CurrentClipIsLooping() const {
    return m_AnimationPlayer.IsValid() && m_AnimationPlayer.IsCurrentClipLooping();
}

void CharacterAnimationClipPlayer::Dispose() {
    // The flag falls before the player is disposed, so a repeated or nested call returns here.
    if (!std::exchange(m_IsUsingAnimationClipPlayer, false))
        return;
    m_AnimationPlayer.Dispose();
    m_AnimationPlayer = {};
}

} // namespace Velk
