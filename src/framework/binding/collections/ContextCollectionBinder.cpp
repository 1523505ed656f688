#include "framework/binding/collections/ContextCollectionBinder.h"

#include "framework/binding/binders/ContextHelper.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ContextCollectionBinder) {
    VELK_FIELDS(_prefab, _maxPoolCount);
}

VELK_REGISTER(ContextCollectionBinderGetParentToString) {
    VELK_FIELDS(_keyTransformGetter);
}

VELK_REGISTER(ContextOrderCollectionBinder) {
    VELK_FIELDS(_orderAnchor, _isTopDown);
}

void ContextCollectionBinder::OnBind() {
    OnClearItem();
    const Ptr<CollectionBase> collection = GetCollection();
    for (int i = 0; i < collection->Count(); ++i)
        OnAddItem(collection->GetAt(i).As<IContext>());
}

void ContextCollectionBinder::OnAddItem(const Ptr<IContext>& context) {
    _list.push_back(GetInstance(context));
}

void ContextCollectionBinder::OnAddItems(std::span<const Ptr<IContext>> contexts) {
    for (const Ptr<IContext>& context : contexts)
        OnAddItem(context);
}

void ContextCollectionBinder::OnInsert(int index, const Ptr<IContext>& context) {
    const Handle<ContextBinder> instance = GetInstance(context);
    if (index < 0 || index > std::ssize(_list))
        throw OutOfRangeException("The list's items and its collection disagree");
    _list.insert(_list.begin() + index, instance);
    for (int i = 0; i < std::ssize(_list); ++i)
        _list[i]->GetTransform()->SetSiblingIndex(i);
}

void ContextCollectionBinder::OnSetItem(int index, const Ptr<IContext>& context) {
    _list.at(index)->SetContext(context);
}

void ContextCollectionBinder::OnRemoveItemAt(int index, const Ptr<IContext>&) {
    const Handle<ContextBinder> instance = _list.at(index);
    _list.erase(_list.begin() + index);
    ReturnToPool(instance);
}

void ContextCollectionBinder::OnRemoveItem(const Ptr<IContext>& context) {
    const auto found = std::ranges::find_if(
        _list, [&](const Handle<ContextBinder>& instance) { return instance && instance->BoundContext() == context; });
    if (found != _list.end())
        ContextCollectionBinder::OnRemoveItemAt(static_cast<int>(found - _list.begin()), context);
}

void ContextCollectionBinder::OnClearItem() {
    for (std::size_t i = 0; i < _list.size(); ++i)
        ReturnToPool(Handle<ContextBinder>(_list[i]));
    _list.clear();
}

Handle<Transform> ContextCollectionBinder::GetParent(const Ptr<IContext>&) {
    return GetTransform();
}

Handle<SceneObject> ContextCollectionBinder::InstantiateContextBindObject(const Ptr<IContext>& context) {
    if (!_prefab)
        throw InvalidOperationException("Prefab is NULL");
    const Handle<Transform> parent = GetParent(context);
    const Handle<SceneObject> item =
        ContextHelper::InstanciatePrefabWithContext(_prefab, context, parent->Position(), parent->Rotation(), parent);
    item->SetActive(true);
    return item;
}

Handle<ContextBinder> ContextCollectionBinder::GetInstance(const Ptr<IContext>& context) {
    while (!_pool.empty() && !_pool.front())
        _pool.pop_front();
    if (_pool.empty())
        return InstantiateContextBindObject(context)->GetComponent<ContextBinder>();

    const Handle<ContextBinder> instance = _pool.front();
    _pool.pop_front();
    instance->GetSceneObject()->SetActive(true);
    instance->SetContext(context);
    instance->GetTransform()->SetAsLastSibling();
    return instance;
}

void ContextCollectionBinder::ReturnToPool(const Handle<ContextBinder>& instance) {
    if (!instance)
        return;
    instance->GetSceneObject()->SetActive(false);
    if (_maxPoolCount >= 0 && std::ssize(_pool) >= _maxPoolCount)
        Destroy(instance->GetSceneObject());
    else
        _pool.push_back(instance);
}

Handle<Transform> ContextCollectionBinderGetParentToString::GetParent(const Ptr<IContext>& context) {
    const Ptr<ITransformKeyString> key = context.As<ITransformKeyString>();
    const Handle<IGetTransformToKyeString> places = _keyTransformGetter.As<IGetTransformToKyeString>();
    return key && places ? places->GetTransform(key->Keyword()) : GetTransform();
}

void ContextOrderCollectionBinder::OnAddItem(const Ptr<IContext>& context) {
    const Handle<ContextBinder> instance = GetInstance(context);
    const int itemsBefore = _isTopDown ? static_cast<int>(_list.size()) : 0;
    instance->GetTransform()->SetSiblingIndex(_orderAnchor->SiblingIndex() + itemsBefore + 1);
    _list.push_back(instance);
}

} // namespace Nivora::DataBinding
