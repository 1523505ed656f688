#pragma once

#include "net/api/MsgPackFormatter.h"
#include "net/masterdata/DataLoadApi.h"

namespace Velk {

/// The enciphered files that keep master data between runs, one to each kind. It never changes once made, so
/// worker threads may share it.
class FixedDataCache : public Object {
public:
    static constexpr const char* DirName = "FixedData";

    /// Makes the directory when it is missing.
    explicit FixedDataCache(Ptr<Net::MsgPackFormatter> formatter);

    static std::string GetFileName(const FixedDataHashModel& hashModel);
    std::filesystem::path GetFullFilePath(const FixedDataHashModel& hashModel) const;
    bool CacheExists(const FixedDataHashModel& hashModel) const;

    /// None when the file is missing or holds other data than the hash says. Throws when it is damaged.
    Ptr<DataLoadResponse> TryRead(const FixedDataHashModel& hashModel) const;
    /// Decodes a download. It is cached only if it has the hash.
    Ptr<DataLoadResponse> WriteAndDeserialize(const FixedDataHashModel& hashModel, ByteView bytes) const;
    /// A failure is ignored: the kind is then downloaded again at the next start.
    void WriteFile(const FixedDataHashModel& hashModel, ByteView bytes) const;

    static std::string ComputeHash(ByteView bytes);

private:
    Ptr<DataLoadResponse> Deserialize(ByteView bytes) const;

    const std::filesystem::path m_Root;
    const Ptr<Net::MsgPackFormatter> m_Formatter;
};

} // namespace Velk
