#pragma once

#include "framework/binding/collections/CollectionBinder.h"
#include "framework/uiextension/scroll/ScrollView.h"

namespace Nivora::DataBinding {

/// The item of a bound ScrollView: it hands its element to the context binder on its object.
class ScrollViewBinderItem : public Component, public UIExtension::IScrollViewItemHandler {
public:
    Handle<RectTransform> GetRectTransform() const override { return RectTransform::Of(*GetSceneObject()); }
    bool UpdateData(const Value& data) override;
    void UpdateByVisibleRate(float) override {}
};

/// Shows a collection in the ScrollView on its object. Every change builds the view again, at the same position.
class ScrollViewBinder : public CollectionBinderBase {
    VELK_REFLECT(ScrollViewBinder);
    void OnBind() override { Rebuild(); }
    void OnClear() override { Rebuild(); }
    void OnAddItem(const CollectionItem&) override { Rebuild(); }
    void OnAddItems(std::span<const CollectionItem>) override { Rebuild(); }
    void OnInsert(int, const CollectionItem&) override { Rebuild(); }
    void OnSetItem(int, const CollectionItem&) override { Rebuild(); }
    void OnRemoveItemAt(int, const CollectionItem&) override { Rebuild(); }
    void OnRemoveItem(const CollectionItem&) override { Rebuild(); }
    void OnClearItem() override { Rebuild(); }
    const TypeInfo& GetElementType() const override;
    void Rebuild();

    Handle<ScrollViewBinderItem> _itemPrefab;
};

} // namespace Nivora::DataBinding
