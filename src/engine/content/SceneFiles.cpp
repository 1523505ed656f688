/*
 * Finds a scene file by name and builds its root objects. Scene calls BuildByName, which picks a
 * store and a path through FindPath, and Build then reads the file under a temporary holder and
 * detaches the holder's children.
 */
#include "engine/content/SceneFiles.h"

#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/content/private/DescriptionReader.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Scene.h"

namespace Engine::SceneFiles {
namespace {

/// The scene whose path is the name, or else the first whose path ends with it.
std::optional<std::string> FindPath(const AssetStore& store, const std::string& name) {
    const std::string file = name.ends_with(EXTENSION) ? name : name + std::string(EXTENSION);
    if (const std::vector<std::string> exact = store.PathsOf(file); !exact.empty())
        return exact.front();
    for (const std::string& path : store.ScenePaths()) {
        // The slash makes the match start at a whole file or folder name: "Menu" finds
        // "UI/menu.scene" but not "UI/MainMenu.scene".
        if (Strings::ToLower(path).ends_with("/" + Strings::ToLower(file)))
            return path;
    }
    return std::nullopt;
}

std::vector<Ptr<SceneObject>> BuildByName(const std::string& name) {
    for (const Ptr<Bundle>& bundle : Bundle::AllOpen()) {
        if (const std::optional<std::string> path = FindPath(*bundle, name))
            return Build(*bundle, *path);
    }
    if (const std::optional<std::string> path = FindPath(Resources::Store(), name))
        return Build(Resources::Store(), *path);
    throw ContentException("There is no scene \"" + name + "\"");
}

// Initialising this constant is what registers the source.
const bool isSourceSet = (Scene::SetSource(&BuildByName), true);

} // namespace

std::vector<Ptr<SceneObject>> Build(AssetStore& store, const std::string& path) {
    const Ptr<SceneObject> holder = store.LoadAfresh(path, &DescriptionReader::Load).front().Cast<SceneObject>();
    // A copy, because detaching a root changes the holder's own list of children.
    const std::vector<Ptr<SceneObject>> roots(holder->Children().begin(), holder->Children().end());
    for (const Ptr<SceneObject>& root : roots) {
        root->SetParent(nullptr, KeepPose::Local);
        // The holder is dropped on return, so each root must keep the loaded dependencies alive
        // itself.
        for (const Ptr<Object>& dependency : holder->Dependencies())
            root->KeepAlive(dependency);
    }
    return roots;
}

} // namespace Engine::SceneFiles
