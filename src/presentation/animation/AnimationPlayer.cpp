#include "presentation/animation/AnimationPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/ExternalController.h"

#include <bit>

namespace Velk {

namespace {

constexpr int PREVIOUS_INPUT = 0;
constexpr int CURRENT_INPUT = 1;
/// How much of a clip that is shorter than the default blend is spent blending in.
constexpr float SHORT_CLIP_BLEND_SHARE = 0.8f;

} // namespace

VELK_REGISTER(AnimationPlayer) {}

void AnimationPlayer::ClipQueue::push_back(Ptr<AnimationSet> set) {
    m_Clips.push_back(std::move(set));
}

void AnimationPlayer::ClipQueue::pop_front() {
    m_Clips[m_Head++] = nullptr;
    // The clips taken leave their places at the front until they are half the list: then the rest move up, so that a
    // queue given its next clip before it runs dry, motion after motion, keeps its room rather than growing.
    if (m_Head * 2 >= m_Clips.size()) {
        m_Clips.erase(m_Clips.begin(), m_Clips.begin() + static_cast<std::ptrdiff_t>(m_Head));
        m_Head = 0;
    }
}

void AnimationPlayer::ClipQueue::clear() {
    m_Clips.clear();
    m_Head = 0;
}

template <auto Notice, class... Args>
void AnimationPlayer::Report(Args... args) {
    if (const Ptr<IAnimationPlayHandler> handler = m_AnimationPlayHandler.Pin()) {
        ++m_DisableImmediatelyPlay;
        // Logged as RunLogged does, without a call of its own: a crowd's players report every frame.
        try {
            ((*handler).*Notice)(args...);
        } catch (...) {
            EngineLog::Exception(Error::Current(), this);
        }
        --m_DisableImmediatelyPlay;
    }
}

// In the step that reports it, without a call of its own: every frame of a crowd's players forwards. A forward that
// would only move the handler's clock, as most of a crowd's are, moves it here, with the same addition; telling the
// handler, the rarer way, takes a call of its own, which leaves the step fewer registers to keep.
[[gnu::always_inline]] inline void AnimationPlayer::Forward(double seconds) {
    const float step = static_cast<float>(seconds);
    if (ForwardClock* const clock = m_ForwardClock; clock && m_AnimationPlayHandler) {
        const float moved = clock->Seconds + step;
        if (moved < clock->DueTime && clock->Listeners.IsEmpty()) {
            clock->Seconds = moved;
            return;
        }
    }
    [[clang::noinline]] Report<&IAnimationPlayHandler::OnAnimationForward>(step);
}

void AnimationPlayer::SetHandler(Weak<IAnimationPlayHandler> handler) {
    m_AnimationPlayHandler = std::move(handler);
    const Ptr<IAnimationPlayHandler> pinned = m_AnimationPlayHandler.Pin();
    m_ForwardClock = pinned ? pinned->InPlaceForwardClock() : nullptr;
}

Weak<IAnimationPlayHandler> AnimationPlayer::TakeHandler() {
    m_ForwardClock = nullptr;
    return std::exchange(m_AnimationPlayHandler, nullptr);
}

AnimationMixer& AnimationPlayer::Mixer() {
    if (!m_Mixer) {
        m_Animator = GetSceneObject()->GetOrAddComponent<Animator>();
        m_Mixer = m_Animator->CreateMixer();
        m_Mixer->Play();
    }
    return *m_Mixer;
}

void AnimationPlayer::SetTransition(Ptr<AnimationTransitionSet> transitions) {
    m_DefaultTransitionSec = transitions->DefaultSeconds();
    m_Transition = std::move(transitions);
}

void AnimationPlayer::Play(const Ptr<AnimationSet>& set, double startTime) {
    m_CachedNextTransitionTime.reset();
    PlayRequest(set, GetNextTransitionTime(set), startTime);
}

void AnimationPlayer::PlayImmediate(const Ptr<AnimationSet>& set, double startTime) {
    PlayRequest(set, 0, startTime);
}

void AnimationPlayer::Enqueue(Ptr<AnimationSet> set) {
    if (set)
        m_Queue.push_back(std::move(set));
    m_CachedNextTransitionTime.reset();
}

void AnimationPlayer::LoopEnd() {
    if (CurrentClipIsLooping())
        Next();
}

float AnimationPlayer::GetNextTransitionTime(const Ptr<AnimationSet>& next) {
    if (!next)
        return 0;
    if (!m_CachedNextTransitionTime) {
        const float listed = m_Transition ? m_Transition->GetTransitionSec(m_CurrentClip, next) : -1;
        if (listed >= 0)
            m_CachedNextTransitionTime = listed;
        else if (!CurrentClipIsLooping() && !m_Queue.empty())
            m_CachedNextTransitionTime = 0;
        else if (next->Length() > m_DefaultTransitionSec)
            m_CachedNextTransitionTime = m_DefaultTransitionSec;
        else
            m_CachedNextTransitionTime = SHORT_CLIP_BLEND_SHARE * next->Length();
    }
    return *m_CachedNextTransitionTime;
}

void AnimationPlayer::PlayRequest(const Ptr<AnimationSet>& set, float blendTime, double startTime) {
    if (!set)
        return;
    m_Queue.clear();
    const std::uint64_t request = ++m_PlayRequestCount;
    Report<&IAnimationPlayHandler::OnPlayCancel>();
    // A handler that has asked for another clip while it heard of the cancel made the later request, which stands.
    if (m_PlayRequestCount == request) {
        m_PlayStartTime = std::max(startTime, 0.0);
        RequestNext(set, blendTime, /*isDefault=*/false);
    }
    m_CachedNextTransitionTime.reset();
    if (m_DisableImmediatelyPlay == 0 || !m_CurrentPlayable)
        PlayNext();
}

void AnimationPlayer::RequestNext(Ptr<AnimationSet> set, float blendTime, bool isDefault) {
    m_PendingChange = Change{std::move(set), blendTime, isDefault};
}

void AnimationPlayer::PlayNext() {
    if (const std::optional<Change> change = std::exchange(m_PendingChange, std::nullopt)) {
        m_CachedNextTransitionTime.reset();
        StartClip(*change);
    }
}

void AnimationPlayer::StartClip(const Change& change) {
    const Ptr<ClipInstance> clip = NextClipInstance(change.Set->clip ? change.Set->clip : Make<AnimationClip>());
    clip->SetSpeed(m_Speed);
    if (m_PlayStartTime > 0)
        clip->SetTime(m_PlayStartTime);

    BeginBlend(change.BlendTime);
    Ptr<ClipInstance> displaced = std::exchange(m_PrePlayable, std::exchange(m_CurrentPlayable, clip));
    m_Switches.isCurrentClipLooping = clip->Clip()->IsLooping();
    m_CurrentClipLength = clip->Clip()->Length();
    if (m_PrePlayable)
        ChangePlayState(PlayState::Playing);
    Mixer().Connect(PREVIOUS_INPUT, m_PrePlayable);
    Mixer().Connect(CURRENT_INPUT, m_CurrentPlayable);
    if (displaced && displaced != m_PrePlayable && displaced != m_CurrentPlayable)
        m_SpareClip = std::move(displaced);
    ApplyBlend();

    m_CurrentClip = change.Set;
    m_Switches.isHolding = false;
    m_RawCurrentTime = std::exchange(m_PlayStartTime, 0);
    m_CurrentTime = Wrapped(m_RawCurrentTime);

    change.IsDefault ? Report<&IAnimationPlayHandler::OnPlayStartDefault>()
                     : Report<&IAnimationPlayHandler::OnPlayStart>();
    if (m_AnimationPlayHandler && m_BlendElapsed > 0) {
        Forward(m_BlendElapsed);
        m_CurrentTime = m_RawCurrentTime = m_BlendElapsed;
    }
}

Ptr<ClipInstance> AnimationPlayer::NextClipInstance(Ptr<AnimationClip> clip) {
    Ptr<ClipInstance> spare = std::exchange(m_SpareClip, nullptr);
    if (spare && spare->ReferenceCount() == 1) {
        spare->Restart(std::move(clip));
        return spare;
    }
    return Make<ClipInstance>(std::move(clip));
}

void AnimationPlayer::BeginBlend(float blendTime) {
    if (m_Switches.blending && blendTime > 0) {
        // The running blend goes on, from whichever of its clips shows more.
        if (m_BlendElapsed / m_BlendTime < 0.5f)
            std::swap(m_PrePlayable, m_CurrentPlayable);
        return;
    }
    m_Switches.blending = m_CurrentPlayable && blendTime > 0;
    m_BlendTime = blendTime;
    m_BlendElapsed = 0;
}

void AnimationPlayer::ApplyBlend() {
    const float weight = m_Switches.blending ? Math::Clamp01(m_BlendElapsed / m_BlendTime) : 1;
    m_Switches.blending = weight < 1;
    m_Mixer->SetWeight(PREVIOUS_INPUT, 1 - weight);
    m_Mixer->SetWeight(CURRENT_INPUT, weight);
    // Faded out, the clip it came from shows nothing until the next change connects it again: its clock need not run.
    if (!m_Switches.blending && m_Mixer->Input(PREVIOUS_INPUT)) {
        m_Mixer->Disconnect(PREVIOUS_INPUT);
    }
}

bool AnimationPlayer::PlaysLoopingUnblended() const {
    constexpr Switches looping{.isPlaying = true, .isCurrentClipLooping = true};
    return std::bit_cast<std::uint32_t>(m_Switches) == std::bit_cast<std::uint32_t>(looping);
}

double AnimationPlayer::TakeClipStep() {
    // A playing player has a clip: the first is there before the first play, and each change replaces it.
    const double time = m_CurrentPlayable.Get()->Time();
    const double step = time - m_RawCurrentTime;
    m_RawCurrentTime = time;
    return step;
}

void AnimationPlayer::AfterFrameStep() {
    // Most of a crowd's players play a looping clip, unblended, with no change asked for: told by two tests, and
    // stepped as the whole step below would step it.
    if (!PlaysLoopingUnblended() || m_PendingChange) [[unlikely]]
        return StepOtherwise();
    const double step = TakeClipStep();
    [[clang::always_inline]] StepLooping(m_CurrentTime, m_CurrentTime + step);
    if (m_PendingChange)
        PlayNext();
}

void AnimationPlayer::StepOtherwise() {
    if (!m_Switches.isPlaying)
        return;
    if (m_PendingChange)
        PlayNext();

    const double step = TakeClipStep();
    if (m_Switches.blending) {
        m_BlendElapsed += static_cast<float>(step);
        ApplyBlend();
    }
    if (CurrentClipIsLooping())
        StepLooping(m_CurrentTime, m_CurrentTime + step);
    else if (m_Switches.isHolding)
        Next();
    else
        StepToEnd(m_CurrentTime, m_CurrentTime + step);
    if (m_PendingChange)
        PlayNext();
}

void AnimationPlayer::StepLooping(double from, double to) {
    const double length = ClipLength();
    // Within the pass, as most steps are, the wrapped time is the time itself and nothing loops.
    if (std::abs(to) < length) {
        m_CurrentTime = to;
        return Forward(to - from);
    }
    m_CurrentTime = Wrapped(to);
    if (to < length)
        return Forward(to - from);
    Forward(length - from);
    if (!m_PendingChange)
        Report<&IAnimationPlayHandler::OnLoop>();
    if (!m_PendingChange)
        Forward(to - length);
}

void AnimationPlayer::StepToEnd(double from, double to) {
    const double length = ClipLength();
    const bool isDue = to >= length - GetNextTransitionTime(UpcomingClip());
    m_CurrentTime = to > length ? Wrapped(to) : to;
    Forward(std::min(to, length) - from);
    if (isDue)
        Next();
}

void AnimationPlayer::Next() {
    if (!m_PendingChange && !m_Switches.isHolding)
        Report<&IAnimationPlayHandler::OnPlayComplete>();
    // Also when the handler has only just asked for it.
    if (m_PendingChange)
        return;

    const Ptr<AnimationSet> next = UpcomingClip();
    if (!next) {
        m_Switches.isHolding = !CurrentClipIsLooping();
        if (m_Switches.isHolding)
            m_CurrentTime = ClipLength();
        return;
    }
    const bool isDefault = m_Queue.empty();
    RequestNext(next, GetNextTransitionTime(next), isDefault);
    if (isDefault)
        SetSpeed(DEFAULT_SPEED);
    else
        m_Queue.pop_front();
}

bool AnimationPlayer::SetSpeed(float speed) {
    if (Math::Approximately(speed, m_Speed))
        return false;
    m_Speed = speed;
    return true;
}

Ptr<AnimationClip> AnimationPlayer::PlayingClip() const {
    return m_CurrentPlayable ? m_CurrentPlayable->Clip() : nullptr;
}

bool AnimationPlayer::IsBlendingOut(const Ptr<AnimationClip>& clip) const {
    return m_Switches.blending && clip && m_PrePlayable && m_PrePlayable->Clip() == clip;
}

void AnimationPlayer::FinishBlend() {
    if (!m_Switches.blending)
        return;
    m_BlendElapsed = m_BlendTime;
    ApplyBlend();
}

void AnimationPlayer::UpdateSpeed(float speed) {
    if (!SetSpeed(speed) || !m_CurrentPlayable || Math::Approximately(m_CurrentPlayable->Speed(), speed))
        return;
    m_CurrentPlayable->SetSpeed(speed);
    if (m_PrePlayable)
        m_PrePlayable->SetSpeed(speed);
}

void AnimationPlayer::ChangePlayState(PlayState state) {
    if (!m_CurrentPlayable)
        return;
    m_Switches.isPlaying = state == PlayState::Playing;
    for (const Ptr<ClipInstance>& clip : {m_CurrentPlayable, m_PrePlayable}) {
        if (clip)
            m_Switches.isPlaying ? clip->Play() : clip->Pause();
    }
}

void AnimationPlayer::ForceEvaluate(float seconds) {
    Mixer().Evaluate(seconds);
}

void AnimationPlayer::InjectLast(const Action<>& job) {
    Mixer().onNamedFloatsEvaluated.Add(job);
}

void AnimationPlayer::JumpTo(double time) {
    m_CurrentTime = m_RawCurrentTime = time;
    m_CurrentPlayable->SetTime(time);
}

double AnimationPlayer::Wrapped(double time) const {
    const double length = ClipLength();
    if (!(length > 0))
        return 0;
    // Within a length of the start the remainder is the time itself, exactly: most steps need no division.
    return std::abs(time) < length ? time : std::fmod(time, length);
}

double AnimationPlayer::GetCurrentTime() const {
    return m_CurrentPlayable ? Wrapped(m_CurrentPlayable->Time()) : 0;
}

ExternalController AnimationPlayer::GetExternalController() {
    return ExternalController(this);
}

} // namespace Velk
