#pragma once

#include "framework/binding/binders/IBinder.h"
#include "framework/binding/converters/SerializableSystemType.h"

namespace Nivora::DataBinding {

/// Gives the objects below it their view model. The context comes from SetContext or, when it has a context name,
/// from that property of the context above. A component that fails to bind is logged, and the others still bind.
class ContextBinder final : public Component, public IBinder {
public:
    VELK_MEMBER_ENUM(ContextBinderMode, Root = 0, Hierarchy = 1);

    const Ptr<IContext>& BoundContext() const { return _boundContext; }
    /// Rebinds everything below, even if the context is the same.
    void SetContext(Ptr<IContext> context);
    void RebindBinders();
    /// Binds the component at once if there is a context.
    void Register(const Handle<IDataBindingComponent>& component);

    /// Runs an event of the context, or with `propagateToParent` of the nearest context that has it. A failure, and an
    /// event that is not found, are logged.
    void InvokeEvent(std::string_view path, bool propagateToParent, EventArguments args = {});

    /// The nearest context binder above.
    Handle<ContextBinder> Parent() const;
    /// Takes the leading "^"s off the path, and goes up one context binder for each. Throws when they run out.
    static void ResolveParent(std::string_view& path, Handle<ContextBinder>& contextBinder);
    /// Follows "Child.Name" to "Name" in the context that Child holds. On failure neither is changed.
    static bool ResolveHierarchy(std::string_view& path, Ptr<IContext>& context);

    /// Where a dotted path stops when it does not reach its last name.
    struct Unreached {
        /// A child on the way holds none: an optional child that is not there, which is no fault.
        bool IsEmpty = false;
        /// The context that lacks the child, and the child's name.
        Ptr<IContext> Context;
        std::string_view Name;
    };
    /// ResolveHierarchy, which says where the path stopped, and counts the children that it went through as bound.
    static bool ResolveHierarchy(std::string_view& path, Ptr<IContext>& context, Unreached& unreached);
    /// In a build with logging, warns that a component of a layout names a member that its context lacks, naming
    /// the node, the component's whole path, and the class and member that were not found.
    static void WarnOfUnbound(const Component& component, std::string_view path, std::string_view kind,
                              const IContext& context, std::string_view name);
    /// ResolveHierarchy for a binder: a child that is missing, or that holds something other than a context, is
    /// warned of with WarnOfUnbound; one that holds none is not.
    static bool ResolveHierarchyOf(const Component& component, std::string_view wholePath, std::string_view& path,
                                   Ptr<IContext>& context);

    ContextBinderMode BinderMode() const { return _binderMode; }
    void SetBinderMode(ContextBinderMode mode) { _binderMode = mode; }
    const std::string& ContextName() const { return _contextName; }
    void SetContextName(std::string name) { _contextName = std::move(name); }
    const SerializableSystemType& ContextType() const { return _contextType; }
    void SetContextType(SerializableSystemType type) { _contextType = std::move(type); }
    TypeRef ExpectedContextType() const { return _contextType.SystemType(); }
    /// Picks the mode that suits its place in the hierarchy.
    void Reset();

    const std::string& Path() const override { return _contextName; }
    const TypeInfo& ElementType() const override;
    std::span<const Handle<ConverterBase>> Converters() const override { return _converters; }
    void Bind(ContextBinder& outer) override;

private:
    VELK_REFLECT(ContextBinder);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnOuterValueChanged(const Value& value);
    void TryBind(const Ptr<IDataBindingComponent>& component);
    void InvokeLogged(IContext& context, std::string_view name, EventArguments args);

    ContextBinderMode _binderMode = ContextBinderMode::Hierarchy;
    SerializableSystemType _contextType;
    std::string _contextName;

    std::vector<Handle<IDataBindingComponent>> _binders;
    std::vector<Handle<ConverterBase>> _converters;
    PropertySubscription _subscription;
    Ptr<IContext> _boundContext;
    int m_RebindDepth = 0;
};

} // namespace Nivora::DataBinding
