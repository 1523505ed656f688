/*
 * Runs an HTTPS server on the loopback address, hands its requests to the handler and delivers
 * each answer with its fault. One thread accepts connections and gives each a thread of its own,
 * whose TLS handshake registers the socket for later use. Convert, the handler and Deliver run on
 * that connection's thread, so the handler can be called from several threads at once. Stopping
 * shuts the registered sockets first and then waits for their threads.
 */
#include "devserver/Listener.h"

#include <fmt/format.h>
#include <future>
#include <httplib.h>

namespace DevServer {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t PIECE_SIZE = 256 * 1024;

/// The connection that this thread serves.
thread_local SSL* currentConnection = nullptr;

/// A pool would let idle kept-alive connections starve new ones.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(std::function<void()> beforeJoining) : m_BeforeJoining(std::move(beforeJoining)) {}

    void enqueue(std::function<void()> serve) override {
        using namespace std::chrono_literals;
        // A future from std::async blocks in its destructor until its thread ends, so just the
        // finished ones go here; dropping a busy one would hold up the next connection.
        std::erase_if(m_Threads, [](const auto& thread) { return thread.wait_for(0s) == std::future_status::ready; });
        m_Threads.push_back(std::async(std::launch::async, std::move(serve)));
    }

    // The sockets have to be shut before the futures are cleared: clearing waits for the threads,
    // and one that reads from an idle connection would otherwise stay until the idle timeout.
    void shutdown() override {
        m_BeforeJoining();
        m_Threads.clear();
    }

private:
    std::function<void()> m_BeforeJoining;
    std::vector<std::future<void>> m_Threads;
};

// The query becomes a plain map, so a name that is repeated in the request keeps a single value.
Request Convert(const httplib::Request& received) {
    Request request{.method = received.method,
                    .path = received.path,
                    .target = received.target,
                    .query = {received.params.begin(), received.params.end()},
                    .body = received.body};
    for (const auto& [name, value] : received.headers)
        request.headers.Add(name, value);
    return request;
}

/// Sends the body piece by piece, and breaks the connection half-way when it is to be truncated.
void Stream(const Answer& answer, bool truncated, httplib::Response& response) {
    const bool fromFile = !answer.file.empty();
    const std::size_t size = fromFile ? file_size(answer.file) : answer.body.size();
    const std::size_t end = truncated ? size / 2 : size;
    if (size == 0)
        return;

    std::shared_ptr<std::istream> input;
    if (fromFile)
        input = std::make_shared<std::ifstream>(answer.file, std::ios::binary);
    else
        input = std::make_shared<std::istringstream>(answer.body);
    // The announced length is the full size even when truncated. With 600000 bytes to truncate,
    // `end` is 300000: pieces of 262144 and 37856 bytes go out, then the provider returns false
    // and the connection breaks short of its length. The lambda runs after Stream has returned, so
    // it holds copies and shares the input.
    response.set_content_provider(
        size, answer.contentType, [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= end)
                return false;
            std::string piece(std::min(PIECE_SIZE, end - offset), '\0');
            return input->seekg(static_cast<std::streamoff>(offset)).read(piece.data(), std::ssize(piece)) &&
                   sink.write(piece.data(), piece.size());
        });
}

// Must run on the thread that serves the connection, since `currentConnection` is set there by the
// handshake callback.
void DropConnection() {
    // After silence a client would take the connection for a stale one and quietly ask again.
    constexpr std::string_view INTERIM = "HTTP/1.1 100 Continue\r\n\r\n";
    SSL_write(currentConnection, INTERIM.data(), static_cast<int>(INTERIM.size()));
    ::shutdown(SSL_get_fd(currentConnection), SHUT_RDWR);
}

} // namespace

class Listener::HttpsServer : private httplib::SSLServer {
public:
    HttpsServer(int wantedPort, std::chrono::seconds idleTimeout, const CertificateAuthority& authority,
                CertificateFlaw flaw, Listener::Handler handler, std::function<std::int64_t()> now)
        : SSLServer([&](SSL_CTX& context) {
              authority.Equip(context, flaw);
              return true;
          }),
          m_Handler(std::move(handler)), m_Now(std::move(now)) {
        // The order matters: the socket options have to be known before Bind creates the socket,
        // and the handshake callback has to be in place before the first connection is accepted.
        Configure(idleTimeout);
        TrackConnections();
        Bind(wantedPort);
        m_Thread = std::jthread([this] { listen_after_bind(); });
        // The constructor returns once the accept loop runs, so that a stop() straight afterwards
        // finds a running server to end.
        while (!is_running())
            std::this_thread::yield();
    }

    ~HttpsServer() override {
        stop();
        m_Thread.join();
    }

    int port = 0;
    std::atomic<int> connectionCount = 0;

private:
    void Configure(std::chrono::seconds idleTimeout) {
        constexpr std::size_t REQUESTS_PER_CONNECTION = 1'000'000;
        set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
        set_keep_alive_timeout(static_cast<time_t>(idleTimeout.count()));
        set_tcp_nodelay(true);
        // SO_REUSEADDR lets a restarted server take its port again while old connections linger in
        // TIME_WAIT.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // The library owns the queue it gets from here and deletes it when the accept loop ends.
        new_task_queue = [this] { return new ThreadPerConnection([this] { CloseConnections(); }); };

        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Deliver(m_Handler(Convert(request)), response);
        };
        Get(".*", serve).Post(".*", serve);
    }

    void Bind(int wantedPort) {
        // Both ways of binding give -1 on failure, so one check below covers them.
        port = wantedPort == 0 ? bind_to_any_port(LOOPBACK) : bind_to_port(LOOPBACK, wantedPort) ? wantedPort : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", LOOPBACK, wantedPort));
        // The library's backlog of five would stall a client that loads every kind of master data at once.
        ::listen(svr_sock_, SOMAXCONN);
    }

    /// The library neither shows its connections nor closes the idle ones when it stops, so they are caught at
    /// their handshakes.
    void TrackConnections() {
        SSL_CTX_set_app_data(ssl_context(), this);
        SSL_CTX_set_info_callback(ssl_context(), [](const SSL* connection, int event, int) {
            if (event & SSL_CB_HANDSHAKE_START) {
                currentConnection = const_cast<SSL*>(connection);
                static_cast<HttpsServer*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)))
                    ->Track(SSL_get_fd(connection));
            }
        });
    }

    // Registers the socket of a connection whose handshake starts. The list holds weak pointers:
    // the thread owns the duplicate, and its end closes the duplicate and lets the entry expire.
    void Track(int socket) {
        // A duplicate that lasts as long as the thread, so that its number cannot come to mean another socket.
        thread_local const std::shared_ptr<int> duplicate(new int(dup(socket)), [](const int* descriptor) {
            close(*descriptor);
            delete descriptor;
        });
        const std::scoped_lock lock(m_Mutex);
        ++connectionCount;
        std::erase_if(m_Sockets, [](const auto& tracked) { return tracked.expired(); });
        m_Sockets.push_back(duplicate);
        // A handshake that starts after CloseConnections has walked the list would be missed
        // there, so its socket is shut at once. The flag and the list share one mutex, which
        // leaves no gap between the two.
        if (m_Stopping)
            ::shutdown(socket, SHUT_RDWR);
    }

    void CloseConnections() {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        m_Stopped.notify_all();
        for (const auto& tracked : m_Sockets) {
            // Holding the pointer keeps the descriptor open during the call. A duplicate refers to
            // the same connection, so shutting it also wakes the thread that reads from the
            // original.
            if (const auto socket = tracked.lock())
                ::shutdown(*socket, SHUT_RDWR);
        }
    }

    void Deliver(const Delivery& delivery, httplib::Response& response) {
        const auto& [answer, fault] = delivery;
        if (fault.kind == Fault::Kind::Drop)
            return DropConnection();
        if (fault.kind == Fault::Kind::Delay) {
            std::unique_lock lock(m_Mutex);
            // The wait releases the mutex, so other connections go on, and it ends early when the
            // server stops; a long delay does not hold up the shutdown. The answer is then sent as
            // usual.
            m_Stopped.wait_for(lock, fault.delay, [this] { return m_Stopping; });
        }

        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        if (!response.has_header("x-server-time"))
            response.set_header("x-server-time", std::to_string(m_Now()));
        if (const bool truncated = fault.kind == Fault::Kind::Truncate; truncated || !answer.file.empty())
            Stream(answer, truncated, response);
        else
            response.set_content(answer.body, answer.contentType);
    }

    Listener::Handler m_Handler;
    std::function<std::int64_t()> m_Now;
    std::mutex m_Mutex;
    std::condition_variable m_Stopped;
    bool m_Stopping = false;
    std::vector<std::weak_ptr<int>> m_Sockets;
    std::jthread m_Thread;
};

Listener::Listener(int port, std::chrono::seconds idleTimeout, const CertificateAuthority& authority,
                   CertificateFlaw flaw, Handler handler, std::function<std::int64_t()> now)
    : m_Server(std::make_unique<HttpsServer>(port, idleTimeout, authority, flaw, std::move(handler), std::move(now))) {}

Listener::~Listener() = default;

int Listener::Port() const {
    return m_Server->port;
}

int Listener::ConnectionCount() const {
    return m_Server->connectionCount;
}

} // namespace DevServer
