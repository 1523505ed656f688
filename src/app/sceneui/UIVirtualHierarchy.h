#pragma once

namespace Engine {
class RectTransform;
}

namespace Velk {

/// A place in the tree of priorities that decides the sibling order, and so the drawing order, of all layouts.
class IUIVirtualHierarchyNode : public Object {
public:
    int Priority() const { return m_Priority; }
    /// Takes effect when the siblings are next sorted.
    void SetPriority(int priority) { m_Priority = priority; }
    /// Hands out sibling indices to the leaves, starting with `index`.
    virtual void UpdateIndex(int& index) = 0;

private:
    int m_Priority = 0;
};

using UIVirtualHierarchyNodes = std::vector<Ptr<IUIVirtualHierarchyNode>>;

struct IUIVirtualHierarchyNodeComparer {
    bool operator()(const Ptr<IUIVirtualHierarchyNode>& x, const Ptr<IUIVirtualHierarchyNode>& y) const {
        return x->Priority() < y->Priority();
    }
};

/// Stands for the real parent of all layouts.
class UIVirtualHierarchyRoot final : public Object {
public:
    explicit UIVirtualHierarchyRoot(Handle<RectTransform> rootTransform) : m_Root(std::move(rootTransform)) {}

    const Handle<RectTransform>& GetTransform() const { return m_Root; }
    const UIVirtualHierarchyNodes& Nodes() const { return m_Nodes; }
    Ptr<IUIVirtualHierarchyNode> GetLastNode() const { return m_Nodes.empty() ? nullptr : m_Nodes.back(); }

    void Add(Ptr<IUIVirtualHierarchyNode> node) { m_Nodes.push_back(std::move(node)); }
    void Remove(const Ptr<IUIVirtualHierarchyNode>& node);
    /// The top level only.
    void Sort();
    /// Puts the real objects into the tree's present order, depth first.
    void UpdateIndex();

private:
    Handle<RectTransform> m_Root;
    UIVirtualHierarchyNodes m_Nodes;
};

/// An inner node: the layouts of one screen.
class UIVirtualHierarchyNode final : public IUIVirtualHierarchyNode {
public:
    explicit UIVirtualHierarchyNode(Weak<UIVirtualHierarchyRoot> root) : Root(std::move(root)) {}

    void Add(Ptr<IUIVirtualHierarchyNode> node) { Children.push_back(std::move(node)); }
    /// Before the first child of a greater priority.
    void Insert(Ptr<IUIVirtualHierarchyNode> node);
    void Remove(const Ptr<IUIVirtualHierarchyNode>& node);
    void Sort();
    void UpdateIndex(int& index) override;

    Weak<UIVirtualHierarchyRoot> Root;
    UIVirtualHierarchyNodes Children;
};

/// A leaf: one child of the real parent. Once that is destroyed the leaf takes no index.
class UIVirtualHierarchyObject final : public IUIVirtualHierarchyNode {
public:
    UIVirtualHierarchyObject(Handle<RectTransform> transform, int priority);

    const Handle<RectTransform>& GetTransform() const { return m_Transform; }
    void UpdateIndex(int& index) override;

private:
    Handle<RectTransform> m_Transform;
};

} // namespace Velk
