#pragma once

#include "framework/binding/collections/CollectionBinder.h"

namespace Nivora::DataBinding {

/// Shows a copy of a template for each element, with the element as its context. The template's root must have a
/// context binder. Copies that are no longer needed wait, inactive, to be used again.
class ContextCollectionBinder : public CollectionBinder<IContext> {
public:
    Handle<SceneObject> Prefab() const { return _prefab; }
    /// Negative for no limit.
    int MaxPoolCount() const { return _maxPoolCount; }
    void SetMaxPoolCount(int count) { _maxPoolCount = count; }

protected:
    void OnBind() override;
    void OnClear() override { OnClearItem(); }
    void OnAddItem(const Ptr<IContext>& context) override;
    void OnAddItems(std::span<const Ptr<IContext>> contexts) override;
    void OnInsert(int index, const Ptr<IContext>& context) override;
    void OnSetItem(int index, const Ptr<IContext>& context) override;
    void OnRemoveItemAt(int index, const Ptr<IContext>& context) override;
    void OnRemoveItem(const Ptr<IContext>& context) override;
    void OnClearItem() override;

    /// Where a new copy goes. A reused one stays where it was.
    virtual Handle<Transform> GetParent(const Ptr<IContext>& context);
    virtual Handle<SceneObject> InstantiateContextBindObject(const Ptr<IContext>& context);

    /// The oldest spare copy or a new one: active, bound and last among its siblings.
    Handle<ContextBinder> GetInstance(const Ptr<IContext>& context);
    void ReturnToPool(const Handle<ContextBinder>& instance);

    std::vector<Handle<ContextBinder>> _list; // parallel to the collection
    std::deque<Handle<ContextBinder>> _pool;

private:
    VELK_REFLECT(ContextCollectionBinder);

    Handle<SceneObject> _prefab;
    int _maxPoolCount = -1;
};

/// An element that names the place where it is shown.
class ITransformKeyString {
public:
    virtual ~ITransformKeyString() = default;
    virtual int Keyword() const = 0;
};

/// A component that knows the place for each key.
class IGetTransformToKyeString {
public:
    virtual ~IGetTransformToKyeString() = default;
    virtual Handle<Transform> GetTransform(int key) const = 0;
};

/// Puts each new copy at the place that its element names.
class ContextCollectionBinderGetParentToString final : public ContextCollectionBinder {
private:
    VELK_REFLECT(ContextCollectionBinderGetParentToString);

    Handle<Transform> GetParent(const Ptr<IContext>& context) override;

    Handle<Component> _keyTransformGetter;
};

/// Adds its copies after an anchor among their siblings: newest first, or top down in the collection's order.
class ContextOrderCollectionBinder final : public ContextCollectionBinder {
private:
    VELK_REFLECT(ContextOrderCollectionBinder);

    void OnAddItem(const Ptr<IContext>& context) override;

    Handle<Transform> _orderAnchor;
    bool _isTopDown = false;
};

} // namespace Nivora::DataBinding
