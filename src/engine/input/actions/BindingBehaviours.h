#pragma once

#include "engine/input/actions/InputControl.h"

#include <functional>
#include <map>
#include <memory>

// What a binding can name besides a control. The standard ones are the interactions "Tap", "Hold" and "Press", the
// processors "StickDeadzone" and "ScaleVector2", and the composite "Dpad".

namespace Engine {

/// A press is a tap up to this long and a hold from then on, so that no press is neither.
inline constexpr float TAP_SECONDS = 0.25f;

/// The numbers in the brackets of a call such as "ScaleVector2(x=2,y=2)".
struct BehaviourParameters {
    float Get(const std::string& name, float fallback) const;

    std::map<std::string, float> values;
};

enum class InputPhase {
    Disabled = 0,
    Waiting = 1,
    Started = 2,
    Performed = 3,
    Canceled = 4
};

struct InteractionState {
    /// Waiting, Started or Performed.
    InputPhase phase = InputPhase::Waiting;
    ControlReading reading;
    float secondsSinceStart = 0;

    bool IsPressed() const { return reading.Magnitude() >= BUTTON_PRESS_POINT; }
    bool IsReleased() const { return reading.Magnitude() < BUTTON_RELEASE_POINT; }
};

enum class InteractionStep {
    None,
    Start,
    /// Performs, and waits for the next press.
    Perform,
    /// Performs, and remains so until it cancels.
    PerformAndStay,
    Cancel
};

/// Decides, once a frame, what a binding's value means for its action.
class InputInteraction {
public:
    virtual ~InputInteraction() = default;
    virtual InteractionStep Process(const InteractionState& state) = 0;
    /// Called whenever the action goes back to waiting.
    virtual void Reset() {}
};

class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual Vector2 Process(Vector2 value) const = 0;
};

/// The readings of a composite's parts, by part number.
using CompositeParts = std::span<const ControlReading>;

/// Makes one value of several controls.
class InputComposite {
public:
    virtual ~InputComposite() = default;
    /// Tells it the number, from 1, of a part that has a control. The name is in lower case. Part 0 is always at rest.
    virtual void SetPart(std::string_view name, int number) = 0;
    virtual Vector2 ReadValue(CompositeParts parts) const = 0;
};

/// The behaviours of one kind by name. Registrations last for the process.
template <class Behaviour>
struct BindingBehaviours {
    using Factory = std::function<std::unique_ptr<Behaviour>(const BehaviourParameters&)>;

    static void Register(const std::string& name, Factory factory);
    /// One for each call of the text. Throws FormatException for an unknown name or a malformed call.
    static std::vector<std::unique_ptr<Behaviour>> Create(std::string_view calls);
};

} // namespace Engine
