/*
 * Remembers assets that were held before, so that a repeated request is answered from a hash map.
 * Hold and Count both go through Find, which drops the whole map if the store's generation has
 * moved and then tests the single entry. Its references are weak; a hit makes a new holder or
 * count for the caller.
 */
#include "assets/resources/HeldAssetIndex.h"

#include "assets/bundles/Holder.h"
#include "assets/bundles/HolderRoots.h"
#include "engine/content/AssetStore.h"

namespace Velk {

namespace {

/// Alive, and not destroyed.
bool IsAtHand(const Weak<Object>& object) {
    return object && !object->IsDestroyed();
}

} // namespace

std::size_t HeldAssetIndex::KeyHash::operator()(const KeyView& key) const {
    return std::hash<std::string_view>()(key.assetName) ^ std::hash<const void*>()(key.type);
}

HeldAssetIndex::Held HeldAssetIndex::Hold(const AssetPath::AssetPathData& name, const TypeInfo& type, Listing listing) {
    const Entry* entry = Find(name, type, listing);
    if (!entry)
        return {};
    return {entry->root->Duplicate(), entry->asset.Pin()};
}

HeldAssetIndex::Counted HeldAssetIndex::Count(const AssetPath::AssetPathData& name, const TypeInfo& type,
                                              Listing listing) {
    const Entry* entry = Find(name, type, listing);
    if (!entry)
        return {};
    return {AssetBundles::BundleCount(entry->root.Pin()), entry->asset.Pin()};
}

const HeldAssetIndex::Entry* HeldAssetIndex::Find(const AssetPath::AssetPathData& name, const TypeInfo& type,
                                                  Listing listing) {
    Refresh();
    // The view borrows the caller's strings, so a look-up copies no names.
    const auto found = m_Entries.find(KeyView{name.AssetBundleName, name.AssetName, &type});
    if (found == m_Entries.end())
        return nullptr;
    const Entry& entry = found->second;
    // An entry that has lost its bundle, asset or main asset is of no use to any request and is
    // erased. One that is merely unlisted stays, as a Listing::Any request may still use it.
    if (!entry.root || !entry.root->HasAssetBundle() || !IsAtHand(entry.asset) || !IsAtHand(entry.owner)) {
        m_Entries.erase(found);
        return nullptr;
    }
    if (listing == Listing::Listed && !entry.listed)
        return nullptr;
    return &entry;
}

void HeldAssetIndex::Add(const AssetPath::AssetPathData& name, const TypeInfo& type,
                         const Ptr<AssetBundles::HolderRoot>& root, const Ptr<Object>& asset, const Ptr<Object>& owner,
                         bool listed) {
    // Brings m_Generation up to date first; otherwise the next look-up would see an old number and
    // clear the new entry too.
    Refresh();
    m_Entries.insert_or_assign(Key{name.AssetBundleName, name.AssetName, &type}, Entry{root, asset, owner, listed});
}

void HeldAssetIndex::Refresh() {
    const std::uint64_t generation = AssetStore::Generation();
    if (generation == m_Generation)
        return;
    m_Entries.clear();
    m_Generation = generation;
}

} // namespace Velk
