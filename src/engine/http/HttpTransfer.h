#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/http/HttpMessages.h"

namespace Engine {

class CurlTransfer;

/// A request that has been sent. It runs on the transfer thread, whether or not it is held, and is done from the
/// start of the first frame after it has ended. Await it, poll it or give Send a callback. Main thread only.
///
/// Servers are verified against the platform's roots and the PEM files in the setting "http.trustedRoots".
/// Redirects are not followed, and nothing is cached.
class HttpTransfer final : public Object, public IWaitable {
public:
    using Callback = Action<Ptr<HttpTransfer>>;

    static Ptr<HttpTransfer> Send(HttpRequest request, Callback onDone = {});
    /// How many transfers are not done yet.
    static std::size_t ActiveCount();
    /// How many transfers have not ended on the transfer thread yet; the others are done at the next frame.
    static std::size_t RunningCount();
    /// How many transfers were sent since the process was last reset.
    static std::size_t SentCount();

    bool IsDone() const { return m_IsDone; }
    bool KeepWaiting() const override { return !m_IsDone; }
    /// Empty until it is done. The body may be moved out.
    HttpResponse& Response() { return m_Response; }

    std::int64_t DownloadedBytes() const;
    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;

    /// When it returns, the transfer has stopped and its file is gone. It is done, as aborted, on the next frame.
    /// Does nothing once it is done.
    void Abort();

private:
    friend class HttpClient;

    std::shared_ptr<CurlTransfer> m_Transfer;
    Callback m_OnDone;
    HttpResponse m_Response;
    bool m_IsDone = false;
};

/// Whether the device is connected to any network.
bool IsNetworkReachable();
/// Replaces that answer until the process is reset.
void OverrideNetworkReachability(bool reachable);

} // namespace Engine
