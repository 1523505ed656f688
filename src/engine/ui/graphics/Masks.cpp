#include "engine/ui/graphics/Masks.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

VELK_REGISTER(Mask) {
    VELK_FIELDS(m_ShowGraphic);
}

VELK_REGISTER(RectMask) {
    VELK_FIELDS(m_Padding, m_Softness);
}

bool MasksShowScreenPoint(const SceneObject& object, Vector2 screenPoint, const Handle<Camera>& camera) {
    for (const SceneObject* current = &object; current; current = current->Parent().Get()) {
        RectTransform* rect = RectTransform::TryOf(*current);
        if (!rect) {
            continue;
        }
        const RectTransform::CanvasParts& parts = rect->Parts();
        const bool clips = current != &object && (parts.mask || parts.rectMask);
        const RectOffset padding = parts.rectMask ? parts.rectMask->Padding() : RectOffset{};
        if (clips && !rect->ContainsScreenPoint(screenPoint, camera, padding)) {
            return false;
        }
        if (parts.canvas && parts.canvas->OverridesSorting()) {
            break;
        }
    }
    return true;
}

} // namespace Engine
