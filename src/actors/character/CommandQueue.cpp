#include "actors/character/CommandQueue.h"

#include "combat/damage/DamageCommand.h"
#include "engine/core/Prefetch.h"

namespace Velk {

namespace {

/// How many times a queue was cleared, so that a pass learns that a command it ran cleared its own.
std::uint64_t queuesCleared = 0;

bool BlocksActions(const Ptr<CharacterCommand>& queued) {
    const auto damage = queued.As<DamageCommand>();
    return damage && (damage->IsBlow() || damage->IsActivateBreak());
}

} // namespace

bool CharacterCommandEnqueueRule::Allow(const Ptr<CharacterCommand>& enqueueCommand,
                                        std::span<const Ptr<CharacterCommand>> queue) {
    if (!enqueueCommand)
        return true;
    if (!enqueueCommand.Is<AttackCommand>() && !enqueueCommand.Is<ActionCommand>())
        return true;
    return std::none_of(queue.begin(), queue.end(), BlocksActions);
}

void CharacterCommandQueue::Enqueue(const Ptr<CharacterCommand>& command) {
    if (m_Queue.Count() != 0 && !m_Rule.Allow(command, Commands()))
        return;
    m_Queue.PushBack(command);
}

void CharacterCommandQueue::Queue::PushBack(const Ptr<CharacterCommand>& command) {
    if (!m_InList && m_Count == 0) {
        m_Lone = command;
        m_Count = 1;
        return;
    }
    if (!m_InList) {
        // A frame seldom queues more than a few commands: room for them at the first, which the list then keeps.
        constexpr std::size_t USUAL_COUNT = 8;
        if (m_List.capacity() == 0)
            m_List.reserve(USUAL_COUNT);
        m_List.push_back(std::move(m_Lone));
        m_InList = true;
    }
    m_List.push_back(command);
    m_Count = static_cast<std::uint32_t>(m_List.size());
}

void CharacterCommandQueue::Queue::DropAll() {
    m_Lone = nullptr;
    m_List.clear();
    m_InList = false;
    m_Count = 0;
}

void CharacterCommandQueue::Queue::DropFirst(std::size_t count) {
    if (!m_InList) {
        if (count > 0)
            DropAll();
        return;
    }
    m_List.erase(m_List.begin(), m_List.begin() + static_cast<std::ptrdiff_t>(count));
    m_Count = static_cast<std::uint32_t>(m_List.size());
}

void CharacterCommandQueue::Queue::DropEmptyPlaces() {
    if (!m_InList) {
        if (!m_Lone)
            DropAll();
        return;
    }
    std::erase_if(m_List, [](const Ptr<CharacterCommand>& command) { return !command; });
    m_Count = static_cast<std::uint32_t>(m_List.size());
}

void CharacterCommandQueue::Prefetch() const {
    // A lone command lies in the queue itself; the places of more are in a list, of which the first few suffice.
    constexpr std::size_t MOST = 4;
    const Ptr<CharacterCommand>* const places = m_Queue.Places();
    for (std::size_t each = 0; each < std::min(m_Queue.Count(), MOST); ++each)
        Engine::PrefetchLine(places[each].Get());
}

// The pass takes each command out of its place and empties the queue at the end, rather than erasing from the front,
// which would move what is behind each time; the queue keeps its memory for the next frame. A place taken out holds
// nothing, which the rule lets pass and the pass skips. A command may clear a queue, this one or another, and enqueue
// anew: the pass then looks again from the front, where only what has not run yet holds a command.
void CharacterCommandQueue::Execute(Character& character) {
    if (m_Queue.Count() == 0)
        return;
    std::size_t next = 0;
    try {
        // The places are found again for each command: one that the last command queued may have moved them.
        while (next < m_Queue.Count()) {
            const Ptr<CharacterCommand> command = std::move(m_Queue.Places()[next]);
            const std::uint64_t clears = queuesCleared;
            if (command) {
                command->Execute(character);
                command->Dispose();
            }
            next = queuesCleared == clears ? next + 1 : 0;
        }
    } catch (...) {
        // What ran is gone, as it would be after a pass that ended; the rest waits for the next one. The places taken
        // out are the ones to drop, not a count of them: the command that failed may have cleared the queue and
        // queued anew, so that what ran no longer stands at the front.
        m_Queue.DropEmptyPlaces();
        throw;
    }
    m_Queue.DropAll();
}

// Each command is taken out of its place before it is disposed, as the pass does, so that clearing keeps the queue's
// memory: an empty queue taken in exchange would be allocated anew at every clear, and most clears find nothing.
// A command that a disposal queues stays queued; a disposal that clears again meets only what is not disposed yet.
void CharacterCommandQueue::Clear() {
    ++queuesCleared;
    const std::size_t count = m_Queue.Count();
    for (std::size_t i = 0; i < count && i < m_Queue.Count(); ++i)
        if (const Ptr<CharacterCommand> command = std::move(m_Queue.Places()[i]))
            command->Dispose();
    if (m_Queue.Count() <= count)
        m_Queue.DropAll();
    else
        m_Queue.DropFirst(count);
}

} // namespace Velk
