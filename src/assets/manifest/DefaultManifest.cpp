/*
 * Answers queries from the engine's manifest, reading a hash of nothing but zeros as an unknown
 * bundle.
 */
#include "assets/manifest/DefaultManifest.h"

namespace Nivora::AssetBundles {

DefaultManifest::DefaultManifest(std::string version, Ptr<BundleManifest> manifest)
    : m_Version(std::move(version)), m_AssetBundleManifest(std::move(manifest)),
      m_Names(m_AssetBundleManifest->BundleNames()) {}

const IManifest::Names& DefaultManifest::GetAllDependencies(const std::string& name) const {
    // Each name is asked for once. References handed out earlier survive later insertions, because
    // an unordered_map does not move its elements.
    const auto [entry, isNew] = m_Dependencies.try_emplace(name);
    if (isNew)
        entry->second = m_AssetBundleManifest->AllDependencies(name);
    return entry->second;
}

namespace {

bool IsUnknownHash(const std::string& hash) {
    // Also true for an empty string, while "00a0" counts as known.
    return hash.find_first_not_of('0') == std::string::npos;
}

} // namespace

bool DefaultManifest::Contains(const std::string& name) const {
    return !IsUnknownHash(m_AssetBundleManifest->HashOf(name));
}

std::string DefaultManifest::GetAssetBundleVersion(const std::string& name) const {
    const std::string hash = m_AssetBundleManifest->HashOf(name);
    return IsUnknownHash(hash) ? VersionOfUnknown(name) : hash;
}

} // namespace Nivora::AssetBundles
