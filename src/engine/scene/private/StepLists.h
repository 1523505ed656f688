#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentSteps.h"

namespace Engine::Detail {

using Step = ComponentStep;

/// For each step of the frame, the started and enabled components that take part in it, in order.
class StepLists {
public:
    /// A list asks ahead of its members' steps only while this many of them ask: a crowd's parts, which the frame's
    /// other work pushes out of the cache between their steps, miss one after another without it, while a few
    /// characters' take no measurably longer, and asking would only add its instructions.
    static constexpr std::size_t FEWEST_ASKING_AHEAD = 24;

    static StepLists& I();

    /// The component is started, if need be, and listed before the next step runs.
    void Enable(Component& component);
    void Disable(Component& component);
    /// Takes the component out of one step for good.
    void Leave(Component& component, Step step);
    /// Takes it out of one step until it resumes it. A paused step counts as unused meanwhile: only a component that
    /// overrides the step pauses it, and one that does not leaves it again at once.
    void Pause(Component& component, Step step) { Leave(component, step); }
    /// Lists it again in that step before the next step runs, if it is running.
    void Resume(Component& component, Step step);
    static bool IsPaused(const Component& component, Step step) { return component.m_UnusedSteps & Bit(step); }

    void Run(Step step);
    /// Starts and lists the components that were enabled since the last step.
    void Admit();
    /// Lets go of the destroyed components that wait to be listed, which the next step would skip.
    void ForgetDestroyed();
    void Clear();

private:
    struct List {
        std::vector<Component*> Members; // null where one has left, until it is tidied
        /// How many of the members ask ahead of their steps.
        std::size_t AskingAhead = 0;
        int HighestOrder = std::numeric_limits<int>::min();
        bool IsUntidy = false;
    };

    static std::uint8_t Bit(Step step) { return static_cast<std::uint8_t>(1 << ToNumber(step)); }
    void Join(Component& component);
    void Remove(Component& component, std::size_t step);
    void Tidy(std::size_t step);
    template <void (Component::*Method)()>
    static void CallEach(std::span<Component* const> members, Step step, bool asksAhead);

    std::array<List, Component::STEP_COUNT> m_Lists;
    std::vector<Handle<Component>> m_Waiting;
    std::vector<Handle<Component>> m_Admitting;
    /// Room for sorting a large batch: each member's order and place, and the batch in order.
    std::vector<std::pair<int, std::uint32_t>> m_AdmittingOrders;
    std::vector<Handle<Component>> m_Sorted;
};

} // namespace Engine::Detail
