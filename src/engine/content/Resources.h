#pragma once

#include "engine/content/AssetStore.h"

#include <filesystem>

/// The content that ships with the program, by its path under content/resources. See AssetStore for the rules.
namespace Engine::Resources {

AssetStore& Store();

template <class T>
Ptr<T> Load(std::string_view path) {
    return Store().Load<T>(path);
}
template <class T>
Ptr<AssetRequest> LoadAsync(std::string path) {
    return Store().LoadAsync(std::move(path), TypeOf<T>());
}
template <class T>
std::vector<Ptr<T>> LoadAll(std::string_view folder) {
    return Store().LoadAll<T>(folder);
}
inline void UnloadUnused() {
    Store().UnloadUnused();
}

/// Adds or replaces a file until the process is reset. The path has its extension: "UI/Menu.json".
void Add(const std::string& path, std::string_view contents);
/// The same for all the files under a folder.
void AddFolder(const std::filesystem::path& folder);

} // namespace Engine::Resources
