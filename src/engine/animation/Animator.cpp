#include "engine/animation/Animator.h"

#include "engine/animation/StatePlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/math/VectorBits.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/Notify.h"
#include "engine/scene/Transform.h"

#include <zlib.h>

namespace Engine {

VELK_REGISTER(Animator) {
    VELK_FIELDS(m_States, m_CullingMode);
    VELK_METHODS(SetTrigger);
}

/// The animators out of the animation step. Once a frame, before the step, those that a root motion listener has
/// joined since go back into it.
class Detail::RestingAnimators {
public:
    static void Add(Animator& animator) { animators.emplace_back(&animator); }
    static void Remove(Animator& animator) { std::erase(animators, Handle<Animator>(&animator)); }

    static void WakeListenedTo() {
        if (std::exchange(changesSeen, ComponentChanges()) == ComponentChanges())
            return;
        std::erase_if(animators, [](const Handle<Animator>& animator) { return !animator; });
        // Backwards, since waking takes an animator off the list.
        for (std::size_t index = animators.size(); index-- > 0;) {
            if (animators[index]->HasRootMotionListener())
                animators[index]->Wake();
        }
    }

    static void Reset() {
        animators = {};
        changesSeen = 0;
    }

private:
    static inline std::vector<Handle<Animator>> animators;
    static inline std::uint64_t changesSeen = 0;
};

namespace {

using Detail::RestingAnimators;

const FrameHook wakeHook(FramePhase::Animation, &RestingAnimators::WakeListenedTo);
const ProcessReset reset(&RestingAnimators::Reset);

/// Tells an enabled listener of the frame's root motion.
void TellOfRootMotion(IRootMotionListener& listener, Component& component) {
    if (component.IsEnabled()) {
        listener.WhenRootMoved();
    }
}

/// Tells the listeners among the object's components from `from` on, as they now are: once a listener has added or
/// removed components, those after it are looked for again.
[[gnu::noinline]] void NotifyListenersFrom(const Handle<SceneObject>& object, std::size_t from) {
    NotifyComponents<IRootMotionListener>(object, &TellOfRootMotion, from);
}

} // namespace

Animator::Animator() {
    AskAheadOfSteps();
}
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view text) {
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

Ptr<AnimationMixer> Animator::CreateMixer() {
    // A destroyed mixer's place is taken in place, so that the frame's walk over them is not disturbed.
    const auto vacant = std::ranges::find_if(m_Mixers, [](const auto& mixer) { return !mixer->IsValid(); });
    return (vacant != m_Mixers.end() ? *vacant : m_Mixers.emplace_back()) = Make<AnimationMixer>(this);
}

Ptr<AnimationMixer> Animator::PlayClip(Ptr<AnimationClip> clip) {
    const auto instance = Make<ClipInstance>(std::move(clip));
    const Ptr<AnimationMixer> mixer = CreateMixer();
    mixer->Connect(0, instance);
    mixer->SetWeight(0, 1);
    mixer->Play();
    return mixer;
}

void Animator::AnimationStep() {
    if (m_CullingMode == AnimatorCullingMode::CullCompletely && !IsSeen())
        return;
    // The frame's own evaluation, without a call of its own: a crowd's animators step on every frame.
    [[clang::always_inline]] Advance(Clock::DeltaTime());
    // A root that moved keeps it in the step, as it keeps most of a crowd's animators: that is seen without a call.
    if (m_Delta.IsNone() && HasNothingToDo())
        Rest();
}

void Animator::PrefetchStep(ComponentStep step, int depth) const {
    if (step != ComponentStep::Animation)
        return;
    const std::size_t listeners = std::min(m_ListenerCount, m_FirstListeners.size());
    if (depth == 0) {
        // Its own lines to the rig's first, the mixers' list, the transform, and where the listeners keep the
        // addresses of their lines.
        PrefetchBytes(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&m_Rig) -
                                                     reinterpret_cast<const char*>(this)) +
                                CACHE_LINE);
        PrefetchLine(m_Mixers.data());
        PrefetchLine(m_Placement);
        for (std::size_t each = 0; each < listeners; ++each)
            PrefetchObject(m_FirstListeners[each].lines);
        return;
    }
    for (const Ptr<AnimationMixer>& mixer : m_Mixers)
        PrefetchLine(mixer.Get());
    // Listeners found before components came or went are listed components still, so alive, and so are their lines
    // while no scene object has gone either.
    if (m_ListenersLookedFor == ComponentChanges() && m_ListenersRetired == TransformsRetired())
        for (std::size_t each = 0; each < listeners; ++each)
            if (const PrefetchBatch* lines = m_FirstListeners[each].lines)
                Prefetch(*lines);
}

bool Animator::HasNothingToDo() {
    return !m_States && m_Delta.IsNone() && m_PendingMotion.IsNone() && !IsDestroyed() &&
           std::ranges::none_of(m_Mixers, [](const Ptr<AnimationMixer>& mixer) { return mixer->IsPlaying(); }) &&
           !HasRootMotionListener();
}

void Animator::Rest() {
    PauseStep(*this, ComponentStep::Animation);
    m_IsResting = true;
    RestingAnimators::Add(*this);
}

void Animator::Resume() {
    ResumeStep(*this, ComponentStep::Animation);
    m_IsResting = false;
    RestingAnimators::Remove(*this);
}

bool Animator::IsSeen() const {
    for (const Handle<Renderer>& renderer : GetSceneObject()->GetComponentsInChildren<Renderer>(Inactive::Skip))
        if (renderer->IsVisible())
            return true;
    return false;
}

void Animator::Advance(float seconds) {
    if (m_States) {
        if (const Ptr<StatePlayer> states = StartedStates())
            states->Advance(seconds);
    }
    // A mixer that plays is this animator's until it is destroyed, and what a mixer raises may destroy it, or make
    // mixers, which may move the list: its places are read anew after each evaluation, and only then. Every place
    // holds a mixer: a destroyed one's place is taken by the next made.
    const Ptr<AnimationMixer>* place = m_Mixers.data();
    const Ptr<AnimationMixer>* end = place + m_Mixers.size();
    for (; place != end; ++place) {
        AnimationMixer& mixer = *place->Get();
        if (mixer.IsPlaying() && !IsDestroyed()) {
            const std::ptrdiff_t index = place - m_Mixers.data();
            mixer.EvaluateOn(*this, seconds);
            place = m_Mixers.data() + index;
            end = m_Mixers.data() + m_Mixers.size();
        }
    }
    if (!IsDestroyed()) {
        HandOverRootMotion();
    }
}

void Animator::HandOverRootMotion() {
    // Copied across and cleared in place, rather than exchanged through a temporary.
    const Vector3 moved = m_PendingMotion.position;
    m_Delta.rotation = m_PendingMotion.rotation;
    m_PendingMotion = {};
    m_Delta.position = IsOtherThanZero(moved) ? Placement().TransformVector(moved) : moved;
    if (!HasRootMotionListener()) {
        return;
    }
    if (m_ListenerCount > 1) {
        NotifyRootMotionListeners();
        return;
    }
    // The one listener that most objects have, told straight away, as the walk over the list found would tell it.
    const auto [index, listener, component, lines] = m_FirstListeners[0];
    if (!component->IsEnabled()) {
        return;
    }
    const std::uint64_t seen = ComponentChanges();
    const Ptr<Component> keepAlive(component);
    RunLogged(component, [&] { listener->WhenRootMoved(); });
    if (ComponentChanges() != seen || !GetSceneObject()) {
        NotifyListenersFrom(GetSceneObject(), component->IsDestroyed() ? index : index + 1);
    }
}

bool Animator::HasRootMotionListener() {
    if (m_ListenersLookedFor != ComponentChanges() || m_ListenersRetired != TransformsRetired()) [[unlikely]] {
        FindRootMotionListeners();
    }
    return m_ListenerCount > 0;
}

void Animator::FindRootMotionListeners() {
    m_ListenersLookedFor = ComponentChanges();
    m_ListenersRetired = TransformsRetired();
    m_ListenerCount = 0;
    m_MoreListeners.clear();
    const SceneObject& object = *GetSceneObject();
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component* const component = object.Components()[index].Get();
        if (auto* listener = CachedCast<IRootMotionListener>(component)) {
            const RootMotionListener found{index, listener, component, listener->RootMotionLines()};
            if (m_ListenerCount < m_FirstListeners.size())
                m_FirstListeners[m_ListenerCount] = found;
            else
                m_MoreListeners.push_back(found);
            ++m_ListenerCount;
        }
    }
}

void Animator::NotifyRootMotionListeners() {
    // As NotifyComponents would, from the list found: once a listener has added or removed components, the rest are
    // looked for among the components as they now are. Until then each listener stands where it was found.
    const std::uint64_t seen = ComponentChanges();
    for (std::size_t each = 0; each < m_ListenerCount; ++each) {
        const auto [index, listener, component, lines] = ListenerAt(each);
        const Ptr<Component> keepAlive(component);
        RunLogged(component, [&] { TellOfRootMotion(*listener, *component); });
        if (ComponentChanges() != seen || !GetSceneObject()) {
            NotifyListenersFrom(GetSceneObject(), component->IsDestroyed() ? index : index + 1);
            return;
        }
    }
}

void Animator::Raise(const AnimationEvent& event) {
    NotifyComponents<Component>(GetSceneObject(), [&](Component& component, Component&) {
        const MethodInfo* method = component.GetTypeInfo().FindMethod(event.functionName);
        if (!method)
            return;
        const bool takesArgument = !method->Parameters().empty();
        const TypeKind kind = takesArgument ? method->Parameters().front()->Kind() : TypeKind::Text;
        const Value argument = kind == TypeKind::Integer ? Value(event.intParameter)
                               : kind == TypeKind::Float ? Value(event.floatParameter)
                                                         : Value(event.stringParameter);
        method->Invoke(&component, std::span(&argument, takesArgument ? 1 : 0));
    });
}

Ptr<StatePlayer> Animator::StartedStates() {
    if (m_States && !m_StatePlayer) {
        m_StatePlayer = Make<StatePlayer>(m_States, Make<AnimationMixer>(this));
    }
    return m_StatePlayer;
}

void Animator::SetStates(Ptr<AnimatorStates> states) {
    m_States = std::move(states);
    m_StatePlayer = nullptr;
    if (m_States)
        Wake();
}

void Animator::FieldsWritten() {
    Component::FieldsWritten();
    if (m_States)
        Wake();
}

void Animator::SetFlag(const std::string& flag, bool value) {
    if (const Ptr<StatePlayer> states = StartedStates())
        states->SetFlag(flag, value);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (const Ptr<StatePlayer> states = StartedStates()) {
        states->SetTrigger(trigger);
    }
}

void Animator::Play(const std::string& state) {
    if (const Ptr<StatePlayer> states = StartedStates()) {
        states->Enter(state, 0);
    }
}

AnimatorStateInfo Animator::CurrentState() {
    const Ptr<StatePlayer> states = StartedStates();
    return states ? states->Current() : AnimatorStateInfo{};
}

bool Animator::IsInTransition() const {
    return m_StatePlayer && m_StatePlayer->IsFading();
}

void Animator::WhenDisabled() {
    m_StatePlayer = nullptr;
    m_PendingMotion = {};
    m_Delta = {};
}

} // namespace Engine
