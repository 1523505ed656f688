/*
 * Reaches an item's scene object by casting its handler to Component, as the handler interface
 * offers no such access, so the whole object is switched or destroyed, not just the component.
 */
#include "framework/uiextension/scroll/ScrollViewItem.h"

namespace Nivora::UIExtension::IScrollViewItemHandlerExtension {

void SetActive(const Handle<IScrollViewItemHandler>& handler, bool isActive) {
    if (const Handle<Component> component = handler.As<Component>()) {
        component->GetSceneObject()->SetActive(isActive);
    }
}

void Destroy(const Handle<IScrollViewItemHandler>& handler) {
    if (const Handle<Component> component = handler.As<Component>()) {
        Engine::Destroy(component->GetSceneObject());
    }
}

} // namespace Nivora::UIExtension::IScrollViewItemHandlerExtension
