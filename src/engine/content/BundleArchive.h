#pragma once

#include "engine/crypto/Bytes.h"

#include <map>
#include <memory>

struct zip;

namespace Engine {

/// A bundle's stored form: a zip archive whose comment is the bundle's name. For one thread at a time.
class BundleArchive {
public:
    /// The same name and files always give the same bytes.
    static Bytes Pack(std::string_view name, const std::map<std::string, Bytes>& files);
    static std::uint32_t Crc(ByteView bytes);

    /// Throws ContentException unless the bytes are a sound archive with that CRC-32; 0 skips the CRC.
    BundleArchive(Bytes bytes, std::uint32_t crc);

    std::string Name() const;
    std::vector<std::string> Paths() const;
    /// Text that differs when a file's path, size or CRC-32 does: the same for the same files.
    std::string ContentsId() const;
    /// Throws ContentException when the file is missing, damaged or not of the size that it claims.
    Bytes Read(const std::string& path) const;

private:
    Bytes m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
};

} // namespace Engine
