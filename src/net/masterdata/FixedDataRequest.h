#pragma once

#include "engine/http/HttpTransfer.h"
#include "net/masterdata/DataLoadApi.h"

namespace Velk {

/// The download of one kind of master data, with its retries. Await it.
class FixedDataRequest : public Object, public IWaitable, public IDisposable {
public:
    /// Is told of a failure, and calls the continuation: with true to send again, with false to give up.
    using RetryHandler = Action<Action<bool>, Error>;

    static constexpr std::chrono::seconds Timeout{15};

    FixedDataRequest(bool isPC, Ptr<FixedDataHashModel> hashModel);

    void SetRetry(RetryHandler retry) { m_Retry = std::move(retry); }
    void Start();
    /// Aborts it, and counts as completing it.
    void Dispose() override;

    bool IsCompleted() const { return m_IsCompleted; }
    bool KeepWaiting() const override { return !m_IsCompleted; }
    /// The body. Throws the error that it gave up with, or when it is disposed or has nothing yet.
    std::shared_ptr<const Bytes> Get() const;

private:
    HttpRequest BuildRequest() const;
    void Receive(const Ptr<HttpTransfer>& transfer);
    void Retry(const Error& error);
    void GiveUp(const Error& error);

    bool m_IsPC;
    Ptr<FixedDataHashModel> m_HashModel;
    /// Shared with the worker that decodes it.
    std::shared_ptr<const Bytes> m_Data;
    Ptr<HttpTransfer> m_Request;
    Error m_Error;
    bool m_Disposed = false;
    int m_RetryCount = 0;
    RetryHandler m_Retry;
    bool m_IsCompleted = false;
};

} // namespace Velk
