#pragma once

#include "app/binding/BindingNames.h"
#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "framework/binding/binders/ContextBinder.h"

namespace Velk {

/// The element of a bound list: it hands its item to the context binder on its object.
class UIScrollViewContentBindingItem : public Component, public IScrollElement {
public:
    void Setup(const Ptr<IContext>& context);
    Handle<RectTransform> GetRectTransform() const override { return RectTransform::Of(*GetSceneObject()); }

private:
    Handle<ContextBinder> m_ContextBinder;
};

class UIDrumrollViewContentBindingItem : public UIScrollViewContentBindingItem, public IDrumrollElement {
public:
    void SetOnClick(const Action<int>&) override {}
    void SetIndex(int) override {}
};

} // namespace Velk
