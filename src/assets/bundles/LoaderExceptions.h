/*
 * Gives each way a bundle load can fail a type with a code, a sub code, a level and a retry flag,
 * so that callers can react through the base class without knowing the type. The base supplies
 * defaults and derived types override what differs. Download failures take their level, sub code
 * and retry flag from the wrapped download error. A sub code has meaning only together with its
 * error code: 11 is a missing manifest under code 3 and a failed delete under code 4.
 */
#pragma once

#include "assets/download/DownloadExceptions.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderException : public Exception {
public:
    // Levels are ordered by severity with gaps between them, so compare them by size. Ignorable
    // lies below zero, under every other level.
    static constexpr int ERROR_LEVEL_IGNORABLE = -1;
    static constexpr int ERROR_LEVEL_LOW = 0;
    static constexpr int ERROR_LEVEL_NORMAL = 1;
    static constexpr int ERROR_LEVEL_HIGH = 5;
    static constexpr int ERROR_LEVEL_FATAL = 10;

    static constexpr int ERROR_CODE_UNKNOWN = 0;
    static constexpr int ERROR_CODE_ABORT = 1;
    static constexpr int ERROR_CODE_DOWNLOAD = 2;
    static constexpr int ERROR_CODE_LOAD = 3;
    static constexpr int ERROR_CODE_IO = 4;

    // The message is prefixed with the bundle name: a NoManifestException for "ui" reads "ui : no
    // manifest." The inner error stays empty unless a cause is passed.
    AssetBundleLoaderException(const std::string& assetBundleName, const std::string& message, Error inner = {})
        : Exception(assetBundleName + " : " + message), m_AssetBundleName(assetBundleName), m_Inner(std::move(inner)) {}

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    const Error& InnerException() const { return m_Inner; }

    virtual bool IsRetryable() const { return false; }
    virtual int ErrorCode() const { return ERROR_CODE_UNKNOWN; }
    virtual int SubErrorCode() const { return 0; }
    // Types that do not override this report 5, among them NoManifestException and
    // NotInManifestException.
    virtual int ErrorLevel() const { return ERROR_LEVEL_HIGH; }

private:
    std::string m_AssetBundleName;
    Error m_Inner;
};

struct AbortLoadingException : AssetBundleLoaderException {
    explicit AbortLoadingException(const std::string& name)
        : AssetBundleLoaderException(name, "avort loading request.") {}

    int ErrorCode() const override { return ERROR_CODE_ABORT; }
    // An abort is a requested end, so it ranks below real failures.
    int ErrorLevel() const override { return ERROR_LEVEL_IGNORABLE; }
};

struct AssetBundleDownloadException : AssetBundleLoaderException {
    /// `downloadError` is a FileDownloaderException.
    AssetBundleDownloadException(const std::string& name, const Error& downloadError)
        : AssetBundleLoaderException(name, downloadError.Message(), downloadError) {}

    const FileDownload::FileDownloaderException& DownloadException() const {
        // The cast result is used without a test, so the constructor must have been given a
        // download error. The retry flag, sub code and level all depend on it.
        return *InnerException().As<FileDownload::FileDownloaderException>();
    }

    bool IsRetryable() const override { return DownloadException().IsRetryable(); }
    int ErrorCode() const override { return ERROR_CODE_DOWNLOAD; }
    int SubErrorCode() const override {
        constexpr int CODE_WEIGHT = 10000;
        // Packs both download codes into one number: code 3 with sub code 7 gives 30007. They can
        // be told apart as long as the sub code stays from 0 to 9999.
        return DownloadException().ErrorCode() * CODE_WEIGHT + DownloadException().SubErrorCode();
    }
    int ErrorLevel() const override { return DownloadException().ErrorLevel(); }
};

struct LoadAssetBundleException : AssetBundleLoaderException {
    static constexpr int SUB_ERROR_CODE_NO_MANIFEST = 11;
    static constexpr int SUB_ERROR_CODE_LOAD_FLOM_FILE_ASYNC = 21;

    using AssetBundleLoaderException::AssetBundleLoaderException;

    // Level and retry flag are left at the base's values, high and not retryable, unless a derived
    // type changes them.
    int ErrorCode() const override { return ERROR_CODE_LOAD; }
};

struct NoManifestException : LoadAssetBundleException {
    explicit NoManifestException(const std::string& name) : LoadAssetBundleException(name, "no manifest.") {}

    int SubErrorCode() const override { return SUB_ERROR_CODE_NO_MANIFEST; }
};

struct NotInManifestException : LoadAssetBundleException {
    // Shares its number space with the sub codes of LoadAssetBundleException, so it must differ
    // from 11 and 21.
    static constexpr int SUB_ERROR_CODE_NOT_IN_MANIFEST = 12;

    explicit NotInManifestException(const std::string& name) : LoadAssetBundleException(name, "not in the manifest.") {}

    int SubErrorCode() const override { return SUB_ERROR_CODE_NOT_IN_MANIFEST; }
};

struct FaildLoadFromFileException : LoadAssetBundleException {
    explicit FaildLoadFromFileException(const std::string& name)
        : LoadAssetBundleException(name, "faild AssetBundle.LoadFromFileAsync, AssetBundleName - " + name) {}

    int SubErrorCode() const override { return SUB_ERROR_CODE_LOAD_FLOM_FILE_ASYNC; }
    int ErrorLevel() const override { return ERROR_LEVEL_FATAL; }
};

struct AssetBundleLoaderIOException : AssetBundleLoaderException {
    static constexpr int SUB_ERROR_CODE_DELETE_FILE = 11;

    using AssetBundleLoaderException::AssetBundleLoaderException;

    int ErrorCode() const override { return ERROR_CODE_IO; }
    int ErrorLevel() const override { return ERROR_LEVEL_FATAL; }
};

struct DeleteFileException : AssetBundleLoaderIOException {
    // Takes over the cause's message as its own and also keeps the cause as the inner error.
    DeleteFileException(const std::string& name, const Error& inner)
        : AssetBundleLoaderIOException(name, inner.Message(), inner) {}

    int SubErrorCode() const override { return SUB_ERROR_CODE_DELETE_FILE; }
};

} // namespace Nivora::AssetBundles
