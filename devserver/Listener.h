#pragma once

#include "devserver/CertificateAuthority.h"
#include "devserver/Fault.h"

#include <chrono>
#include <functional>

namespace DevServer {

/// An answer and the way it is to be delivered.
struct Delivery {
    Answer answer;
    Fault fault;
};

/// Serves HTTPS on the loopback address for as long as it lives, a thread to each connection.
class Listener {
public:
    using Handler = std::function<Delivery(const Request&)>;

    /// Port 0 takes any free one. Throws when the port is in use. A connection that waits longer than `idleTimeout`
    /// for its next request is closed. An answer without a time of its own says `now`, in Unix seconds.
    Listener(int port, std::chrono::seconds idleTimeout, const CertificateAuthority& authority, CertificateFlaw flaw,
             Handler handler, std::function<std::int64_t()> now);
    ~Listener();

    int Port() const;
    /// How many connections clients have opened.
    int ConnectionCount() const;

private:
    class HttpsServer;

    std::unique_ptr<HttpsServer> m_Server;
};

} // namespace DevServer
