/*
 * Carries one request through libcurl and gathers the answer in m_Response. Open sets up the
 * handle; during the transfer curl calls back into VerifyPeer before the request goes out, then
 * into ReadHeaderLine and WriteBody as the answer arrives. The status line has to be read before
 * the body, because it decides whether the body goes to memory or to the download file. Finish or
 * MarkAborted settles the outcome, and both remove a file that belongs to no success.
 */
#include "engine/http/private/CurlTransfer.h"

#include "engine/core/Error.h"
#include "engine/core/storage/Files.h"
#include "engine/http/ICertificateVerifier.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <openssl/ssl.h>

namespace Engine {
namespace {

/// The verifiers that have accepted a connection. It hangs on the TLS session and goes with it.
using Acceptances = std::vector<std::weak_ptr<const ICertificateVerifier>>;

// The slot is registered once per process, and its callback deletes the list when OpenSSL frees
// the session. The list is created on first use, so later requests on the same connection find
// what earlier ones left.
Acceptances& AcceptancesOf(SSL* connection) {
    static const int slot =
        SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, [](void*, void* stored, CRYPTO_EX_DATA*, int, long, void*) {
            delete static_cast<Acceptances*>(stored);
        });

    if (!SSL_get_ex_data(connection, slot))
        SSL_set_ex_data(connection, slot, new Acceptances);
    return *static_cast<Acceptances*>(SSL_get_ex_data(connection, slot));
}

std::vector<Certificate> PresentedChain(SSL* connection) {
    std::vector<Certificate> chain;
    STACK_OF(X509)* presented = SSL_get_peer_cert_chain(connection);
    // A missing chain is null and counts as -1 certificates, so the result is then empty.
    for (int index = 0; index < sk_X509_num(presented); ++index)
        chain.emplace_back(*sk_X509_value(presented, index));
    return chain;
}

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For text of blanks alone both searches find nothing: the min removes everything, and npos +
    // 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

} // namespace

TrustStore MakeTrustStore(std::span<const std::filesystem::path> extraRoots) {
    const TrustStore store(X509_STORE_new(), X509_STORE_free);

    // A hashed directory is read a root at a time, on demand; parsing the whole bundle costs tens of milliseconds.
    if (const char* directory = curl_version_info(CURLVERSION_NOW)->capath)
        X509_STORE_load_path(store.get(), directory);
    else
        X509_STORE_set_default_paths(store.get());

    // Extra roots join the platform's in the same store. One that cannot be read throws instead of
    // being left out unnoticed.
    for (const std::filesystem::path& root : extraRoots) {
        if (!X509_STORE_load_file(store.get(), root.c_str()))
            throw IoException(fmt::format("The trusted root {} cannot be read.", root.string()));
    }
    return store;
}

CurlTransfer::CurlTransfer(HttpRequest request, TrustStore trust)
    : m_Request(std::move(request)), m_Trust(std::move(trust)) {}

// Keeps exceptions from passing through curl's C code. The message stays in m_Response.error,
// where Finish prefers it to curl's own text. Anything not derived from std::exception ends the
// program, as the method is noexcept.
template <class Step>
bool CurlTransfer::Guarded(Step step) noexcept {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        m_Response.error = error.what();
        return false;
    }
}

// Curl keeps plain pointers to this object, its error buffer, request body and header lines, so
// the object must stay in place while the handle exists.
CURL* CurlTransfer::Open() {
    m_Handle.reset(curl_easy_init());
    ConfigureRequest();
    ConfigureTls();
    ConfigureCallbacks();
    return Handle();
}

void CurlTransfer::ConfigureRequest() {
    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_ErrorText);
    // Stops curl from using signals, which affect the whole process, for its timeouts.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(handle, CURLOPT_URL, m_Request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_Request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout.count()));
    // This changes only the word on the request line. Curl must also be told through NOBODY that a
    // HEAD answer has no body, or it would wait for one.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, HttpMethodName(m_Request.method));
    curl_easy_setopt(handle, CURLOPT_NOBODY, static_cast<long>(m_Request.method == HttpMethod::Head));
    if (HasBody(m_Request.method)) {
        // The explicit size lets the body contain zero bytes. An empty body still needs a non-null
        // pointer, as curl would otherwise ask a read callback for the data.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_Request.body.empty() ? "" : AsText(m_Request.body).data());
    }

    // An empty "Expect" spares a large body the round trip of asking first.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    // Each value gets a line of its own: a name with the values a and b is sent as two header
    // lines.
    for (const auto& [name, values] : m_Request.headers) {
        for (const std::string& value : values)
            lines = curl_slist_append(lines, (name + ": " + value).c_str());
    }
    // Curl does not copy the list, so the member owns it for as long as the handle may read it.
    m_HeaderLines.reset(lines);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, lines);
}

void CurlTransfer::ConfigureTls() {
    const curl_ssl_ctx_callback useTrustStore = [](CURL*, void* context, void* store) {
        // The set1 form takes a reference of its own, so the context and m_Trust share the store.
        SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(context), static_cast<X509_STORE*>(store));
        return CURLE_OK;
    };

    CURL* handle = Handle();
    // Together these two demand a chain up to a trusted root and a certificate that matches the
    // host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A resumed session would skip the verification.
    curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    // Null keeps curl from loading its default bundle, as the store set below supplies the roots.
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, useTrustStore);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, m_Trust.get());
}

// The callbacks capture nothing, so that they convert to C function pointers; each gets this
// object through its matching DATA option. A header or body callback that returns less than size
// makes curl end the transfer with an error.
void CurlTransfer::ConfigureCallbacks() {
    // Curl calls this once the connection is ready and before it sends the request, for reused
    // connections too.
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        return transfer.Guarded([&] { transfer.VerifyPeer(); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    };
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        return transfer.Guarded([&] { transfer.ReadHeaderLine({data, size}); }) ? size : 0;
    };
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        return transfer.Guarded([&] { transfer.WriteBody({data, size}); }) ? size : 0;
    };
    const curl_xferinfo_callback onProgress = [](void* self, curl_off_t expected, curl_off_t received, curl_off_t,
                                                 curl_off_t) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        // HttpTransfer reads both counts for its progress. The expected count is 0 while the
        // length is unknown.
        transfer.expectedBytes = expected;
        transfer.receivedBytes = received;
        return 0;
    };

    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    // Progress reports are off by default, and onProgress would not be called without this.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

void CurlTransfer::VerifyPeer() {
    if (!m_Request.verifier)
        return;

    curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_TLS_SSL_PTR, &session);
    // Plain http has no TLS session, so a request with a verifier fails there instead of going out
    // unchecked.
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals)
        throw IoException("The connection has no certificate to verify.");

    auto* connection = static_cast<SSL*>(session->internals);
    Acceptances& acceptances = AcceptancesOf(connection);
    // Weak references do not keep verifiers alive, and a new verifier at a reused address is not
    // mistaken for an old one.
    std::erase_if(acceptances, [](const auto& verifier) { return verifier.expired(); });
    // Compares identity, so a different verifier object is asked even on a connection that another
    // has accepted.
    if (std::ranges::any_of(acceptances, [&](const auto& verifier) { return verifier.lock() == m_Request.verifier; }))
        return;

    if (!m_Request.verifier->IsValid(m_Request.url, PresentedChain(connection)))
        throw IoException("The server's certificate was refused.");
    acceptances.push_back(m_Request.verifier);
}

void CurlTransfer::ReadHeaderLine(std::string_view line) {
    line = WithoutBlanks(line);
    if (line.starts_with("HTTP/")) {
        // Each status line starts over, as an interim answer may come before the final one.
        m_Response = {};
        // From "HTTP/1.1 404 Not Found" this leaves "404 Not Found"; from_chars then reads 404 and
        // stops before the message.
        line.remove_prefix(std::min(line.find(' ') + 1, line.size()));
        const char* message = std::from_chars(line.data(), line.data() + line.size(), m_Response.statusCode).ptr;
        m_Response.statusMessage = WithoutBlanks({message, line.data() + line.size()});
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line, so a value may contain more. Add keeps the values
        // of repeated names, and the blank line that ends the headers matches neither branch.
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        m_Response.headers.Add(name, WithoutBlanks(line.substr(colon + 1)));
    }
}

// The body of an error status goes to memory even when a download path is set, so callers can read
// it and no file is created.
bool CurlTransfer::IsStreamingToFile() const {
    return !m_Request.downloadPath.empty() && HttpResponse::IsSuccessStatus(m_Response.statusCode);
}

void CurlTransfer::OpenFile() {
    // Later pieces go on writing to the stream that the first one opened.
    if (m_CreatedFile)
        return;
    if (!Files::HasSpaceToWrite(m_Request.downloadPath))
        throw IoException(fmt::format("Failed to create {}: {}", m_Request.downloadPath.string(),
                                      std::generic_category().message(ENOSPC)));
    m_File.open(m_Request.downloadPath, std::ios::binary);
    if (!m_File)
        throw IoException(fmt::format("Failed to create {}: {}", m_Request.downloadPath.string(),
                                      std::generic_category().message(errno)));
    // Set only after a successful open, because RemoveFile deletes the path on the strength of
    // this flag.
    m_CreatedFile = true;
}

void CurlTransfer::WriteBody(std::string_view piece) {
    if (!IsStreamingToFile()) {
        const ByteView bytes = AsBytes(piece);
        m_Response.body.insert(m_Response.body.end(), bytes.begin(), bytes.end());
        return;
    }
    OpenFile();
    if (!m_File.write(piece.data(), std::ssize(piece)))
        throw IoException(fmt::format("Failed to write {}: {}", m_Request.downloadPath.string(),
                                      std::generic_category().message(errno)));
}

void CurlTransfer::CloseFile() {
    // An empty body has not opened it yet.
    OpenFile();
    // Closing writes out what is still buffered, so a full disk may show only here.
    m_File.close();
    if (!m_File)
        throw IoException(fmt::format("Failed to write {}: {}", m_Request.downloadPath.string(),
                                      std::generic_category().message(errno)));
}

// A server may close a kept-alive connection just as it is reused. Such a request gets one more
// try, provided that no new connection was made and no part of an answer arrived. True means that
// the handle is ready to run again.
bool CurlTransfer::PrepareRetryOnNewConnection(CURLcode result) {
    const bool isBrokenConnection =
        result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING;
    long newConnections = 0;
    curl_easy_getinfo(Handle(), CURLINFO_NUM_CONNECTS, &newConnections);
    const bool hasAnswer = m_Response.statusCode != 0 || m_CreatedFile;
    if (m_HasRetried || !isBrokenConnection || newConnections > 0 || hasAnswer)
        return false;
    m_HasRetried = true;
    // Finish would otherwise report the first attempt's text for a failure of the second.
    m_ErrorText[0] = '\0';
    m_Response = {};
    // Without this curl might pick another kept-alive connection that is just as stale.
    curl_easy_setopt(Handle(), CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

void CurlTransfer::Finish(CURLcode result) {
    // With the handle gone, curl can neither call back nor write to m_ErrorText, which is still
    // read below.
    m_Handle.reset();

    if (result != CURLE_OK) {
        m_Response.outcome = result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
        // A message from Guarded names the actual cause, while curl knows only that a callback
        // failed. Curl's detailed text comes next, then the general one for the code.
        if (m_Response.error.empty())
            m_Response.error = m_ErrorText[0] ? m_ErrorText : curl_easy_strerror(result);
    } else if (!IsStreamingToFile() || Guarded([&] { CloseFile(); })) {
        // Not reached when CloseFile throws: the outcome then stays Failed, with the error that
        // Guarded stored.
        m_Response.outcome = HttpOutcome::Answered;
        // A 404 is a complete answer and so Answered, but it still gets an error text such as
        // "HTTP/1.1 404 Not Found".
        if (!m_Response.IsSuccess())
            m_Response.error = fmt::format("HTTP/1.1 {} {}", m_Response.statusCode, m_Response.statusMessage);
    }

    if (!m_Response.IsSuccess())
        RemoveFile();
}

void CurlTransfer::MarkAborted() {
    m_Response.outcome = HttpOutcome::Aborted;
    m_Response.error = "Request aborted";
    RemoveFile();
}

void CurlTransfer::RemoveFile() {
    // Clearing the flag makes a second call harmless, and a file that this transfer did not open
    // is never deleted.
    if (!std::exchange(m_CreatedFile, false))
        return;
    m_File.close();
    // The error_code overload does not throw, so a failed removal leaves the outcome as it is.
    std::error_code ignored;
    std::filesystem::remove(m_Request.downloadPath, ignored);
}

} // namespace Engine
