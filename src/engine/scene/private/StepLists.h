#pragma once

#include "engine/scene/Component.h"

namespace Engine::Detail {

enum class Step {
    Fixed,
    Update,
    Animation,
    AfterFrame,
    EndOfFrame
};

/// For each step of the frame, the started and enabled components that take part in it, in order.
class StepLists {
public:
    static StepLists& I();

    /// The component is started, if need be, and listed before the next step runs.
    void Enable(Component& component);
    void Disable(Component& component);
    /// Takes the component out of one step for good.
    void Leave(Component& component, Step step);

    void Run(Step step);
    /// Starts and lists the components that were enabled since the last step.
    void Admit();
    void Clear();

private:
    struct List {
        std::vector<Component*> Members; // null where one has left, until it is tidied
        int HighestOrder = std::numeric_limits<int>::min();
        bool IsUntidy = false;
    };

    void Join(Component& component);
    void Remove(Component& component, std::size_t step);
    void Tidy(std::size_t step);
    template <void (Component::*Method)()>
    static void CallEach(std::span<Component* const> members);

    std::array<List, Component::STEP_COUNT> m_Lists;
    std::vector<Handle<Component>> m_Waiting;
    std::vector<Handle<Component>> m_Admitting;
};

} // namespace Engine::Detail
