#pragma once

#include "engine/animation/Animator.h"
#include "presentation/animation/AnimationTransitionSet.h"

namespace Velk {

class ExternalController;

/// A handler's count of the clip seconds forwarded to it, with what decides whether a forward needs the handler: while
/// the count moved on by a forward stays before `DueTime` and nothing listens to `Listeners`, the handler's forward
/// would only move the count, and the player moves it in place rather than telling the handler.
struct ForwardClock {
    explicit ForwardClock(const ActionBase& listeners) : Listeners(listeners) {}

    float Seconds = 0;
    /// Minus infinity has every forward told.
    float DueTime = -std::numeric_limits<float>::infinity();
    /// What the handler's forward invokes.
    const ActionBase& Listeners;
};

/// Hears what an animation player does. It may ask for another play from any of these, which then starts at the end
/// of the step.
class IAnimationPlayHandler {
public:
    virtual ~IAnimationPlayHandler() = default;

    /// The handler's clock, when its OnAnimationForward adds the seconds to the clock's count and, before the clock's
    /// due time and with nothing listening, does nothing else: the player then moves the count in place. Asked once,
    /// when the handler is set; none has every forward told.
    virtual ForwardClock* InPlaceForwardClock() { return nullptr; }

    virtual void OnPlayStartDefault() = 0;
    virtual void OnPlayStart() = 0;
    /// A play has been asked for.
    virtual void OnPlayCancel() = 0;
    /// The clip is one blend short of its end, or its loop has been ended.
    virtual void OnPlayComplete() = 0;
    virtual void OnLoop() = 0;
    virtual void OnAnimationForward(float seconds) = 0;
};

VELK_ENUM(PlayState, Paused = 0, Playing = 1);

/// Plays one clip at a time on the animator beside it, blending from each into the next: the queue's head, else the
/// default clip. With neither it holds the last frame. The first play leaves it paused.
class AnimationPlayer : public Component {
public:
    static constexpr float DEFAULT_SPEED = 1;

    void SetHandler(Weak<IAnimationPlayHandler> handler);
    void SetTransition(Ptr<AnimationTransitionSet> transitions);
    /// The cross-fade table; none gives every change the default time.
    const Ptr<AnimationTransitionSet>& Transition() const { return m_Transition; }
    void SetDefaultAnimation(Ptr<AnimationSet> set) { m_DefaultClip = std::move(set); }
    /// The animator's culling mode; nothing without an animator.
    void SetCullingMode(AnimatorCullingMode mode) {
        if (m_Animator)
            m_Animator->SetCullingMode(mode);
    }

    /// Both empty the queue, and resume a paused player.
    void Play(const Ptr<AnimationSet>& set, double startTime = 0);
    void PlayImmediate(const Ptr<AnimationSet>& set, double startTime = 0);
    void Enqueue(Ptr<AnimationSet> set);
    /// Moves on from a looping clip as though it had ended.
    void LoopEnd();
    /// Notes a change of clip, which PlayNext or the next step performs.
    void RequestNext(Ptr<AnimationSet> set, float blendTime, bool isDefault);
    void PlayNext();

    /// For the clips to come. False when that is their speed already.
    bool SetSpeed(float speed);
    /// For the running clips too.
    void UpdateSpeed(float speed);
    float Speed() const { return m_Speed; }
    void ChangePlayState(PlayState state);
    void ForceEvaluate(float seconds);
    /// A job that reads the clips' named floats, and nothing else of the evaluation. It runs after every evaluation
    /// once the animator's clips drive any, and after the jobs that were injected before it; until then each float
    /// reads 0, evaluation after evaluation, so the job starts from what reading 0 would give it.
    void InjectLast(const Action<>& job);

    bool IsPlaying() const { return m_Switches.isPlaying; }
    /// The clip the player is on; none before the first play.
    Ptr<AnimationClip> PlayingClip() const;
    /// Whether a blend is leaving the clip: it still shows, and still moves the character, until the blend is over.
    bool IsBlendingOut(const Ptr<AnimationClip>& clip) const;
    /// Ends a running blend at once on the clip that it blends into, as if its time had passed.
    void FinishBlend();
    const Ptr<AnimationSet>& DefaultAnimation() const { return m_DefaultClip; }
    bool CurrentClipIsLooping() const { return m_Switches.isCurrentClipLooping; }
    /// In the current clip, wrapped by its length: as of the last step, and as of now.
    float CurrentTime() const { return static_cast<float>(m_CurrentTime); }
    double GetCurrentTime() const;
    const Handle<Animator>& GetAnimator() const { return m_Animator; }
    ExternalController GetExternalController();

protected:
    void WhenCreated() override { Mixer(); }
    void WhenEnabled() override { ForceEvaluate(0); }
    void WhenDestroyed() override { m_Mixer->Destroy(); }

private:
    friend class ExternalController;

    struct Change {
        Ptr<AnimationSet> Set;
        float BlendTime = 0;
        bool IsDefault = false;
    };

    /// The clips to come, first first: a list that is taken from the front and keeps its room, so that a player
    /// allocates nothing until its first queue and its motions' queues allocate nothing after.
    class ClipQueue {
    public:
        bool empty() const { return m_Head == m_Clips.size(); }
        const Ptr<AnimationSet>& front() const { return m_Clips[m_Head]; }
        void push_back(Ptr<AnimationSet> set);
        void pop_front();
        void clear();

    private:
        std::vector<Ptr<AnimationSet>> m_Clips;
        std::size_t m_Head = 0;
    };

    void AfterFrameStep() override;
    AnimationMixer& Mixer();
    /// Of the current clip: only once there is one.
    double ClipLength() const { return m_CurrentClipLength; }
    double Wrapped(double time) const;
    Ptr<AnimationSet> UpcomingClip() const { return m_Queue.empty() ? m_DefaultClip : m_Queue.front(); }
    float GetNextTransitionTime(const Ptr<AnimationSet>& next);

    void PlayRequest(const Ptr<AnimationSet>& set, float blendTime, double startTime);
    void StartClip(const Change& change);
    Ptr<ClipInstance> NextClipInstance(Ptr<AnimationClip> clip);
    void BeginBlend(float blendTime);
    void ApplyBlend();
    void JumpTo(double time);
    void StepLooping(double from, double to);
    void StepToEnd(double from, double to);
    void Next();
    void Forward(double seconds);
    Weak<IAnimationPlayHandler> TakeHandler();
    /// Tells the handler, if it is still there, that notice.
    template <auto Notice, class... Args>
    void Report(Args... args);

    /// The player's switches, side by side, so that the frame's step tells the usual state, a looping clip playing
    /// without a blend, by one test of all four.
    struct Switches {
        bool isPlaying = false;
        /// Whether the current clip loops, kept as the clip changes: handlers ask on every frame.
        bool isCurrentClipLooping = false;
        /// The clip has completed with nothing to follow it.
        bool isHolding = false;
        bool blending = false;
    };
    static_assert(sizeof(Switches) == sizeof(std::uint32_t));
    /// Whether the switches are those of a looping clip playing without a blend.
    bool PlaysLoopingUnblended() const;
    /// The frame's step other than a looping clip's playing without a blend or a change asked for.
    void StepOtherwise();
    /// Moves the time on by the current clip's step since the last, and gives the step.
    double TakeClipStep();

    // What a frame's step and its handler's questions read lies together, after the component's own fields.
    Switches m_Switches;
    /// How many handler calls are in progress.
    int m_DisableImmediatelyPlay = 0;
    /// Asked for by the character's move on every frame, beside the flags that its state reads.
    float m_Speed = DEFAULT_SPEED;
    Ptr<ClipInstance> m_CurrentPlayable;
    /// The current clip's length, kept with its looping as the clip changes, for the frame's step to read here.
    double m_CurrentClipLength = 0;
    Weak<IAnimationPlayHandler> m_AnimationPlayHandler;
    /// The handler's, while that handler is there.
    ForwardClock* m_ForwardClock = nullptr;
    double m_CurrentTime = 0;
    /// The clip's own, unwrapped time at the last step.
    double m_RawCurrentTime = 0;
    std::optional<Change> m_PendingChange;
    float m_BlendTime = 0;
    float m_BlendElapsed = 0;

    Handle<Animator> m_Animator;
    Ptr<AnimationMixer> m_Mixer;
    Ptr<ClipInstance> m_PrePlayable;
    /// The instance that the last change let fall out of the mix: the next change plays on it when nothing else
    /// holds it, so that changing motions allocates nothing.
    Ptr<ClipInstance> m_SpareClip;
    /// Raised by every play request.
    std::uint64_t m_PlayRequestCount = 0;

    ClipQueue m_Queue;
    Ptr<AnimationSet> m_DefaultClip;
    Ptr<AnimationSet> m_CurrentClip;
    double m_PlayStartTime = 0;

    Ptr<AnimationTransitionSet> m_Transition;
    float m_DefaultTransitionSec = AnimationTransitionSet::DEFAULT_SECONDS;
    std::optional<float> m_CachedNextTransitionTime;
};

} // namespace Velk
