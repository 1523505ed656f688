#pragma once

#include "app/binding/BindingNames.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/binding/triggers/Setter.h"

namespace Velk {

/// Hands the view model its own transform, unless the layout names another, such as the root of an item whose
/// binders sit below its context.
class TransformSetter : public Setter<Handle<Transform>> {
    VELK_REFLECT(TransformSetter);
    void Bind() override { OnValueChanged(m_Transform ? m_Transform : GetTransform()); }

    Handle<Transform> m_Transform;
};

/// Writes a rectangle's anchored position when it is bound: its own, unless the layout names another.
class RectTransformPositionSetter : public Setter<Vector2> {
    VELK_REFLECT(RectTransformPositionSetter);
    void Bind() override;
    void WhenStarted() override {}

    Handle<RectTransform> m_RectTransform;
};

/// Hands the view model its rectangle when an event of the layout tells it to.
class EventListenerRectTransformSetter : public Setter<Handle<RectTransform>> {
public:
    void OnEvent() { OnValueChanged(RectTransform::Of(*GetSceneObject())); }
};

} // namespace Velk
