#pragma once

#include "engine/input/actions/BindingBehaviours.h"
#include "engine/input/actions/InputBinding.h"

namespace Engine {

class BindingSource;
class InputAction;

/// What an action tells its listeners.
struct InputContext {
    bool Started() const { return phase == InputPhase::Started; }
    bool Performed() const { return phase == InputPhase::Performed; }
    bool Canceled() const { return phase == InputPhase::Canceled; }

    Ptr<InputAction> action;
    InputPhase phase = InputPhase::Waiting;
    /// Zero when canceled. A button's value is in x.
    Vector2 value;
    InputDevice device = InputDevice::None;
};

/// Limits the bindings that are listened to.
struct BindingFilter {
    std::optional<BindingMask> mask;
    std::optional<std::vector<InputDevice>> devices;
};

/// Something that the player does, by whichever of its bindings. Enabled actions are brought up to date at the start
/// of each frame, in the order in which they were enabled. Started always comes before performed or canceled.
class InputAction final : public Object, public IDisposable {
public:
    enum class Type {
        /// Performed by a press. One that is held while the action is enabled does not count.
        Button,
        /// Follows the binding that is pushed furthest, and is performed at each change.
        Value
    };

    InputAction(std::string name, Type type, Uuid id = Uuid::New());
    ~InputAction() override;
    /// Disables it and drops its listeners.
    void Dispose() override;

    const std::string& Name() const { return m_Name; }
    const Uuid& Id() const { return m_Id; }

    void Enable();
    /// Cancels what is in progress.
    void Disable();
    bool IsEnabled() const { return m_Phase != InputPhase::Disabled; }

    InputPhase Phase() const { return m_Phase; }
    bool IsInProgress() const { return m_Phase == InputPhase::Started || m_Phase == InputPhase::Performed; }
    bool WasPerformedThisFrame() const;
    /// Zero and None unless it is in progress.
    Vector2 ReadValue() const { return m_Reading.value; }
    InputDevice ActiveDevice() const { return m_Reading.device; }
    bool IsPressed() const { return m_Reading.Magnitude() >= BUTTON_PRESS_POINT; }

    // A change of the bindings cancels what is in progress. One that throws changes nothing.
    const std::vector<InputBinding>& Bindings() const { return m_Bindings; }
    /// The first that matches, or -1.
    int FindBinding(const BindingMask& mask) const;
    void AddBinding(InputBinding binding);
    void ApplyBindingOverride(int index, BindingOverride overrides);
    /// Leaves the binding's other overrides as they are.
    void OverridePath(int index, std::string path);
    void RemoveAllBindingOverrides();
    void SetFilter(BindingFilter filter);

    Action<InputContext> onStarted;
    Action<InputContext> onPerformed;
    Action<InputContext> onCanceled;

    /// For the frame loop.
    static void UpdateAll();

private:
    void Rebuild(std::vector<InputBinding> bindings);
    void IgnoreHeldButtons();
    void Update();
    /// The source that drives the action in this frame.
    std::size_t ChooseSource() const;
    InteractionStep NextStep(const BindingSource& source) const;
    void Take(InteractionStep step);
    void Cancel();
    void ReturnToWaiting();
    void Raise(const Action<InputContext>& event, InputPhase phase, const ControlReading& reading);

    std::string m_Name;
    Type m_Type;
    Uuid m_Id;
    std::vector<InputBinding> m_Bindings;
    BindingFilter m_Filter;

    std::vector<BindingSource> m_Sources;
    std::size_t m_ActiveSource = 0;
    InputPhase m_Phase = InputPhase::Disabled;
    ControlReading m_Reading;
    double m_StartTime = 0;
    int m_PerformedFrame = -1;
};

} // namespace Engine
