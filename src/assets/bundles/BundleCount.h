#pragma once

#include "engine/core/Ptr.h"

namespace Nivora::AssetBundles {

class HolderRoot;

/// A count on an open bundle, which keeps it open as a holder does, for an owner that lends no holder out: taking
/// and letting go of one makes and frees nothing. Only the first release counts; dropping one releases it.
class BundleCount {
public:
    BundleCount() = default;
    explicit BundleCount(Ptr<HolderRoot> root);
    BundleCount(BundleCount&& other) noexcept : m_Root(std::exchange(other.m_Root, nullptr)) {}
    BundleCount& operator=(BundleCount&& other) noexcept;
    ~BundleCount() { Release(false, false); }

    /// False once released.
    explicit operator bool() const { return static_cast<bool>(m_Root); }
    /// The wishes to unload loaded objects go to the bundle, as a holder's release passes them on.
    void Release(bool unloadAll, bool unloadAllDepend);

private:
    Ptr<HolderRoot> m_Root;
};

} // namespace Nivora::AssetBundles
