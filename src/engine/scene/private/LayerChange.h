#pragma once

namespace Engine {

class SceneObject;

/// Told of every scene object that moves to another layer, after the move. The collision world keeps one tree per
/// layer, so it must hear of it at once.
using LayerChangeHook = void (*)(SceneObject& object);
void SetLayerChangeHook(LayerChangeHook hook);

} // namespace Engine
