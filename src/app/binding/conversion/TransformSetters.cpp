/*
 * Registers the setters that hand over transforms, and reads an anchored position at binding, from
 * the rectangle that the layout names or else the object's own.
 */
#include "app/binding/conversion/TransformSetters.h"

namespace Velk {

VELK_REGISTER(TransformSetter) {
    VELK_FIELDS(m_Transform);
}

VELK_REGISTER(RectTransformPositionSetter) {
    VELK_FIELDS(m_RectTransform);
}

void RectTransformPositionSetter::Bind() {
    OnValueChanged((m_RectTransform ? m_RectTransform : RectTransform::Of(*GetSceneObject()))->AnchoredPosition());
}

VELK_REGISTER(EventListenerRectTransformSetter) {
    VELK_METHODS(OnEvent);
}

} // namespace Velk
