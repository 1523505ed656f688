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

/// The commands of a character, run oldest first at its frame step, each disposed after it ran. A lone command waits
/// in the queue itself; more move to a list, which holds no memory until then and keeps what it took.
class CharacterCommandQueue {
public:
    /// Into an empty queue always; otherwise as the rule allows. A refused command is dropped silently.
    void Enqueue(const Ptr<CharacterCommand>& command);
    /// Commands enqueued while this runs run in the same pass.
    void Execute(Character& character);
    /// Disposes every command without running it.
    void Clear();
    std::size_t Count() const { return m_Queue.Count(); }
    /// Oldest first.
    std::span<const Ptr<CharacterCommand>> Commands() const { return {m_Queue.Places(), m_Queue.Count()}; }
    /// Asks the memory for the first line of the commands queued, ahead of the pass: a hint alone.
    void Prefetch() const;

private:
    /// The commands in their order. Most characters are given one command a frame, by a controller's pass over them:
    /// a lone one waits in place, beside the count, so that queueing and running it touch no other memory; a second
    /// moves both to the list, which holds no memory until then and keeps what it took.
    class Queue {
    public:
        std::size_t Count() const { return m_Count; }
        /// Where the commands lie; the places move when a command is added.
        const Ptr<CharacterCommand>* Places() const { return m_InList ? m_List.data() : &m_Lone; }
        Ptr<CharacterCommand>* Places() { return m_InList ? m_List.data() : &m_Lone; }
        void PushBack(const Ptr<CharacterCommand>& command);
        /// Empties the queue, which takes its next command in place again.
        void DropAll();
        void DropFirst(std::size_t count);
        void DropEmptyPlaces();

    private:
        Ptr<CharacterCommand> m_Lone;
        std::uint32_t m_Count = 0;
        /// Whether the commands are in the list rather than in `m_Lone`.
        bool m_InList = false;
        std::vector<Ptr<CharacterCommand>> m_List;
    };

    Queue m_Queue;
    CharacterCommandEnqueueRule m_Rule;
};

} // namespace Velk
