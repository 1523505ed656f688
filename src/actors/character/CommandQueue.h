#pragma once

#include "actors/character/CharacterCommands.h"

namespace Velk {

/// Decides whether a command may join a queue that is not empty.
class ICharacterCommandEnqueueRule {
public:
    virtual ~ICharacterCommandEnqueueRule() = default;
    virtual bool Allow(const Ptr<CharacterCommand>& enqueueCommand, std::span<const Ptr<CharacterCommand>> queue) = 0;
};

/// Refuses an attack or an action behind a queued hit that blows the character away or activates a break.
class CharacterCommandEnqueueRule final : public ICharacterCommandEnqueueRule {
public:
    bool Allow(const Ptr<CharacterCommand>& enqueueCommand, std::span<const Ptr<CharacterCommand>> queue) override;
};

/// The commands of a character, run oldest first at its frame step, each disposed after it ran. An empty queue holds
/// no memory, and one that has been used keeps what it took.
class CharacterCommandQueue {
public:
    /// Into an empty queue always; otherwise as the rule allows. A refused command is dropped silently.
    void Enqueue(const Ptr<CharacterCommand>& command);
    /// Commands enqueued while this runs run in the same pass.
    void Execute(Character& character);
    /// Disposes every command without running it.
    void Clear();
    std::size_t Count() const { return m_Queue.size(); }
    /// Oldest first.
    std::span<const Ptr<CharacterCommand>> Commands() const { return m_Queue; }

private:
    std::vector<Ptr<CharacterCommand>> m_Queue;
    CharacterCommandEnqueueRule m_Rule;
};

} // namespace Velk
