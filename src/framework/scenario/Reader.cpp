/*
 * Walks a private copy of the script with one cursor, which moves only through Take and its bounds
 * check. The constructor uses up the string table; after that, callers read a tag with ReadType
 * and then the value that belongs to it. The tag is kept between the two calls, and ReadStringView
 * chooses its path by it.
 */
#include "framework/scenario/Reader.h"

#include "engine/core/Error.h"

#include <atomic>

namespace Nivora::Scenario {

namespace {

// Incremented before use, so the first reader gets 1, and 0 is left to mean a StringTableMemo that
// has served no reader.
std::atomic<std::uint64_t> readers{0};

} // namespace

Reader::Reader(ByteView bytes) : m_Buf(bytes.begin(), bytes.end()), m_Serial(++readers) {
    Take(1); // the table's array tag, which says nothing more
    const std::int32_t count = ReadCollectionSize();
    m_Strings.reserve(static_cast<std::size_t>(count));
    // A reference inside the table can name only an earlier entry, as its index is checked against
    // the strings read so far.
    for (std::int32_t i = 0; i < count; ++i) {
        ReadType();
        m_Strings.push_back(ReadString());
    }
}

void Reader::ThrowShort(std::size_t count) const {
    throw FormatException("The script ends at byte " + std::to_string(m_Buf.size()) + " inside a value that reads " +
                          std::to_string(count) + " bytes from byte " + std::to_string(m_Cur));
}

void Reader::SkipBytes(std::size_t count) {
    Take(count);
}

Common::Type Reader::ReadType() {
    const std::uint8_t tag = Take(1)[0];
    if (!Common::IsKnownType(tag))
        throw FormatException("The script has the byte " + std::to_string(tag) + " where a value begins, at byte " +
                              std::to_string(m_Cur - 1));
    m_CurrentType = static_cast<Common::Type>(tag);
    return m_CurrentType;
}

std::int16_t Reader::ReadShort() {
    const ByteView bytes = Take(2);
    // The bytes 34 12 give 0x1234, and FF FF gives -1 by way of the unsigned type.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

std::int32_t Reader::ReadCollectionSize() {
    const std::int16_t size = ReadShort();
    if (size < 0)
        throw FormatException("The script has a negative count or length, " + std::to_string(size) + ", at byte " +
                              std::to_string(m_Cur - 2));
    return size;
}

std::int32_t Reader::ReadInt() {
    const ByteView bytes = Take(4);
    std::uint32_t bits = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 01 00 00 00 gives 1.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

float Reader::ReadFloat() {
    const ByteView bytes = Take(8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
    return static_cast<float>(std::bit_cast<double>(bits));
}

std::string Reader::ReadString() {
    return std::string(ReadStringView());
}

std::string_view Reader::ReadStringView() {
    switch (m_CurrentType) {
    case Common::Type::StringRef: {
        const std::int16_t index = ReadShort();
        if (index < 0 || static_cast<std::size_t>(index) >= m_Strings.size())
            throw FormatException("The script refers to string " + std::to_string(index) + " of a table of " +
                                  std::to_string(m_Strings.size()));
        m_LastStringIndex = index;
        return m_Strings[static_cast<std::size_t>(index)];
    }
    case Common::Type::String: {
        const ByteView text = Take(static_cast<std::size_t>(ReadCollectionSize()));
        // Text in place has no slot in the table. With an older index left here, StringTableMemo
        // would answer for a different string.
        m_LastStringIndex = -1;
        return AsText(text);
    }
    default:
        throw InvalidOperationException(Common::TypeName(static_cast<std::uint8_t>(m_CurrentType)) + " is not valid");
    }
}

} // namespace Nivora::Scenario
