#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// What "Body/Label", "Label:Text" or "../Icon" names, as a `type`: the node itself or one of its components.
/// Paths that start with a dot go from `current`, others from `root`. None if there is no such thing; throws when
/// the path fits several nodes.
Ptr<Object> FindInTemplate(SceneObject& root, SceneObject& current, std::string_view reference, const TypeInfo& type);

} // namespace Engine
