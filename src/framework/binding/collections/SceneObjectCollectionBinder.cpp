#include "framework/binding/collections/SceneObjectCollectionBinder.h"

#include "engine/scene/Instantiate.h"

namespace Nivora::DataBinding {

VELK_REGISTER(SceneObjectCollectionBinder) {
    VELK_FIELDS(_prefab);
}

SpawnedItems::Item SpawnedItems::Add(const CollectionItem& element, const Handle<SceneObject>& prefab,
                                     const Handle<Transform>& parent) {
    return _items.emplace_back(element, Instantiate(prefab, parent));
}

void SpawnedItems::Remove(const CollectionItem& element) {
    if (const auto found = std::ranges::find(_items, element, &Item::Context); found != _items.end()) {
        Destroy(found->Object);
        _items.erase(found);
    }
}

void SpawnedItems::Clear() {
    for (const Item& item : _items)
        Destroy(item.Object);
    _items.clear();
}

} // namespace Nivora::DataBinding
