#include "assets/bundles/methods/HotReloading.h"

#include "assets/bundles/BundleHolderManager.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"

namespace Nivora::AssetBundles {

namespace {

constexpr double PROXY_TIMEOUT_SECONDS = 60;

Ptr<IBundleRequestProxy> currentProxy;
const ProcessReset reset([] { currentProxy = nullptr; });

} // namespace

const Ptr<IBundleRequestProxy>& BundleRequestProxyHolder::Proxy() {
    return currentProxy;
}

bool BundleRequestProxyHolder::IsAvailable() {
    return currentProxy && currentProxy->IsAvailable();
}

void BundleRequestProxyHolder::Set(Ptr<IBundleRequestProxy> proxy) {
    currentProxy = std::move(proxy);
}

void BundleRequestProxyHolder::Unset(const Ptr<IBundleRequestProxy>& proxy) {
    if (currentProxy == proxy)
        currentProxy = nullptr;
}

Ptr<LoadingMethod> BundleRequestProxyHolder::WrapRequest(const std::string& name, const LoadingMethodCreator& inner) {
    return Make<HotReloadingMethod>(currentProxy, [name, inner] { return inner.Create(name); });
}

bool HotReloadingMethod::LoadingImpl() {
    if (m_Inner)
        return !m_Inner->Update();
    if (!m_Answer) {
        m_Answer = m_Proxy->RequestBundle(Info().Name);
        m_AskedAt = Clock::RealTime();
    }
    if (!m_Answer->Completed() && Clock::RealTime() - m_AskedAt < PROXY_TIMEOUT_SECONDS)
        return true;
    if (const Ptr<Bundle> bundle = m_Answer->Succeeded() ? Bundle::OpenMemory(m_Answer->GetValue()) : nullptr) {
        Info().SetBundle(bundle);
        return false;
    }
    m_Inner = m_InnerGenerator();
    m_Inner->Start(&Info());
    return !m_Inner->Update();
}

} // namespace Nivora::AssetBundles
