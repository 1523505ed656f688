/*
 * Turns a tree of priorities into sibling indices and depths of real transforms. The root starts a
 * counter at 0 and passes it by reference down through the inner nodes, and each leaf with a live
 * transform takes the next number. Adding, removing and sorting change only the tree, so the
 * transforms stay as they are until the root's UpdateIndex runs.
 */
#include "app/sceneui/UIVirtualHierarchy.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Velk {
namespace {

constexpr float FIRST_DEPTH = 5000;
constexpr float DEPTH_STEP = 100;

// Erases one entry at most, and ignores a node that is not in the list.
void RemoveFirst(UIVirtualHierarchyNodes& nodes, const Ptr<IUIVirtualHierarchyNode>& node) {
    if (const auto found = std::find(nodes.begin(), nodes.end(), node); found != nodes.end())
        nodes.erase(found);
}

} // namespace

void UIVirtualHierarchyRoot::Remove(const Ptr<IUIVirtualHierarchyNode>& node) {
    RemoveFirst(m_Nodes, node);
}

void UIVirtualHierarchyRoot::Sort() {
    // The stable sort keeps nodes of equal priority in the order they had.
    std::ranges::stable_sort(m_Nodes, IUIVirtualHierarchyNodeComparer());
}

void UIVirtualHierarchyRoot::UpdateIndex() {
    int index = 0;
    for (const Ptr<IUIVirtualHierarchyNode>& node : m_Nodes)
        node->UpdateIndex(index);
}

void UIVirtualHierarchyNode::Insert(Ptr<IUIVirtualHierarchyNode> node) {
    // Needs sorted children. Equal priorities are passed over, so a new 10 among 0, 10, 20 lands
    // between the 10 and the 20.
    const auto place =
        std::ranges::find_if(Children, [&](const auto& child) { return child->Priority() > node->Priority(); });
    Children.insert(place, std::move(node));
}

void UIVirtualHierarchyNode::Remove(const Ptr<IUIVirtualHierarchyNode>& node) {
    RemoveFirst(Children, node);
}

void UIVirtualHierarchyNode::Sort() {
    std::ranges::stable_sort(Children, IUIVirtualHierarchyNodeComparer());
}

void UIVirtualHierarchyNode::UpdateIndex(int& index) {
    for (const Ptr<IUIVirtualHierarchyNode>& child : Children)
        child->UpdateIndex(index);
}

UIVirtualHierarchyObject::UIVirtualHierarchyObject(Handle<RectTransform> transform, int priority)
    : m_Transform(std::move(transform)) {
    SetPriority(priority);
}

void UIVirtualHierarchyObject::UpdateIndex(int& index) {
    // Returning before the increment leaves no gap: the next leaf takes this index.
    if (!m_Transform)
        return;
    if (m_Transform->SiblingIndex() != index)
        m_Transform->SetSiblingIndex(index);
    // Index 0 lies at depth 5000 and index 3 at 4700; x and y are set back to 0.
    m_Transform->SetLocalPosition({0, 0, FIRST_DEPTH - static_cast<float>(index) * DEPTH_STEP});
    ++index;
}

} // namespace Velk
