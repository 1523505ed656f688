#include "engine/content/AssetStore.h"

#include "engine/content/SceneFiles.h"
#include "engine/content/private/NodeReferences.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/strings/Strings.h"

namespace Engine {
namespace {

/// Files that are being loaded on behalf of one another; each costs stack.
constexpr std::size_t DEEPEST_NESTING = 64;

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

void AssetStore::Unload(const Asset& asset) {
    std::erase_if(m_Loaded, [&asset](const auto& file) { return file.second.front().Get() == &asset; });
}

void AssetStore::UnloadUnused() {
    // The main asset decides: it may hold its own parts, which live on in whoever else holds them.
    const auto isUnused = [](const auto& entry) { return entry.second.front()->ReferenceCount() == 1; };
    while (std::erase_if(m_Loaded, isUnused) > 0) {
        // Freeing an asset can leave those that it referred to unused.
    }
}

FoundAsset AssetStore::Find(std::string_view name, const TypeInfo& type) {
    const std::size_t mark = name.find('#');
    const std::string_view part = mark == name.npos ? "" : name.substr(mark + 1);
    std::optional<std::string> stillLoading;
    for (const std::string& path : PathsOf(name.substr(0, mark))) {
        if (m_Loading.contains(path)) {
            stillLoading = path;
        } else if (const auto loaded = m_Loaded.find(path);
                   loaded != m_Loaded.end() && !loaded->second.front()->IsDestroyed()) {
            // Answered from what was loaded, without a copy of its list.
            if (const Ptr<Object> object = Pick(loaded->second, part, type))
                return {object, loaded->second.front()};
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
    for (auto [entry, end] = m_PathsByName.equal_range(Strings::ToLower(name)); entry != end; ++entry)
        paths.push_back(entry->second);
    std::ranges::stable_partition(paths, [](const std::string& path) { return path.ends_with(".json"); });
    return paths;
}

std::vector<Ptr<Asset>> AssetStore::LoadAfresh(const std::string& path, ContentLoader::Function load) {
    m_Loading.insert(path);
    try {
        if (m_Loading.size() > DEEPEST_NESTING)
            throw ContentException("the references lead through too many files");
        ContentFile file(*this, path);
        const Ptr<Asset> main = load(file);
        if (main->Name().empty())
            main->SetName(file.Name());
        for (const Ptr<Asset>& dependency : file.Dependencies())
            main->KeepAlive(dependency);

        std::vector<Ptr<Asset>> assets{main};
        assets.insert(assets.end(), file.Parts().begin(), file.Parts().end());
        m_Loading.erase(path);
        return assets;
    } catch (const std::exception& error) {
        m_Loading.erase(path);
        throw ContentException(Describe(path) + ": " + error.what());
    }
}

void AssetStore::AddFile(const std::string& path, Naming naming) {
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

std::vector<Ptr<Asset>> AssetStore::Clear() {
    std::vector<Ptr<Asset>> loaded;
    for (const auto& [path, assets] : std::exchange(m_Loaded, {}))
        loaded.push_back(assets.front());
    m_Paths.clear();
    m_PathsByName.clear();
    return loaded;
}

std::vector<Ptr<Asset>> AssetStore::AssetsOf(const std::string& path) {
    if (const auto found = m_Loaded.find(path); found != m_Loaded.end() && !found->second.front()->IsDestroyed())
        return found->second;
    ++m_FilesRead;
    return m_Loaded[path] = LoadAfresh(path, ContentLoader::Find(path));
}

} // namespace Engine
