#include "data/record/RecordSchema.h"
#include "data/record/RecordWire.h"
#include "engine/msgpack/MsgPackWriter.h"

using namespace Velk;

namespace {

/// Bytes either fail with an Exception, or give a record that packs and unpacks again.
void Decode(std::span<const std::uint8_t> bytes, const RecordSchema& schema) {
    DescribePacked(bytes, schema);
    Ptr<Model> record;
    try {
        record = UnpackRecord(bytes, schema);
    } catch (const Exception&) {
        return;
    }
    if (record && !UnpackRecord(PackRecord(*record), schema)->HasSameFields(*record)) {
        std::abort();
    }
}

/// The bytes as the value of one real key, which mutation alone would seldom spell.
std::vector<std::uint8_t> UnderKey(std::string_view key, std::span<const std::uint8_t> value) {
    MsgPackWriter writer;
    writer.BeginMap(1);
    writer.WriteText(key);
    std::vector<std::uint8_t> bytes = writer.TakeBytes();
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

} // namespace

/// Two bytes choose the class and one the field; the rest is MessagePack.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<const RecordSchema*> schemas = RecordSchema::All();
    constexpr std::size_t headerSize = 3;
    if (size < headerSize) {
        return 0;
    }
    const RecordSchema& schema = *schemas[(data[0] << 8 | data[1]) % schemas.size()];
    const std::span<const std::uint8_t> bytes(data + headerSize, size - headerSize);
    Decode(bytes, schema);
    if (const auto fields = schema.Fields(); !fields.empty()) {
        Decode(UnderKey(fields[data[2] % fields.size()].wireName, bytes), schema);
    }
    return 0;
}
