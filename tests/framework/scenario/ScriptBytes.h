#pragma once

#include "engine/crypto/Bytes.h"
#include "framework/scenario/Common.h"

namespace Nivora::Scenario::Testing {

/// A packed script written byte by byte, for tests of the reader that must not lean on the writer.
///
///     const Bytes script = ScriptBytes({"Velk.Door"}).Object(0, 1).Ref(1).Int(3).Take();
class ScriptBytes {
public:
    /// The version, then the table of those strings.
    explicit ScriptBytes(const std::vector<std::string>& table = {}) {
        Short(1).Tag(Common::Type::Array).Short(static_cast<int>(table.size()));
        for (const std::string& text : table)
            Text(text);
    }

    ScriptBytes& Byte(int value) {
        m_Bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    ScriptBytes& Tag(Common::Type type) { return Byte(static_cast<int>(type)); }
    ScriptBytes& Short(int value) { return Byte(value & 0xff).Byte((value >> 8) & 0xff); }
    ScriptBytes& Null() { return Tag(Common::Type::Null); }
    ScriptBytes& Int(std::int32_t value) {
        Tag(Common::Type::Int);
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff));
        return *this;
    }
    ScriptBytes& Double(double value) {
        Tag(Common::Type::Float);
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<int>((bits >> (8 * i)) & 0xff));
        return *this;
    }
    ScriptBytes& Bool(bool value) { return Tag(value ? Common::Type::True : Common::Type::False); }
    /// A string in place.
    ScriptBytes& Text(const std::string& text) {
        Tag(Common::Type::String).Short(static_cast<int>(text.size()));
        for (const char c : text)
            Byte(static_cast<unsigned char>(c));
        return *this;
    }
    /// A string by its index in the table.
    ScriptBytes& Ref(int index) { return Tag(Common::Type::StringRef).Short(index); }
    ScriptBytes& Array(int count) { return Tag(Common::Type::Array).Short(count); }
    /// The head of an object: its class by table index, and its member count.
    ScriptBytes& Object(int classIndex, int memberCount) {
        return Tag(Common::Type::Object).Ref(classIndex).Short(memberCount);
    }
    ScriptBytes& Wrapped(int classIndex) { return Tag(Common::Type::WrappedObject).Ref(classIndex); }

    Bytes Take() { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

} // namespace Nivora::Scenario::Testing
