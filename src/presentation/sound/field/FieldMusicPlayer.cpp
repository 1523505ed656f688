/*
 * Plays field music through a stack of states whose top is the one in play. Each state value has a
 * slot, indexed by its number, and entering a state pushes the slot's object on the stack.
 * PrepareState fills a slot with loaded music, so it has to come before ChangeState or PushState
 * for that music to be heard. OnUpdate updates all the slots and then leaves the top state if it
 * has finished.
 */
#include "presentation/sound/field/FieldMusicPlayer.h"

#include "presentation/sound/field/FieldMusicStates.h"
#include "presentation/sound/library/music/MusicPlayer.h"

namespace Velk {
namespace {

using States = FieldMusicPlayer::States;
using SuppressTypes = Sound::MusicPlayer::SuppressTypes;

// With Explore on top, pushing Challenge suspends it, while pushing Boss stops it.
SuppressTypes GetSuppressType(States state) {
    const bool pauses = state == States::UXScene || state == States::Episode || state == States::Challenge;
    return pauses ? SuppressTypes::Pause : SuppressTypes::Stop;
}

} // namespace

Ptr<FieldMusicState> FieldMusicPlayer::CreateMusicStateInstance(States state) {
    switch (state) {
    case States::Prelude:
        return Make<FieldMusicConnectivePlayerState>(state);
    case States::Explore:
    case States::BuddyBoss:
    case States::Challenge:
        return Make<FieldMusicSimplePlayerState>(state);
    case States::Boss:
    case States::MidBoss:
        return Make<FieldMusicStateProgressive>(state);
    case States::Padding:
        return Make<FieldMusicStatePadding>();
    default:
        return Make<FieldMusicStateIdle>(state);
    }
}

void FieldMusicPlayer::Initialize(Handle<Transform> root) {
    m_SoundManagerTransform = std::move(root);
    CreateMusicStateInstancess();
}

void FieldMusicPlayer::CreateMusicStateInstancess() {
    m_FieldMusicStates.clear();
    // The slots are looked up by ToNumber, so the values have to come in order from 0 without
    // gaps, as States declares them.
    for (const States state : EnumValues<States>())
        m_FieldMusicStates.push_back(CreateMusicStateInstance(state));
}

void FieldMusicPlayer::Dispose() {
    for (const Ptr<FieldMusicState>& state : std::exchange(m_FieldMusicStates, {}))
        state->Release(true);
}

void FieldMusicPlayer::ReleaseState() {
    for (const Ptr<FieldMusicState>& state : m_FieldMusicStates)
        state->Release(false);
    CreateMusicStateInstancess();
}

void FieldMusicPlayer::PrepareState(States state, int32_t bgmId) {
    // Music that is already prepared is left alone, so repeating the call does not interrupt it.
    // Before Initialize there are no slots and nothing is loaded.
    if (!HasSlot(state) || IsSameState(state, bgmId))
        return;
    Ptr<FieldMusicState>& slot = m_FieldMusicStates[ToNumber(state)];
    slot->Release(false);
    // The old object may still be on the stack. Its release made it inactive, so IsSameCurrent
    // does not take it for the current music and ChangeState goes on to enter the new one.
    slot = CreateMusicStateInstance(state);
    // Load puts the music player under this transform, so it must be set first.
    slot->RootTransform = m_SoundManagerTransform;
    slot->Load(bgmId);
}

void FieldMusicPlayer::ChangeState(States state, int32_t bgmId) {
    // A padding must not count as the state to replace. With Explore below a padding, changing to
    // Boss drops the padding, stops Explore and leaves Boss alone on the stack.
    RemoveTopPadding();
    if (IsSameCurrent(state, bgmId))
        return;
    if (!m_StateStack.empty())
        PopAndStop();
    Enter(state);
}

void FieldMusicPlayer::PushState(States state, int32_t bgmId) {
    RemoveTopPadding();
    if (IsSameCurrent(state, bgmId))
        return;
    SuppressStackTop(state);
    Enter(state);
}

void FieldMusicPlayer::PushPadding(float paddingDuration) {
    // PushState drops an earlier padding first, so paddings never pile up, and a new push begins a
    // new silence. The push always happens, which is why the top can be used right after it.
    PushState(States::Padding);
    m_StateStack.back()->SetParam("delay", paddingDuration);
}

void FieldMusicPlayer::ExitState() {
    if (m_StateStack.empty())
        return;
    // The wait lets a Prelude play up to its transition before the state below starts. Other music
    // states return 0.
    const double delay = PopAndStop();
    if (!m_StateStack.empty())
        m_StateStack.back()->Play(delay);
}

void FieldMusicPlayer::ExitState(States state) {
    if (IsTop(state))
        ExitState();
}

void FieldMusicPlayer::ConditionChange(std::string_view conditionName, float conditionValue) {
    RemoveTopPadding();
    if (!m_StateStack.empty())
        m_StateStack.back()->SetParam(conditionName, conditionValue);
}

void FieldMusicPlayer::StopCurrent(float fadeoutTime) {
    if (!m_StateStack.empty())
        m_StateStack.back()->Fadeout(fadeoutTime);
}

void FieldMusicPlayer::StopAll() {
    for (const Ptr<FieldMusicState>& state : m_FieldMusicStates)
        state->Stop();
    m_StateStack.clear();
}

void FieldMusicPlayer::OnUpdate() {
    for (const Ptr<FieldMusicState>& state : m_FieldMusicStates)
        state->OnUpdate();
    // Comes after the updates, so a state that finishes in this frame makes way for the one below
    // without waiting for the next.
    ExitTopFinished();
}

void FieldMusicPlayer::ExitTopFinished() {
    if (!m_StateStack.empty() && m_StateStack.back()->IsFinished())
        ExitState();
}

int32_t FieldMusicPlayer::GetCurrentId() const {
    return m_StateStack.empty() ? FieldMusicState::INVALID_BGM_ID : m_StateStack.back()->BgmId();
}

bool FieldMusicPlayer::IsTop(States state) const {
    return !m_StateStack.empty() && m_StateStack.back()->GetState() == state;
}

bool FieldMusicPlayer::IsSameState(States state, int32_t bgmId) const {
    return HasSlot(state) && m_FieldMusicStates[ToNumber(state)]->BgmId() == bgmId;
}

bool FieldMusicPlayer::IsSameCurrent(States state, int32_t bgmId) const {
    // A stopped or faded top is inactive and does not count, so asking for the same state again
    // restarts it.
    return IsTop(state) && m_StateStack.back()->IsActive() && (bgmId < 0 || bgmId == GetCurrentId());
}

Ptr<FieldMusicState> FieldMusicPlayer::GetNextState(States state) const {
    // Before Initialize there are no slots, and the state gets a fresh object that has no music.
    return HasSlot(state) ? m_FieldMusicStates[ToNumber(state)] : CreateMusicStateInstance(state);
}

void FieldMusicPlayer::SuppressStackTop(States nextState) {
    if (m_StateStack.empty())
        return;
    if (GetSuppressType(nextState) == SuppressTypes::Pause)
        m_StateStack.back()->Suspend();
    else
        m_StateStack.back()->Stop();
}

void FieldMusicPlayer::RemoveTopPadding() {
    // Unlike ExitState, this does not play the state below.
    if (IsTop(States::Padding))
        m_StateStack.pop_back();
}

void FieldMusicPlayer::Enter(States state) {
    m_StateStack.push_back(GetNextState(state));
    m_StateStack.back()->Play(0);
}

double FieldMusicPlayer::PopAndStop() {
    // Holds the state through the pop, since the stack may have the last reference once
    // PrepareState has replaced its slot.
    const Ptr<FieldMusicState> top = m_StateStack.back();
    m_StateStack.pop_back();
    return top->Stop();
}

} // namespace Velk
