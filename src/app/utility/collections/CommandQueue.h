#pragma once

#include "engine/core/Ptr.h"

#include <deque>
#include <memory>

namespace Velk {

/// A unit of work on a target. Its queue disposes it after running it, or instead of running it.
template <class Target>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(Target& target) = 0;
    virtual void Dispose() = 0;
};

template <class Command, class Target>
class ICommandQueue {
public:
    virtual ~ICommandQueue() = default;
    virtual void Enqueue(Ptr<Command> command) = 0;
    virtual void Execute(Target& target) = 0;
    virtual void Clear() = 0;
};

/// Decides whether a command may join those that already wait.
template <class Command, class Target>
class ICommandEnqueueRule {
public:
    virtual ~ICommandEnqueueRule() = default;
    virtual bool Allow(const Command& enqueueCommand, const std::deque<Ptr<Command>>& queue) = 0;
};

/// Commands that run in the order in which they were queued.
template <class Command, class Target>
class CommandQueue : public ICommandQueue<Command, Target> {
public:
    using Rule = ICommandEnqueueRule<Command, Target>;

    void SetRule(std::unique_ptr<Rule> rule) { m_Rule = std::move(rule); }

    /// The rule is asked only while commands wait. A refused command is dropped without being disposed.
    void Enqueue(Ptr<Command> command) override {
        if (m_Queue.empty() || !m_Rule || m_Rule->Allow(*command, m_Queue))
            m_Queue.push_back(std::move(command));
    }

    /// Runs until the queue is empty, so commands queued meanwhile run too.
    void Execute(Target& target) override {
        while (!m_Queue.empty()) {
            const Ptr<Command> command = TakeFront();
            command->Execute(target);
            command->Dispose();
        }
    }

    void Clear() override {
        while (!m_Queue.empty())
            TakeFront()->Dispose();
    }

private:
    Ptr<Command> TakeFront() {
        Ptr<Command> command = std::move(m_Queue.front());
        m_Queue.pop_front();
        return command;
    }

    std::deque<Ptr<Command>> m_Queue;
    std::unique_ptr<Rule> m_Rule;
};

} // namespace Velk
