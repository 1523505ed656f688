#include "engine/scene/Layers.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void SetLayerRecursively(const Handle<Transform>& root, int layer) {
    if (!root)
        return;
    root->GetSceneObject()->SetLayer(layer);
    for (const Handle<Transform>& child : root->Children())
        SetLayerRecursively(child, layer);
}

} // namespace Engine
