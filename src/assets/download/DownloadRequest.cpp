/*
 * Links one transfer to the requesters waiting for it. The request steps its method and passes on
 * progress; a failure is first only recorded, and whoever owns the request then triggers success
 * or error. That trigger hands over the waiting contexts and empties the list, so each is told of
 * the outcome once.
 */
#include "assets/download/DownloadRequest.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/download/DownloadMethod.h"
#include "engine/core/Log.h"

namespace Nivora::FileDownload {

void DownloadRequestContext::NotifyProgress(float progress) const {
    if (!IsCanceled())
        Progress(progress);
}

DownloadRequestInfo::DownloadRequestInfo(std::string url, std::string relativeFilePath, std::string version)
    : RequestUrl(std::move(url)), RelativeFilePath(std::move(relativeFilePath)), Version(std::move(version)) {}

void DownloadRequestInfo::Init(Ptr<DownloadMethod> method, Ptr<DownloadRequestContext> context) {
    m_Method = std::move(method);
    Join(std::move(context));
}

void DownloadRequestInfo::Start() {
    m_IsDownloading = true;
    // The result is not needed: if the method fails here, the next `Update` sees it finished.
    m_Method->MoveNext();
}

bool DownloadRequestInfo::Update() {
    if (!m_IsDownloading)
        return false;
    const bool goesOn = m_Method->MoveNext();
    const float progress = m_Method->GetProgress();
    // Goes by index because a progress callback may join another context, which can reallocate the
    // vector.
    for (std::size_t index = 0; index < m_Contexts.size(); ++index)
        m_Contexts[index]->NotifyProgress(progress);
    return !goesOn;
}

void DownloadRequestInfo::Abort() {
    m_Method->Abort();
}

void DownloadRequestInfo::Failed(const Error& error) {
    m_Error = error;
    if (const auto* exception = error.As<FileDownloaderException>()) {
        exception->RelativeFilePath = RelativeFilePath;
        exception->RequestUrl = RequestUrl;
    }
}

void DownloadRequestInfo::TriggerError(const Error& error) {
    Failed(error);
    TriggerError();
}

void DownloadRequestInfo::TriggerError() {
    // The list is emptied before the callbacks run, so they cannot change what is being iterated.
    for (const auto& context : std::exchange(m_Contexts, {}))
        RunLogged(this, [&] { context->Fail(m_Error); });
}

void DownloadRequestInfo::TriggerSuccess(const std::string& fullPath) {
    for (const auto& context : std::exchange(m_Contexts, {}))
        RunLogged(this, [&] { context->Success(fullPath); });
}

} // namespace Nivora::FileDownload
