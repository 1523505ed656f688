#include "framework/bt/asset/BehaviourTree.h"

#include "framework/bt/nodes/SubBehaviourTree.h"
#include "framework/bt/runtime/Decorator.h"
#include "framework/logging/Log.h"

namespace Nivora::BT {
namespace {

void AppendOutline(const Ptr<BehaviourParam>& node, std::size_t depth, std::string& outline) {
    if (node) {
        outline += std::string(2 * depth, ' ') + "+ " + node->ToString() + "\n";
        for (const Ptr<BehaviourParam>& child : node->GetChildren()) {
            AppendOutline(child, depth + 1, outline);
        }
    }
}

struct Expansion {
    void Visit(const Ptr<BehaviourParam>& node) {
        if (!node) {
            return;
        }
        Nodes.push_back(node);
        if (node->m_Closed && !IncludeClosed) {
            return;
        }
        const bool hideConditions = node->IsCompositeConditional() && !IncludeClosed;
        for (const auto& child : hideConditions ? node->GetChildrenForDrawLink() : node->GetChildrenWithEmpty()) {
            Visit(child);
        }
        const auto subTree = ExpandSubTree ? node.As<FoundationBehaviours::SubBehaviourTreeBaseParam>() : nullptr;
        const Ptr<BehaviourTree> tree = subTree ? subTree->GetRawBehaviourTree() : nullptr;
        if (tree && OpenTrees.insert(tree).second) {
            Visit(tree->Root());
            OpenTrees.erase(tree);
        }
    }

    bool IncludeClosed;
    bool ExpandSubTree;
    Params Nodes;
    std::unordered_set<Ptr<BehaviourTree>> OpenTrees;
};

} // namespace

VELK_REGISTER(BehaviourTree) {
    VELK_FIELDS(m_Root, m_Others, m_Version);
}

Ptr<BehaviourParam> BehaviourTree::GetParent(const Ptr<BehaviourParam>& param) const {
    int parentIndex = 0;
    return GetParent(param, parentIndex);
}

Ptr<BehaviourParam> BehaviourTree::GetParent(const Ptr<BehaviourParam>& param, int& parentIndex) const {
    parentIndex = 0;
    for (const Ptr<BehaviourParam>& node : GetAllNodes()) {
        const Params children = node->GetChildrenWithEmpty();
        if (const auto found = std::ranges::find(children, param); found != children.end()) {
            parentIndex = static_cast<int>(found - children.begin());
            return node;
        }
    }
    return nullptr;
}

Params BehaviourTree::GetParents(Ptr<BehaviourParam> current, bool includeSelf) const {
    Params parents;
    for (current = includeSelf ? current : GetParent(current); current; current = GetParent(current)) {
        parents.push_back(current);
    }
    return parents;
}

std::string BehaviourTree::Dump() const {
    std::string outline;
    AppendOutline(m_Root, 0, outline);
    return outline;
}

bool BehaviourTree::InitializeRoot() {
    const bool isMissing = !m_Root;
    if (isMissing) {
        m_Root = Make<RootParam>();
    }
    return isMissing;
}

bool BehaviourTree::UpgradeVersion() {
    return m_Version == 0 && std::exchange(m_Version, 1) == 0;
}

bool BehaviourTree::DowngradeVersion() {
    return m_Version == 1 && std::exchange(m_Version, 0) == 1;
}

bool BehaviourTree::RejectNull() {
    bool dropped = BehaviourParam::RejectNullFromCollection(m_Others);
    for (const Ptr<BehaviourParam>& node : GetAllNodes()) {
        dropped |= node->RejectNull();
    }
    return dropped;
}

void BehaviourTree::Add(Ptr<BehaviourParam> param) {
    OthersMerged(param);
    AddOthers(std::move(param));
}

void BehaviourTree::Delete(Ptr<BehaviourParam> param, bool manipulateChildren) {
    if (const Ptr<BehaviourParam> parent = GetParent(param)) {
        parent->RemoveChild(param);
    } else {
        OthersMerged(param);
    }
    if (manipulateChildren) {
        for (const Ptr<BehaviourParam>& child : param->GetChildren()) {
            param->RemoveChild(child);
            AddOthers(child);
        }
    }
}

Rect BehaviourTree::GetLocalWindowKnobRect(const BehaviourParam& param) {
    return {param.m_Rect.width - KnobSize, param.m_Rect.height - KnobSize, KnobSize, KnobSize};
}

Rect BehaviourTree::GetWindowKnobRect(const BehaviourParam& param) {
    const Rect& window = param.m_Rect;
    return {window.x + window.width - KnobSize, window.y + window.height - KnobSize, KnobSize, KnobSize};
}

Logging::LogContext& BehaviourTree::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("behaviour-tree");
    return context;
}

Params BehaviourTree::Expand(bool includeClosed) const {
    Params nodes = Util::Expand(m_Root, includeClosed);
    for (const Ptr<BehaviourParam>& other : m_Others) {
        nodes = Util::Expand(other, includeClosed, std::move(nodes));
    }
    return nodes;
}

Params Util::Expand(const Ptr<BehaviourParam>& root, bool includeClosed, Params accum, bool expandSubTree) {
    Expansion expansion{includeClosed, expandSubTree, std::move(accum)};
    expansion.Visit(root);
    return std::move(expansion.Nodes);
}

Params Util::ExpandCompositeConditions(const Ptr<BehaviourParam>& root, Params accum) {
    if (root) {
        accum.push_back(root);
    }
    if (const auto composite = root.As<CompositeConditionalParam>()) {
        for (const Ptr<BehaviourParam>& condition : composite->GetConditionalChildren()) {
            accum = ExpandCompositeConditions(condition, std::move(accum));
        }
    }
    return accum;
}

} // namespace Nivora::BT
