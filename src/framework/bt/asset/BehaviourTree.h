#pragma once

#include "framework/bt/asset/BehavioursCache.h"

namespace Nivora::BT {

/// A tree as it is authored: a data asset (docs/behaviour-trees.md) that an Evaluator runs.
class BehaviourTree : public Asset {
public:
    static constexpr float KnobSize = 10;

    const Ptr<BehaviourParam>& Root() const { return m_Root; }
    void SetRoot(Ptr<BehaviourParam> root) { m_Root = std::move(root); }
    /// Nodes that the root does not lead to. They run only through an in-file sub-tree node.
    const Params& Others() const { return m_Others; }
    void SetOthers(Params others) { m_Others = std::move(others); }
    int Version() const { return m_Version; }

    /// Whether this tree accepts that kind of node.
    bool CheckInclude(const BehavioursCache::Entry& entry) const { return Include(entry); }

    /// In pre-order, the root's nodes before the others'.
    Params GetAllNodes() const { return Expand(true); }
    /// Without the descendants of collapsed nodes.
    Params GetOpenedNodes() const { return Expand(false); }
    Ptr<BehaviourParam> GetParent(const Ptr<BehaviourParam>& param) const;
    Ptr<BehaviourParam> GetParent(const Ptr<BehaviourParam>& param, int& parentIndex) const;
    Params GetParents(Ptr<BehaviourParam> current, bool includeSelf) const;
    /// An indented outline.
    std::string Dump() const;

    // For tools. Those that answer say whether they changed anything.
    bool InitializeRoot();
    bool UpgradeVersion();
    bool DowngradeVersion();
    bool RejectNull();
    /// Makes it the last of the others.
    void Add(Ptr<BehaviourParam> param);
    void AddOthers(Ptr<BehaviourParam> param) { m_Others.push_back(std::move(param)); }
    void OthersMerged(Ptr<BehaviourParam> param) { std::erase(m_Others, param); }
    /// With `manipulateChildren` its children stay, among the others.
    void Delete(Ptr<BehaviourParam> param, bool manipulateChildren);
    static Rect GetLocalWindowKnobRect(const BehaviourParam& param);
    static Rect GetWindowKnobRect(const BehaviourParam& param);

    static Logging::LogContext& Log();

protected:
    virtual bool Include(const BehavioursCache::Entry&) const { return true; }

private:
    VELK_REFLECT(BehaviourTree);
    Params Expand(bool includeClosed) const;

    Ptr<BehaviourParam> m_Root;
    Params m_Others;
    int m_Version = 1;
};

namespace Util {

/// `accum`, then `root` and its descendants in pre-order. A sub-tree that contains itself is expanded once.
Params Expand(const Ptr<BehaviourParam>& root, bool includeClosed, Params accum = {}, bool expandSubTree = false);
/// `accum`, then a conditional and all the conditions nested in it.
Params ExpandCompositeConditions(const Ptr<BehaviourParam>& root, Params accum = {});

} // namespace Util
} // namespace Nivora::BT
