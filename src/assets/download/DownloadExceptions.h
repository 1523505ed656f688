/*
 * Defines the failures that a download can report, all derived from one base that carries a code,
 * a sub code, a level and a retry flag. The transfer loop reads the flag to decide on another
 * attempt, and the request adds its path and URL before the requesters receive the error. The
 * original cause, if there is one, travels along as the inner error.
 */
#pragma once

namespace Nivora::FileDownload {

class FileDownloaderException : public Exception {
public:
    // The level does not decide on retries; `IsRetryable` does. An abort is -1, a timeout 0, an
    // HTTP failure 1, an unclassified one 5 and a file failure 10.
    static constexpr int ERROR_LEVEL_IGNORABLE = -1;
    static constexpr int ERROR_LEVEL_LOW = 0;
    static constexpr int ERROR_LEVEL_NORMAL = 1;
    static constexpr int ERROR_LEVEL_HIGH = 5;
    static constexpr int ERROR_LEVEL_FATAL = 10;

    static constexpr int ERROR_CODE_UNKNOWN = 0;
    static constexpr int ERROR_CODE_ABORT = 1;
    static constexpr int ERROR_CODE_TIMEOUT = 2;
    static constexpr int ERROR_CODE_HTTP = 3;
    static constexpr int ERROR_CODE_IO = 4;
    static constexpr int ERROR_CODE_REQUEST = 5;

    // Uses the defaults of `Kind`: unknown code, high level, no retry. An unexpected exception in
    // a transfer is wrapped this way, and so ends the request.
    explicit FileDownloaderException(const std::string& message, Error inner = {})
        : FileDownloaderException(message, {}, std::move(inner)) {}

    bool IsRetryable() const { return m_Kind.isRetryable; }
    int ErrorCode() const { return m_Kind.code; }
    int SubErrorCode() const { return m_Kind.subCode; }
    int ErrorLevel() const { return m_Kind.level; }
    const Error& InnerException() const { return m_Inner; }

    // Stamped on by the request that records the failure.
    mutable std::string RelativeFilePath;
    // Mutable because `DownloadRequestInfo::Failed` reaches the exception through a pointer to
    // const.
    mutable std::string RequestUrl;

protected:
    // Must stay an aggregate, and its fields in this order, since the derived constructors use
    // designated initialisers.
    struct Kind {
        int code = ERROR_CODE_UNKNOWN;
        int subCode = 0;
        int level = ERROR_LEVEL_HIGH;
        bool isRetryable = false;
    };

    FileDownloaderException(const std::string& message, Kind kind, Error inner)
        : Exception(message), m_Kind(kind), m_Inner(std::move(inner)) {}

private:
    Kind m_Kind;
    Error m_Inner;
};

struct AbortRequestException : FileDownloaderException {
    AbortRequestException();
};

struct DownloadTimeOutException : FileDownloaderException {
    DownloadTimeOutException();
};

struct WWWException : FileDownloaderException {
    WWWException(const std::string& errorText, int statusCode);
};

struct WebRequestException : FileDownloaderException {
    WebRequestException(int responseCode, const std::string& errorText);
};

struct CreateRequestException : FileDownloaderException {
    explicit CreateRequestException(const std::string& message, Error inner = {});
};

struct FileDownloaderIOException : FileDownloaderException {
    // Tells which file operation failed. A plain `FileDownloaderIOException` has 0 unless its
    // thrower passes one of these.
    static constexpr int SUB_ERROR_CODE_DELETE_FILE = 11;
    static constexpr int SUB_ERROR_CODE_DELETE_DIRECTORY = 12;
    static constexpr int SUB_ERROR_CODE_CREATE_FILE = 21;
    static constexpr int SUB_ERROR_CODE_CREATE_DIRECTORY = 22;
    static constexpr int SUB_ERROR_CODE_MOVE = 31;

    explicit FileDownloaderIOException(const std::string& message, Error inner = {}, int subErrorCode = 0);
};

/// A file operation that failed with `inner`.
template <int SubCode>
struct FileOperationException : FileDownloaderIOException {
    // Takes over the message of the cause. `DeleteFileException`, for example, reports code 4, sub
    // code 11 and level 10. Each sub code makes a type of its own, so one operation can be caught
    // separately.
    explicit FileOperationException(const Error& inner) : FileDownloaderIOException(inner.Message(), inner, SubCode) {}
};

using DeleteFileException = FileOperationException<FileDownloaderIOException::SUB_ERROR_CODE_DELETE_FILE>;
using DeleteDirectoryException = FileOperationException<FileDownloaderIOException::SUB_ERROR_CODE_DELETE_DIRECTORY>;
using CreateFileException = FileOperationException<FileDownloaderIOException::SUB_ERROR_CODE_CREATE_FILE>;
using CreateDirectoryException = FileOperationException<FileDownloaderIOException::SUB_ERROR_CODE_CREATE_DIRECTORY>;
using MoveFileException = FileOperationException<FileDownloaderIOException::SUB_ERROR_CODE_MOVE>;

} // namespace Nivora::FileDownload
