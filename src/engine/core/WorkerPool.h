#pragma once

#include "engine/core/AsyncOperation.h"

#include <optional>

namespace Engine {

/// Work running on a worker thread. It is done from the start of the first frame after the work has ended.
class JobBase : public AsyncOperation {
public:
    /// On the worker thread.
    virtual void Execute() = 0;

protected:
    void ThrowUnlessSucceeded() const;
};

template <class T = void>
class Job final : public JobBase {
public:
    explicit Job(Func<T()> work) : m_Work(std::move(work)) {}

    /// Throws what the work threw, or InvalidOperationException before it is done.
    decltype(auto) Result() {
        ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *m_Result;
        }
    }

    void Execute() override {
        if constexpr (std::is_void_v<T>) {
            m_Work();
        } else {
            m_Result.emplace(m_Work());
        }
    }

private:
    Func<T()> m_Work;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> m_Result;
};

namespace WorkerPool {

void Submit(Ptr<JobBase> job);

/// Runs `work` on a worker thread. It must touch only what it captures by value, and nothing of the world.
template <class F>
Ptr<Job<std::invoke_result_t<F&>>> Run(F work) {
    auto job = Make<Job<std::invoke_result_t<F&>>>(std::move(work));
    Submit(job);
    return job;
}

/// Blocks until no job is queued or running, so that the next frame delivers them all.
void WaitUntilIdle();

} // namespace WorkerPool

bool IsMainThread();

/// From any thread: runs the callback on the main thread at the start of the next frame.
void PostToMainThread(Action<> callback);

} // namespace Engine
