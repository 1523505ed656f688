#pragma once

#include "framework/binding/collections/CollectionBinder.h"

namespace Nivora::DataBinding {

/// The objects of a SceneObjectCollectionBinder, each with the element that it stands for.
class SpawnedItems {
public:
    struct Item {
        CollectionItem Context;
        Handle<SceneObject> Object;
    };

    Item Add(const CollectionItem& element, const Handle<SceneObject>& prefab, const Handle<Transform>& parent);
    void Remove(const CollectionItem& element);
    void Clear();

private:
    std::vector<Item> _items;
};

/// Makes a plain copy of a template, without a context, for each element that is added after it is bound. It cannot
/// follow changes by index. A derived class registers `_prefab`.
template <class T>
class SceneObjectCollectionBinderOf : public CollectionBinderBase {
public:
    SpawnedItems::Item AddItem(const Ptr<T>& element) {
        return m_Items.Add(element.GetObject(), _prefab, GetTransform());
    }

protected:
    const TypeInfo& GetElementType() const override { return TypeOf<T>(); }

    void OnAddItem(const CollectionItem& item) override { AddItem(item.Cast<T>()); }
    void OnAddItems(std::span<const CollectionItem> items) override {
        for (const CollectionItem& item : items)
            OnAddItem(item);
    }
    void OnRemoveItem(const CollectionItem& item) override { m_Items.Remove(item); }
    void OnClearItem() override { m_Items.Clear(); }
    void OnInsert(int, const CollectionItem&) override { throw NotImplementedException(); }
    void OnSetItem(int, const CollectionItem&) override { throw NotImplementedException(); }
    void OnRemoveItemAt(int, const CollectionItem&) override { throw NotImplementedException(); }

    Handle<SceneObject> _prefab;

private:
    SpawnedItems m_Items;
};

class SceneObjectCollectionBinder final : public SceneObjectCollectionBinderOf<Object> {
    VELK_REFLECT(SceneObjectCollectionBinder);
};

} // namespace Nivora::DataBinding
