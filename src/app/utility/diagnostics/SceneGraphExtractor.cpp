/*
 * Collects handles of the root and the scene objects below it, once, at construction.
 */
#include "app/utility/diagnostics/SceneGraphExtractor.h"

#include "app/utility/hierarchy/TransformExtension.h"

namespace Velk {

SceneGraphExtractor::SceneGraphExtractor(const Handle<Object>& root) {
    // Runs before the root is checked, so each category has an entry even if the root is not a
    // scene object.
    for (const char* category : MemCategories)
        MemObjectIDs.try_emplace(category);
    const Handle<SceneObject> rootObject = root.As<SceneObject>();
    if (!rootObject)
        return;
    SceneObjectIDs.push_back(rootObject);
    TransformExtension::WalkChildren(rootObject->GetTransform(), [this](const Handle<Transform>& child) {
        SceneObjectIDs.push_back(child->GetSceneObject());
    });
}

} // namespace Velk
