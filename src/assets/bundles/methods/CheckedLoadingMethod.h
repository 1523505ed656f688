#pragma once

#include "assets/bundles/methods/LoadingMethod.h"
#include "engine/content/Bundle.h"

namespace Nivora::AssetBundles {

/// A method that fetches a file, opens it with the manifest's CRC, and may try again when it does not open.
class CheckedLoadingMethod : public LoadingMethod {
public:
    enum class LoadStatus {
        FirstCrc = 0,
        RetryCrc = 1,
        NoneCrc = 2,
        RetryNoneCrc = 3,
        Faild = 4
    };

protected:
    /// Calls Fetched or Fail, inside the call or later.
    virtual void Fetch() = 0;
    /// None when the bundle does not open.
    virtual Ptr<Bundle> SyncLoad(uint32_t crc);
    virtual Ptr<BundleRequest> CreateLoadRequest(uint32_t crc);
    virtual bool IsRetryableCrcLoad(LoadStatus status) const { return status <= LoadStatus::RetryCrc; }
    /// Makes ready for another attempt after one in that state; false when there can be none.
    virtual bool PrepareReload(LoadStatus left) = 0;
    /// After the last attempt.
    virtual void LoadFaild();

    /// Goes on to open the file at once.
    void Fetched(std::filesystem::path assetBundleFilePath);
    void Fail(const Error& error);
    bool IsFetching() const { return m_Phase <= Phase::Fetching; }
    Routine AbortImpl() override;

private:
    enum class Phase {
        New,
        Fetching,
        Opening,
        Finished
    };

    bool LoadingImpl() final;
    void BeginAttempt();
    void Opened(Ptr<Bundle> bundle);
    bool TryReload();
    void DisposeAttempt() const;
    std::shared_ptr<std::istream> OpenAtOffset() const;

    Phase m_Phase = Phase::New;
    LoadStatus m_LoadStatus = LoadStatus::FirstCrc;
    std::filesystem::path m_AssetBundleFilePath;
    Ptr<BundleRequest> m_BundleLoadRequest;
};

} // namespace Nivora::AssetBundles
