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

/// A resource loaded on every use, such as a template that many objects are made from: looked up once, and again
/// only once the stores have changed or the asset is gone. It never holds the asset itself, so unloading frees it.
class CachedLookup {
public:
    explicit CachedLookup(std::string path) : m_Path(std::move(path)) {}

    Ptr<Object> Get(const TypeInfo& type);
    template <class T>
    Ptr<T> Get() {
        return Get(TypeOf<T>()).template As<T>();
    }

private:
    std::string m_Path;
    Weak<Object> m_Found;
    const TypeInfo* m_Type = nullptr;
    std::uint64_t m_FoundAt = 0;
};

/// Adds or replaces a file until the process is reset. The path has its extension: "UI/Menu.json".
void Add(const std::string& path, std::string_view contents);
/// The same for all the files under a folder.
void AddFolder(const std::filesystem::path& folder);

} // namespace Engine::Resources
