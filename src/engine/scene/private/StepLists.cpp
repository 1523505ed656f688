#include "engine/scene/private/StepLists.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace Engine::Detail {
namespace {

/// Components that come in during play are few; std::stable_sort would take a buffer for them every time.
constexpr std::size_t MOST_SORTED_IN_PLACE = 64;
/// How many places ahead of the running component the step lists begin to prefetch: one place for each depth.
constexpr int PREFETCH_DEPTHS = 2;

/// Sorts the batch by step order, keeping the order of enabling among equals. Each component's order is asked once:
/// a batch of many, as a crowd's pop enables, would otherwise ask it through its handle at every comparison.
void SortStably(std::vector<Handle<Component>>& components, std::vector<std::pair<int, std::uint32_t>>& orders,
                std::vector<Handle<Component>>& sorted, const auto& orderOf) {
    if (components.size() <= MOST_SORTED_IN_PLACE) {
        for (auto next = components.begin(); next != components.end(); ++next) {
            const auto place = std::upper_bound(components.begin(), next, *next,
                                                [&](const auto& a, const auto& b) { return orderOf(a) < orderOf(b); });
            std::rotate(place, next, next + 1);
        }
        return;
    }
    orders.clear();
    for (std::size_t index = 0; index < components.size(); ++index)
        orders.emplace_back(orderOf(components[index]), static_cast<std::uint32_t>(index));
    // The places break ties, so an unstable sort keeps the order of enabling.
    std::ranges::sort(orders);
    sorted.clear();
    for (const auto& [order, index] : orders)
        sorted.push_back(std::move(components[index]));
    components.swap(sorted);
    sorted.clear();
}

} // namespace

StepLists& StepLists::I() {
    static StepLists lists;
    return lists;
}

void StepLists::Enable(Component& component) {
    m_Waiting.push_back(&component);
}

void StepLists::Disable(Component& component) {
    for (std::size_t step = 0; step < m_Lists.size(); ++step) {
        Remove(component, step);
    }
}

void StepLists::Leave(Component& component, Step step) {
    component.m_UnusedSteps |= Bit(step);
    Remove(component, static_cast<std::size_t>(step));
}

void StepLists::Resume(Component& component, Step step) {
    if (!IsPaused(component, step)) {
        return;
    }
    component.m_UnusedSteps &= static_cast<std::uint8_t>(~Bit(step));
    if (component.m_IsRunning) {
        m_Waiting.push_back(&component);
    }
}

void StepLists::Run(Step step) {
    Admit();
    Tidy(static_cast<std::size_t>(step));
    // Nothing joins during a step, so the list stays where it is.
    const List& list = m_Lists[static_cast<std::size_t>(step)];
    const std::span<Component* const> members = list.Members;
    // Only the frame's and the animation's steps have components that ask for anything.
    const bool asksAhead =
        list.AskingAhead >= StepLists::FEWEST_ASKING_AHEAD && (step == Step::Update || step == Step::Animation);
    switch (step) {
    case Step::Fixed:
        return CallEach<&Component::FixedStep>(members, step, asksAhead);
    case Step::Update:
        return CallEach<&Component::UpdateStep>(members, step, asksAhead);
    case Step::Animation:
        return CallEach<&Component::AnimationStep>(members, step, asksAhead);
    case Step::AfterFrame:
        return CallEach<&Component::AfterFrameStep>(members, step, asksAhead);
    case Step::EndOfFrame:
        return CallEach<&Component::EndOfFrameStep>(members, step, asksAhead);
    }
}

template <void (Component::*Method)()>
void StepLists::CallEach(std::span<Component* const> members, Step step, bool asksAhead) {
    // Inline in both loops: a call of its own would cost each member more than the loop does.
    const auto call = [](Component* const component) __attribute__((always_inline)) {
        try {
            if (component) {
                (component->*Method)();
            }
        } catch (...) {
            EngineLog::Exception(Error::Current(), component);
        }
    };
    // A list where none asks ahead, as most lists are on most frames, only calls: each member in its place, read as
    // its turn comes, since a member gone meanwhile leaves its place empty.
    if (!asksAhead) {
        for (Component* const* place = members.data(); place != members.data() + members.size(); ++place) {
            call(*place);
        }
        return;
    }
    // While one component runs, the memory brings what the next ones will read, deeper as each comes nearer: the first
    // line of one a place beyond the deepest, then the own lines of each that asks ahead, then what they point at. A
    // component's step reaches its objects one through another, so that without this their misses would come one
    // after another.
    const std::size_t count = members.size();
    const auto prefetch = [members, count, step](std::size_t at, int depth) {
        if (at < count && members[at] && members[at]->m_AsksAhead) {
            members[at]->PrefetchStep(step, depth);
        }
    };
    for (std::size_t each = 0; each < count; ++each) {
        if (each + PREFETCH_DEPTHS + 1 < count) {
            PrefetchLine(members[each + PREFETCH_DEPTHS + 1]);
        }
        for (int depth = 0; depth < PREFETCH_DEPTHS; ++depth) {
            prefetch(each + static_cast<std::size_t>(PREFETCH_DEPTHS - depth), depth);
        }
        call(members[each]);
    }
}

void StepLists::Admit() {
    const auto orderOf = [](const Handle<Component>& component) { return component ? component->StepOrder() : 0; };
    while (!m_Waiting.empty()) {
        m_Admitting.swap(m_Waiting);
        if (!std::ranges::is_sorted(m_Admitting, {}, orderOf)) {
            SortStably(m_Admitting, m_AdmittingOrders, m_Sorted, orderOf);
        }
        for (const Handle<Component>& handle : m_Admitting) {
            Component* component = handle.Get();
            if (component && component->m_IsRunning && !std::exchange(component->m_IsStarted, true)) {
                RunLogged(component, [component] { component->WhenStarted(); });
            }
            if (component && component->m_IsRunning) {
                Join(*component);
            }
        }
        m_Admitting.clear();
        // The list that took this batch stays the one that takes the next: with the two trading places every frame,
        // each would have to grow to the most enabled at once before a frame allocated nothing.
        if (m_Waiting.empty()) {
            m_Waiting.swap(m_Admitting);
        }
    }
}

void StepLists::ForgetDestroyed() {
    std::erase_if(m_Waiting, [](const Handle<Component>& component) { return !component; });
}

void StepLists::Clear() {
    *this = StepLists();
}

void StepLists::Join(Component& component) {
    const int order = component.StepOrder();
    for (std::size_t step = 0; step < m_Lists.size(); ++step) {
        if (component.m_StepSlots[step] == Component::NOT_LISTED && !(component.m_UnusedSteps & (1 << step))) {
            List& list = m_Lists[step];
            component.m_StepSlots[step] = static_cast<std::int32_t>(list.Members.size());
            list.Members.push_back(&component);
            list.AskingAhead += component.m_AsksAhead ? 1 : 0;
            list.IsUntidy |= order < list.HighestOrder;
            list.HighestOrder = std::max(list.HighestOrder, order);
        }
    }
}

void StepLists::Remove(Component& component, std::size_t step) {
    const std::int32_t slot = std::exchange(component.m_StepSlots[step], Component::NOT_LISTED);
    if (slot != Component::NOT_LISTED) {
        List& list = m_Lists[step];
        list.Members[static_cast<std::size_t>(slot)] = nullptr;
        list.AskingAhead -= component.m_AsksAhead ? 1 : 0;
        list.IsUntidy = true;
    }
}

void StepLists::Tidy(std::size_t step) {
    List& list = m_Lists[step];
    if (!std::exchange(list.IsUntidy, false)) {
        return;
    }
    std::vector<Component*>& members = list.Members;
    std::erase(members, nullptr);
    // An insertion sort: stable, quick when few are out of place, and it allocates nothing.
    for (auto next = members.begin();
         (next = std::ranges::is_sorted_until(next, members.end(), {}, &Component::StepOrder)) != members.end();) {
        const auto place =
            std::ranges::upper_bound(members.begin(), next, (*next)->StepOrder(), {}, &Component::StepOrder);
        std::rotate(place, next, next + 1);
    }
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        members[slot]->m_StepSlots[step] = static_cast<std::int32_t>(slot);
    }
}

} // namespace Engine::Detail

namespace Engine {

using Detail::StepLists;

void PauseStep(Component& component, ComponentStep step) {
    StepLists::I().Pause(component, step);
}

void ResumeStep(Component& component, ComponentStep step) {
    StepLists::I().Resume(component, step);
}

bool IsStepPaused(const Component& component, ComponentStep step) {
    return StepLists::IsPaused(component, step);
}

} // namespace Engine
