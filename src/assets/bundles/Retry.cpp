#include "assets/bundles/Retry.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/RequestInfo.h"

namespace Nivora::AssetBundles {

Retry Retry::AutoAndIntercept(int autoMax, int interceptMax, Question interception) {
    const auto isRetryable = [](const Error& error) {
        const auto* exception = error.As<AssetBundleLoaderException>();
        return exception && exception->IsRetryable();
    };
    return {autoMax, interceptMax, std::move(interception), isRetryable};
}

Retry Retry::AutoAndIntercept(int autoMax, int interceptMax, Action<Answer> interception) {
    return AutoAndIntercept(autoMax, interceptMax,
                            Question([interception](const Error&, const Answer& answer) { interception(answer); }));
}

Retry& Retry::Retryable(Predicate predicate) {
    RetryableFunc = std::move(predicate);
    return *this;
}

bool RetryController::ScheduleRetry(const Error& error, const Ptr<RequestInfo>& request) {
    if (!m_Config.RetryableFunc(error))
        return false;
    if (request->AutoRetryCount < m_Config.AutoMax) {
        Reissue(request, request->AutoRetryCount + 1);
        return true;
    }
    if (m_InterceptCurrent >= m_Config.InterceptMax)
        return false;
    m_Retries.push_back(request);
    if (!std::exchange(m_Noticed, true))
        m_Config.Interception(error, {this, [this, error](bool answer) { Interception(error, answer); }});
    return true;
}

void RetryController::Abort() {
    for (const auto& request : std::exchange(m_Retries, {}))
        request->ForceFail(AbortLoadingException(request->Name));
}

void RetryController::Interception(const Error& error, bool answer) {
    m_Noticed = false;
    if (answer)
        ++m_InterceptCurrent;
    for (const auto& request : std::exchange(m_Retries, {}))
        answer ? Reissue(request, 0) : request->ForceFail(error);
}

void RetryController::Reissue(const Ptr<RequestInfo>& request, int autoRetryCount) const {
    request->Inherit(*m_Loader->LoadImpl(request->IsManifest, request->Name, request->Priority, autoRetryCount));
}

} // namespace Nivora::AssetBundles
