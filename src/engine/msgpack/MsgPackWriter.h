#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes MessagePack. Integers take the shortest form; floats keep their width.
class MsgPackWriter {
public:
    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteText(std::string_view text);
    /// To be followed by that many elements.
    void BeginArray(std::size_t count);
    /// To be followed by that many keys, each with its value.
    void BeginMap(std::size_t count);

    std::vector<std::uint8_t> TakeBytes() { return std::move(m_Output.bytes); }

private:
    /// The stream that the packer writes to.
    struct Output {
        std::vector<std::uint8_t> bytes;

        void write(const char* data, std::size_t size);
    };

    void WriteFloatBits(std::uint8_t marker, std::uint64_t bits, int width);

    Output m_Output;
};

} // namespace Engine
