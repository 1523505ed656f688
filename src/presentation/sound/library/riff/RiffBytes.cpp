/*
 * Takes values off the front of a byte span and appends values to a growing buffer. The reader's
 * other methods go through Bytes, so its one range check covers them too.
 */
#include "presentation/sound/library/riff/RiffBytes.h"

#include "engine/core/Error.h"
#include "engine/core/format/Format.h"

namespace Nivora::Sound {

constexpr size_t ID_SIZE = 4;

std::span<const uint8_t> RiffReader::Bytes(int64_t count) {
    // The count is signed so that a negative size is caught here instead of becoming a huge
    // length.
    if (count < 0 || count > std::ssize(m_Rest))
        throw FormatException(Format("{0} bytes are declared where {1} are left", count, m_Rest.size()));
    return std::exchange(m_Rest, m_Rest.subspan(count)).first(count);
}

std::string RiffReader::FourCharacters() {
    const std::span<const uint8_t> bytes = Bytes(ID_SIZE);
    return {bytes.begin(), bytes.end()};
}

void RiffWriter::Bytes(std::span<const uint8_t> bytes) {
    m_Written.insert(m_Written.end(), bytes.begin(), bytes.end());
}

void RiffWriter::Text(std::string_view text, size_t fieldSize) {
    const size_t end = m_Written.size() + fieldSize;
    m_Written.insert(m_Written.end(), text.begin(), text.end());
    // One resize does both jobs: in a field of 4, "ab" gains two zeros and "abcdef" loses its last
    // two characters.
    m_Written.resize(end);
}

void RiffWriter::ChunkHead(std::string_view id, int32_t size) {
    Text(id, ID_SIZE);
    Write(size);
}

} // namespace Nivora::Sound
