#pragma once

#include "assets/bundles/PreDownloadContext.h"

namespace Velk {

/// Shows the progress of the downloads that loads set off. Those that come while it runs make up the next bar.
class DownloadDisplay final : public Object {
public:
    bool IsRunning() const { return m_IsRunning; }
    void Watch(Ptr<AssetBundles::PreDownloadContext> context);
    /// Shows nothing if the downloads end within a frame.
    Routine Run();

private:
    Routine FillBar();
    bool IsComplete() const;

    std::vector<Ptr<AssetBundles::PreDownloadContext>> m_DownloadContextList;
    std::vector<Ptr<AssetBundles::PreDownloadContext>> m_NextDownloadContextList;
    bool m_IsRunning = false;
};

} // namespace Velk
