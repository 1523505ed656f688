/*
 * Appends MessagePack values to one byte buffer in the order of the calls. Most go through a
 * short-lived msgpack packer that writes into m_Output, while floats are put there directly. A
 * container is only a header with a count, so the caller must write its contents next.
 */
#include "engine/msgpack/MsgPackWriter.h"

#include <bit>
#include <msgpack/pack.hpp>

namespace Engine {

namespace {

constexpr std::uint8_t FLOAT32_MARKER = 0xca;
constexpr std::uint8_t FLOAT64_MARKER = 0xcb;

} // namespace

// The packer calls this by name for each piece of output, so the signature must stay as it is.
void MsgPackWriter::Output::write(const char* data, std::size_t size) {
    bytes.insert(bytes.end(), data, data + size);
}

void MsgPackWriter::WriteNil() {
    msgpack::packer<Output>{m_Output}.pack_nil();
}

void MsgPackWriter::WriteBool(bool value) {
    msgpack::packer<Output> packer(m_Output);
    value ? packer.pack_true() : packer.pack_false();
}

void MsgPackWriter::WriteInteger(std::int64_t value) {
    msgpack::packer<Output>{m_Output}.pack_int64(value);
}

void MsgPackWriter::WriteUnsigned(std::uint64_t value) {
    msgpack::packer<Output>{m_Output}.pack_uint64(value);
}

void MsgPackWriter::WriteFloat(float value) {
    WriteFloatBits(FLOAT32_MARKER, std::bit_cast<std::uint32_t>(value), sizeof value);
}

void MsgPackWriter::WriteDouble(double value) {
    WriteFloatBits(FLOAT64_MARKER, std::bit_cast<std::uint64_t>(value), sizeof value);
}

// Not left to the packer, which writes a float without a fraction as an integer.
void MsgPackWriter::WriteFloatBits(std::uint8_t marker, std::uint64_t bits, int width) {
    m_Output.bytes.push_back(marker);
    // Highest byte first, as MessagePack demands: 1.0f has the bits 0x3f800000 and is written as
    // ca 3f 80 00 00.
    for (int byte = width - 1; byte >= 0; --byte) {
        m_Output.bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * byte)));
    }
}

void MsgPackWriter::WriteText(std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    // The length goes before the characters, so no terminator is needed.
    msgpack::packer<Output>{m_Output}.pack_str(size).pack_str_body(text.data(), size);
}

void MsgPackWriter::BeginArray(std::size_t count) {
    msgpack::packer<Output>{m_Output}.pack_array(static_cast<std::uint32_t>(count));
}

void MsgPackWriter::BeginMap(std::size_t count) {
    msgpack::packer<Output>{m_Output}.pack_map(static_cast<std::uint32_t>(count));
}

} // namespace Engine
