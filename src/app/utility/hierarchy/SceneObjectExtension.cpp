/*
 * Creates, clones and relabels scene objects. The layer and child-destroying helpers only screen
 * out a null object and leave the work to TransformExtension.
 */
#include "app/utility/hierarchy/SceneObjectExtension.h"

#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"

namespace Velk {

Handle<SceneObject> SceneObjectExtension::CreateChild(const Handle<SceneObject>& parent, std::string name) {
    // The parent is dereferenced, so it must exist.
    return SceneObject::Create(std::move(name), parent->GetTransform());
}

void SceneObjectExtension::SetLayerWithChildren(const Handle<SceneObject>& object, int layer) {
    if (object)
        TransformExtension::SetLayerWithChildren(object->GetTransform(), layer);
}

void SceneObjectExtension::DestroyChildren(const Handle<SceneObject>& object) {
    if (object)
        TransformExtension::DestroyChildren(object->GetTransform());
}

Handle<SceneObject> SceneObjectUtility::Realizes(const Handle<Object>& original) {
    const Handle<SceneObject> source = original.As<SceneObject>();
    if (!source) {
        EngineLog::Warning("Realizes object is null.");
        return nullptr;
    }
    const Handle<SceneObject> copy = Instantiate(source);
    // Takes the marker out of the copy's name, so "Door(Clone)" becomes "Door" again.
    copy->SetName(Strings::Replace(copy->Name(), "(Clone)", ""));
    return copy;
}

// Unlike SetLayerWithChildren, this needs a target that exists.
void Util::SetLayerAndTag(const Handle<SceneObject>& target, int layer, const std::string& tag) {
    target->SetLayer(layer);
    target->SetTag(tag);
    // Each child's whole subtree is finished before the next sibling is touched.
    for (const Ptr<SceneObject>& child : target->Children())
        SetLayerAndTag(child, layer, tag);
}

} // namespace Velk
