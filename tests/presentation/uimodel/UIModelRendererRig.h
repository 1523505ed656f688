#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

/// A renderer on a UI element of that size, with its camera and raw image, set up as its layout would give it.
/// A renderer as a layout creates it, before it starts.
inline Handle<UIModelRenderer> MakeUnstartedRenderer(Vector2 size,
                                                     const std::function<void(UIModelRenderer&)>& configure = {}) {
    const Handle<SceneObject> object = SceneObject::Create("Renderer");
    object->AddComponent<RectTransform>()->SetSizeDelta(size);
    const auto renderer = Make<UIModelRenderer>();
    renderer->m_Image = object->AddComponent<RawImage>();
    renderer->m_UI3DCamera = SceneObject::Create("Camera", object->GetTransform())->AddComponent<Camera>();
    if (configure)
        configure(*renderer);
    object->Attach(renderer);
    return renderer;
}

inline Handle<UIModelRenderer> MakeRenderer(Vector2 size, const std::function<void(UIModelRenderer&)>& configure = {}) {
    const Handle<UIModelRenderer> renderer = MakeUnstartedRenderer(size, configure);
    renderer->Setup();
    return renderer;
}

} // namespace Velk
