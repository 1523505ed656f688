#pragma once

#include "app/utility/collections/CommandQueue.h"

namespace Velk {

class OwnerlessCommandExecutor;

/// Work that belongs to no character. It runs as soon as it is queued, in the caller's frame.
class OwnerlessCommand : public Object, public ICommand<OwnerlessCommandExecutor> {
public:
    void Dispose() override {}
};

/// An ownerless command that needs nothing of the executor.
class NoHandlerOwnerlessCommand : public OwnerlessCommand {
public:
    void Execute(OwnerlessCommandExecutor& /*handler*/) final { Execute(); }
    virtual void Execute() = 0;
};

using OwnerlessCommandQueue = CommandQueue<OwnerlessCommand, OwnerlessCommandExecutor>;

/// Runs ownerless commands. A command queued from inside another runs inside that nested call.
class OwnerlessCommandExecutor {
public:
    /// Runs the command, and whatever else waits, before it returns.
    static void Enqueue(const Ptr<OwnerlessCommand>& command);
    /// Starts again from an empty queue.
    static void SetSingle();

private:
    static OwnerlessCommandExecutor& Instance();

    /// Shared with a pass that is running, which goes on with the queue it began with.
    std::shared_ptr<OwnerlessCommandQueue> m_Queue = std::make_shared<OwnerlessCommandQueue>();
};

} // namespace Velk
