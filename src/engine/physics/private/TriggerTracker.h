#pragma once

#include "engine/physics/private/CollisionWorld.h"

namespace Engine {

/// Remembers which colliders overlap triggers, and tells their listeners what has changed.
class TriggerTracker {
public:
    /// Finds all overlaps first and only then delivers the notices, in the order in which the colliders were enabled.
    void Step(const CollisionWorld& world);
    void Clear();
    /// Tests every pair afresh at the next step, as after a change of the layer matrix.
    void ForgetSettled() { m_IsAnySettled = false; }
    /// The pairs that passed the layers and were tested for overlap, over all steps so far.
    std::uint64_t PairsTested() const { return m_PairsTested; }
    /// Whether a step skips the work that it can tell would change nothing: the search for pairs in a world that holds
    /// no trigger, and the walk that remembers which colliders were triggers while none has changed its kind. Off,
    /// every step does it all: what is heard is the same either way.
    void SetSkipping(bool isSkipping) { m_IsSkipping = isSkipping; }

private:
    /// A collider during one spell of being enabled.
    struct Party {
        Handle<Collider> collider;
        const CollisionProxy* proxy;
        std::uint64_t serial;

        /// The proxy is read only while its collider lives.
        bool IsPresent() const { return collider && proxy->serial == serial; }
    };

    struct Contact {
        Party older;
        Party newer;
        /// Whether the pair also overlapped in the other list's step.
        bool isInOther = false;

        auto Key() const { return std::pair(older.serial, newer.serial); }
    };

    using Notice = void (ITriggerListener::*)(Handle<Collider>);

    /// Which others a query records.
    enum class Partners {
        All,
        SettledTriggers
    };

    /// Whether nothing about the collider has changed since the last step, so that its pairs with others of the kind
    /// are those of the last step.
    bool IsSettled(const CollisionProxy& proxy) const;
    void Collect(const CollisionWorld& world);
    void CollectAround(const CollisionWorld& world, const CollisionProxy& proxy, Partners partners);
    /// Keeps the last step's contacts between settled colliders.
    void CarryOverSettled();
    void RememberTriggers(const CollisionWorld& world);
    /// Sorts the contacts found and drops repeats, moving each contact once.
    void SortCurrent();
    /// Marks in both lists the pairs that are in the other.
    void MatchWithPrevious();
    static void Deliver(const Contact& contact, Notice notice);

    /// The world's change count at the last step.
    std::uint64_t m_SettledUpTo = 0;
    bool m_IsAnySettled = false;
    bool m_IsSkipping = true;
    /// The world's count of changes of kind when the step last remembered the triggers.
    std::uint64_t m_TriggersRememberedAt = 0;
    bool m_IsAnyRemembered = false;
    std::uint64_t m_PairsTested = 0;
    std::vector<Contact> m_Previous;
    std::vector<Contact> m_Current;
    std::vector<Contact> m_Unsorted;
    /// The proxies that look for partners of every kind in this step, and those that look for settled triggers alone.
    std::vector<const CollisionProxy*> m_SeekingAll;
    std::vector<const CollisionProxy*> m_SeekingSettled;
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t>> m_Order;
};

namespace Physics {
/// The tracker that the fixed step runs.
TriggerTracker& StepTriggers();
} // namespace Physics

} // namespace Engine
