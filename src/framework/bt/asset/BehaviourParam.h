#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "framework/visualscripting/Operations.h"

namespace Nivora::BT {

using namespace VisualScripting;

class BehaviourInstanceBase;
class BehaviourParam;
class BehaviourTree;
class ConditionalParam;

using Params = std::vector<Ptr<BehaviourParam>>;

/// The definition of one node: its kind, children and settings. Shared, and only read, by every evaluator that runs
/// it; the editing operations are for tools.
class BehaviourParam : public ParameterHolder {
public:
    using Derived = Ptr<BehaviourInstanceBase>;

    /// Makes and prepares a new node, and then the nodes of its children.
    virtual Derived DeriveAndSetParam();
    /// The conditional that stands for this node when a selector checks for preemption.
    virtual Ptr<ConditionalParam> ResolveConditional() { return nullptr; }

    virtual std::string DisplayName() const;
    const Weak<BehaviourTree>& Tree() const { return m_Tree; }
    virtual void SetTree(const Weak<BehaviourTree>& tree) { m_Tree = tree; }

    virtual Params GetChildren() const { return {}; }
    virtual Params GetChildrenWithEmpty() const { return GetChildren(); }
    virtual Params GetChildrenForDrawLink() const { return GetChildren(); }
    virtual Color GetChildLinkColor(int /*index*/) const { return Color::Green(); }
    virtual bool AcceptsMoreChild() const { return false; }
    /// An index below 0 appends.
    virtual void AddChild(const Ptr<BehaviourParam>& param, int index = -1);
    virtual void RemoveChild(const Ptr<BehaviourParam>& param);
    /// Drops missing children; true if there were any.
    virtual bool RejectNull() { return false; }
    static bool RejectNullFromCollection(Params& params) { return std::erase(params, nullptr) != 0; }

    virtual bool IsDecorator() const { return false; }
    virtual bool IsComposite() const { return false; }
    virtual bool IsTask() const { return false; }
    virtual bool IsConditional() const { return false; }
    virtual bool IsCompositeConditional() const { return false; }
    virtual bool IsRoot() const { return false; }

    /// Throws if the node has become its own descendant.
    void FieldsWritten() override;

    /// The slot "Name"; the asset's own name is Name().
    std::string m_NodeName;
    // The node's window in a tree editor.
    Rect m_Rect = {0, 0, 100, 100};
    bool m_Closed = false;
    bool m_Docked = false;

protected:
    /// Makes the node and nothing more; see ParamOf.
    virtual Derived Derive() = 0;

private:
    Weak<BehaviourTree> m_Tree;
};

class TaskParam : public BehaviourParam {
public:
    bool IsTask() const override { return true; }
};

class DecoratorParam : public BehaviourParam {
public:
    Derived DeriveAndSetParam() override;
    Params GetChildren() const override { return m_Child ? Params{m_Child} : Params{}; }
    bool AcceptsMoreChild() const override { return !m_Child; }
    void AddChild(const Ptr<BehaviourParam>& param, int index = -1) override;
    void RemoveChild(const Ptr<BehaviourParam>& param) override;
    bool IsDecorator() const override { return true; }

    Ptr<BehaviourParam> m_Child;
};

class CompositeParam : public BehaviourParam {
public:
    Derived DeriveAndSetParam() override;
    Params GetChildren() const override { return m_Children; }
    bool AcceptsMoreChild() const override { return true; }
    /// Adding a child that is there already moves it.
    void AddChild(const Ptr<BehaviourParam>& param, int index = -1) override;
    void RemoveChild(const Ptr<BehaviourParam>& param) override { std::erase(m_Children, param); }
    bool RejectNull() override { return RejectNullFromCollection(m_Children); }
    bool IsComposite() const override { return true; }

    bool m_Randomize = false;
    /// One weight per child; otherwise a random order is uniform.
    std::vector<float> m_Probability;
    Params m_Children;
};

class ConditionalParam : public DecoratorParam {
public:
    Ptr<ConditionalParam> ResolveConditional() override { return this; }
    bool IsConditional() const override { return true; }

    bool m_Abortable = false;
    bool m_Preemptive = false;
    bool m_Reverse = false;
};

/// Position 0 is the decorated child; the conditions follow it.
class CompositeConditionalParam : public ConditionalParam {
public:
    Derived DeriveAndSetParam() override;
    void SetTree(const Weak<BehaviourTree>& tree) override;
    Params GetChildren() const override;
    Params GetChildrenWithEmpty() const override;
    Params GetChildrenForDrawLink() const override { return DecoratorParam::GetChildren(); }
    const Params& GetConditionalChildren() const { return m_Children; }
    Color GetChildLinkColor(int index) const override { return index <= 0 ? Color::Green() : Color::Magenta(); }
    void AddChild(const Ptr<BehaviourParam>& param, int index = -1) override;
    void RemoveChild(const Ptr<BehaviourParam>& param) override;
    bool RejectNull() override { return RejectNullFromCollection(m_Children); }
    bool IsCompositeConditional() const override { return true; }

    Params m_Children;
    bool m_HasChild = false;
};

} // namespace Nivora::BT
