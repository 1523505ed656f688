#include "engine/scene/Layers.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// Walks the objects in place, without a list of handles for each: a character's model has dozens of nodes.
void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t index = 0; index < object.Children().size(); ++index)
        SetLayerBelow(*object.Children()[index], layer);
}

} // namespace

void SetLayerRecursively(const Handle<Transform>& root, int layer) {
    if (!root)
        return;
    SetLayerBelow(*root->GetSceneObject(), layer);
}

} // namespace Engine
