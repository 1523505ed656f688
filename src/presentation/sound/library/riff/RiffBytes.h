#pragma once

namespace Nivora::Sound {

static_assert(std::endian::native == std::endian::little, "RIFF values are copied as they lie in memory");

/// Reads little-endian values. Reading past the end throws, so no size in a file is ever trusted.
class RiffReader {
public:
    explicit RiffReader(std::span<const uint8_t> bytes) : m_Rest(bytes) {}

    size_t Remaining() const { return m_Rest.size(); }
    std::span<const uint8_t> Bytes(int64_t count);
    std::string FourCharacters();

    template <std::integral... T>
    void Read(T&... values) {
        (std::memcpy(&values, Bytes(sizeof values).data(), sizeof values), ...);
    }

private:
    std::span<const uint8_t> m_Rest;
};

/// Collects little-endian values.
class RiffWriter {
public:
    const std::vector<uint8_t>& Written() const { return m_Written; }
    void Bytes(std::span<const uint8_t> bytes);
    /// Cuts the text to the field, or fills the field with zeros.
    void Text(std::string_view text, size_t fieldSize);
    void ChunkHead(std::string_view id, int32_t size);

    template <std::integral... T>
    void Write(T... values) {
        (Bytes({reinterpret_cast<const uint8_t*>(&values), sizeof values}), ...);
    }

private:
    std::vector<uint8_t> m_Written;
};

} // namespace Nivora::Sound
