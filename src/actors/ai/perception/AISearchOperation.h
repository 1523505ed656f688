#pragma once

#include "framework/visualscripting/Blackboard.h"

namespace Nivora::BT {
class Evaluator;
}

namespace Velk {
class Character;
class ITargetable;
} // namespace Velk

namespace Velk::AI {

class AIData;
class VelkBehaviourTree;

/// An enemy's target search: a tree of its own that runs on the enemy's blackboard until it reports a find.
class AISearchOperation final : public Object {
public:
    AISearchOperation(const Handle<Character>& owner, const Ptr<VelkBehaviourTree>& tree, const Ptr<AIData>& aIData);
    ~AISearchOperation() override;

    /// Puts the search aside when its owner is released: what runs is ended and the search tree starts over.
    void Rewind();
    /// The search for the owner's next life, on that life's data, as a new one would be; false when the search
    /// cannot be used again (it has no tree, or another tree or owner).
    bool Renew(const Handle<Character>& owner, const Ptr<VelkBehaviourTree>& tree, const Ptr<AIData>& aiData);

    void StartSearchTarget();
    /// One tick of the search tree; true, with the target, once the tree has searched. The caller keeps the search
    /// alive until it returns: a node may make its controller let go of it.
    bool TickSearchTarget(ITargetable*& target);
    /// Writes, as many as fit, the addresses of the lines that a tick reads before its tree's nodes, its own and its
    /// evaluator's, each reached through the one before, and gives how many it wrote: for an owner that asks for them
    /// ahead of the tick. Only to be prefetched.
    std::size_t TickLines(std::span<const void*> out) const;
    /// Ends a running search without an answer: its controller lets go of it, and whoever holds it ticks it no more.
    void Stop() { IsRunning = false; }

    // What every tick reads, together on one line of its own: whether it runs, its tree and where its blackboard keeps
    // the found flag. Its holders move it rather than count it, so that the object's head is not read either.
    alignas(64) bool IsRunning = false;

private:
    /// Out of a tick's way: a tree that raised, and the find that ends the search.
    [[gnu::noinline]] void Fail(const std::exception& error);
    [[gnu::noinline]] bool Find(const Nivora::VisualScripting::Blackboard& blackboard, ITargetable*& target);

    Ptr<Nivora::BT::Evaluator> m_Eval;
    Nivora::VisualScripting::BlackboardSlot m_IsSearchedSlot;

    // What only a start, a find or a failure reads.
    Weak<AIData> m_AiData;
    Nivora::VisualScripting::BlackboardSlot m_TargetSlot;
    Handle<Character> m_Owner;
};

} // namespace Velk::AI
