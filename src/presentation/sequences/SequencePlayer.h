#pragma once

#include "engine/core/Recycled.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/DefaultTransition.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/sequences/SequenceData.h"

namespace Velk {

/// A character's player of named action sequences. It turns a motion key into an action, plays the action's first
/// sequence on the main and the rider's animation players, queues the rest and the follow-up, and begins, ends and
/// aborts each sequence's events as the main player reports its clip time.
///
/// Events, notifications and end callbacks may play again from inside any of its calls; the animation player defers
/// such a play to the end of its step, and the player stops a notification's follow-up work when PlayCount changed.
class SequencePlayer final : public Object, public IAnimationPlayHandler, public Recycled {
    // What each frame's forward step reads lies together in the first lines, beside the object's header, and the
    // forward notice just after: a crowd times the motion of every actor on every frame.
    Handle<AnimationPlayer> m_AnimationPlayer;
    Handle<AnimationPlayer> m_SubAnimationPlayer;
    /// Whose two event lists are being timed; none times no events.
    Ptr<MotionSequence> m_TimedSequence;
    std::uint64_t m_PlayCount = 0;
    int m_NextEventBeginIndex = 0;
    int m_NextEventEndIndex = 0;
    MotionKey m_CurrentPlaySequenceKey = MotionKey::None;
    /// The sequence time, and as its due time the time before which a forward step begins and ends nothing
    /// (NextDueTime), or minus infinity when the lists' places have moved since it was worked out: then the next step
    /// checks them and keeps it anew. The animation player moves the time in place on the steps before it.
    ForwardClock m_Clock{onForward};
    int m_CurrentSequenceLoopCount = 0;

public:
    // Set-up.
    void Initialize(const Handle<Character>& character);
    /// The sub player, the rider's, may be none.
    void SetAnimationPlayer(Handle<AnimationPlayer> main, Handle<AnimationPlayer> sub);
    /// Replaces what was registered.
    void SetSequence(const Ptr<SequenceSetList>& sets, const Ptr<AnimationSetList>& animations,
                     const Ptr<AnimationSetList>& subAnimations);
    void AddSequence(const Ptr<SequenceSet>& set, const Ptr<AnimationSetList>& animations,
                     const Ptr<AnimationSetList>& subAnimations);
    void AddSequenceSetList(const Ptr<SequenceSetList>& sets, const Ptr<AnimationSetList>& animations,
                            const Ptr<AnimationSetList>& subAnimations);
    void RemoveSequence(const std::string& actionName);
    void SetObject(PropertyId name, Value object);
    void SetTransition(Ptr<ITransition> transition);
    void SetDefaultTransition();
    void SetAnimationTransition(Ptr<AnimationTransitionSet> main, Ptr<AnimationTransitionSet> sub);
    void InjectLast(const Action<>& job);
    /// On the main and the sub animator.
    void SetCullingMode(AnimatorCullingMode mode);
    /// The idle that the default clips play whenever the queue runs dry. Unregistered, it leaves none.
    void SetIdle(MotionKey key, int parameter);
    /// A name that replaces a key's own. A key that is present already throws ArgumentException.
    void SetForceChangeKeyName(MotionKey key, std::string actionName);
    void RemoveForceChangeKeyName(MotionKey key) { m_ForceChangeKeyNameDict.erase(key); }
    bool ContaionsForceChangeKeyName(MotionKey key) const { return m_ForceChangeKeyNameDict.contains(key); }

    // Playing. False, with nothing changed, for an action that is not registered or data that cannot play.
    bool Play(MotionKey key, int parameter = 0, int startIndex = 0, float startTime = 0);
    /// Without blending.
    bool PlayImmediate(MotionKey key, int parameter = 0, int startIndex = 0, float startTime = 0);
    /// A named action under the key: skills are named by their skill.
    bool Play(MotionKey key, int parameter, const std::string& actionName, int startIndex, bool immediate,
              float startTime);
    /// Ends a looping clip, or while the loop end is the sequence's, asks its events to.
    void LoopEnd();
    void Pause();
    void Resume();
    /// Plays the idle from its start.
    void Reset();
    /// Ends the blends that run, each on the clip that it blends into.
    void FinishBlends();
    /// Aborts the events that play, so that a character which goes in the middle of an action leaves no camera
    /// setting, sound loop or listener behind. Idempotent; raises no notification.
    void Dispose();
    /// For the next clip; UpdateSpeed also for the running one.
    void SetSpeed(float speed);
    void UpdateSpeed(float speed);
    void ForceEvaluateAnimation(float seconds);
    /// The next sequence start times no events.
    void SetNextMotionEventIgnoreFlag() { m_NextEventIgnore = true; }

    // Queries.
    std::string GetActionName(MotionKey key, int parameter) const;
    bool HasMotionKey(MotionKey key, int parameter) const { return HasMotion(GetActionName(key, parameter)); }
    bool HasMotion(const std::string& actionName) const { return static_cast<bool>(FindSequence(actionName)); }
    Ptr<SequenceAsset> FindSequence(const std::string& actionName) const;
    /// The action is registered and the main clip of its first sequence loops.
    bool IsMotionKeyLooping(MotionKey key, int parameter) const;
    bool CurrentClipIsLooping() const;
    /// Asked by the character's root motion on every frame: in place.
    bool isPlaying() const {
        return (m_AnimationPlayer && m_AnimationPlayer->IsPlaying()) ||
               (m_SubAnimationPlayer && m_SubAnimationPlayer->IsPlaying());
    }
    float GetCurrentAnimationTime() const;
    int GetCurrentIndex() const { return m_CurrentSequenceIndex; }
    bool IsCurrentSequenceAttack() const { return m_IsCurrentSequenceAttack; }
    const Ptr<SequenceAsset>& IdleSequenceSet() const { return m_IdleSequenceSet; }
    Handle<Animator> MainAnimator() const;
    /// Lends both animation players out: no motion is timed and nothing reported until it is disposed.
    NonSequenceAnimationPlayer GetNonSequenceAnimationPlayer();

    /// The key that the notifications of the current motion report.
    MotionKey CurrentPlaySequenceKey() const { return m_CurrentPlaySequenceKey; }
    const Ptr<SequenceAsset>& CurrentSequenceSet() const { return m_CurrentSequenceSet; }
    const Ptr<MotionSequence>& CurrentSequence() const { return m_CurrentSequence; }
    float CurrentSequenceTime() const { return m_Clock.Seconds; }
    int CurrentSequenceLoopCount() const { return m_CurrentSequenceLoopCount; }
    /// Raised by every play, completion and cancel.
    std::uint64_t PlayCount() const { return m_PlayCount; }
    /// The time before which a step neither begins the event at `beginIndex` of the list by begin time nor ends the
    /// one at `endIndex` of the list by end time, so that it passes over none of them: the lesser of the two times
    /// (a place past its list's end counts as infinity), and minus infinity where a list holds no event there.
    static float NextDueTime(const MotionSequence::Events& byBegin, int beginIndex, const MotionSequence::Events& byEnd,
                             int endIndex);
    /// Begun and not yet ended or aborted, in the order they began.
    std::vector<Ptr<SequenceEvent>> PlayingEvents() const;
    const Ptr<SequenceObjectContainer>& ObjectContainer() const { return m_ObjectContainer; }
    const Ptr<SequenceEventModuleContainer>& ModuleContainer() const { return m_ModuleContainer; }
    const Handle<AnimationPlayer>& MainAnimationPlayer() const { return m_AnimationPlayer; }
    const Handle<AnimationPlayer>& SubAnimationPlayer() const { return m_SubAnimationPlayer; }

    /// Set by an event of a loop sequence; every play clears it.
    bool LoopEndControlBySequence() const { return m_LoopEndControlBySequence; }
    void SetLoopEndControlBySequence(bool isControlled) { m_LoopEndControlBySequence = isControlled; }

    /// At each forward step, with the seconds of clip time.
    Action<MotionKey, float> onForward;
    /// When a motion's clip starts: once per motion, not at its later sequences.
    Action<MotionKey> onPlay;
    /// When a motion is interrupted.
    Action<MotionKey> onCancel;
    /// When a motion's last sequence ends.
    Action<MotionKey> onComplete;

private:
    void OnPlayStartDefault() override;
    void OnPlayStart() override;
    void OnPlayCancel() override;
    void OnPlayComplete() override;
    void OnLoop() override;
    void OnAnimationForward(float seconds) override;
    ForwardClock* InPlaceForwardClock() override { return &m_Clock; }

    /// Plays an action that CanPlay has accepted from the index on.
    void PlayPlayable(MotionKey key, int parameter, const Ptr<SequenceAsset>& action, int startIndex, bool immediate,
                      float startTime);
    bool StartPlay(MotionKey key, const Ptr<SequenceAsset>& action, int startIndex, bool immediate, float startTime);
    void Enqueue(const Ptr<SequenceAsset>& action, int fromIndex);
    void EnqueueNext(MotionKey key, int parameter);
    void ClearNext();
    void PrepareEvents(float startOffset);
    const MotionSequence::Events& BeginList() const;
    const MotionSequence::Events& EndList() const;
    /// A whole-sequence event begins only in a looping clip's first pass.
    bool BeginsInThisPass(const SequenceEvent& event) const;
    /// Out of line, so that a step before the next due time, as most of a crowd's steps are, is only its compare. The
    /// lists and their events' times are data that nothing changes while they are timed, so the time holds until the
    /// places in the lists move, as a start, a loop or a dispose moves them; this checks them and keeps it anew.
    [[gnu::noinline]] void CheckDueTimes(std::uint64_t playCount);
    void ForgetNextDueTime() { m_Clock.DueTime = -std::numeric_limits<float>::infinity(); }
    void CheckBeginTimes();
    void CheckEndTimes();
    /// Out of line, so that a step that begins or ends nothing, as most of a crowd's steps do, is only the check of
    /// the next event's time. Each keeps the sequence alive while it works, and stops where an event restarts it.
    [[gnu::noinline]] void BeginDueEvents(const MotionSequence::Events& events, float time);
    [[gnu::noinline]] void EndDueEvents(const MotionSequence::Events& events, float time);
    void SkipBeginTimes(float time);
    void SkipEndTimes(float time);
    void BeginEvent(const Ptr<SequenceEvent>& event, float forwarded);
    void RemovePlaying(const Ptr<SequenceEvent>& event);
    /// Every event of a motion is ended or aborted before another motion starts or is cancelled. One that began in an
    /// earlier motion is still open: logs it as left open, naming its action, and aborts it.
    void CloseLeftOpen(const char* moment);
    /// Ends (or aborts) the playing events: over a copy, so that a new play from one of them leaves the rest alone.
    void FinishPlayingEvents(bool isAbort, bool keepWholeSequenceEvents);
    /// Whether the action's sequences from the index on can be played, the rider's clips taken from the sub list;
    /// logs why not.
    bool CanPlay(const SequenceAsset& action, int index, const Ptr<AnimationSetList>& subList) const;

    Ptr<SequenceDict> m_SequenceDict;
    Ptr<ITransition> m_Transition = DefaultTransition::Instance();
    Ptr<SequenceObjectContainer> m_ObjectContainer = Make<SequenceObjectContainer>();
    Ptr<SequenceEventModuleContainer> m_ModuleContainer;
    Ptr<SequenceAsset> m_IdleSequenceSet;
    Ptr<SequenceAsset> m_CurrentSequenceSet;
    Ptr<MotionSequence> m_CurrentSequence;
    MotionKey m_RequestedSequenceKey = MotionKey::None;
    /// The motion that the play under way cancels.
    std::optional<MotionKey> m_CancelledSequenceKey;
    int m_CurrentSequenceIndex = 0;
    bool m_IsCurrentSequenceAttack = false;
    std::unordered_map<MotionKey, std::string> m_ForceChangeKeyNameDict;
    /// An event that has begun, with the motion it began in.
    struct PlayingEvent {
        Ptr<SequenceEvent> event;
        Ptr<SequenceAsset> action;
        std::uint64_t motion = 0;
    };
    /// Every character keeps room for a few from its set-up on, so their blocks come from the recycled lists.
    using PlayingEventList = std::vector<PlayingEvent, RecycledAllocator<PlayingEvent>>;
    PlayingEventList m_PlayingEvents;
    /// Reused by the batch ends and aborts, one for each level of nesting.
    std::vector<PlayingEventList> m_BatchBuffers;
    /// Counts the motions started: each play, each follow-up taken over and each start of the default clip.
    std::uint64_t m_MotionCount = 0;
    bool m_LoopEndControlBySequence = false;
    Ptr<Object> m_LoopEndRequestObject;

    Ptr<SequenceAsset> m_NextSequenceSet;
    MotionKey m_NextSequenceKey = MotionKey::None;
    int m_NextKeyParameter = 0;
    int m_NextSequenceIndex = 0;
    /// The start offset of the sequence that the last play starts, used by that start only.
    float m_SkipTime = 0;
    /// The start to come begins a motion, and reports it.
    bool m_IsMotionStart = false;

    bool m_NextEventIgnore = false;
};

/// The completion and cancel callbacks that callers of a character's motions register by key, each settled once,
/// oldest first.
class SequenceEndCallbackRegistry final : public Object, public Recycled {
public:
    explicit SequenceEndCallbackRegistry(const Ptr<SequencePlayer>& player);

    /// Either callback may be empty.
    void Add(MotionKey key, Action<> onComplete, Action<> onCancel);
    std::size_t Count() const { return m_CallbackList.size(); }

private:
    struct SequenceEndCallback {
        MotionKey m_Key = MotionKey::None;
        Action<> m_CompleteCallback;
        Action<> m_CancelCallback;
    };

    void Settle(MotionKey key, bool isComplete);

    std::vector<SequenceEndCallback, RecycledAllocator<SequenceEndCallback>> m_CallbackList;
};

} // namespace Velk
