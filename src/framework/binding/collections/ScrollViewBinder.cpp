#include "framework/binding/collections/ScrollViewBinder.h"

#include "framework/binding/binders/ContextBinder.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ScrollViewBinderItem) {}

bool ScrollViewBinderItem::UpdateData(const Value& data) {
    if (data.Is<Ptr<IContext>>()) {
        GetComponent<ContextBinder>()->SetContext(data.As<Ptr<IContext>>());
    }
    return true;
}

VELK_REGISTER(ScrollViewBinder) {
    VELK_FIELDS(_itemPrefab);
}

const TypeInfo& ScrollViewBinder::GetElementType() const {
    const Handle<ContextBinder> binder = _itemPrefab ? _itemPrefab->GetComponent<ContextBinder>() : nullptr;
    return binder && binder->ExpectedContextType() ? *binder->ExpectedContextType() : TypeOf<IContext>();
}

void ScrollViewBinder::Rebuild() {
    const std::span<const CollectionItem> items = GetCollection()->Items();
    GetComponent<UIExtension::ScrollView>()->Build(std::vector(items.begin(), items.end()),
                                                   _itemPrefab->GetSceneObject());
}

} // namespace Nivora::DataBinding
