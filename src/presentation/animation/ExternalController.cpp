/*
 * Lets outside code play bare clips on a player that works with sets, by wrapping each clip in a
 * set. Construction takes the player's handler away and notes its default clip, and Dispose puts
 * both back. The two-player class forwards to the main controller and, where a sub player exists,
 * to that one as well.
 */
#include "presentation/animation/ExternalController.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

ExternalController::ExternalController(Handle<AnimationPlayer> player) : m_Player(std::move(player)) {
    if (m_Player) {
        m_OriginalAnimationPlayHandler = m_Player->TakeHandler();
        m_OriginalDefaultClip = m_Player->m_DefaultClip;
    }
}

Ptr<AnimationSet> ExternalController::GetClipSet(const Ptr<AnimationClip>& clip) {
    // A reference, so that a wrapper made below lands in the slot itself. Successive calls use
    // slots 0, 1, 0 and so on, and a wrapper that only its slot holds is reused.
    Ptr<AnimationSet>& wrapper = m_ClipSetSlot[m_ClipSetSlotIndex];
    m_ClipSetSlotIndex = (m_ClipSetSlotIndex + 1) % m_ClipSetSlot.size();
    // One that the player still holds, in its queue say, must keep its clip.
    if (!wrapper || wrapper->ReferenceCount() > 1)
        wrapper = Make<AnimationSet>();
    wrapper->clip = clip;
    return wrapper;
}

void ExternalController::Play(const Ptr<AnimationClip>& clip, float blendTime, double startTime) {
    // Zero counts as a given time: PlayImmediate comes through here with a blend of 0, and only a
    // negative value takes the other branch.
    if (blendTime >= 0)
        m_Player->PlayRequest(GetClipSet(clip), blendTime, startTime);
    else
        m_Player->Play(GetClipSet(clip), startTime);
}

void ExternalController::Evaluate(const Ptr<AnimationClip>& clip, float time, float blendTime) {
    // Playing comes first, so that the jump applies to this clip and not to the one before it.
    Play(clip, blendTime);
    m_Player->JumpTo(time);
}

void ExternalController::SetDefault(const Ptr<AnimationClip>& clip) {
    // The default has a set of its own outside the two rotating slots, so later plays cannot
    // replace its clip.
    if (!m_DefaultClipSet)
        m_DefaultClipSet = Make<AnimationSet>();
    m_DefaultClipSet->clip = clip;
    m_Player->SetDefaultAnimation(m_DefaultClipSet);
}

void ExternalController::Dispose() {
    // The handle is emptied before the restore, so a second Dispose on the same object does
    // nothing.
    if (const Handle<AnimationPlayer> player = std::exchange(m_Player, nullptr)) {
        player->SetHandler(m_OriginalAnimationPlayHandler);
        player->SetDefaultAnimation(m_OriginalDefaultClip);
    }
}

void NonSequenceAnimationPlayer::Play(const Clip& mainClip, const Clip& subClip, float blendTime, double startTime) {
    m_Main.Play(mainClip, blendTime, startTime);
    if (HasSubPlayerFor(subClip))
        m_Sub.Play(subClip, blendTime, startTime);
}

void NonSequenceAnimationPlayer::PlayImmediate(const Clip& mainClip, const Clip& subClip) {
    m_Main.PlayImmediate(mainClip);
    if (HasSubPlayerFor(subClip))
        m_Sub.Play(subClip);
}

void NonSequenceAnimationPlayer::Evaluate(const Clip& mainClip, const Clip& subClip, float time, float blendTime) {
    m_Main.Evaluate(mainClip, time, blendTime);
    if (HasSubPlayerFor(subClip))
        m_Sub.Evaluate(subClip, time, blendTime);
}

void NonSequenceAnimationPlayer::SetDefault(const Clip& mainClip, const Clip& subClip) {
    m_Main.SetDefault(mainClip);
    if (m_Sub.IsValid())
        m_Sub.SetDefault(subClip);
}

void NonSequenceAnimationPlayer::OnBoth(void (ExternalController::*operation)()) {
    (m_Main.*operation)();
    if (m_Sub.IsValid())
        (m_Sub.*operation)();
}

bool NonSequenceAnimationPlayer::HasSubPlayerFor(const Clip& subClip) const {
    // The result depends on the player alone. With a sub player present, a null sub clip is passed
    // on to it.
    if (!m_Sub.IsValid())
        EngineLog::Warning(
            Format("subClipが指定されてますが、subPlayerがありません。 subClip:{0}", subClip ? subClip->Name() : ""));
    return m_Sub.IsValid();
}

} // namespace Velk
