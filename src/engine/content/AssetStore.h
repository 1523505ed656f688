#pragma once

#include "engine/content/ContentFile.h"
#include "engine/core/AsyncOperation.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

/// An object, and the main asset of its file, which keeps it whole.
struct FoundAsset {
    Ptr<Object> object;
    Ptr<Asset> owner;
};

/// An asset that arrives on a later frame.
class AssetRequest final : public AsyncOperation {
public:
    /// None until it is done, when there is no such asset, and when its file is bad (see GetError).
    const Ptr<Object>& Result() const { return m_Found.object; }
    template <class T>
    Ptr<T> Result() const {
        return m_Found.object.As<T>();
    }

private:
    friend class AssetStore;

    FoundAsset m_Found;
};

/// Content files and the assets made of them, each once: a bundle, or the built-in resources. Main thread only.
/// Names ignore case and need no extension; "name#part" is a part of a file or a node of a template.
class AssetStore : public Object {
public:
    ~AssetStore() override { NoteChange(); }

    /// None when nothing has that name and type; a component type finds it on a template's root.
    /// Throws ContentException for a bad file.
    Ptr<Object> Load(std::string_view name, const TypeInfo& type = TypeOf<Object>()) { return Find(name, type).object; }
    template <class T>
    Ptr<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }
    /// Done at once when every file that it needs is loaded already, else at the start of the next frame. A bad
    /// file is logged, and is the request's error.
    Ptr<AssetRequest> LoadAsync(std::string_view name, const TypeInfo& type = TypeOf<Object>());

    /// Every asset of the type in or below the folder, parts included, in the order of their paths.
    std::vector<Ptr<Object>> LoadAll(const TypeInfo& type, std::string_view folder = {});
    template <class T>
    std::vector<Ptr<T>> LoadAll(std::string_view folder = {}) {
        std::vector<Ptr<T>> assets;
        for (const Ptr<Object>& asset : LoadAll(TypeOf<T>(), folder))
            assets.push_back(asset.As<T>());
        return assets;
    }

    bool Contains(std::string_view name) const { return !PathsOf(name).empty(); }
    /// With their extensions, in order.
    std::vector<std::string> AssetPaths() const;
    std::vector<std::string> ScenePaths() const;
    /// The file as it is stored, whether or not anything can load it.
    std::optional<Bytes> ReadBytes(std::string_view name) const;

    /// Forgets the assets that nothing else holds; the asset cache keeps them while it may.
    void UnloadUnused();
    /// Forgets the file of a main asset. Whoever still holds the asset keeps it.
    void Unload(const Asset& asset);

    FoundAsset Find(std::string_view name, const TypeInfo& type);
    /// What Find gives for a name whose files are loaded already, answered from the index in place; none when a file
    /// would have to be read first, or when nothing loaded has that name and type.
    std::optional<FoundAsset> FindLoaded(std::string_view name, const TypeInfo& type) const;
    /// Changes whenever a store lists, reads or forgets a file, and whenever NoteChange is called: while it stays the
    /// same, so does what FindLoaded answers for a name, but for an asset destroyed meanwhile. Any thread.
    static std::uint64_t Generation();
    /// For those who pick the store that a name reaches: what was found before may be found no longer.
    static void NoteChange();
    /// The files that a name can mean, descriptions in JSON first.
    std::vector<std::string> PathsOf(std::string_view name) const;

    /// The main asset and then the parts of a listed file, made anew and not kept; `storedSize` hears of the bytes
    /// read.
    std::vector<Ptr<Asset>> LoadAfresh(const std::string& path, ContentLoader::Function load,
                                       std::size_t* storedSize = nullptr);

    /// The bytes of a path that was listed.
    virtual Bytes ReadFile(const std::string& path) const = 0;
    /// How messages name a file.
    virtual std::string Describe(const std::string& path) const { return path; }
    /// The same key stands for the same files: what the asset cache keeps of this store is found by it. Empty keeps
    /// nothing of it.
    virtual std::string CacheKey() const { return {}; }

protected:
    enum class Naming {
        ByPath,
        ByPathOrFileName
    };

    /// Lists a file, forgetting what was loaded from that path before.
    void AddFile(const std::string& path, Naming naming);
    /// Empties the store, and returns the main assets that it had loaded. With `keep` the asset cache is given them.
    std::vector<Ptr<Asset>> Clear(bool keep = false);
    /// Gives the asset cache and forgets the files that Destroy may spare: all but the templates held outside the
    /// store and the files that keep those. Whether the rest live on cannot be told from outside.
    void GiveUnheldToCache();

private:
    friend class ContentFile;

    struct LoadedFile {
        /// The main asset first, then the parts.
        std::vector<Ptr<Asset>> assets;
        std::size_t storedSize = 0;
    };

    /// The main asset first, then the parts.
    std::vector<Ptr<Asset>> AssetsOf(const std::string& path);
    /// What the asset cache kept of the file, while the stores that this one had reached then are unchanged.
    std::optional<LoadedFile> TakeFromCache(const std::string& path);
    void GiveToCache(const std::string& path, LoadedFile file) const;
    /// A file of this store follows a reference into another store: a bundle, or "" for the built-in resources.
    void NoteReached(const std::string& storeName, std::string key) { m_Reached[storeName] = std::move(key); }

    std::set<std::string> m_Paths;
    /// Keyed in lower case, and searched by views.
    std::multimap<std::string, std::string, std::less<>> m_PathsByName;
    std::map<std::string, LoadedFile> m_Loaded;
    /// The other stores that its files have reached, with their keys then.
    std::map<std::string, std::string> m_Reached;
    std::set<std::string> m_Loading;
    /// Files read and loaded so far: a request that reads none answers at once.
    std::size_t m_FilesRead = 0;
};

} // namespace Engine
