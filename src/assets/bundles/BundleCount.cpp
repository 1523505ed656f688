#include "assets/bundles/BundleCount.h"

#include "assets/bundles/HolderRoots.h"

namespace Nivora::AssetBundles {

BundleCount::BundleCount(Ptr<HolderRoot> root) : m_Root(std::move(root)) {
    if (m_Root)
        m_Root->AddRef();
}

BundleCount& BundleCount::operator=(BundleCount&& other) noexcept {
    if (this != &other) {
        Release(false, false);
        m_Root = std::exchange(other.m_Root, nullptr);
    }
    return *this;
}

void BundleCount::Release(bool unloadAll, bool unloadAllDepend) {
    if (m_Root)
        std::exchange(m_Root, nullptr)->Release(unloadAll, unloadAllDepend);
}

} // namespace Nivora::AssetBundles
