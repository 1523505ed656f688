#include "presentation/sequences/SequencePlayer.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {
namespace {

/// The events at once that the playing list and each batch buffer keep room for, as a motion's hit volumes, effects
/// and sounds overlap: a character's first motions of a kind then allocate nothing.
constexpr std::size_t KEPT_PLAYING_EVENTS = 8;

/// The lists of a player that times no events: at namespace scope, so that each step that asks for them is a load
/// rather than the guard of a local static.
const MotionSequence::Events NO_EVENTS;

/// Passes the events of a list from `next` on while each is due, moving `next` past each before acting on it, since
/// an act may begin the sequence anew; it stops there, where the play count has moved on from what it was.
template <typename IsDue, typename Act>
void PassDueEvents(const MotionSequence::Events& events, int& next, const std::uint64_t& playCount, IsDue isDue,
                   Act act) {
    const std::uint64_t count = playCount;
    while (next < static_cast<int>(events.size()) && playCount == count) {
        const Ptr<SequenceEvent>& event = events[next];
        if (!isDue(*event))
            break;
        ++next;
        act(event);
    }
}

} // namespace

// Set-up.

void SequencePlayer::Initialize(const Handle<Character>& character) {
    m_PlayingEvents.reserve(KEPT_PLAYING_EVENTS);
    m_ModuleContainer = Make<SequenceEventModuleContainer>(character);
    m_SequenceDict = Make<SequenceDict>(m_ModuleContainer);
}

void SequencePlayer::SetAnimationPlayer(Handle<AnimationPlayer> main, Handle<AnimationPlayer> sub) {
    m_AnimationPlayer = std::move(main);
    m_SubAnimationPlayer = std::move(sub);
    if (m_AnimationPlayer)
        m_AnimationPlayer->SetHandler(Weak<IAnimationPlayHandler>(this));
    if (m_SubAnimationPlayer)
        m_SubAnimationPlayer->SetHandler(nullptr);
}

void SequencePlayer::SetSequence(const Ptr<SequenceSetList>& sets, const Ptr<AnimationSetList>& animations,
                                 const Ptr<AnimationSetList>& subAnimations) {
    m_SequenceDict->Clear();
    AddSequenceSetList(sets, animations, subAnimations);
}

void SequencePlayer::AddSequence(const Ptr<SequenceSet>& set, const Ptr<AnimationSetList>& animations,
                                 const Ptr<AnimationSetList>& subAnimations) {
    m_SequenceDict->Add(set, animations, subAnimations);
}

void SequencePlayer::AddSequenceSetList(const Ptr<SequenceSetList>& sets, const Ptr<AnimationSetList>& animations,
                                        const Ptr<AnimationSetList>& subAnimations) {
    if (sets)
        m_SequenceDict->Add(*sets, animations, subAnimations);
}

void SequencePlayer::RemoveSequence(const std::string& actionName) {
    m_SequenceDict->Remove(actionName);
}

void SequencePlayer::SetObject(PropertyId name, Value object) {
    m_ObjectContainer->SetReferenceValue(name, std::move(object));
}

void SequencePlayer::SetTransition(Ptr<ITransition> transition) {
    m_Transition = std::move(transition);
}

void SequencePlayer::SetDefaultTransition() {
    m_Transition = DefaultTransition::Instance();
}

void SequencePlayer::SetAnimationTransition(Ptr<AnimationTransitionSet> main, Ptr<AnimationTransitionSet> sub) {
    if (m_AnimationPlayer && main)
        m_AnimationPlayer->SetTransition(std::move(main));
    if (m_SubAnimationPlayer && sub)
        m_SubAnimationPlayer->SetTransition(std::move(sub));
}

void SequencePlayer::InjectLast(const Action<>& job) {
    m_AnimationPlayer->InjectLast(job);
}

void SequencePlayer::SetIdle(MotionKey key, int parameter) {
    m_IdleSequenceSet = FindSequence(GetActionName(key, parameter));
    if (!m_IdleSequenceSet)
        return;
    if (!CanPlay(*m_IdleSequenceSet, 0, m_IdleSequenceSet->SubAnimations())) {
        m_IdleSequenceSet = nullptr;
        return;
    }
    const Ptr<MotionSequence> first = m_IdleSequenceSet->GetSequence(0);
    m_AnimationPlayer->SetDefaultAnimation(m_IdleSequenceSet->GetAnimation(first->AnimationClipId()));
    if (m_SubAnimationPlayer)
        m_SubAnimationPlayer->SetDefaultAnimation(m_IdleSequenceSet->GetSubAnimation(first->SubAnimationClipId()));
}

void SequencePlayer::SetForceChangeKeyName(MotionKey key, std::string actionName) {
    if (!m_ForceChangeKeyNameDict.try_emplace(key, std::move(actionName)).second)
        throw ArgumentException(Format("{0} has a forced action name already", EnumName(key)));
}

// Playing.

bool SequencePlayer::Play(MotionKey key, int parameter, int startIndex, float startTime) {
    return Play(key, parameter, GetActionName(key, parameter), startIndex, /*immediate=*/false, startTime);
}

bool SequencePlayer::PlayImmediate(MotionKey key, int parameter, int startIndex, float startTime) {
    return Play(key, parameter, GetActionName(key, parameter), startIndex, /*immediate=*/true, startTime);
}

bool SequencePlayer::Play(MotionKey key, int parameter, const std::string& actionName, int startIndex, bool immediate,
                          float startTime) {
    const Ptr<SequenceAsset> action = FindSequence(actionName);
    if (!action || !m_AnimationPlayer)
        return false;
    if (std::isnan(startTime) || !CanPlay(*action, startIndex, action->SubAnimations())) {
        if (std::isnan(startTime))
            EngineLog::Error(Format("{0}: the start time is not a number", actionName));
        return false;
    }
    PlayPlayable(key, parameter, action, startIndex, immediate, startTime);
    return true;
}

void SequencePlayer::PlayPlayable(MotionKey key, int parameter, const Ptr<SequenceAsset>& action, int startIndex,
                                  bool immediate, float startTime) {
    if (!StartPlay(key, action, startIndex, immediate, startTime))
        return;
    Enqueue(action, startIndex + 1);
    EnqueueNext(key, parameter);
}

bool SequencePlayer::StartPlay(MotionKey key, const Ptr<SequenceAsset>& action, int startIndex, bool immediate,
                               float startTime) {
    ++m_PlayCount;
    // The cancel that this play makes is that of a motion asked for whose clip has not started, when there is one.
    m_CancelledSequenceKey = m_IsMotionStart ? m_RequestedSequenceKey : m_CurrentPlaySequenceKey;
    m_RequestedSequenceKey = key;
    m_CurrentSequenceIndex = startIndex;
    m_CurrentSequenceSet = action;
    m_IsCurrentSequenceAttack = key == MotionKey::Attack && !action->IsNotAttack();
    m_SkipTime = startTime;
    m_IsMotionStart = true;
    m_LoopEndControlBySequence = false;

    const Ptr<MotionSequence> sequence = action->GetSequence(startIndex);
    const Ptr<AnimationSet> clip = action->GetAnimation(sequence->AnimationClipId());
    // The cancel of what played is reported at once, and counts.
    const std::uint64_t expected = m_PlayCount + 1;
    immediate ? m_AnimationPlayer->PlayImmediate(clip, startTime) : m_AnimationPlayer->Play(clip, startTime);
    m_CancelledSequenceKey.reset();
    // A listener of the cancel or of the start has played something else, which has queued its own on both players.
    if (m_PlayCount != expected)
        return false;
    if (m_SubAnimationPlayer) {
        const Ptr<AnimationSet> subClip = action->GetSubAnimation(sequence->SubAnimationClipId());
        immediate ? m_SubAnimationPlayer->PlayImmediate(subClip, startTime)
                  : m_SubAnimationPlayer->Play(subClip, startTime);
    }
    return true;
}

void SequencePlayer::Enqueue(const Ptr<SequenceAsset>& action, int fromIndex) {
    for (int index = fromIndex; index < action->GetCount(); ++index) {
        const Ptr<MotionSequence> sequence = action->GetSequence(index);
        m_AnimationPlayer->Enqueue(action->GetAnimation(sequence->AnimationClipId()));
        if (m_SubAnimationPlayer)
            m_SubAnimationPlayer->Enqueue(m_CurrentSequenceSet->GetSubAnimation(sequence->SubAnimationClipId()));
    }
}

void SequencePlayer::EnqueueNext(MotionKey key, int parameter) {
    const MotionKey next = m_Transition ? m_Transition->NextMotionKey(key) : MotionKey::None;
    const Ptr<SequenceAsset> action = next == MotionKey::None ? nullptr : FindSequence(GetActionName(next, parameter));
    const int index = action ? m_Transition->NextSequenceIndex(key) : 0;
    if (!action || !CanPlay(*action, index, m_CurrentSequenceSet ? m_CurrentSequenceSet->SubAnimations() : nullptr)) {
        ClearNext();
        return;
    }
    m_NextSequenceSet = action;
    m_NextSequenceKey = next;
    m_NextKeyParameter = parameter;
    m_NextSequenceIndex = index;
    Enqueue(action, index);
}

void SequencePlayer::ClearNext() {
    m_NextSequenceSet = nullptr;
    m_NextSequenceKey = MotionKey::None;
    m_NextKeyParameter = 0;
    m_NextSequenceIndex = 0;
}

bool SequencePlayer::CanPlay(const SequenceAsset& action, int index, const Ptr<AnimationSetList>& subList) const {
    const std::string& name = action.GetSequenceSet()->ActionName();
    if (index < 0 || index >= action.GetCount()) {
        EngineLog::Error(Format("{0}: no sequence {1} of {2}", name, index, action.GetCount()));
        return false;
    }
    for (int i = index; i < action.GetCount(); ++i) {
        const Ptr<MotionSequence> sequence = action.GetSequence(i);
        const auto inside = [](const Ptr<AnimationSetList>& list, int clip) {
            return list && clip >= 0 && clip < list->Count() && list->Get(clip);
        };
        if (!sequence) {
            EngineLog::Error(Format("{0}: sequence {1} is missing", name, i));
            return false;
        }
        if (!inside(action.Animations(), sequence->AnimationClipId())) {
            EngineLog::Error(
                Format("{0}: sequence {1} names clip {2}, outside its list", name, i, sequence->AnimationClipId()));
            return false;
        }
        if (m_SubAnimationPlayer && !inside(subList, sequence->SubAnimationClipId())) {
            EngineLog::Error(Format("{0}: sequence {1} names sub clip {2}, outside the rider's list", name, i,
                                    sequence->SubAnimationClipId()));
            return false;
        }
    }
    return true;
}

void SequencePlayer::LoopEnd() {
    if (m_LoopEndControlBySequence) {
        if (!m_LoopEndRequestObject)
            m_LoopEndRequestObject = Make<Object>();
        m_ObjectContainer->SetReferenceValue(SequenceObjectName::RequestLoopEnd(), m_LoopEndRequestObject);
        return;
    }
    if (m_AnimationPlayer)
        m_AnimationPlayer->LoopEnd();
    if (m_SubAnimationPlayer)
        m_SubAnimationPlayer->LoopEnd();
}

void SequencePlayer::Pause() {
    for (const Handle<AnimationPlayer>* player : {&m_AnimationPlayer, &m_SubAnimationPlayer}) {
        if (*player)
            (*player)->ChangePlayState(PlayState::Paused);
    }
}

void SequencePlayer::Resume() {
    for (const Handle<AnimationPlayer>* player : {&m_AnimationPlayer, &m_SubAnimationPlayer}) {
        if (*player)
            (*player)->ChangePlayState(PlayState::Playing);
    }
}

void SequencePlayer::Reset() {
    SetIdle(MotionKey::Idle, 0);
    // The idle that SetIdle keeps is the idle's action, and one that it has found playable.
    if (m_IdleSequenceSet && m_AnimationPlayer)
        PlayPlayable(MotionKey::Idle, 0, m_IdleSequenceSet, 0, /*immediate=*/false, 0);
    Resume();
    m_LoopEndControlBySequence = false;
}

void SequencePlayer::FinishBlends() {
    for (const Handle<AnimationPlayer>* player : {&m_AnimationPlayer, &m_SubAnimationPlayer}) {
        if (*player)
            (*player)->FinishBlend();
    }
}

void SequencePlayer::Dispose() {
    FinishPlayingEvents(/*isAbort=*/true, /*keepWholeSequenceEvents=*/false);
    m_TimedSequence = nullptr;
    ForgetNextDueTime();
}

void SequencePlayer::SetSpeed(float speed) {
    for (const Handle<AnimationPlayer>* player : {&m_AnimationPlayer, &m_SubAnimationPlayer}) {
        if (*player)
            (*player)->SetSpeed(speed);
    }
}

void SequencePlayer::UpdateSpeed(float speed) {
    for (const Handle<AnimationPlayer>* player : {&m_AnimationPlayer, &m_SubAnimationPlayer}) {
        if (*player)
            (*player)->UpdateSpeed(speed);
    }
}

void SequencePlayer::ForceEvaluateAnimation(float seconds) {
    m_AnimationPlayer->ForceEvaluate(seconds);
}

// Queries.

std::string SequencePlayer::GetActionName(MotionKey key, int parameter) const {
    const auto forced = m_ForceChangeKeyNameDict.find(key);
    return forced != m_ForceChangeKeyNameDict.end() ? forced->second : Velk::GetActionName(key, parameter);
}

Ptr<SequenceAsset> SequencePlayer::FindSequence(const std::string& actionName) const {
    Ptr<SequenceAsset> asset;
    if (m_SequenceDict)
        m_SequenceDict->TryGet(actionName, asset);
    return asset;
}

bool SequencePlayer::IsMotionKeyLooping(MotionKey key, int parameter) const {
    const Ptr<SequenceAsset> action = FindSequence(GetActionName(key, parameter));
    const Ptr<MotionSequence> first = action ? action->GetSequence(0) : nullptr;
    const Ptr<AnimationSetList>& clips = action ? action->Animations() : nullptr;
    if (!first || !clips)
        return false;
    const Ptr<AnimationSet> clip = clips->GetAnimationSetByIndex(first->AnimationClipId());
    return clip && clip->clip && clip->clip->IsLooping();
}

bool SequencePlayer::CurrentClipIsLooping() const {
    return m_AnimationPlayer && m_AnimationPlayer->CurrentClipIsLooping();
}

float SequencePlayer::GetCurrentAnimationTime() const {
    return m_AnimationPlayer ? static_cast<float>(m_AnimationPlayer->GetCurrentTime()) : 0;
}

Handle<Animator> SequencePlayer::MainAnimator() const {
    return m_AnimationPlayer ? m_AnimationPlayer->GetAnimator() : nullptr;
}

NonSequenceAnimationPlayer SequencePlayer::GetNonSequenceAnimationPlayer() {
    return NonSequenceAnimationPlayer(m_AnimationPlayer, m_SubAnimationPlayer);
}

// What the main animation player reports.

void SequencePlayer::OnPlayStart() {
    m_Clock.Seconds = std::exchange(m_SkipTime, 0.0f);
    m_CurrentSequenceLoopCount = 0;
    m_CurrentSequence = m_CurrentSequenceSet ? m_CurrentSequenceSet->GetSequence(m_CurrentSequenceIndex) : nullptr;
    m_CurrentPlaySequenceKey = m_RequestedSequenceKey;
    if (std::exchange(m_IsMotionStart, false)) {
        CloseLeftOpen("the start of another motion");
        ++m_MotionCount;
        const std::uint64_t count = m_PlayCount;
        onPlay(m_CurrentPlaySequenceKey);
        if (m_PlayCount != count)
            return;
    }
    PrepareEvents(m_Clock.Seconds);
}

void SequencePlayer::OnPlayStartDefault() {
    m_CurrentSequenceSet = m_IdleSequenceSet;
    m_CurrentSequenceIndex = 0;
    m_CurrentSequenceLoopCount = 0;
    m_Clock.Seconds = std::exchange(m_SkipTime, 0.0f);
    m_CurrentSequence = m_IdleSequenceSet ? m_IdleSequenceSet->GetSequence(0) : nullptr;
    m_CurrentPlaySequenceKey = MotionKey::Idle;
    m_IsMotionStart = false;
    CloseLeftOpen("the start of another motion");
    ++m_MotionCount;
    const std::uint64_t count = m_PlayCount;
    onPlay(MotionKey::Idle);
    if (m_PlayCount == count)
        PrepareEvents(m_Clock.Seconds);
}

void SequencePlayer::OnPlayCancel() {
    ++m_PlayCount;
    CloseLeftOpen("a cancel");
    FinishPlayingEvents(/*isAbort=*/true, /*keepWholeSequenceEvents=*/false);
    onCancel(std::exchange(m_CancelledSequenceKey, std::nullopt).value_or(m_CurrentPlaySequenceKey));
}

void SequencePlayer::OnPlayComplete() {
    const std::uint64_t count = ++m_PlayCount;
    FinishPlayingEvents(/*isAbort=*/false, /*keepWholeSequenceEvents=*/false);
    // An event's end has played something else.
    if (m_PlayCount != count)
        return;
    ++m_CurrentSequenceIndex;
    if (m_CurrentSequenceSet && m_CurrentSequenceSet->HasSequence(m_CurrentSequenceIndex))
        return;
    onComplete(m_CurrentPlaySequenceKey);
    // A listener has played something else: the follow-up is no longer what comes next.
    if (m_PlayCount != count || m_NextSequenceKey == MotionKey::None || !m_NextSequenceSet)
        return;
    m_RequestedSequenceKey = m_NextSequenceKey;
    m_CurrentSequenceIndex = m_NextSequenceIndex;
    m_CurrentSequenceSet = m_NextSequenceSet;
    m_IsMotionStart = true;
    EnqueueNext(m_NextSequenceKey, m_NextKeyParameter);
}

void SequencePlayer::OnLoop() {
    m_NextEventBeginIndex = 0;
    m_NextEventEndIndex = 0;
    ForgetNextDueTime();
    m_Clock.Seconds = 0;
    ++m_CurrentSequenceLoopCount;
    FinishPlayingEvents(/*isAbort=*/false, /*keepWholeSequenceEvents=*/true);
}

void SequencePlayer::OnAnimationForward(float seconds) {
    const std::uint64_t count = m_PlayCount;
    m_Clock.Seconds += seconds;
    // In place: most of a crowd's steps have nobody to tell.
    [[clang::always_inline]] onForward.Invoke(m_CurrentPlaySequenceKey, seconds);
    // A listener has played something else or ended the motion: these lists are no longer timed.
    if (m_PlayCount != count || m_Clock.Seconds < m_Clock.DueTime)
        return;
    CheckDueTimes(count);
}

// Event timing.

void SequencePlayer::PrepareEvents(float startOffset) {
    m_TimedSequence = std::exchange(m_NextEventIgnore, false) ? nullptr : m_CurrentSequence;
    m_NextEventBeginIndex = 0;
    m_NextEventEndIndex = 0;
    ForgetNextDueTime();
    const std::uint64_t count = m_PlayCount;
    SkipBeginTimes(startOffset);
    if (m_PlayCount == count)
        SkipEndTimes(startOffset);
}

const MotionSequence::Events& SequencePlayer::BeginList() const {
    return m_TimedSequence ? m_TimedSequence->EventList() : NO_EVENTS;
}

const MotionSequence::Events& SequencePlayer::EndList() const {
    return m_TimedSequence ? m_TimedSequence->EndTimeSortedEventList() : NO_EVENTS;
}

float SequencePlayer::NextDueTime(const MotionSequence::Events& byBegin, int beginIndex,
                                  const MotionSequence::Events& byEnd, int endIndex) {
    constexpr float never = std::numeric_limits<float>::infinity();
    const auto at = [](const MotionSequence::Events& events, int index) {
        return index >= 0 && index < static_cast<int>(events.size()) ? events[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
    };
    const bool beginsPast = beginIndex >= static_cast<int>(byBegin.size());
    const bool endsPast = endIndex >= static_cast<int>(byEnd.size());
    const SequenceEvent* begin = at(byBegin, beginIndex);
    const SequenceEvent* end = at(byEnd, endIndex);
    // A place that names no event is checked on every step, as the check of it would have it.
    if ((!beginsPast && !begin) || (!endsPast && !end))
        return -never;
    const float beginTime = begin ? begin->GetBeginTime() : never;
    const float endTime = end ? end->GetEndTime() : never;
    // A step begins the one at `!(time < begin)` and ends the other at `time > end`: before both it does neither. An
    // undefined begin time is always due, and is kept as it is; an undefined end time is never due.
    return std::isnan(beginTime) || !(endTime < beginTime) ? beginTime : endTime;
}

void SequencePlayer::CheckDueTimes(std::uint64_t playCount) {
    CheckBeginTimes();
    if (m_PlayCount == playCount)
        CheckEndTimes();
    // What the events did meanwhile, a new start too, is where the lists stand now.
    m_Clock.DueTime = NextDueTime(BeginList(), m_NextEventBeginIndex, EndList(), m_NextEventEndIndex);
}

bool SequencePlayer::BeginsInThisPass(const SequenceEvent& event) const {
    return !event.IsFull() || m_CurrentSequenceLoopCount == 0 || !CurrentClipIsLooping();
}

void SequencePlayer::CheckBeginTimes() {
    const MotionSequence::Events& events = BeginList();
    const float time = m_Clock.Seconds;
    // Most steps begin nothing: the list is kept alive only while a begin may change it, and the begins are worked
    // apart, so that a step that begins nothing, as each of a crowd's steps mostly is, takes a few instructions.
    if (m_NextEventBeginIndex >= static_cast<int>(events.size()) ||
        time < events[m_NextEventBeginIndex]->GetBeginTime())
        return;
    BeginDueEvents(events, time);
}

void SequencePlayer::BeginDueEvents(const MotionSequence::Events& events, float time) {
    const Ptr<MotionSequence> timed = m_TimedSequence;
    PassDueEvents(
        events, m_NextEventBeginIndex, m_PlayCount,
        [&](const SequenceEvent& event) { return !(time < event.GetBeginTime()); },
        [&](const Ptr<SequenceEvent>& event) {
            if (BeginsInThisPass(*event))
                BeginEvent(event, time - event->GetBeginTime());
        });
}

void SequencePlayer::CheckEndTimes() {
    const MotionSequence::Events& events = EndList();
    const float time = m_Clock.Seconds;
    // As the begins: most steps end nothing.
    if (m_NextEventEndIndex >= static_cast<int>(events.size()) || !(time > events[m_NextEventEndIndex]->GetEndTime()))
        return;
    EndDueEvents(events, time);
}

void SequencePlayer::EndDueEvents(const MotionSequence::Events& events, float time) {
    const Ptr<MotionSequence> timed = m_TimedSequence;
    PassDueEvents(
        events, m_NextEventEndIndex, m_PlayCount, [&](const SequenceEvent& event) { return time > event.GetEndTime(); },
        [&](const Ptr<SequenceEvent>& event) {
            if (!event->IsFull()) {
                RemovePlaying(event);
                RunLogged(event.Get(), [&] { event->End(m_ObjectContainer, m_ModuleContainer); });
            }
        });
}

void SequencePlayer::SkipBeginTimes(float time) {
    const Ptr<MotionSequence> timed = m_TimedSequence;
    const MotionSequence::Events& events = BeginList();
    PassDueEvents(
        events, m_NextEventBeginIndex, m_PlayCount,
        [&](const SequenceEvent& event) { return !(time < event.GetBeginTime()); },
        [&](const Ptr<SequenceEvent>& event) {
            // Over only once the start point is past its end, as the end check has it: a one-shot at the start point,
            // at 0 too, begins with the sequence rather than waiting for a loop, and no event ends that did not begin.
            const bool isDue = event->IsFull() ? BeginsInThisPass(*event) : event->GetEndTime() >= time;
            if (isDue)
                BeginEvent(event, time - std::max(0.0f, event->GetBeginTime()));
        });
}

void SequencePlayer::SkipEndTimes(float time) {
    const MotionSequence::Events& events = EndList();
    while (m_NextEventEndIndex < static_cast<int>(events.size())) {
        const Ptr<SequenceEvent>& event = events[m_NextEventEndIndex];
        if (!(time > event->GetEndTime()))
            break;
        ++m_NextEventEndIndex;
        if (!event->IsFull())
            RemovePlaying(event);
    }
}

void SequencePlayer::BeginEvent(const Ptr<SequenceEvent>& event, float forwarded) {
    m_PlayingEvents.push_back({event, m_CurrentSequenceSet, m_MotionCount});
    RunLogged(event.Get(), [&] { event->Begin(m_ObjectContainer, m_ModuleContainer, forwarded); });
}

void SequencePlayer::RemovePlaying(const Ptr<SequenceEvent>& event) {
    if (const auto found = std::ranges::find(m_PlayingEvents, event, &PlayingEvent::event);
        found != m_PlayingEvents.end())
        m_PlayingEvents.erase(found);
}

std::vector<Ptr<SequenceEvent>> SequencePlayer::PlayingEvents() const {
    std::vector<Ptr<SequenceEvent>> events;
    for (const PlayingEvent& playing : m_PlayingEvents)
        events.push_back(playing.event);
    return events;
}

void SequencePlayer::CloseLeftOpen(const char* moment) {
    const auto isLeftOpen = [this](const PlayingEvent& playing) { return playing.motion != m_MotionCount; };
    if (std::ranges::none_of(m_PlayingEvents, isLeftOpen))
        return;
    PlayingEventList leftOpen;
    for (const PlayingEvent& playing : m_PlayingEvents) {
        if (isLeftOpen(playing))
            leftOpen.push_back(playing);
    }
    std::erase_if(m_PlayingEvents, isLeftOpen);
    for (const PlayingEvent& playing : leftOpen) {
        const std::string action =
            playing.action && playing.action->GetSequenceSet() ? playing.action->GetSequenceSet()->ActionName() : "";
        EngineLog::Error(
            Format("{0}: the event {1} was left open at {2}", action, playing.event->GetTypeInfo().Name(), moment));
        RunLogged(playing.event.Get(), [&] { playing.event->Abort(m_ObjectContainer, m_ModuleContainer); });
    }
}

void SequencePlayer::FinishPlayingEvents(bool isAbort, bool keepWholeSequenceEvents) {
    if (m_PlayingEvents.empty())
        return;
    // An event that plays another motion meanwhile begins that motion's events in the playing list, apart from
    // this batch; a buffer per nesting level keeps the steady frame free of allocation.
    PlayingEventList batch;
    if (!m_BatchBuffers.empty()) {
        batch = std::move(m_BatchBuffers.back());
        m_BatchBuffers.pop_back();
    } else {
        batch.reserve(KEPT_PLAYING_EVENTS);
    }
    if (keepWholeSequenceEvents) {
        for (const PlayingEvent& playing : m_PlayingEvents) {
            if (!playing.event->IsFull())
                batch.push_back(playing);
        }
        std::erase_if(m_PlayingEvents, [](const PlayingEvent& playing) { return !playing.event->IsFull(); });
    } else {
        batch.swap(m_PlayingEvents);
    }
    for (const PlayingEvent& playing : batch) {
        const Ptr<SequenceEvent>& event = playing.event;
        RunLogged(event.Get(), [&] {
            isAbort ? event->Abort(m_ObjectContainer, m_ModuleContainer)
                    : event->End(m_ObjectContainer, m_ModuleContainer);
        });
    }
    batch.clear();
    m_BatchBuffers.push_back(std::move(batch));
}

// The end callbacks.

SequenceEndCallbackRegistry::SequenceEndCallbackRegistry(const Ptr<SequencePlayer>& player) {
    m_CallbackList.reserve(KEPT_PLAYING_EVENTS);
    // Named as their owner, the callbacks go with the registry: its character's player outlives it by no more than
    // the character does, so there is nothing to undo.
    player->onComplete.Add(this, [this](MotionKey key) { Settle(key, /*isComplete=*/true); });
    player->onCancel.Add(this, [this](MotionKey key) { Settle(key, /*isComplete=*/false); });
}

void SequenceEndCallbackRegistry::Add(MotionKey key, Action<> onComplete, Action<> onCancel) {
    m_CallbackList.push_back({key, std::move(onComplete), std::move(onCancel)});
}

void SequenceEndCallbackRegistry::Settle(MotionKey key, bool isComplete) {
    const auto found = std::ranges::find(m_CallbackList, key, &SequenceEndCallback::m_Key);
    if (found == m_CallbackList.end())
        return;
    const SequenceEndCallback entry = std::move(*found);
    m_CallbackList.erase(found);
    (isComplete ? entry.m_CompleteCallback : entry.m_CancelCallback)();
}

void SequencePlayer::SetCullingMode(AnimatorCullingMode mode) {
    if (m_AnimationPlayer)
        m_AnimationPlayer->SetCullingMode(mode);
    if (m_SubAnimationPlayer)
        m_SubAnimationPlayer->SetCullingMode(mode);
}

} // namespace Velk
