/*
 * Turns stored bundle records into a manifest that answers look-ups by name. The asset holds two
 * record lists, and CreateManifest copies them into a CustomManifest, whose constructor checks
 * them and indexes the names. Queries find a bundle through TryGetData; its DependenciesIndex
 * leads to a record whose own indices lead back to bundles. The name list and the dependency lists
 * are computed on first use and kept, so even const calls may write.
 */
#include "assets/manifest/CustomManifest.h"

namespace Nivora::AssetBundles::Manifest {

VELK_REGISTER(BundleData) {
    // The stored names differ from the member names, so each is spelled out.
    type.Field("m_Name", &BundleData::Name);
    type.Field("m_Version", &BundleData::Version);
    type.Field("m_Crc", &BundleData::Crc);
    type.Field("m_Size", &BundleData::Size);
    type.Field("m_DependenciesIndex", &BundleData::DependenciesIndex);
}

VELK_REGISTER(BundleDataDependencies) {
    // AllDependenciesCache is not registered: it is derived from the indices and filled on demand.
    VELK_FIELDS(m_NameIndices);
}

VELK_REGISTER(CustomManifestDataAsset) {
    VELK_FIELDS(m_Data, m_Dependencies);
}

VELK_REGISTER(DefaultCustomManifestDataAsset) {}

CustomManifest::CustomManifest(std::string version, std::vector<BundleData> data,
                               std::vector<BundleDataDependencies> dependencies)
    : m_Version(std::move(version)), m_Data(std::move(data)), m_Dependencies(std::move(dependencies)) {
    m_Dic.reserve(m_Data.size());
    for (const BundleData& bundle : m_Data) {
        // The size before the insertion is the bundle's position, so the third bundle gets 2. That
        // holds only because a repeat throws; skipping one would shift all later positions. The
        // keys are views of the names in m_Data, which must therefore never change.
        if (!m_Dic.emplace(bundle.Name, m_Dic.size()).second)
            throw ArgumentException("The manifest repeats the bundle " + bundle.Name);
    }
    // Only indices to bundles are checked. A DependenciesIndex outside the records is valid and
    // means no dependencies.
    const auto isOutside = [this](int32_t index) { return index < 0 || index >= std::ssize(m_Data); };
    for (const BundleDataDependencies& record : m_Dependencies) {
        if (std::ranges::any_of(record.m_NameIndices, isOutside))
            throw ArgumentException("The manifest names a dependency that it does not list");
    }
}

const BundleData* CustomManifest::TryGetData(const std::string& name) const {
    const auto found = m_Dic.find(name);
    return found == m_Dic.end() ? nullptr : &m_Data[found->second];
}

const IManifest::Names& CustomManifest::GetAllAssetBundles() const {
    if (m_Names.empty())
        std::ranges::transform(m_Data, std::back_inserter(m_Names), &BundleData::Name);
    return m_Names;
}

const IManifest::Names& CustomManifest::GetAllDependencies(const std::string& name) const {
    // Static, so that the returned reference outlives the call.
    static const Names none;
    const BundleData* bundle = TryGetData(name);
    const BundleDataDependencies* record = bundle ? DependenciesOf(*bundle) : nullptr;
    return record ? GetAllDependencies(*record) : none;
}

const IManifest::Names& CustomManifest::GetAllDependencies(const BundleDataDependencies& record) const {
    if (record.AllDependenciesCache)
        return *record.AllDependenciesCache;

    // With a stack of its own: the server decides how long a chain is.
    Names names;
    std::unordered_set<int32_t> visited;
    // Reversed, so that the first index is popped first. If the record holds 1 and 2, and bundle 1
    // depends on 3, the result is 1, 3, 2.
    std::vector<int32_t> toVisit(record.m_NameIndices.rbegin(), record.m_NameIndices.rend());
    while (!toVisit.empty()) {
        const int32_t index = toVisit.back();
        toVisit.pop_back();
        // Keeps each bundle to one entry, and ends the walk when dependencies form a cycle.
        if (!visited.insert(index).second)
            continue;
        // The constructor has checked the indices of its own records; for a record from elsewhere,
        // `at` throws on a bad index.
        const BundleData& bundle = m_Data.at(index);
        names.push_back(bundle.Name);
        if (const BundleDataDependencies* next = DependenciesOf(bundle))
            toVisit.insert(toVisit.end(), next->m_NameIndices.rbegin(), next->m_NameIndices.rend());
    }
    // Kept in the record, so bundles that share a record share the list, and the reference lasts
    // as long as the record.
    return record.AllDependenciesCache.emplace(std::move(names));
}

bool CustomManifest::Contains(const std::string& name) const {
    return TryGetData(name) != nullptr;
}

std::string CustomManifest::GetAssetBundleVersion(const std::string& name) const {
    const BundleData* bundle = TryGetData(name);
    return bundle ? bundle->Version : VersionOfUnknown(name);
}

const std::string* CustomManifest::FindAssetBundleVersion(const std::string& name) const {
    const BundleData* bundle = TryGetData(name);
    // Points into m_Data, so it is valid as long as the manifest lives.
    return bundle ? &bundle->Version : nullptr;
}

uint32_t CustomManifest::GetAssetBundleCrc(const std::string& name) const {
    const BundleData* bundle = TryGetData(name);
    return bundle ? bundle->Crc : 0;
}

int32_t CustomManifest::GetAssetBundleSize(const std::string& name) const {
    const BundleData* bundle = TryGetData(name);
    return bundle ? bundle->Size : 0;
}

const BundleDataDependencies* CustomManifest::DependenciesOf(const BundleData& bundle) const {
    const int32_t index = bundle.DependenciesIndex;
    return index >= 0 && index < std::ssize(m_Dependencies) ? &m_Dependencies[index] : nullptr;
}

void CustomManifestDataAsset::SetData(std::vector<BundleData> data, std::vector<BundleDataDependencies> dependencies) {
    m_Data = std::move(data);
    m_Dependencies = std::move(dependencies);
}

Ptr<IManifest> CustomManifestDataAsset::CreateManifest(std::string version) const {
    // Passes copies, so the asset can make further manifests and a later SetData does not affect
    // this one.
    return Make<CustomManifest>(std::move(version), m_Data, m_Dependencies);
}

} // namespace Nivora::AssetBundles::Manifest
