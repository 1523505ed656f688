/*
 * Turns a reference text into a node or component of a template. The part before the colon picks
 * the node, by steps from `current` if it starts with a dot and from the root otherwise. The part
 * after it names a type, and the result must fit both that type and the one asked for.
 */
#include "engine/content/private/NodeReferences.h"

#include "engine/core/strings/Strings.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

void CollectByPathEnd(const SceneObject& parent, std::string_view path, std::vector<Handle<SceneObject>>& found) {
    for (const Ptr<SceneObject>& child : parent.Children()) {
        if (const Handle<SceneObject> node = child->Find(path))
            found.push_back(node);
        CollectByPathEnd(*child, path, found);
    }
}

Handle<SceneObject> FindFromRoot(SceneObject& root, std::string_view path) {
    // A path that fits from the root wins at once; only otherwise is it tried from the nodes
    // below. An empty path, as in ":Text", is the root.
    if (const Handle<SceneObject> node = path.empty() ? &root : root.Find(path))
        return node;
    std::vector<Handle<SceneObject>> found;
    CollectByPathEnd(root, path, found);
    if (found.size() > 1)
        throw FormatException("\"" + std::string(path) + "\" could be " + found[0]->Path() + " or " + found[1]->Path());
    return found.empty() ? nullptr : found.front();
}

// From "Body/Label", "../Icon" goes up to "Body" and down to "Body/Icon". Once a step finds
// nothing, the rest are skipped.
Handle<SceneObject> FindRelative(Handle<SceneObject> node, std::string_view path) {
    for (const std::string& step : Strings::Split(path, '/')) {
        if (node && step != ".")
            node = step == ".." ? node->Parent() : node->Find(step);
    }
    return node;
}

} // namespace

Ptr<Object> FindInTemplate(SceneObject& root, SceneObject& current, std::string_view reference, const TypeInfo& type) {
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon);
    const TypeInfo& named = colon == reference.npos ? type : TypeRegistry::Get(reference.substr(colon + 1));
    const auto fits = [&](const Object* object) { return type.IsInstance(object) && named.IsInstance(object); };

    const Handle<SceneObject> node = path.starts_with('.') ? FindRelative(&current, path) : FindFromRoot(root, path);
    if (!node || fits(node.Get()))
        return node.Pin();
    // The first fitting component in the order of Components() is taken.
    for (const Ptr<Component>& component : node->Components()) {
        if (fits(component.Get()))
            return component;
    }
    return nullptr;
}

} // namespace Engine
