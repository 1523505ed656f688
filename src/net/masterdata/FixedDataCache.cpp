/*
 * Stores each kind of master data as one enciphered file and hands it back decoded. A download
 * goes through decoding, then the hash check, then encryption to disk; a read goes through
 * decryption, the hash check and decoding. The hash covers the plain bytes, as the random vector
 * makes the enciphered ones differ at each write.
 */
#include "net/masterdata/FixedDataCache.h"

#include "engine/core/format/Format.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "net/masterdata/Crypto.h"

namespace Velk {

FixedDataCache::FixedDataCache(Ptr<Net::MsgPackFormatter> formatter)
    : m_Root(Directories::Data() / "cache"), m_Formatter(std::move(formatter)) {
    std::error_code ignored;
    create_directories(m_Root / DirName, ignored);
}

std::string FixedDataCache::GetFileName(const FixedDataHashModel& hashModel) {
    // The name depends on the kind and not on the hash, so a newer version replaces the older
    // file. It is the MD5 of "FixedData::" followed by the enum name, written as 32 hex digits.
    return ToHex(Md5(AsBytes(Format("{0}::{1}", DirName, EnumName(hashModel.Type)))));
}

std::filesystem::path FixedDataCache::GetFullFilePath(const FixedDataHashModel& hashModel) const {
    return m_Root / DirName / GetFileName(hashModel);
}

bool FixedDataCache::CacheExists(const FixedDataHashModel& hashModel) const {
    return Files::Exists(GetFullFilePath(hashModel));
}

Ptr<DataLoadResponse> FixedDataCache::TryRead(const FixedDataHashModel& hashModel) const {
    if (!CacheExists(hashModel)) {
        return nullptr;
    }
    const Bytes payload = Crypto::Decrypt(Files::ReadBytes(GetFullFilePath(hashModel)));
    // The comparison is between texts, so the listed hash must use the same letter case as ToHex.
    return hashModel.Hash == ComputeHash(payload) ? Deserialize(payload) : nullptr;
}

Ptr<DataLoadResponse> FixedDataCache::WriteAndDeserialize(const FixedDataHashModel& hashModel, ByteView bytes) const {
    // Only what can be read is kept.
    Ptr<DataLoadResponse> response = Deserialize(bytes);
    if (hashModel.Hash == ComputeHash(bytes)) {
        WriteFile(hashModel, bytes);
    }
    return response;
}

void FixedDataCache::WriteFile(const FixedDataHashModel& hashModel, ByteView bytes) const {
    try {
        Files::WriteAtomically(GetFullFilePath(hashModel), Crypto::Encrypt(bytes));
    } catch (const std::exception&) {
        // The cache only saves time.
    }
}

std::string FixedDataCache::ComputeHash(ByteView bytes) {
    return ToHex(Sha256(bytes));
}

Ptr<DataLoadResponse> FixedDataCache::Deserialize(ByteView bytes) const {
    const Ptr<Model> response = m_Formatter->Deserialize(SchemaOf<DataLoadResponse>(), bytes);
    if (!response) {
        throw FormatException("The master data is empty.");
    }
    // A null record would stop the merge into the registry halfway.
    response->ThrowOnNullElement();
    return response.Cast<DataLoadResponse>();
}

} // namespace Velk
