#include "assets/bundles/methods/LoadingMethod.h"

#include "assets/bundles/BundleHolderManager.h"
#include "assets/bundles/methods/DownloadAndLoad.h"

namespace Nivora::AssetBundles {

LoadingMethodCreator LoadingMethodCreator::FromLambda(Function function) {
    LoadingMethodCreator creator;
    creator.m_Func = std::move(function);
    return creator;
}

Ptr<LoadingMethod> LoadingMethodCreator::Create(const std::string& name) const {
    return m_Func(name)->SetOffset(m_Offset);
}

LoadingMethodCreator& LoadingMethodCreator::Offset(uint64_t offset) {
    m_Offset = offset;
    return *this;
}

LoadingMethodCreator LoadingMethod::Default() {
    return LoadingMethodCreator::FromLambda(
        [](const std::string&) -> Ptr<LoadingMethod> { return Make<LoadFromFileMethod>(); });
}

void LoadingMethod::Start(Weak<BundleRequestInfo> info) {
    m_Info = std::move(info);
    Update();
}

bool LoadingMethod::Update() {
    // A failure lets go of the request, and with it of this method.
    const Ptr<BundleRequestInfo> pinned = m_Info.Pin();
    if (!m_IsFinished && !LoadingImpl())
        m_IsFinished = true;
    return m_IsFinished;
}

Routine LoadingMethod::Abort() {
    return AbortImpl();
}

Ptr<LoadingMethod> LoadingMethod::SetOffset(uint64_t offset) {
    m_Offset = offset;
    return this;
}

} // namespace Nivora::AssetBundles
