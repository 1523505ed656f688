#include "net/api/MsgPackFormatter.h"

#include "data/record/RecordWire.h"

namespace Nivora::Net {

Bytes MsgPackFormatter::Serialize(const Velk::Model& record) const {
    return Velk::PackRecord(record);
}

Ptr<Velk::Model> MsgPackFormatter::Deserialize(const Velk::RecordSchema& schema, ByteView bytes) const {
    return Velk::UnpackRecord(bytes, schema);
}

std::string MsgPackFormatter::ToJson(const Velk::RecordSchema& schema, ByteView bytes) const {
    return Velk::DescribePacked(bytes, schema);
}

} // namespace Nivora::Net
