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
    // A record holding a NaN is not the same as itself, so only one that is can be held to its round trip.
    if (record && record->HasSameFields(*record) &&
        !UnpackRecord(PackRecord(*record), schema)->HasSameFields(*record)) {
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

/// The class whose name the input begins with, followed by a NUL, as the kept real answers do; with the rest of the
/// input after the name.
const RecordSchema* NamedSchema(std::span<const std::uint8_t>& input) {
    constexpr std::size_t LONGEST_NAME = 80;
    const auto head = input.first(std::min(input.size(), LONGEST_NAME));
    const auto end = std::ranges::find(head, std::uint8_t{0});
    if (end == head.end()) {
        return nullptr;
    }
    const std::string name(head.begin(), end);
    static const std::vector<const RecordSchema*> schemas = RecordSchema::All();
    const auto found = std::ranges::find(schemas, name, &RecordSchema::Name);
    if (found == schemas.end()) {
        return nullptr;
    }
    input = input.subspan(name.size() + 1);
    return *found;
}

} // namespace

/// A record class's name and a NUL, or else two bytes, choose the class, and one byte the field; the rest is
/// MessagePack.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<const RecordSchema*> schemas = RecordSchema::All();
    std::span<const std::uint8_t> input(data, size);
    const RecordSchema* named = NamedSchema(input);
    const std::size_t headerSize = named ? 1 : 3;
    if (input.size() < headerSize) {
        return 0;
    }
    const RecordSchema& schema = named ? *named : *schemas[(input[0] << 8 | input[1]) % schemas.size()];
    const std::uint8_t fieldChoice = input[headerSize - 1];
    const std::span<const std::uint8_t> bytes = input.subspan(headerSize);
    Decode(bytes, schema);
    if (const auto fields = schema.Fields(); !fields.empty()) {
        Decode(UnderKey(fields[fieldChoice % fields.size()].wireName, bytes), schema);
    }
    return 0;
}
