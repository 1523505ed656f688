#pragma once

#include "assets/Priority.h"
#include "assets/bundles/Holder.h"
#include "assets/bundles/HolderRoots.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;

/// One named request: it collects a bundle and its dependencies for everyone who has joined it.
class RequestInfo final : public Object {
public:
    RequestInfo(Handle<AssetBundleLoaderImpl> loader, std::size_t depCount)
        : m_Loader(std::move(loader)), m_DepCount(depCount) {}

    void Join(Ptr<BundleLoading> loading) { m_Contexts.push_back(std::move(loading)); }
    /// Gives the callers the outcome of the request that was issued in this one's place.
    void Inherit(BundleLoading& reissued);

    void TriggerMainBundle(const Ptr<BundleHolderRoot>& root);
    void TriggerDepBundle(const Ptr<BundleHolderRoot>& root);
    /// Offers the error to the retry policy. Only the first counts.
    void TriggerError(const Error& error);
    void ForceFail(const Error& error);

    std::string Name;
    std::string Hash;
    uint32_t Crc = 0;
    /// As it was at first.
    Nivora::Priority Priority = Nivora::Priority::Normal;
    int AutoRetryCount = 0;
    bool IsManifest = false;

private:
    void CheckSuccess();
    void Deliver(HolderRoot& root);
    void End();

    Handle<AssetBundleLoaderImpl> m_Loader;
    Ptr<BundleHolder> m_MainHolder;
    std::size_t m_DepCount;
    std::vector<Ptr<BundleHolder>> m_Deps;
    std::vector<Ptr<BundleLoading>> m_Contexts;
    bool m_Completed = false;
};

} // namespace Nivora::AssetBundles
