#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Nivora::UIExtension {

/// The component on a ScrollView's item template.
class IScrollViewItemHandler {
public:
    virtual ~IScrollViewItemHandler() = default;
    virtual Handle<RectTransform> GetRectTransform() const = 0;
    /// Shows an element. True has the item's layout rebuilt at once, as its size may depend on the element.
    virtual bool UpdateData(const Value& data) = 0;
    /// 1 at the view's reference point, falling to 0 at its leading edge; from -1 to 0 beyond the point.
    virtual void UpdateByVisibleRate(float rate) = 0;
};

template <class T>
class ScrollViewItemBase : public Component, public IScrollViewItemHandler {
public:
    Handle<RectTransform> GetRectTransform() const override { return RectTransform::Of(*GetSceneObject()); }
    bool UpdateData(const Value& data) override { return UpdateData(data.As<T>()); }
    virtual bool UpdateData(const T& data) = 0;
    void UpdateByVisibleRate(float) override {}
};

/// These do nothing for a handler that is gone, or is not a component.
namespace IScrollViewItemHandlerExtension {

void SetActive(const Handle<IScrollViewItemHandler>& handler, bool isActive);
void Destroy(const Handle<IScrollViewItemHandler>& handler);

} // namespace IScrollViewItemHandlerExtension

} // namespace Nivora::UIExtension
