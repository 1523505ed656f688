/*
 * Draws one progress bar for many download contexts at once. Watch gathers contexts, Run waits a
 * frame and fills the bar from them, and those that come in the meantime are collected for another
 * bar once this one is full.
 */
#include "assets/resources/DownloadDisplay.h"

#include "assets/bundles/AssetBundleLoader.h"
#include "assets/resources/ResourceShell.h"

namespace Velk {

using namespace AssetBundles;

void DownloadDisplay::Watch(Ptr<PreDownloadContext> context) {
    if (!context->IsCompleted())
        (m_IsRunning ? m_NextDownloadContextList : m_DownloadContextList).push_back(std::move(context));
}

Routine DownloadDisplay::Run() {
    // Raised before the first wait, so Watch puts what comes from here on into the next list and
    // leaves the one being summed alone.
    m_IsRunning = true;
    co_await NextFrame();
    if (AssetBundleLoader::GetNumberOfDownloads(true) > 0 || !IsComplete()) {
        const Ptr<ResourceShell> shell = ResourceShell::Current();
        shell->ShowDownloading();
        co_await FillBar();
        while (!m_NextDownloadContextList.empty()) {
            m_DownloadContextList = std::exchange(m_NextDownloadContextList, {});
            shell->ShowProgress(0, 1);
            co_await FillBar();
        }
        shell->HideDownloading();
        shell->ShowProgress(0, 1);
    }
    m_DownloadContextList.clear();
    m_IsRunning = false;
}

Routine DownloadDisplay::FillBar() {
    for (int64_t shown = 0;; co_await NextFrame()) {
        int64_t current = 0;
        int64_t total = 0;
        for (const auto& context : m_DownloadContextList) {
            current += context->CurrentSize();
            total += context->TotalSize();
        }
        if (current > shown)
            ResourceShell::Current()->ShowProgress(shown = current, total);
        // Checked after drawing, so the last sizes reach the shell before the bar ends; an empty
        // list counts as complete.
        if (IsComplete())
            co_return;
    }
}

bool DownloadDisplay::IsComplete() const {
    return std::ranges::all_of(m_DownloadContextList, [](const auto& context) { return context->IsCompleted(); });
}

} // namespace Velk
