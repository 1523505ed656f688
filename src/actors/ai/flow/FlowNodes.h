#pragma once

#include "actors/ai/AINode.h"
#include "framework/bt/nodes/Composites.h"
#include "framework/bt/nodes/SubBehaviourTree.h"

namespace Velk::AI {

using FoundationBehaviours::SelectorBase;
using FoundationBehaviours::SelectorBaseParam;
using FoundationBehaviours::SubBehaviourTreeBase;
using FoundationBehaviours::SubBehaviourTreeBaseParam;

class LockCounter;
class LockCountSelector;
class RepeatingSelector;
class SubBehaviourTreeSelector;
template <class T, class TT>
class SubBehaviourTreeWithArgBase;
class SubBehaviourTreeWithArg;
class SubBehaviourTreeWithArgFloat;

struct LockCounterParam final : ParamOf<LockCounter, DecoratorParam> {
    int32_t LockCounter = 0;
};

struct LockCountSelectorParam final : ParamOf<AI::LockCountSelector, SelectorBaseParam> {
    std::vector<int32_t> m_LockCounters;

    const std::vector<int32_t>& LockCounters() const { return m_LockCounters; }
};

struct RepeatingSelectorParam final : ParamOf<RepeatingSelector, SelectorBaseParam> {};

/// Runs one tree of a list, chosen by index when the AI's tree is built.
class SubBehaviourTreeSelectorParam final : public ParamOf<SubBehaviourTreeSelector, SubBehaviourTreeBaseParam> {
public:
    Ptr<BehaviourTree> GetRawBehaviourTree() const override;

    OverridableBase AICtrl = ControllerKey();
    std::vector<Ptr<BehaviourTree>> BehaviourTreeList;
    int32_t m_SubBehaviourTreeSelectorIdx = 0;

private:
    static inline ParameterBinding<int32_t> s_Binding = "SubBehaviourTreeSelectorIdx";
};

/// Runs a tree with three arguments written to "AI_SubTreeArg1" to "AI_SubTreeArg3".
template <class T>
class SubBehaviourTreeWithArgBaseParam : public SubBehaviourTreeBaseParam {
public:
    Ptr<BehaviourTree> GetRawBehaviourTree() const override { return ResolveStaticInDeriving(s_Binding); }
    std::string DisplayName() const override;

    Ptr<BehaviourTree> m_BehaviourTree;
    T SubTreeArg1 = 0;
    T SubTreeArg2 = 0;
    T SubTreeArg3 = 0;

private:
    static inline ParameterBinding<Ptr<BehaviourTree>> s_Binding = "BehaviourTree";
};

struct SubBehaviourTreeWithArgParam final
    : ParamOf<SubBehaviourTreeWithArg, SubBehaviourTreeWithArgBaseParam<int32_t>> {};
struct SubBehaviourTreeWithArgFloatParam final
    : ParamOf<SubBehaviourTreeWithArgFloat, SubBehaviourTreeWithArgBaseParam<float>> {};

/// Runs its child on one start, then fails the next `LockCounter` starts.
class LockCounter final : public Decorator<LockCounterParam> {
    void OnInitialize() override;

    ParameterBinding<int32_t> m_LockCounter = "LockCounter";
    int32_t m_Counter = 0;
};

/// A selector whose child that ran last rests for its number of runs.
class LockCountSelector final : public SelectorBase<LockCountSelectorParam> {
    void OnPrepare(const LockCountSelectorParam& param) override;
    void OnInitialize() override;
    void OnTerminate(State reason) override;
    void OnBeforeRunFirstChild() override;
    void OnChildFailed(BehaviourInstanceBase& child, State reason) override;

    void ResetCounters();
    void SetCurrentActiveNextUnlocked();
    void ProceedAllCounters();

    ParameterBinding<std::vector<int32_t>> m_LockCounters = "LockCounters";
    std::vector<int32_t> m_Counters;
    int32_t m_ExecutedIndex = -1;
};

/// A selector that starts over with its first child rather than fail.
class RepeatingSelector final : public SelectorBase<RepeatingSelectorParam> {
    void OnChildFailed(BehaviourInstanceBase& child, State reason) override;
    void OnLastChildFailed(BehaviourInstanceBase& child, State reason) override;
};

/// Its tree is chosen once, when the AI's tree is built; running it never chooses again.
class SubBehaviourTreeSelector final : public SubBehaviourTreeBase<SubBehaviourTreeSelectorParam> {
    /// The list as the tree binds it; the choice is made from the settings, so a run does not read it.
    ParameterBinding<std::vector<Ptr<BehaviourTree>>> m_BehaviourTreeList = "BehaviourTreeList";
};

template <class T, class TT>
class SubBehaviourTreeWithArgBase : public SubBehaviourTreeBase<T> {
protected:
    void OnPrepare(const T& param) override {
        m_InArg1Value = m_InArg1.Resolve(*this);
        m_InArg2Value = m_InArg2.Resolve(*this);
        m_InArg3Value = m_InArg3.Resolve(*this);
        static_cast<void>(param);
    }
    void InitializeTask() override {
        m_OutArg1.Set(*this, m_InArg1Value);
        m_OutArg2.Set(*this, m_InArg2Value);
        m_OutArg3.Set(*this, m_InArg3Value);
        SubBehaviourTreeBase<T>::InitializeTask();
    }

    ParameterBinding<TT> m_InArg1 = "SubTreeArg1";
    ParameterBinding<TT> m_InArg2 = "SubTreeArg2";
    ParameterBinding<TT> m_InArg3 = "SubTreeArg3";
    BlackboardAccessor<TT> m_OutArg1 = std::string("AI_SubTreeArg1");
    BlackboardAccessor<TT> m_OutArg2 = std::string("AI_SubTreeArg2");
    BlackboardAccessor<TT> m_OutArg3 = std::string("AI_SubTreeArg3");
    TT m_InArg1Value = 0;
    TT m_InArg2Value = 0;
    TT m_InArg3Value = 0;
};

class SubBehaviourTreeWithArg final : public SubBehaviourTreeWithArgBase<SubBehaviourTreeWithArgParam, int32_t> {};
class SubBehaviourTreeWithArgFloat final
    : public SubBehaviourTreeWithArgBase<SubBehaviourTreeWithArgFloatParam, float> {};

} // namespace Velk::AI
