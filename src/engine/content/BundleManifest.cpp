/*
 * Registers the manifest's fields and answers questions about bundle names, hashes and
 * dependencies from its map.
 */
#include "engine/content/BundleManifest.h"

namespace Engine {

VELK_REGISTER(BundleManifest::Entry) {
    VELK_FIELDS(hash, dependencies);
}

VELK_REGISTER(BundleManifest) {
    VELK_FIELDS(bundles);
}

std::vector<std::string> BundleManifest::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : bundles)
        names.push_back(name);
    return names;
}

std::string BundleManifest::HashOf(const std::string& bundle) const {
    const auto found = bundles.find(bundle);
    return found == bundles.end() ? std::string(32, '0') : found->second.hash;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> all;
    std::set<std::string> seen;
    // A stack, filled in reverse so that the first dependency is popped first. If A needs B and C,
    // and B needs C, the result for A is B, C. The seen set also ends cycles.
    for (std::vector<std::string> waiting{bundle}; !waiting.empty();) {
        const std::string name = std::move(waiting.back());
        waiting.pop_back();
        if (!seen.insert(name).second)
            continue;
        if (name != bundle)
            all.push_back(name);
        // A dependency without an entry of its own is still listed, but leads no further.
        if (const auto found = bundles.find(name); found != bundles.end())
            waiting.insert(waiting.end(), found->second.dependencies.rbegin(), found->second.dependencies.rend());
    }
    return all;
}

} // namespace Engine
