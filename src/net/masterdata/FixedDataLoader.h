#pragma once

#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "net/api/MsgPackFormatter.h"
#include "net/masterdata/DataLoadApi.h"

namespace Velk {

class FixedDataCache;
class FixedDataRequest;

/// Loads master data for one boot, any number of kinds at once: from the cache when that has the listed hash, else
/// from the server. Files, ciphers, hashes and decoding stay on worker threads. Failed downloads share one alert.
class FixedDataLoader : public Component, public IDisposable {
public:
    using Result = Future<Ptr<DataLoadResponse>>;

    static constexpr int EXCEPTION_CODE_CLIENT_ONLY_NETWORK_NOT_REACHABLE = 31001;
    static constexpr int EXCEPTION_CODE_CLIENT_ONLY_DOWNLOAD_ERROR = 31002;

    /// On a scene object of its own.
    static Handle<FixedDataLoader> Create(bool isPC, Ptr<Net::MsgPackFormatter> formatter);

    /// The caller merges the data set into the registry.
    Ptr<Result> Load(Ptr<FixedDataHashModel> hashModel);
    Ptr<Result> LoadCache(Ptr<FixedDataHashModel> hashModel);
    /// A download that has not been started.
    Ptr<FixedDataRequest> Request(Ptr<FixedDataHashModel> hashModel);

    /// Destroys the scene object. Loads that still run are stopped, and their futures stay open.
    void Dispose() override;

protected:
    void WhenDestroyed() override;

private:
    void UpdateStep() override;

    Routine LoadRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result);
    Routine DownloadRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result);
    Routine CacheRoutine(Ptr<FixedDataHashModel> hashModel, Ptr<Result> result);

    void OnRetry(const Action<bool>& continuation, const Error& error);
    void ShowRetryAlert();
    Routine DoRetry();

    Ptr<FixedDataCache> m_Cache;
    bool m_IsPC = false;
    bool m_Disposed = false;
    std::vector<Ptr<FixedDataRequest>> m_Requests;
    /// The downloads that wait for the player's answer.
    std::vector<Action<bool>> m_RetryHandles;
};

} // namespace Velk
