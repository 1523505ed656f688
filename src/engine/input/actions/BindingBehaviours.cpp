/*
 * Turns the text of a binding, such as "Tap(duration=0.3),Press", into behaviour objects. Create
 * takes one call after another off the text, parses its numbers and looks its name up in a table
 * per kind of behaviour, to which Register adds. The interactions here store nothing but their
 * settings: the caller hands in phase, value and elapsed time each frame and carries out the step
 * returned.
 */
#include "engine/input/actions/BindingBehaviours.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Strings.h"

namespace Engine {
namespace {

// Performs as soon as the value reaches the press point and stays performed until it falls below
// the release point.
class Press final : public InputInteraction {
public:
    InteractionStep Process(const InteractionState& state) override {
        if (state.phase == InputPhase::Waiting)
            return state.IsPressed() ? InteractionStep::PerformAndStay : InteractionStep::None;
        return state.IsReleased() ? InteractionStep::Cancel : InteractionStep::None;
    }
};

class Tap final : public InputInteraction {
public:
    explicit Tap(const BehaviourParameters& parameters) : m_Duration(parameters.Get("duration", TAP_SECONDS)) {}

    InteractionStep Process(const InteractionState& state) override {
        if (state.phase == InputPhase::Waiting)
            return state.IsPressed() ? InteractionStep::Start : InteractionStep::None;
        // Release is checked before the time, in Hold as well, so that the two agree. With the
        // default of 0.25, a release first seen at 0.27 performs the tap and cancels the hold; a
        // press still down at 0.25 does the opposite.
        if (state.IsReleased())
            return InteractionStep::Perform;
        return state.secondsSinceStart >= m_Duration ? InteractionStep::Cancel : InteractionStep::None;
    }

private:
    float m_Duration;
};

class Hold final : public InputInteraction {
public:
    explicit Hold(const BehaviourParameters& parameters) : m_Duration(parameters.Get("duration", TAP_SECONDS)) {}

    InteractionStep Process(const InteractionState& state) override {
        if (state.phase == InputPhase::Waiting)
            return state.IsPressed() ? InteractionStep::Start : InteractionStep::None;
        if (state.IsReleased())
            return InteractionStep::Cancel;
        // The phase check keeps a hold that has already performed from performing again each
        // frame.
        const bool isDue = state.phase == InputPhase::Started && state.secondsSinceStart >= m_Duration;
        return isDue ? InteractionStep::PerformAndStay : InteractionStep::None;
    }

private:
    float m_Duration;
};

/// Stretches the tilts between the two limits over 0 to 1.
class StickDeadzone final : public InputProcessor {
public:
    explicit StickDeadzone(const BehaviourParameters& parameters)
        : m_Min(parameters.Get("min", 0.15f)), m_Max(parameters.Get("max", 0.95f)) {}

    Vector2 Process(Vector2 value) const override {
        // Works on the length and keeps the direction, so diagonals are treated like straight
        // tilts. With the default limits, a tilt of 0.55 becomes (0.55 - 0.15) / 0.8 = 0.5.
        return value.Normalized() * Math::InverseLerp(m_Min, m_Max, value.Magnitude());
    }

private:
    float m_Min;
    float m_Max;
};

class ScaleVector2 final : public InputProcessor {
public:
    // An axis left out keeps the factor 1, so "y=-1" alone flips only the vertical.
    explicit ScaleVector2(const BehaviourParameters& parameters)
        : m_Scale(parameters.Get("x", 1), parameters.Get("y", 1)) {}

    Vector2 Process(Vector2 value) const override { return value * m_Scale; }

private:
    Vector2 m_Scale;
};

/// Four buttons as a direction of length 1.
class Dpad final : public InputComposite {
public:
    // Names that are not one of the four directions are ignored.
    void SetPart(std::string_view name, int number) override {
        for (Direction& direction : m_Directions) {
            if (direction.name == name)
                direction.part = number;
        }
    }

    // A direction without a control keeps part 0, which is at rest and adds nothing. Opposite
    // buttons cancel out, and up with right gives about (0.71, 0.71) rather than (1, 1).
    Vector2 ReadValue(CompositeParts parts) const override {
        Vector2 sum;
        for (const Direction& direction : m_Directions) {
            if (parts[direction.part].Magnitude() >= BUTTON_PRESS_POINT)
                sum += direction.vector;
        }
        return sum.Normalized();
    }

private:
    struct Direction {
        std::string_view name;
        Vector2 vector;
        int part = 0;
    };
    std::array<Direction, 4> m_Directions{
        {{"up", Vector2::Up()}, {"down", Vector2::Down()}, {"left", Vector2::Left()}, {"right", Vector2::Right()}}};
};

// Gives every behaviour the same factory signature, whether or not its constructor takes
// parameters.
template <class T>
std::unique_ptr<T> New(const BehaviourParameters& parameters) {
    if constexpr (std::constructible_from<T, BehaviourParameters>)
        return std::make_unique<T>(parameters);
    else
        return std::make_unique<T>();
}

template <class Behaviour>
using Factories = std::map<std::string, typename BindingBehaviours<Behaviour>::Factory>;

template <class Behaviour>
Factories<Behaviour>& FactoriesOf() {
    // Built on first use, so a Register call during static initialisation already finds the
    // standard entries. The lookup is by type, so each kind may appear only once in the tuple.
    static std::tuple all{
        Factories<InputInteraction>{{"Press", &New<Press>}, {"Tap", &New<Tap>}, {"Hold", &New<Hold>}},
        Factories<InputProcessor>{{"StickDeadzone", &New<StickDeadzone>}, {"ScaleVector2", &New<ScaleVector2>}},
        Factories<InputComposite>{{"Dpad", &New<Dpad>}}};
    return std::get<Factories<Behaviour>>(all);
}

// Reads "x=2,y=3" into a map. Empty pieces are dropped, so "()" is valid; a piece without exactly
// one "=" or without a number throws. When a name is repeated, the last value wins.
BehaviourParameters ParseParameters(std::string_view text) {
    BehaviourParameters parameters;
    for (const std::string& assignment : Strings::Split(text, ',', Strings::EmptyParts::Drop)) {
        const std::vector<std::string> sides = Strings::Split(assignment, '=');
        const std::optional<float> value = sides.size() == 2 ? Strings::ParseFloat(sides[1]) : std::nullopt;
        if (!value)
            throw FormatException("Malformed binding parameter '" + assignment + "'");
        parameters.values[Strings::Trim(sides[0])] = *value;
    }
    return parameters;
}

/// Takes the first call off the front of the text.
std::pair<std::string, BehaviourParameters> TakeCall(std::string_view& text) {
    // Without a bracket or comma, the name is the whole rest of the text. For
    // "Tap(duration=0.3),Press" it is "Tap", and "Press" is left for the next round.
    const std::string_view name = text.substr(0, text.find_first_of("(,"));
    text.remove_prefix(name.size());
    BehaviourParameters parameters;
    if (text.starts_with('(')) {
        // The first closing bracket ends the call, so brackets cannot be nested.
        const std::size_t close = text.find(')');
        if (close == std::string_view::npos)
            throw FormatException("Unclosed bracket after '" + std::string(name) + "'");
        parameters = ParseParameters(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
    }
    if (text.starts_with(','))
        text.remove_prefix(1);
    // Trimming allows spaces after the commas between calls.
    return {Strings::Trim(name), parameters};
}

} // namespace

float BehaviourParameters::Get(const std::string& name, float fallback) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

template <class Behaviour>
void BindingBehaviours<Behaviour>::Register(const std::string& name, Factory factory) {
    // Replaces an existing entry of the same name, including a standard one.
    FactoriesOf<Behaviour>()[name] = std::move(factory);
}

template <class Behaviour>
std::vector<std::unique_ptr<Behaviour>> BindingBehaviours<Behaviour>::Create(std::string_view calls) {
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    // Empty text gives an empty list, and a comma at the very end adds nothing. An empty name
    // between two commas is looked up like any other.
    while (!calls.empty()) {
        const auto [name, parameters] = TakeCall(calls);
        if (!FactoriesOf<Behaviour>().contains(name))
            throw FormatException("Unknown binding behaviour '" + name + "'");
        behaviours.push_back(FactoriesOf<Behaviour>().at(name)(parameters));
    }
    return behaviours;
}

// The member templates are defined in this source file, so each kind that other code uses must be
// instantiated here. A further kind also needs its own table in FactoriesOf.
template struct BindingBehaviours<InputInteraction>;
template struct BindingBehaviours<InputProcessor>;
template struct BindingBehaviours<InputComposite>;

} // namespace Engine
