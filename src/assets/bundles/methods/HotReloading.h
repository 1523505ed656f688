#pragma once

#include "assets/bundles/methods/LoadingMethod.h"
#include "engine/crypto/Bytes.h"
#include "framework/futures/IFuture.h"

namespace Nivora::AssetBundles {

/// A development tool that serves bundles in place of the asset host, and may change them while the game runs.
class IBundleRequestProxy {
public:
    virtual ~IBundleRequestProxy() = default;
    virtual bool IsAvailable() const = 0;
    virtual Ptr<IFuture<Bytes>> RequestBundle(const std::string& name) = 0;
    virtual std::vector<std::string> GetDirtyBundles() = 0;
};

namespace BundleRequestProxyHolder {

const Ptr<IBundleRequestProxy>& Proxy();
bool IsAvailable();
void Set(Ptr<IBundleRequestProxy> proxy);
/// Only if it is the one that is set.
void Unset(const Ptr<IBundleRequestProxy>& proxy);
Ptr<LoadingMethod> WrapRequest(const std::string& name, const LoadingMethodCreator& inner);

} // namespace BundleRequestProxyHolder

/// Asks the proxy, and falls back on the real method when no bundle comes in time.
class HotReloadingMethod final : public LoadingMethod {
public:
    HotReloadingMethod(Ptr<IBundleRequestProxy> proxy, Func<Ptr<LoadingMethod>()> innerGenerator)
        : m_Proxy(std::move(proxy)), m_InnerGenerator(std::move(innerGenerator)) {}

    Ptr<IDisposable> GetDisposable() const override { return m_Inner ? m_Inner->GetDisposable() : nullptr; }

private:
    bool LoadingImpl() override;
    Routine AbortImpl() override { return m_Inner ? m_Inner->Abort() : Routine(); }

    Ptr<IBundleRequestProxy> m_Proxy;
    Func<Ptr<LoadingMethod>()> m_InnerGenerator;
    Ptr<LoadingMethod> m_Inner;
    Ptr<IFuture<Bytes>> m_Answer;
    double m_AskedAt = 0;
};

} // namespace Nivora::AssetBundles
