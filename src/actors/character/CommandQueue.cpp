#include "actors/character/CommandQueue.h"

#include "combat/damage/DamageCommand.h"

namespace Velk {

namespace {

bool BlocksActions(const Ptr<CharacterCommand>& queued) {
    const auto damage = queued.As<DamageCommand>();
    return damage && (damage->IsBlow() || damage->IsActivateBreak());
}

} // namespace

bool CharacterCommandEnqueueRule::Allow(const Ptr<CharacterCommand>& enqueueCommand,
                                        const std::deque<Ptr<CharacterCommand>>& queue) {
    if (!enqueueCommand)
        return true;
    if (!enqueueCommand.Is<AttackCommand>() && !enqueueCommand.Is<ActionCommand>())
        return true;
    return std::none_of(queue.begin(), queue.end(), BlocksActions);
}

void CharacterCommandQueue::Enqueue(const Ptr<CharacterCommand>& command) {
    if (!m_Queue.empty() && m_Rule && !m_Rule->Allow(command, m_Queue))
        return;
    m_Queue.push_back(command);
}

void CharacterCommandQueue::Execute(Character& character) {
    while (!m_Queue.empty()) {
        const Ptr<CharacterCommand> command = std::move(m_Queue.front());
        m_Queue.pop_front();
        if (!command)
            continue;
        command->Execute(character);
        command->Dispose();
    }
}

void CharacterCommandQueue::Clear() {
    std::deque<Ptr<CharacterCommand>> taken;
    taken.swap(m_Queue);
    for (const Ptr<CharacterCommand>& command : taken)
        if (command)
            command->Dispose();
}

} // namespace Velk
