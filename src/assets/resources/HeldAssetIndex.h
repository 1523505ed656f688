#pragma once

#include "assets/AssetPath.h"
#include "assets/bundles/BundleCount.h"

#include <unordered_map>

namespace Nivora::AssetBundles {
class Holder;
class HolderRoot;
} // namespace Nivora::AssetBundles

namespace Velk {

/// The assets of open bundles that were held before, by bundle, asset name and type. While no store has listed, read
/// or forgotten a file and no bundle, manifest or loader has changed since (AssetStore::Generation), holding one again
/// is one look-up here rather than a search of the loader's bundles, of the bundle's files and of the manifest. It
/// keeps nothing alive.
class HeldAssetIndex {
public:
    struct Held {
        Ptr<AssetBundles::Holder> holder;
        Ptr<Object> asset;
    };

    /// The asset with a count on its bundle, in place of a holder.
    struct Counted {
        AssetBundles::BundleCount bundle;
        Ptr<Object> asset;
    };

    enum class Listing : bool {
        Any,
        /// Only of a bundle that the manifest lists.
        Listed
    };

    /// A holder of the caller's own and the asset, as they were found before; none when the index lacks it, has
    /// been outdated, or the asset, its file or its bundle is gone.
    Held Hold(const AssetPath::AssetPathData& name, const TypeInfo& type, Listing listing = Listing::Any);
    /// Hold's asset with a count of the caller's own on its bundle: none in the same cases.
    Counted Count(const AssetPath::AssetPathData& name, const TypeInfo& type, Listing listing = Listing::Any);
    /// `owner` is the main asset of the asset's file.
    void Add(const AssetPath::AssetPathData& name, const TypeInfo& type, const Ptr<AssetBundles::HolderRoot>& root,
             const Ptr<Object>& asset, const Ptr<Object>& owner, bool listed);
    void Clear() { m_Entries.clear(); }

private:
    struct Key {
        std::string bundleName;
        std::string assetName;
        const TypeInfo* type;
    };
    struct KeyView {
        std::string_view bundleName;
        std::string_view assetName;
        const TypeInfo* type;
    };
    /// Asset names seldom repeat across bundles, so the bundle's name is compared but not hashed.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(View(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.type == b.type && a.assetName == b.assetName && a.bundleName == b.bundleName;
        }
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(View(a), b); }
        bool operator()(const KeyView& a, const Key& b) const { return (*this)(a, View(b)); }
        bool operator()(const Key& a, const Key& b) const { return (*this)(View(a), View(b)); }
    };
    struct Entry {
        Weak<AssetBundles::HolderRoot> root;
        Weak<Object> asset;
        Weak<Object> owner;
        bool listed;
    };

    static KeyView View(const Key& key) { return {key.bundleName, key.assetName, key.type}; }
    /// The entry whose bundle, file and asset are all still there; none otherwise, and then one that is outdated has
    /// been forgotten.
    const Entry* Find(const AssetPath::AssetPathData& name, const TypeInfo& type, Listing listing);
    /// Forgets all when the stores have changed since it was filled.
    void Refresh();

    std::unordered_map<Key, Entry, KeyHash, KeyEqual> m_Entries;
    std::uint64_t m_Generation = 0;
};

} // namespace Velk
