#pragma once

#include "engine/http/HttpMessages.h"

#include <atomic>
#include <curl/curl.h>
#include <fstream>
#include <openssl/types.h>

namespace Engine {

using TrustStore = std::shared_ptr<X509_STORE>;

/// The platform's root certificates together with those of the given PEM files.
TrustStore MakeTrustStore(std::span<const std::filesystem::path> extraRoots);

/// One request on its way through libcurl. The transfer thread owns everything but the atomics until Finish has
/// returned; after that the main thread takes the response.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, TrustStore trust);

    /// Makes the handle to be added to the multi handle.
    CURL* Open();
    /// A kept-alive connection that the server has closed can be taken for a live one: the request then fails before
    /// any of the answer comes. True when that is what happened, the first time: the transfer is then ready to be
    /// added again, and goes on a new connection.
    bool PrepareRetryOnNewConnection(CURLcode result);
    /// Frees the handle and settles the response and the file.
    void Finish(CURLcode result);
    /// After Finish: overrules whatever came of it.
    void MarkAborted();

    CURL* Handle() const { return m_Handle.get(); }
    HttpResponse TakeResponse() { return std::move(m_Response); }

    std::atomic<bool> abortRequested = false;
    /// Guarded by the mutex of the TransferThread.
    bool retired = false;
    std::atomic<std::int64_t> receivedBytes = 0;
    /// 0 while the length is unknown.
    std::atomic<std::int64_t> expectedBytes = 0;

private:
    void ConfigureRequest();
    void ConfigureTls();
    void ConfigureCallbacks();

    void ReadHeaderLine(std::string_view line);
    void WriteBody(std::string_view piece);
    void VerifyPeer();
    bool IsStreamingToFile() const;
    void OpenFile();
    void CloseFile();
    void RemoveFile();

    /// Runs a step called from C. An exception becomes the transfer's error and the answer false.
    template <class Step>
    bool Guarded(Step step) noexcept;

    HttpRequest m_Request;
    TrustStore m_Trust;
    HttpResponse m_Response;
    std::ofstream m_File;
    bool m_CreatedFile = false;
    bool m_HasRetried = false;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_HeaderLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{nullptr, curl_easy_cleanup};
};

} // namespace Engine
