/*
 * Registers the settings of the AI flow nodes and implements how they pick, rest and repeat their
 * children. The two lock nodes keep their counters between runs, which is how a child that ran
 * once can be held back on later starts. The sub-tree settings answer which tree to build in,
 * before any node runs.
 */
#include "actors/ai/flow/FlowNodes.h"

#include "app/utility/diagnostics/VelkLog.h"

namespace Velk::AI {

VELK_REGISTER(LockCounterParam) {
    RegisterBehaviour(type, {"AI/デコレータ/ロックカウンタ", "子を一度実行したあと、指定回数は失敗します"});
    VELK_SLOT(LockCounter);
}

VELK_REGISTER(LockCountSelectorParam) {
    RegisterBehaviour(type, {"AI/コンポジット/ロックカウントセレクタ", "実行した子を指定回数休ませます"});
    VELK_SLOT(m_LockCounters);
}

VELK_REGISTER(RepeatingSelectorParam) {
    RegisterBehaviour(type, {"AI/コンポジット/リピートセレクタ", "全ての子が失敗すると最初からやり直します"});
}

VELK_REGISTER(SubBehaviourTreeSelectorParam) {
    RegisterBehaviour(type, {"AI/サブツリー/選択", "リストから番号で選んだツリーを実行します"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(BehaviourTreeList);
    VELK_SLOT(m_SubBehaviourTreeSelectorIdx);
}

// Only the slots are registered for the shared base; the int and float nodes derived from it
// register their own menu entries.
VELK_REGISTER(SubBehaviourTreeWithArgBaseParam<int32_t>) {
    VELK_SLOT(m_BehaviourTree);
    VELK_SLOT(SubTreeArg1);
    VELK_SLOT(SubTreeArg2);
    VELK_SLOT(SubTreeArg3);
}

VELK_REGISTER(SubBehaviourTreeWithArgBaseParam<float>) {
    VELK_SLOT(m_BehaviourTree);
    VELK_SLOT(SubTreeArg1);
    VELK_SLOT(SubTreeArg2);
    VELK_SLOT(SubTreeArg3);
}

VELK_REGISTER(SubBehaviourTreeWithArgParam) {
    RegisterBehaviour(type, {"AI/サブツリー/引数付き", "三つの整数の引数を渡してツリーを実行します"});
}

VELK_REGISTER(SubBehaviourTreeWithArgFloatParam) {
    RegisterBehaviour(type, {"AI/サブツリー/引数付き(float)", "三つの実数の引数を渡してツリーを実行します"});
}

// Sub-trees.

Ptr<BehaviourTree> SubBehaviourTreeSelectorParam::GetRawBehaviourTree() const {
    if (BehaviourTreeList.empty()) {
        return nullptr;
    }
    const int32_t index = ResolveStaticInDeriving(s_Binding);
    // With three trees the valid indices are 0 to 2. An index of 3 is logged and yields no tree,
    // while an empty list yields none silently.
    if (index < 0 || index >= static_cast<int32_t>(BehaviourTreeList.size())) {
        VelkLog::AI().Error("[AI] The sub-tree index {0} lies outside the list of {1} trees", index,
                            BehaviourTreeList.size());
        return nullptr;
    }
    return BehaviourTreeList[index];
}

template <class T>
std::string SubBehaviourTreeWithArgBaseParam<T>::DisplayName() const {
    // The node's own name wins, then the name of the tree's root, then that of the tree, then the
    // base class's.
    if (!Name().empty()) {
        return Name();
    }
    if (m_BehaviourTree && m_BehaviourTree->Root()) {
        const std::string root = m_BehaviourTree->Root()->Name();
        return root.empty() ? m_BehaviourTree->Name() : root;
    }
    return SubBehaviourTreeBaseParam::DisplayName();
}

// The template's DisplayName is defined in this source file, so both argument types have to be
// instantiated here for other files to link.
template class SubBehaviourTreeWithArgBaseParam<int32_t>;
template class SubBehaviourTreeWithArgBaseParam<float>;

// Lock counter.

void LockCounter::OnInitialize() {
    DecoratorBase::OnInitialize();
    // Taken before the counter moves, as the start that wraps it to 0 must still fail. With a lock
    // of 2 the counter goes 0 to 1 (runs), 1 to 2 (fails), 2 to 3 and back to 0 (fails), then the
    // child runs again. A lock of 0 wraps at once, so each start runs.
    const bool resting = m_Counter != 0;
    ++m_Counter;
    if (m_LockCounter.Resolve(*this) < m_Counter) {
        m_Counter = 0;
    }
    if (resting) {
        Terminate(State::Failure);
        return;
    }
    Wait();
    RunDecoratorChild(true);
}

// Lock count selector.

void LockCountSelector::OnPrepare(const LockCountSelectorParam& param) {
    m_LockCounters.Prepare(*this, param.m_LockCounters);
    ResetCounters();
}

void LockCountSelector::ResetCounters() {
    const std::size_t count = m_LockCounters.Resolve(*this).size();
    // Rests carry over from run to run while the length stays the same; a list of another length
    // sets them all to 0.
    if (m_Counters.size() != count) {
        m_Counters.assign(count, 0);
    }
}

void LockCountSelector::OnInitialize() {
    ResetCounters();
    Selector::OnInitialize();
}

void LockCountSelector::OnBeforeRunFirstChild() {
    m_ExecutedIndex = -1;
    SetCurrentActiveNextUnlocked();
}

void LockCountSelector::SetCurrentActiveNextUnlocked() {
    // Without children the loop below would never find one and never end.
    if (m_Indices.empty()) {
        return;
    }
    // A child beyond the counters has no rest.
    const auto resting = [this](std::size_t child) { return child < m_Counters.size() && m_Counters[child] > 0; };
    while (true) {
        for (std::size_t position = m_ActiveChild; position < m_Indices.size(); ++position) {
            if (!resting(m_Indices[position])) {
                m_ActiveChild = position;
                m_ExecutedIndex = static_cast<int32_t>(m_Indices[position]);
                return;
            }
        }
        // All the children left are resting, so time is moved on until one is free: counters of 2
        // and 1 become 1 and 0, and the second child is chosen.
        ProceedAllCounters();
        m_ActiveChild = 0;
    }
}

void LockCountSelector::ProceedAllCounters() {
    for (int32_t& counter : m_Counters) {
        counter = std::max(0, counter - 1);
    }
}

void LockCountSelector::OnChildFailed(BehaviourInstanceBase& child, State reason) {
    m_ExecutedIndex = -1;
    SetCurrentActiveNextUnlocked();
    Selector::OnChildFailed(child, reason);
}

void LockCountSelector::OnTerminate(State reason) {
    Selector::OnTerminate(reason);
    // The countdown comes before the new lock, so the child that just ran rests its full number.
    // With a lock of 2 it is left out of the next two runs, whose ends take the counter to 1 and
    // 0. The reason is not looked at: a failed run locks too.
    ProceedAllCounters();
    m_ActiveChild = 0;
    const std::vector<int32_t>& locks = m_LockCounters.Resolve(*this);
    if (m_ExecutedIndex >= 0 && static_cast<std::size_t>(m_ExecutedIndex) < m_Counters.size() &&
        static_cast<std::size_t>(m_ExecutedIndex) < locks.size()) {
        m_Counters[m_ExecutedIndex] = locks[m_ExecutedIndex];
    }
}

// Repeating selector.

void RepeatingSelector::OnChildFailed(BehaviourInstanceBase& child, State reason) {
    Selector::OnChildFailed(child, reason);
}

void RepeatingSelector::OnLastChildFailed(BehaviourInstanceBase& /*child*/, State /*reason*/) {
    // The base version is not called, so running out of children does not end the node; it goes
    // round again from the first child.
    m_ActiveChild = 0;
    RunActive(false);
}

} // namespace Velk::AI
