/*
 * Hands a context down to the components registered with a binder and looks up dotted paths and
 * events in it. A new context arrives through SetContext, directly or from a property of the outer
 * context, and each registered component is bound again. Nested context binders are such
 * components too, so one change at the top runs down level by level: Bind fires the subscription,
 * which calls SetContext, which rebinds the next level. Events go the opposite way, from a binder
 * towards its parents.
 */
#include "framework/binding/binders/ContextBinder.h"

#include "framework/binding/binders/ContextHelper.h"
#include "framework/binding/model/BindingCensus.h"
#include "framework/logging/Log.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ContextBinder) {
    VELK_FIELDS(_binderMode, _contextType, _contextName);
    VELK_METHODS(SetContext);
}

void ContextBinder::WhenCreated() {
    _converters = IBinderExtensions::CollectConverters(*this);
    // Otherwise the binder doesn't register with an outer one and gets its context from a direct
    // SetContext call.
    if (_binderMode == ContextBinderMode::Hierarchy && !_contextName.empty())
        IBinderExtensions::TryRegister(*this);
}

void ContextBinder::WhenDestroyed() {
    _subscription.Dispose();
}

void ContextBinder::Reset() {
    _binderMode = Parent() ? ContextBinderMode::Hierarchy : ContextBinderMode::Root;
}

const TypeInfo& ContextBinder::ElementType() const {
    const TypeRef expected = ExpectedContextType();
    return expected ? *expected : TypeOf<IContext>();
}

Handle<ContextBinder> ContextBinder::Parent() const {
    return ContextHelper::GetBelongingContext(*this);
}

void ContextBinder::SetContext(Ptr<IContext> context) {
    // The context is stored before rebinding because the components read it back through
    // BoundContext.
    _boundContext = std::move(context);
    if (_boundContext)
        BindingCensus::Seen(*_boundContext);
    RebindBinders();
}

void ContextBinder::RebindBinders() {
    VELK_LOG_TRACE(BindingLog(), "register binders: {0}", this);
    // Expired entries are removed only in the outermost pass. A nested pass that erased some would
    // shift the entries under the index of the loop still running outside it.
    if (m_RebindDepth == 0)
        std::erase_if(_binders, [](const Handle<IDataBindingComponent>& component) { return !component; });

    // Binding can wake objects, whose components register and are bound on the spot.
    ++m_RebindDepth;
    // An index is used because Register can grow the vector during the pass, which would
    // invalidate iterators. The count is fixed beforehand: if binding the second of three entries
    // registers a fourth, the fourth is bound by Register and not again here.
    for (std::size_t i = 0, count = _binders.size(); i < count; ++i) {
        if (_binders[i])
            TryBind(_binders[i].Pin());
    }
    --m_RebindDepth;
}

void ContextBinder::Register(const Handle<IDataBindingComponent>& component) {
    VELK_LOG_TRACE(BindingLog(), "register: {0}, {1}", this, component);
    _binders.push_back(component);
    // Without a context the component just stays in the list until SetContext binds it.
    if (_boundContext)
        TryBind(component.Pin());
}

void ContextBinder::TryBind(const Ptr<IDataBindingComponent>& component) {
    VELK_LOG_TRACE(BindingLog(), "bind: {0}", component);
    try {
        // Exceptions stop here, so the rebinding loop goes on to the next component and its depth
        // counter is lowered again.
        component->Bind(*this);
    } catch (...) {
        VELK_LOG_WITH(Error, BindingLog(), component, "{0}", Error::Current().ToString());
    }
}

void ContextBinder::Bind(ContextBinder& outer) {
    VELK_LOG_TRACE(BindingLog(), "bind: {0}, {1}", this, &outer);
    // Binding again replaces the earlier subscription, so changes of the former outer property no
    // longer arrive. Firing right away delivers the present child context without waiting for a
    // change.
    _subscription.Dispose();
    _subscription = IContextExtensions::SubscribeProperty(*outer.BoundContext(), _contextName,
                                                          {this, &ContextBinder::OnOuterValueChanged});
    _subscription.Fire();
}

void ContextBinder::OnOuterValueChanged(const Value& value) {
    const Value converted = IBinderExtensions::ConvertFromValue(*this, _boundContext, value);
    // A converted value of another type leaves the present context and its bindings as they are.
    if (converted.Is<Ptr<IContext>>())
        SetContext(converted.As<Ptr<IContext>>());
}

void ContextBinder::InvokeEvent(std::string_view path, bool propagateToParent, EventArguments args) {
    // The walk ends at the first level that has no bound context, even if there are more binders
    // above it.
    for (Handle<ContextBinder> level = this; level && level->_boundContext; level = level->Parent()) {
        Ptr<IContext> context = level->_boundContext;
        if (!ResolveHierarchy(path, context))
            continue;
        // The first level with the event ends the search. If the handler throws, that is logged,
        // and no parent is tried.
        if (IContextExtensions::HasEvent(*context, path))
            return level.Pin()->InvokeLogged(*context, path, args);
        if (!propagateToParent)
            break;
    }
    VELK_LOG_WITH(Warning, BindingLog(), this, "{0} is Event Not Found : {1}", GetSceneObject()->Name(), path);
}

void ContextBinder::InvokeLogged(IContext& context, std::string_view name, EventArguments args) {
    try {
        context.GetEventProvider(name)->Invoke(args);
    } catch (...) {
        VELK_LOG_WITH(Error, BindingLog(), this, "Command Path: {0}\n{1}", name, Error::Current().ToString());
    }
}

void ContextBinder::ResolveParent(std::string_view& path, Handle<ContextBinder>& contextBinder) {
    // When the path has no other character the search returns npos, which the minimum turns into
    // the path's length. "^^Name" gives 2, so the binder moves up twice and "Name" remains.
    const std::size_t levels = std::min(path.find_first_not_of('^'), path.size());
    for (std::size_t level = 0; level < levels; ++level)
        contextBinder = contextBinder->Parent();
    if (levels < path.size())
        path.remove_prefix(levels);
}

bool ContextBinder::ResolveHierarchy(std::string_view& path, Ptr<IContext>& context) {
    Unreached unreached;
    return ResolveHierarchy(path, context, unreached);
}

bool ContextBinder::ResolveHierarchy(std::string_view& path, Ptr<IContext>& context, Unreached& unreached) {
    // The walk works on copies and writes them back only at the end, which keeps the caller's path
    // and context intact on failure. For "A.B.C" it enters the context held by A, then the one
    // held by B, and returns that context with the path "C".
    std::string_view rest = path;
    Ptr<IContext> reached = context;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        const std::string_view name = rest.substr(0, dot);
        const Ptr<PropertyBase> property = reached->GetProperty(name);
        const Value value = property ? property->GetValue() : Value();
        if (!property || !value.Is<Ptr<IContext>>() || !value.As<Ptr<IContext>>()) {
            // An existing property that holds none or a null context counts as empty; a missing
            // property or a value of another type does not. Name is a view into the caller's path,
            // so it is valid only as long as that text.
            unreached = {.IsEmpty = property && (value.IsNone() || value.Is<Ptr<IContext>>()),
                         .Context = std::move(reached),
                         .Name = name};
            return false;
        }
        // Counted as soon as a child is passed, so the earlier children of a path that fails later
        // are counted as well. The last name is not counted here.
        BindingCensus::Bound(*reached, name);
        reached = value.As<Ptr<IContext>>();
        BindingCensus::Seen(*reached);
        rest.remove_prefix(dot + 1);
    }
    path = rest;
    context = std::move(reached);
    return true;
}

void ContextBinder::WarnOfUnbound(const Component& component, std::string_view path, std::string_view kind,
                                  const IContext& context, std::string_view name) {
    if constexpr (VELK_LOGGING) {
        // The entry names the node and the component after the message.
        VELK_LOG_WITH(Warning, BinderLog(), &component, "\"{0}\" is not bound: {1} has no {2} \"{3}\"", path,
                      BindingCensus::ClassNameOf(context), kind, name);
    }
}

bool ContextBinder::ResolveHierarchyOf(const Component& component, std::string_view wholePath, std::string_view& path,
                                       Ptr<IContext>& context) {
    Unreached unreached;
    if (ResolveHierarchy(path, context, unreached))
        return true;
    // An empty child fails without a warning, as it may be filled in later. The warning quotes the
    // whole path as configured, while the class and name are those of the step where the walk
    // stopped.
    if (!unreached.IsEmpty)
        WarnOfUnbound(component, wholePath, "child view model", *unreached.Context, unreached.Name);
    return false;
}

} // namespace Nivora::DataBinding
