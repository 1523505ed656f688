/*
 * Keeps released files in a list ordered by age, with a map from store and path to the list entry
 * and the sum of the costs beside them. Keep replaces, measures and trims, while Take moves a file
 * out. Both drop entries through Remove, which keeps list, map and sum in step.
 */
#include "engine/content/AssetCache.h"

#include "engine/core/ProcessReset.h"

#include <list>

namespace Engine {
namespace {

using Key = std::pair<std::string, std::string>;

struct Kept {
    Key key;
    CachedFile file;
    // Measured once in Keep; Remove subtracts this same number, so the sum stays right even if the
    // assets' sizes change later.
    std::size_t cost = 0;
};

void ReleaseGpuCopiesOf(const CachedFile& file) {
    for (const Ptr<Asset>& asset : file.assets)
        asset->ReleaseGpuCopy();
}

std::size_t CostOf(const CachedFile& file) {
    std::size_t cost = file.storedSize;
    for (const Ptr<Asset>& asset : file.assets)
        cost += asset->HeldBytes();
    return cost;
}

struct Cache {
    /// The newest first.
    std::list<Kept> files;
    std::map<Key, std::list<Kept>::iterator> index;
    std::size_t cost = 0;
    std::size_t budget = AssetCache::DEFAULT_BUDGET;

    void Remove(std::list<Kept>::iterator kept) {
        cost -= kept->cost;
        // Before the list entry goes, since the key lives in it.
        index.erase(kept->key);
        files.erase(kept);
    }

    void Trim() {
        // Oldest first: with a budget of 100 and costs of 40, 50 and 30 from the newest, the last
        // goes and 90 remain.
        while (cost > budget && !files.empty())
            Remove(std::prev(files.end()));
    }
};

Cache cache;

const ProcessReset reset([] { cache = {}; });

} // namespace

void AssetCache::Keep(const std::string& store, const std::string& path, CachedFile file) {
    Key key{store, path};
    // Done before the budget check, so an older copy goes even when the new file costs too much to
    // keep.
    if (const auto found = cache.index.find(key); found != cache.index.end())
        cache.Remove(found->second);
    const std::size_t cost = CostOf(file);
    if (cost > cache.budget)
        return;
    ReleaseGpuCopiesOf(file);
    cache.cost += cost;
    cache.files.push_front({key, std::move(file), cost});
    cache.index.emplace(std::move(key), cache.files.begin());
    cache.Trim();
}

std::optional<CachedFile> AssetCache::Take(const std::string& store, const std::string& path) {
    const auto found = cache.index.find(Key{store, path});
    if (found == cache.index.end())
        return std::nullopt;
    CachedFile file = std::move(found->second->file);
    cache.Remove(found->second);
    return file;
}

void AssetCache::Forget(const std::string& store) {
    for (auto next = cache.files.begin(); next != cache.files.end();) {
        // Stepped on first, because Remove invalidates the iterator it is given.
        const auto kept = next++;
        if (kept->key.first == store)
            cache.Remove(kept);
    }
}

void AssetCache::ReleaseGpuCopies() {
    for (const Kept& kept : cache.files)
        ReleaseGpuCopiesOf(kept.file);
}

std::size_t AssetCache::Budget() {
    return cache.budget;
}

void AssetCache::SetBudget(std::size_t cost) {
    cache.budget = cost;
    cache.Trim();
}

std::size_t AssetCache::Cost() {
    return cache.cost;
}

std::size_t AssetCache::FileCount() {
    return cache.files.size();
}

} // namespace Engine
