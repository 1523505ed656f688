#include "actors/character/CommandQueue.h"

#include "combat/damage/DamageCommand.h"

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
    if (!m_Queue.empty() && !m_Rule.Allow(command, m_Queue))
        return;
    // A frame seldom queues more than a few commands: room for them at the first, which the queue then keeps.
    constexpr std::size_t USUAL_COUNT = 8;
    if (m_Queue.capacity() == 0)
        m_Queue.reserve(USUAL_COUNT);
    m_Queue.push_back(command);
}

// The pass takes each command out of its place and empties the queue at the end, rather than erasing from the front,
// which would move what is behind each time; the queue keeps its memory for the next frame. A place taken out holds
// nothing, which the rule lets pass and the pass skips. A command may clear a queue, this one or another, and enqueue
// anew: the pass then looks again from the front, where only what has not run yet holds a command.
void CharacterCommandQueue::Execute(Character& character) {
    if (m_Queue.empty())
        return;
    std::size_t next = 0;
    try {
        while (next < m_Queue.size()) {
            const Ptr<CharacterCommand> command = std::move(m_Queue[next]);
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
        std::erase_if(m_Queue, [](const Ptr<CharacterCommand>& command) { return !command; });
        throw;
    }
    m_Queue.clear();
}

// Each command is taken out of its place before it is disposed, as the pass does, so that clearing keeps the queue's
// memory: an empty queue taken in exchange would be allocated anew at every clear, and most clears find nothing.
// A command that a disposal queues stays queued; a disposal that clears again meets only what is not disposed yet.
void CharacterCommandQueue::Clear() {
    ++queuesCleared;
    const std::size_t count = m_Queue.size();
    for (std::size_t i = 0; i < count && i < m_Queue.size(); ++i)
        if (const Ptr<CharacterCommand> command = std::move(m_Queue[i]))
            command->Dispose();
    if (m_Queue.size() <= count)
        m_Queue.clear();
    else
        m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Velk
