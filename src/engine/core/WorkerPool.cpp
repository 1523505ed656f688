#include "engine/core/WorkerPool.h"

#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

/// For the main thread: a job that has ended on a worker thread, with what it threw, or else a callback.
struct Mail {
    Ptr<JobBase> job;
    Error error;
    Action<> callback;

    void Deliver() const {
        if (job) {
            job->Finish(error);
        } else {
            callback();
        }
    }
};

/// Takes an ended job itself rather than a callback that finishes it: a callback made on a worker thread would take
/// its block from that thread's recycled blocks and give it to the main thread's when freed, and the main thread's
/// would grow by one with every job.
class Mailbox {
public:
    void Post(Mail mail) {
        const std::scoped_lock lock(m_Mutex);
        m_Mail.push_back(std::move(mail));
    }

    std::vector<Mail> Take() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Mail, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<Mail> m_Mail;
};

class Workers {
public:
    explicit Workers(Mailbox& mailbox) : m_Mailbox(mailbox) {}

    void Submit(Ptr<JobBase> job) {
        constexpr unsigned mostThreads = 4;
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back(std::move(job));
        ++m_Unfinished;
        if (m_Threads.size() < std::min(m_Unfinished, mostThreads)) {
            m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        m_Changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(m_Mutex);
        while (m_Changed.wait(lock, stop, [this] { return !m_Queue.empty(); })) {
            Ptr<JobBase> job = std::move(m_Queue.front());
            m_Queue.pop_front();
            lock.unlock();
            Execute(std::move(job));
            lock.lock();
            --m_Unfinished;
            m_Changed.notify_all();
        }
    }

    /// Hands the job back, so that it and its captures are freed on the main thread.
    void Execute(Ptr<JobBase> job) {
        Error error;
        try {
            job->Execute();
        } catch (...) {
            error = Error::Current();
        }
        m_Mailbox.Post({.job = std::move(job), .error = std::move(error)});
    }

    Mailbox& m_Mailbox;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Ptr<JobBase>> m_Queue;
    unsigned m_Unfinished = 0;
    std::vector<std::jthread> m_Threads; // last, so that they are joined first
};

Mailbox mailbox;
Workers workers(mailbox);

void DeliverMail() {
    for (const Mail& mail : mailbox.Take()) {
        RunLogged(nullptr, [&] { mail.Deliver(); });
    }
}

void DropWork() {
    workers.WaitUntilIdle();
    mailbox.Take();
}

const FrameHook hook(FramePhase::Begin, &DeliverMail, std::numeric_limits<int>::min());
const ProcessReset stopWork(&DropWork, ResetPhase::Threads);
const ProcessReset dropLateWork(&DropWork, ResetPhase::Services);

} // namespace

void JobBase::ThrowUnlessSucceeded() const {
    if (!IsDone()) {
        throw InvalidOperationException("The job is not done");
    }
    if (GetError()) {
        GetError().Rethrow();
    }
}

void WorkerPool::Submit(Ptr<JobBase> job) {
    workers.Submit(std::move(job));
}

void WorkerPool::WaitUntilIdle() {
    workers.WaitUntilIdle();
}

bool IsMainThread() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void PostToMainThread(Action<> callback) {
    mailbox.Post({.callback = std::move(callback)});
}

} // namespace Engine
