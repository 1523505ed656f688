#include "assets/bundles/RequestInfo.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "engine/core/Log.h"

namespace Nivora::AssetBundles {

void RequestInfo::Inherit(BundleLoading& reissued) {
    reissued.AddCompleted([self = Ptr<RequestInfo>(this)](const Ptr<Holder>& holder, const Error& error) {
        error ? self->ForceFail(error) : self->Deliver(*holder->GetRoot());
    });
}

void RequestInfo::TriggerMainBundle(const Ptr<BundleHolderRoot>& root) {
    // Taken even when it comes too late: letting go of it is what unloads the bundle.
    Ptr<BundleHolder> holder = root->Duplicate();
    if (m_Completed)
        return;
    m_MainHolder = std::move(holder);
    CheckSuccess();
}

void RequestInfo::TriggerDepBundle(const Ptr<BundleHolderRoot>& root) {
    Ptr<BundleHolder> holder = root->Duplicate();
    if (m_Completed)
        return;
    m_Deps.push_back(std::move(holder));
    CheckSuccess();
}

void RequestInfo::TriggerError(const Error& error) {
    if (m_Completed || !m_Loader)
        return;
    End();
    m_Loader->FailRequest(*this);
    if (!m_Loader->ScheduleRetry(error, this))
        ForceFail(error);
}

void RequestInfo::ForceFail(const Error& error) {
    End();
    for (const auto& loading : std::exchange(m_Contexts, {}))
        RunLogged(this, [&] { loading->Fail(error); });
}

void RequestInfo::CheckSuccess() {
    if (!m_MainHolder || m_Deps.size() < m_DepCount)
        return;
    const Ptr<HolderRoot> root = m_Loader->SuccessRequest(*this, m_MainHolder, m_Deps);
    End();
    Deliver(*root);
}

void RequestInfo::Deliver(HolderRoot& root) {
    for (const auto& loading : std::exchange(m_Contexts, {}))
        RunLogged(this, [&] { loading->Success(root.Duplicate()); });
}

void RequestInfo::End() {
    m_Completed = true;
    m_MainHolder = nullptr;
    m_Deps.clear();
}

} // namespace Nivora::AssetBundles
