#pragma once

#include "data/record/Model.h"
#include "engine/crypto/Bytes.h"

namespace Nivora::Net {

/// Maps records to MessagePack and back. It has no state, so any number of threads may share one.
class MsgPackFormatter : public Object {
public:
    static constexpr std::string_view CONTENT_TYPE = "application/msgpack";

    Bytes Serialize(const Velk::Model& record) const;
    /// None for a nil. Throws when the bytes are no such record.
    Ptr<Velk::Model> Deserialize(const Velk::RecordSchema& schema, ByteView bytes) const;
    /// Indented JSON for the log, with the secret fields of that kind of record masked.
    std::string ToJson(const Velk::RecordSchema& schema, ByteView bytes) const;
};

} // namespace Nivora::Net

namespace Velk {

/// The game's mapping, for requests, responses and master data.
struct VelkMsgPackFormatter {
    static Ptr<Net::MsgPackFormatter> Create() { return Make<Net::MsgPackFormatter>(); }
};

} // namespace Velk
