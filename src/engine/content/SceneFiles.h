#pragma once

#include "engine/content/AssetStore.h"
#include "engine/scene/SceneObject.h"

/// Engine scenes from ".scene" files. Scene::Load reaches them by name, in the open bundles and then the resources.
namespace Engine::SceneFiles {

inline constexpr std::string_view EXTENSION = ".scene";

/// The scene's roots, newly built as templates. Throws ContentException for a bad file.
std::vector<Ptr<SceneObject>> Build(AssetStore& store, const std::string& path);

} // namespace Engine::SceneFiles
