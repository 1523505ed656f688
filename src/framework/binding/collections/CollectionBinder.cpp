#include "framework/binding/collections/CollectionBinder.h"

#include "framework/binding/binders/ContextBinder.h"

namespace Nivora::DataBinding {

VELK_REGISTER(CollectionBinderBase) {
    VELK_FIELDS(_path);
}

void CollectionBinderBase::WhenCreated() {
    IBinderExtensions::TryRegister(*this);
}

void CollectionBinderBase::WhenDestroyed() {
    Clear();
    OnDestroyData();
}

void CollectionBinderBase::Bind(ContextBinder& contextBinder) {
    std::string_view path = _path;
    Handle<ContextBinder> source = &contextBinder;
    ContextBinder::ResolveParent(path, source);
    Bind(source->BoundContext(), path);
}

void CollectionBinderBase::Bind(Ptr<IContext> context, std::string_view path) {
    if (!ContextBinder::ResolveHierarchyOf(*this, _path, path, context))
        return;
    _subscription.Dispose();
    _subscription = IContextExtensions::SubscribeCollection(*context, path, this);
    _subscription.Fire();
}

void CollectionBinderBase::OnBind(const Ptr<CollectionBase>& collection) {
    _collection = collection;
    OnBind();
}

void CollectionBinderBase::Clear() {
    _subscription.Dispose();
    _collection = nullptr;
}

} // namespace Nivora::DataBinding
