/*
 * Gives each kind of download failure its code, level and retryability, by passing a `Kind` to the
 * base class. Fields that an initialiser leaves out keep the defaults of `Kind`.
 */
#include "assets/download/DownloadExceptions.h"

#include "engine/core/format/Format.h"

namespace Nivora::FileDownload {

AbortRequestException::AbortRequestException()
    : FileDownloaderException("Abort Download Request", {.code = ERROR_CODE_ABORT, .level = ERROR_LEVEL_IGNORABLE},
                              {}) {}

DownloadTimeOutException::DownloadTimeOutException()
    : FileDownloaderException("Time Out", {.code = ERROR_CODE_TIMEOUT, .level = ERROR_LEVEL_LOW, .isRetryable = true},
                              {}) {}

// The status goes into the sub code, so callers can tell HTTP failures apart without parsing the
// text.
WWWException::WWWException(const std::string& errorText, int statusCode)
    : FileDownloaderException(
          errorText, {.code = ERROR_CODE_HTTP, .subCode = statusCode, .level = ERROR_LEVEL_NORMAL, .isRetryable = true},
          {}) {}

// For 404 and "Not Found" the message is "responseCode(404), Not Found", and `SubErrorCode`
// returns 404.
WebRequestException::WebRequestException(int responseCode, const std::string& errorText)
    : FileDownloaderException(
          Format("responseCode({0}), {1}", responseCode, errorText),
          {.code = ERROR_CODE_HTTP, .subCode = responseCode, .level = ERROR_LEVEL_NORMAL, .isRetryable = true}, {}) {}

// Only the code is set, so the level stays `ERROR_LEVEL_HIGH` and the request is not retried.
CreateRequestException::CreateRequestException(const std::string& message, Error inner)
    : FileDownloaderException(message, {.code = ERROR_CODE_REQUEST}, std::move(inner)) {}

FileDownloaderIOException::FileDownloaderIOException(const std::string& message, Error inner, int subErrorCode)
    : FileDownloaderException(message, {.code = ERROR_CODE_IO, .subCode = subErrorCode, .level = ERROR_LEVEL_FATAL},
                              std::move(inner)) {}

} // namespace Nivora::FileDownload
