#include "engine/content/AssetStore.h"

#include "engine/content/AssetCache.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/private/NodeReferences.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/strings/Strings.h"

#include <atomic>
#include <cstring>

namespace Engine {
namespace {

/// Files that are being loaded on behalf of one another; each costs stack.
constexpr std::size_t DEEPEST_NESTING = 64;

/// Only ever counts up, so that no answer kept from before a change can match a later count; a bundle lists its files
/// on a worker thread.
std::atomic<std::uint64_t> generation = 0;

std::vector<std::string> Select(const std::set<std::string>& paths, auto predicate) {
    std::vector<std::string> selected;
    std::ranges::copy_if(paths, std::back_inserter(selected), predicate);
    return selected;
}

Ptr<Object> Pick(const std::vector<Ptr<Asset>>& assets, std::string_view part, const TypeInfo& type) {
    for (const Ptr<Asset>& asset : assets) {
        if (type.IsInstance(asset.Get()) && (part.empty() || asset->Name() == part))
            return asset;
    }
    const Ptr<SceneObject> root = assets.front().As<SceneObject>();
    return root ? FindInTemplate(*root, *root, part, type) : nullptr;
}

/// Whether the name is as the index keys names: ASCII without capitals. Eight letters at a time.
bool IsIndexCase(std::string_view name) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGH = ONES * 0x80;
    std::uint64_t found = 0;
    const auto check = [&found](std::uint64_t word) {
        // Below 0x80 no letter carries into the next: adding sets its high bit from 'A' on, and from past 'Z' on.
        const std::uint64_t ascii = word & ~HIGH;
        found |= (word & HIGH) | ((ascii + ONES * (0x80 - 'A')) & ~(ascii + ONES * (0x80 - 'Z' - 1)) & HIGH);
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, sizeof word);
        check(word);
    }
    // An empty view may point nowhere, which no copy may be given.
    if (at < name.size()) {
        std::uint64_t rest = 0;
        std::memcpy(&rest, name.data() + at, name.size() - at);
        check(rest);
    }
    return found == 0;
}

/// A name as the index is keyed: in lower case, which most names are already, and then it is not copied.
class IndexKey {
public:
    explicit IndexKey(std::string_view name) : m_View(name) {
        if (!IsIndexCase(name)) {
            m_Lowered = Strings::ToLower(name);
            m_View = m_Lowered;
        }
    }
    IndexKey(const IndexKey&) = delete;
    IndexKey& operator=(const IndexKey&) = delete;

    std::string_view View() const { return m_View; }

private:
    std::string m_Lowered;
    std::string_view m_View;
};

/// The key of the store that a file reaches by that name now; empty when none is open.
std::string KeyOfReached(const std::string& storeName) {
    if (storeName.empty())
        return Resources::Store().CacheKey();
    const Ptr<Bundle> bundle = Bundle::FindOpen(storeName);
    return bundle ? bundle->CacheKey() : std::string();
}

} // namespace

Ptr<AssetRequest> AssetStore::LoadAsync(std::string_view name, const TypeInfo& type) {
    const Ptr<AssetRequest> request = Make<AssetRequest>();
    // Loaded now, so that unloading the store in the meantime cannot take the asset away.
    const std::size_t filesReadBefore = m_FilesRead;
    FoundAsset found;
    Error error;
    try {
        found = Find(name, type);
    } catch (const ContentException&) {
        error = Error::Current();
        EngineLog::Exception(error);
    }
    if (!error && m_FilesRead == filesReadBefore) {
        request->m_Found = found;
        request->Finish();
        return request;
    }
    PostToMainThread([request, found, error] {
        request->m_Found = found;
        request->Finish(error);
    });
    return request;
}

std::vector<Ptr<Object>> AssetStore::LoadAll(const TypeInfo& type, std::string_view folder) {
    const std::string trimmed = Strings::ToLower(Strings::Trim(folder, "/"));
    std::vector<Ptr<Object>> all;
    for (const std::string& path : AssetPaths()) {
        if (!ContentLoader::Find(path) || (!trimmed.empty() && !Strings::ToLower(path).starts_with(trimmed + "/")))
            continue;
        std::ranges::copy_if(AssetsOf(path), std::back_inserter(all),
                             [&](const Ptr<Asset>& asset) { return type.IsInstance(asset.Get()); });
    }
    return all;
}

std::vector<std::string> AssetStore::AssetPaths() const {
    return Select(m_Paths, [](const std::string& path) { return !path.ends_with(SceneFiles::EXTENSION); });
}

std::vector<std::string> AssetStore::ScenePaths() const {
    return Select(m_Paths, [](const std::string& path) { return path.ends_with(SceneFiles::EXTENSION); });
}

std::optional<Bytes> AssetStore::ReadBytes(std::string_view name) const {
    const std::vector<std::string> paths = PathsOf(name);
    return paths.empty() ? std::nullopt : std::optional(ReadFile(paths.front()));
}

std::uint64_t AssetStore::Generation() {
    return generation.load(std::memory_order_relaxed);
}

void AssetStore::NoteChange() {
    generation.fetch_add(1, std::memory_order_relaxed);
}

void AssetStore::Unload(const Asset& asset) {
    NoteChange();
    std::erase_if(m_Loaded, [&asset](const auto& file) { return file.second.assets.front().Get() == &asset; });
}

void AssetStore::UnloadUnused() {
    NoteChange();
    // The main asset decides: it may hold its own parts, which live on in whoever else holds them.
    const auto isUnused = [](const auto& entry) { return entry.second.assets.front()->ReferenceCount() == 1; };
    const auto giveUnused = [&](auto& entry) {
        if (!isUnused(entry))
            return false;
        GiveToCache(entry.first, std::move(entry.second));
        return true;
    };
    while (std::erase_if(m_Loaded, giveUnused) > 0) {
        // Freeing an asset can leave those that it referred to unused.
    }
}

std::optional<FoundAsset> AssetStore::FindLoaded(std::string_view name, const TypeInfo& type) const {
    const std::size_t mark = name.find('#');
    const std::string_view part = mark == name.npos ? "" : name.substr(mark + 1);
    const IndexKey key(name.substr(0, mark));
    const auto first = m_PathsByName.lower_bound(key.View());
    const auto isNamed = [&](auto entry) { return entry != m_PathsByName.end() && entry->first == key.View(); };
    for (const bool json : {true, false}) {
        for (auto entry = first; isNamed(entry); ++entry) {
            const std::string& path = entry->second;
            if (path.ends_with(".json") != json || m_Loading.contains(path))
                continue;
            const auto loaded = m_Loaded.find(path);
            if (loaded == m_Loaded.end() || loaded->second.assets.front()->IsDestroyed())
                return std::nullopt;
            if (const Ptr<Object> object = Pick(loaded->second.assets, part, type))
                return FoundAsset{object, loaded->second.assets.front()};
        }
    }
    return std::nullopt;
}

FoundAsset AssetStore::Find(std::string_view name, const TypeInfo& type) {
    // A name whose files are loaded already is answered from the index in place; the walk below copies the paths, as
    // reading a file may add to the index.
    if (std::optional<FoundAsset> found = FindLoaded(name, type))
        return *std::move(found);
    const std::size_t mark = name.find('#');
    const std::string_view part = mark == name.npos ? "" : name.substr(mark + 1);
    std::optional<std::string> stillLoading;
    for (const std::string& path : PathsOf(name.substr(0, mark))) {
        if (m_Loading.contains(path)) {
            stillLoading = path;
        } else if (const auto loaded = m_Loaded.find(path);
                   loaded != m_Loaded.end() && !loaded->second.assets.front()->IsDestroyed()) {
            // Answered from what was loaded, without a copy of its list.
            if (const Ptr<Object> object = Pick(loaded->second.assets, part, type))
                return {object, loaded->second.assets.front()};
        } else if (ContentLoader::Find(path)) {
            const std::vector<Ptr<Asset>> assets = AssetsOf(path);
            if (const Ptr<Object> object = Pick(assets, part, type))
                return {object, assets.front()};
        }
    }
    if (stillLoading)
        throw ContentException("the references lead in a circle back to " + Describe(*stillLoading));
    return {};
}

std::vector<std::string> AssetStore::PathsOf(std::string_view name) const {
    std::vector<std::string> paths;
    const IndexKey key(name);
    for (auto [entry, end] = m_PathsByName.equal_range(key.View()); entry != end; ++entry)
        paths.push_back(entry->second);
    std::ranges::stable_partition(paths, [](const std::string& path) { return path.ends_with(".json"); });
    return paths;
}

std::vector<Ptr<Asset>> AssetStore::LoadAfresh(const std::string& path, ContentLoader::Function load,
                                               std::size_t* storedSize) {
    NoteChange();
    m_Loading.insert(path);
    try {
        if (m_Loading.size() > DEEPEST_NESTING)
            throw ContentException("the references lead through too many files");
        ContentFile file(*this, path);
        if (storedSize)
            *storedSize = file.Data().size();
        const Ptr<Asset> main = load(file);
        if (main->Name().empty())
            main->SetName(file.Name());
        for (const Ptr<Asset>& dependency : file.Dependencies())
            main->KeepAlive(dependency);

        std::vector<Ptr<Asset>> assets{main};
        assets.insert(assets.end(), file.Parts().begin(), file.Parts().end());
        m_Loading.erase(path);
        NoteChange();
        return assets;
    } catch (const std::exception& error) {
        m_Loading.erase(path);
        NoteChange();
        throw ContentException(Describe(path) + ": " + error.what());
    }
}

void AssetStore::AddFile(const std::string& path, Naming naming) {
    NoteChange();
    m_Loaded.erase(path);
    if (!m_Paths.insert(path).second)
        return;
    const std::string lower = Strings::ToLower(path);
    const std::size_t nameStart = lower.rfind('/') + 1;
    const std::size_t dot = lower.find('.', nameStart) == lower.npos ? lower.npos : lower.rfind('.');
    const auto addNamesFrom = [&](std::size_t start) {
        m_PathsByName.emplace(lower.substr(start), path);
        if (dot != lower.npos)
            m_PathsByName.emplace(lower.substr(start, dot - start), path);
    };
    addNamesFrom(0);
    if (naming == Naming::ByPathOrFileName && nameStart > 0)
        addNamesFrom(nameStart);
}

std::vector<Ptr<Asset>> AssetStore::Clear(bool keep) {
    NoteChange();
    std::vector<Ptr<Asset>> loaded;
    for (auto& [path, file] : std::exchange(m_Loaded, {})) {
        loaded.push_back(file.assets.front());
        if (keep)
            GiveToCache(path, std::move(file));
    }
    m_Paths.clear();
    m_PathsByName.clear();
    return loaded;
}

void AssetStore::GiveUnheldToCache() {
    if (CacheKey().empty())
        return;
    NoteChange();
    // A template is held from within by the store and by the files that keep it (fields name it by Handle); more
    // holders are outside. Whether other assets live on cannot be told: nothing destroys them.
    std::map<const Object*, std::string> pathOfMain;
    std::map<const Object*, std::uint32_t> heldWithin;
    for (const auto& [path, file] : m_Loaded) {
        pathOfMain[file.assets.front().Get()] = path;
        ++heldWithin[file.assets.front().Get()];
    }
    std::map<std::string, std::vector<std::string>> keptBy;
    for (const auto& [path, file] : m_Loaded) {
        for (const Ptr<Object>& dependency : file.assets.front()->Dependencies()) {
            if (const auto kept = pathOfMain.find(dependency.Get()); kept != pathOfMain.end()) {
                ++heldWithin[dependency.Get()];
                keptBy[kept->second].push_back(path);
            }
        }
    }
    std::vector<std::string> spreading;
    for (const auto& [path, file] : m_Loaded) {
        const Ptr<Asset>& main = file.assets.front();
        if (main.Is<SceneObject>() && main->ReferenceCount() != heldWithin[main.Get()])
            spreading.push_back(path);
    }
    // A file that keeps a held template would keep it destroyed.
    std::set<std::string> held(spreading.begin(), spreading.end());
    while (!spreading.empty()) {
        const std::string path = std::move(spreading.back());
        spreading.pop_back();
        for (const std::string& keeper : keptBy[path]) {
            if (held.insert(keeper).second)
                spreading.push_back(keeper);
        }
    }
    std::erase_if(m_Loaded, [&](auto& entry) {
        if (held.contains(entry.first))
            return false;
        GiveToCache(entry.first, std::move(entry.second));
        return true;
    });
}

std::vector<Ptr<Asset>> AssetStore::AssetsOf(const std::string& path) {
    if (const auto found = m_Loaded.find(path); found != m_Loaded.end() && !found->second.assets.front()->IsDestroyed())
        return found->second.assets;
    NoteChange();
    if (std::optional<LoadedFile> cached = TakeFromCache(path))
        return (m_Loaded[path] = std::move(*cached)).assets;
    ++m_FilesRead;
    std::size_t storedSize = 0;
    std::vector<Ptr<Asset>> assets = LoadAfresh(path, ContentLoader::Find(path), &storedSize);
    return (m_Loaded[path] = {std::move(assets), storedSize}).assets;
}

std::optional<AssetStore::LoadedFile> AssetStore::TakeFromCache(const std::string& path) {
    const std::string key = CacheKey();
    if (key.empty())
        return std::nullopt;
    std::optional<CachedFile> cached = AssetCache::Take(key, path);
    if (!cached || cached->assets.front()->IsDestroyed())
        return std::nullopt;
    for (const auto& [storeName, reachedKey] : cached->reached) {
        if (KeyOfReached(storeName) != reachedKey)
            return std::nullopt;
    }
    m_Reached.merge(cached->reached);
    return LoadedFile{std::move(cached->assets), cached->storedSize};
}

void AssetStore::GiveToCache(const std::string& path, LoadedFile file) const {
    const std::string key = CacheKey();
    if (key.empty() || file.assets.front()->IsDestroyed())
        return;
    AssetCache::Keep(key, path, {std::move(file.assets), file.storedSize, m_Reached});
}

} // namespace Engine
