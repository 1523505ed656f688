#include "assets/download/CachingStrategy.h"

#include "engine/core/storage/Files.h"
#include <fstream>
#include <sstream>

namespace Nivora::FileDownload {

namespace fs = std::filesystem;

namespace {

std::string FileNameOf(const std::string& relativeFilePath) {
    return fs::path(relativeFilePath).filename().string();
}

} // namespace

Ptr<CachingStrategy> CachingStrategy::Default() {
    return Make<DefaultCachingStrategy>();
}

Ptr<CachingStrategy> CachingStrategy::EmbeddedVersionToName() {
    return Make<EmbeddedVersionToNameCachingStrategy>();
}

Ptr<CachingStrategy> CachingStrategy::EmbeddedVersionToBody() {
    return Make<EmbeddedVersionToBodyCachingStrategy>();
}

bool CachingStrategy::CheckExists(const fs::path& fullPath, const std::string&) const {
    return Files::Exists(fullPath);
}

void CachingStrategy::WriteFile(const fs::path& path, const std::string& version, ByteView bytes) const {
    // Atomically, so that a full disk leaves no partial file behind to keep it full.
    std::ostringstream header;
    WriteHeader(header, version);
    std::string contents = std::move(header).str();
    contents += AsText(bytes);
    Files::WriteAtomically(path, contents);
}

fs::path DefaultCachingStrategy::GetFullPath(const std::string& relativeFilePath, const std::string&) const {
    return m_Directory / relativeFilePath;
}

std::string DefaultCachingStrategy::GetFileNamePattern(const std::string& relativeFilePath) const {
    return FileNameOf(relativeFilePath);
}

fs::path EmbeddedVersionToNameCachingStrategy::GetFullPath(const std::string& relativeFilePath,
                                                           const std::string& version) const {
    return m_Directory / (relativeFilePath + "." + version);
}

std::string EmbeddedVersionToNameCachingStrategy::GetFileNamePattern(const std::string& relativeFilePath) const {
    return FileNameOf(relativeFilePath) + ".*";
}

bool EmbeddedVersionToNameCachingStrategy::CheckFileName(const std::string& relativeFilePath,
                                                         const std::string& fileName) const {
    return fileName.starts_with(FileNameOf(relativeFilePath) + ".");
}

bool EmbeddedVersionToBodyCachingStrategy::CheckExists(const fs::path& fullPath, const std::string& version) const {
    if (!Files::Exists(fullPath))
        return false;
    std::ifstream reader(fullPath, std::ios::binary);
    if (!reader)
        throw IoException("Cannot read " + fullPath.string());
    std::string header(Hash128ByteLength, '\0');
    return reader.read(header.data(), Hash128ByteLength) && header == version;
}

void EmbeddedVersionToBodyCachingStrategy::WriteHeader(std::ostream& writer, const std::string& version) const {
    std::string header = version;
    header.resize(Hash128ByteLength, '\0');
    writer << header;
}

} // namespace Nivora::FileDownload
