/*
 * Moves enabled actions through their phases once per frame. Each action polls its sources,
 * chooses one, gets a step from that source's interaction or from the default rule, and takes it,
 * which raises the events. A change of bindings or filter rebuilds the sources and cancels what is
 * in progress. Listeners may disable or rebind actions while they run, so the phase is set before
 * an event is raised and checked again after onStarted.
 */
#include "engine/input/actions/InputAction.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/input/actions/RebindingOperation.h"
#include "engine/input/actions/private/BindingSource.h"

namespace Engine {
namespace {

/// Just after the devices.
constexpr int HOOK_ORDER = -900;

std::vector<Weak<InputAction>> enabledActions;
/// A copy to walk while listeners enable and disable actions, kept for its capacity.
std::vector<Weak<InputAction>> updating;
const ProcessReset reset([] {
    enabledActions.clear();
    updating.clear();
});

void BeginFrame() {
    // Goes first, so that a control let go since the last frame can be read by the actions in this
    // one.
    InputControl::ReleaseConsumed();
    RebindingOperation::UpdateAll();
    InputAction::UpdateAll();
}
const FrameHook hook(FramePhase::Begin, &BeginFrame, HOOK_ORDER);

// A cleared reading has no device, so an idle action never counts as unplugged.
bool IsUnplugged(const ControlReading& reading) {
    return reading.device == InputDevice::Gamepad &&
           std::ranges::count(Input::Gamepads(), reading.gamepadId, &Gamepad::id) == 0;
}

std::vector<BindingSource> SourcesOf(std::span<const InputBinding> bindings, const BindingFilter& filter) {
    std::vector<BindingSource> sources;
    for (auto binding = bindings.begin(); binding != bindings.end();) {
        // The search starts after the head, so each pass takes at least one binding. A composite,
        // two parts and a plain binding give two sources: the first with a span of two parts, the
        // second with an empty one.
        const auto next = std::ranges::find(binding + 1, bindings.end(), false, &InputBinding::isPartOfComposite);
        sources.emplace_back(*binding, std::span(binding + 1, next), filter);
        binding = next;
    }
    return sources;
}

} // namespace

InputAction::InputAction(std::string name, Type type, Uuid id) : m_Name(std::move(name)), m_Type(type), m_Id(id) {}

InputAction::~InputAction() = default;

void InputAction::Dispose() {
    // The listeners go before Disable, so they do not hear the cancel of an action in progress.
    onStarted.Clear();
    onPerformed.Clear();
    onCanceled.Clear();
    Disable();
}

void InputAction::Enable() {
    if (IsEnabled())
        return;
    m_Phase = InputPhase::Waiting;
    enabledActions.emplace_back(this);
    IgnoreHeldButtons();
}

void InputAction::Disable() {
    const bool wasInProgress = IsInProgress();
    // Saved before ReturnToWaiting clears the reading, so that the cancel can still name the
    // device.
    const ControlReading last{.device = m_Reading.device};
    ReturnToWaiting();
    m_Phase = InputPhase::Disabled;
    std::erase_if(enabledActions, [this](const Weak<InputAction>& action) { return !action || action.Get() == this; });
    // Raised last, when the action is already disabled and off the list, so a listener that
    // enables it again is not undone.
    if (wasInProgress)
        Raise(onCanceled, InputPhase::Canceled, last);
}

bool InputAction::WasPerformedThisFrame() const {
    // A tap that was performed and went straight back to waiting still counts for the rest of the
    // frame.
    return m_PerformedFrame == Clock::FrameCount();
}

int InputAction::FindBinding(const BindingMask& mask) const {
    const auto found = std::ranges::find_if(m_Bindings, [&](const InputBinding& each) { return mask.Matches(each); });
    return found != m_Bindings.end() ? static_cast<int>(found - m_Bindings.begin()) : -1;
}

void InputAction::AddBinding(InputBinding binding) {
    std::vector<InputBinding> bindings = m_Bindings;
    binding.action = m_Name;
    bindings.push_back(std::move(binding));
    Rebuild(std::move(bindings));
}

void InputAction::ApplyBindingOverride(int index, BindingOverride overrides) {
    std::vector<InputBinding> bindings = m_Bindings;
    // An index of -1 from FindBinding becomes a huge unsigned number here, so at() throws for it
    // too.
    bindings.at(static_cast<std::size_t>(index)).overrides = std::move(overrides);
    Rebuild(std::move(bindings));
}

void InputAction::OverridePath(int index, std::string path) {
    BindingOverride overrides = m_Bindings.at(static_cast<std::size_t>(index)).overrides;
    overrides.path = std::move(path);
    ApplyBindingOverride(index, std::move(overrides));
}

void InputAction::RemoveAllBindingOverrides() {
    std::vector<InputBinding> bindings = m_Bindings;
    for (InputBinding& binding : bindings)
        binding.overrides = {};
    Rebuild(std::move(bindings));
}

void InputAction::SetFilter(BindingFilter filter) {
    m_Filter = std::move(filter);
    Rebuild(m_Bindings);
}

void InputAction::Rebuild(std::vector<InputBinding> bindings) {
    // This can throw on a binding's calls, so it runs before m_Sources and m_Bindings are
    // assigned; both then keep their old contents.
    m_Sources = SourcesOf(bindings, m_Filter);
    m_Bindings = std::move(bindings);
    // Cancel does nothing for an idle action, so the new sources have to be told here about
    // buttons that are already down.
    IgnoreHeldButtons();
    Cancel();
}

void InputAction::IgnoreHeldButtons() {
    if (m_Type == Type::Button)
        std::ranges::for_each(m_Sources, &BindingSource::WaitForRelease);
}

void InputAction::UpdateAll() {
    updating = enabledActions;
    // An action enabled by a listener during the walk is not in the copy and waits for the next
    // frame. Pin keeps the action alive through its own update. Its state is checked only when its
    // turn comes, as an earlier listener may have disabled it. Update needs at least one source,
    // since it indexes the chosen one.
    for (const Weak<InputAction>& each : updating) {
        if (const Ptr<InputAction> action = each.Pin(); action && action->IsEnabled() && !action->m_Sources.empty())
            action->Update();
    }
}

void InputAction::Update() {
    std::ranges::for_each(m_Sources, &BindingSource::Poll);
    // Pulling the plug is no release: it must not complete a tap.
    if (IsUnplugged(m_Reading))
        return Cancel();

    m_ActiveSource = ChooseSource();
    const BindingSource& source = m_Sources[m_ActiveSource];
    const InteractionStep step = NextStep(source);
    if (step == InteractionStep::Cancel)
        return Cancel();
    if (IsInProgress() || step != InteractionStep::None) {
        m_Reading.value = source.Reading().value;
        // The device and pad id are taken only with a value that is not zero. A pad control at
        // rest reads without the id of a real pad, and storing that could make the next unplugged
        // check cancel the action.
        if (source.Reading().value != Vector2::Zero())
            m_Reading = source.Reading();
    }
    Take(step);
}

// A button in progress stays with the source that began it, so a second one pressed meanwhile
// neither takes over nor keeps it going. Otherwise the largest value wins: of 0.3 and 0.8 the
// second is chosen, and a tie goes to the earlier binding.
std::size_t InputAction::ChooseSource() const {
    if (m_Type == Type::Button && IsInProgress())
        return m_ActiveSource;
    const auto tilt = [](const BindingSource& source) { return source.Reading().value.SqrMagnitude(); };
    return static_cast<std::size_t>(std::ranges::max_element(m_Sources, {}, tilt) - m_Sources.begin());
}

InteractionStep InputAction::NextStep(const BindingSource& source) const {
    // While the action is waiting, the duration still counts from the previous start, so it means
    // something only once started.
    const InteractionState state{m_Phase, source.Reading(), static_cast<float>(Clock::UnscaledTime() - m_StartTime)};
    if (InputInteraction* interaction = source.Interaction())
        return interaction->Process(state);

    const bool isButton = m_Type == Type::Button;
    if (isButton ? state.IsReleased() : state.reading.value == Vector2::Zero())
        return InteractionStep::Cancel;
    // m_Reading still holds the last frame's value here. A stick at (0.5, 0) for two frames
    // performs once, (0.6, 0) performs again and (0, 0) cancels. A button between the release and
    // press points changes nothing.
    const bool isNews = isButton ? !IsInProgress() && state.IsPressed() : state.reading.value != m_Reading.value;
    return isNews ? InteractionStep::PerformAndStay : InteractionStep::None;
}

void InputAction::Take(InteractionStep step) {
    if (step == InteractionStep::None)
        return;
    // A step that performs from waiting also passes through here, so started and performed can
    // come in the same frame.
    if (m_Phase == InputPhase::Waiting) {
        m_Phase = InputPhase::Started;
        m_StartTime = Clock::UnscaledTime();
        Raise(onStarted, InputPhase::Started, m_Reading);
    }
    // A listener may have disabled or rebound the action by now.
    if (step == InteractionStep::Start || !IsInProgress())
        return;

    m_Phase = InputPhase::Performed;
    m_PerformedFrame = Clock::FrameCount();
    // Copied because ReturnToWaiting clears m_Reading. After Perform the action is already waiting
    // when listeners hear of it, and no cancel follows; PerformAndStay leaves it in progress until
    // one does.
    const ControlReading reading = m_Reading;
    if (step == InteractionStep::Perform)
        ReturnToWaiting();
    Raise(onPerformed, InputPhase::Performed, reading);
}

void InputAction::Cancel() {
    if (!IsInProgress())
        return;
    const ControlReading last{.device = m_Reading.device};
    ReturnToWaiting();
    Raise(onCanceled, InputPhase::Canceled, last);
}

void InputAction::ReturnToWaiting() {
    m_Phase = InputPhase::Waiting;
    m_Reading = {};
    // A button that is still down must be let go before it can start the action again.
    IgnoreHeldButtons();
    for (const BindingSource& source : m_Sources) {
        if (InputInteraction* interaction = source.Interaction())
            interaction->Reset();
    }
}

void InputAction::Raise(const Action<InputContext>& event, InputPhase phase, const ControlReading& reading) {
    RunLogged(this, [&] { event({this, phase, reading.value, reading.device}); });
}

} // namespace Engine
