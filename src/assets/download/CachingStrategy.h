#pragma once

#include "engine/crypto/Bytes.h"
#include <filesystem>

namespace Nivora::FileDownload {

/// How a relative path and a version become a file in the cache. Any thread may call.
class CachingStrategy : public Object {
public:
    // The factories for a configuration.
    static Ptr<CachingStrategy> Default();
    static Ptr<CachingStrategy> EmbeddedVersionToName();
    static Ptr<CachingStrategy> EmbeddedVersionToBody();

    void SetDirectory(std::filesystem::path cacheDirectory) { m_Directory = std::move(cacheDirectory); }

    /// How many bytes precede the downloaded body in the file.
    virtual int HeaderSize() const { return 0; }
    virtual std::filesystem::path GetFullPath(const std::string& relativeFilePath,
                                              const std::string& version) const = 0;
    /// Matches the files that are cleaned away before a download. It may end in "*".
    virtual std::string GetFileNamePattern(const std::string& relativeFilePath) const = 0;
    virtual bool CheckFileName(const std::string& /*relativeFilePath*/, const std::string& /*fileName*/) const {
        return true;
    }
    virtual bool CheckExists(const std::filesystem::path& fullPath, const std::string& version) const;
    /// Through a temporary file, so that the path never holds a part of the bytes.
    virtual void WriteFile(const std::filesystem::path& path, const std::string& version, ByteView bytes) const;

protected:
    virtual void WriteHeader(std::ostream& /*writer*/, const std::string& /*version*/) const {}

    std::filesystem::path m_Directory;
};

/// Ignores versions: any file counts as cached.
class DefaultCachingStrategy : public CachingStrategy {
public:
    std::filesystem::path GetFullPath(const std::string& relativeFilePath, const std::string& version) const override;
    std::string GetFileNamePattern(const std::string& relativeFilePath) const override;
};

/// "path.version".
class EmbeddedVersionToNameCachingStrategy final : public CachingStrategy {
public:
    std::filesystem::path GetFullPath(const std::string& relativeFilePath, const std::string& version) const override;
    std::string GetFileNamePattern(const std::string& relativeFilePath) const override;
    bool CheckFileName(const std::string& relativeFilePath, const std::string& fileName) const override;
};

/// The file begins with its version. Only a version of exactly the header's length is recognised again.
class EmbeddedVersionToBodyCachingStrategy final : public DefaultCachingStrategy {
public:
    static constexpr int Hash128ByteLength = 32;

    int HeaderSize() const override { return Hash128ByteLength; }
    bool CheckExists(const std::filesystem::path& fullPath, const std::string& version) const override;

private:
    void WriteHeader(std::ostream& writer, const std::string& version) const override;
};

} // namespace Nivora::FileDownload
