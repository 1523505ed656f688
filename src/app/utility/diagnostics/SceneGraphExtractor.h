#pragma once

#include "engine/scene/SceneObject.h"

namespace Velk {

/// A census of the scene objects below a root. An object's id is its handle. Resources are not counted: their lists
/// stay empty.
struct SceneGraphExtractor {
    using Ids = std::vector<Handle<Object>>;

    static constexpr std::array MemCategories{"Texture", "AnimationClip", "Mesh", "Font", "ParticleSystem", "Camera"};

    explicit SceneGraphExtractor(const Handle<Object>& root);

    /// Depth first.
    Ids SceneObjectIDs;
    Ids TextureIDs;
    Ids AnimationClipIDs;
    std::map<std::string, Ids> MemObjectIDs;
};

} // namespace Velk
