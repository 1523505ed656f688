#pragma once

#include "framework/binding/binders/IBinder.h"

namespace Nivora::DataBinding {

/// Follows one collection of the context above its scene object. Its path is written like a binder's.
class CollectionBinderBase : public Component, public ICollectionHandler, public IBinder {
public:
    const std::string& Path() const override { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    const TypeInfo& ElementType() const final { return GetElementType(); }
    /// None while unbound.
    const Ptr<CollectionBase>& GetCollection() const { return _collection; }

    void Bind(ContextBinder& contextBinder) final;

protected:
    /// GetCollection is now another one, or the same again: show its whole content.
    virtual void OnBind() {}
    virtual void OnClear() {}
    virtual void OnAddItem(const CollectionItem& item) = 0;
    virtual void OnAddItems(std::span<const CollectionItem> items) = 0;
    virtual void OnInsert(int index, const CollectionItem& item) = 0;
    virtual void OnSetItem(int index, const CollectionItem& item) = 0;
    virtual void OnRemoveItemAt(int index, const CollectionItem& item) = 0;
    virtual void OnRemoveItem(const CollectionItem& item) = 0;
    virtual void OnClearItem() = 0;

    virtual void OnStart() {}
    virtual void OnDestroyData() {}
    virtual const TypeInfo& GetElementType() const { return TypeOf<Object>(); }
    virtual void Bind(Ptr<IContext> context, std::string_view path);
    /// Stops following the collection, and forgets it.
    void Clear();

private:
    VELK_REFLECT(CollectionBinderBase);

    void WhenCreated() final;
    void WhenStarted() final { OnStart(); }
    void WhenDestroyed() final;

    void OnBind(const Ptr<CollectionBase>& collection) final;
    void OnClear(CollectionBase&) final { OnClear(); }
    void OnAddItem(CollectionBase&, const CollectionItem& item) final { OnAddItem(item); }
    void OnAddItems(CollectionBase&, std::span<const CollectionItem> items) final { OnAddItems(items); }
    void OnInsert(CollectionBase&, int index, const CollectionItem& item) final { OnInsert(index, item); }
    void OnSetItem(CollectionBase&, int index, const CollectionItem& item) final { OnSetItem(index, item); }
    void OnRemoveItemAt(CollectionBase&, int index, const CollectionItem& item) final { OnRemoveItemAt(index, item); }
    void OnRemoveItem(CollectionBase&, const CollectionItem& item) final { OnRemoveItem(item); }
    void OnClearItem(CollectionBase&) final { OnClearItem(); }

    std::string _path;
    Ptr<CollectionBase> _collection;
    CollectionSubscription _subscription;
};

/// A collection binder whose items are Ptr<T>. An item of another class throws InvalidCastException.
template <class T>
class CollectionBinder : public CollectionBinderBase {
protected:
    virtual void OnAddItem(const Ptr<T>& item) = 0;
    virtual void OnAddItems(std::span<const Ptr<T>> items) = 0;
    virtual void OnInsert(int index, const Ptr<T>& item) = 0;
    virtual void OnSetItem(int index, const Ptr<T>& item) = 0;
    virtual void OnRemoveItemAt(int index, const Ptr<T>& item) = 0;
    virtual void OnRemoveItem(const Ptr<T>& item) = 0;

    const TypeInfo& GetElementType() const override { return TypeOf<T>(); }

private:
    void OnAddItem(const CollectionItem& item) final { OnAddItem(item.Cast<T>()); }
    void OnAddItems(std::span<const CollectionItem> items) final {
        std::vector<Ptr<T>> typed;
        for (const CollectionItem& item : items)
            typed.push_back(item.Cast<T>());
        OnAddItems(std::span<const Ptr<T>>(typed));
    }
    void OnInsert(int index, const CollectionItem& item) final { OnInsert(index, item.Cast<T>()); }
    void OnSetItem(int index, const CollectionItem& item) final { OnSetItem(index, item.Cast<T>()); }
    void OnRemoveItemAt(int index, const CollectionItem& item) final { OnRemoveItemAt(index, item.Cast<T>()); }
    void OnRemoveItem(const CollectionItem& item) final { OnRemoveItem(item.Cast<T>()); }
};

} // namespace Nivora::DataBinding
