#pragma once

#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT {

/// A leaf that does something.
class TaskBase : public BehaviourInstanceBase {
public:
    /// Whether a class of task leaves its start or its end as they are: then its end only keeps the reason. A class
    /// that overrides a hook privately counts as overriding it, since its override cannot be seen from here.
    template <class Node>
    static constexpr std::uint8_t PLAIN_HOOKS =
        (requires {
            requires std::same_as<decltype(&Node::OnTerminate), void (TaskBase::*)(State)>;
            requires std::same_as<decltype(&Node::TerminateTask), void (TaskBase::*)(State)>;
        } ? STATE_END : 0) | (requires {
            requires std::same_as<decltype(&Node::InitializeTask), void (TaskBase::*)()>;
        } ? PLAIN_TASK_START : 0);

protected:
    virtual void InitializeTask() {}
    /// On every end, forced and aborted ones too: the place to stop the work.
    virtual void TerminateTask(State /*reason*/) {}

    void OnTerminate(State reason) override {
        TerminateTask(reason);
        BehaviourInstanceBase::OnTerminate(reason);
    }
};

/// Done within its start.
class InstantTaskBase : public TaskBase {
protected:
    /// True for success.
    virtual bool DoTask() = 0;

    void OnInitialize() override {
        TaskBase::OnInitialize();
        if (!(PlainHooks() & PLAIN_TASK_START)) {
            InitializeTask();
        }
        const State result = DoTask() ? State::Success : State::Failure;
        // Terminate, in place: every instant task ends through this.
        Evaluator::Working().Terminate(*this, result, false);
    }
    void OnUpdate() override {}
};

/// Updated every tick until it terminates itself.
class ContinuousTaskBase : public TaskBase {
protected:
    virtual void DoTask() = 0;

    void OnInitialize() override {
        TaskBase::OnInitialize();
        if (!(PlainHooks() & PLAIN_TASK_START)) {
            InitializeTask();
        }
    }
    void OnUpdate() override { DoTask(); }
};

template <std::derived_from<TaskBase> Node>
constexpr std::uint8_t PlainHooksOf(Node* /*kind*/) {
    return TaskBase::PLAIN_HOOKS<Node>;
}

template <class T>
using Task = BehaviourInstance<T, TaskBase>;
template <class T>
using InstantTask = BehaviourInstance<T, InstantTaskBase>;
template <class T>
using ContinuousTask = BehaviourInstance<T, ContinuousTaskBase>;

} // namespace Nivora::BT
