#pragma once

#include "engine/crypto/Bytes.h"
#include "framework/scenario/Common.h"

namespace Nivora::Scenario {

/// The read cursor over one packed script. Its layout, from byte 0: a 16-bit version, which is not read; the string
/// table as an array tag, a 16-bit count and that many string values; then the body, one value. Every number is
/// little-endian and every count, length and index a signed 16-bit number.
///
/// Reading past the end, a string index outside the table, a negative count or length, or a byte that is no tag
/// where a value begins throws FormatException: the script is broken, and nothing of it can be trusted.
class Reader {
public:
    /// Reads the string table; the cursor then stands at the body.
    explicit Reader(ByteView bytes);

    Common::Type CurrentType() const { return m_CurrentType; }
    /// The tag of the next value. A byte that is no tag throws.
    Common::Type ReadType();
    std::int16_t ReadShort();
    /// A count or a length: a negative one throws.
    std::int32_t ReadCollectionSize();
    std::int32_t ReadInt();
    /// An 8-byte double, narrowed to single precision.
    float ReadFloat();
    /// By the tag just read: String reads the text, StringRef its index into the table; any other tag throws
    /// InvalidOperationException "{tag} is not valid".
    std::string ReadString();
    /// The same text without a copy: it lies in the table or in the reader's own bytes, and lives as long as the
    /// reader.
    std::string_view ReadStringView();
    /// Moves the cursor past that many bytes.
    void SkipBytes(std::size_t count);

    /// The index into the string table of the text last read, or -1 for one written in place.
    int LastStringIndex() const { return m_LastStringIndex; }
    /// Tells this reader from every other made in the process, for memos of what its table's strings stand for.
    std::uint64_t Serial() const { return m_Serial; }

    std::size_t Position() const { return m_Cur; }
    std::span<const std::string> Strings() const { return m_Strings; }

private:
    /// Asked for every value: the bounds check stands inline, the report of a short script apart.
    ByteView Take(std::size_t count) {
        if (count > m_Buf.size() || m_Cur > m_Buf.size() - count)
            ThrowShort(count);
        const ByteView taken(m_Buf.data() + m_Cur, count);
        m_Cur += count;
        return taken;
    }
    [[noreturn]] void ThrowShort(std::size_t count) const;

    Common::Type m_CurrentType = Common::Type::Null;
    Bytes m_Buf;
    std::size_t m_Cur = 2;
    std::vector<std::string> m_Strings;
    int m_LastStringIndex = -1;
    std::uint64_t m_Serial = 0;
};

/// What each string of a reader's table stands for, worked out once a string; a memo asked with another reader starts
/// over for that reader's table.
template <typename T>
class StringTableMemo {
public:
    /// What `lookUp` gives for the text just read. A text written in place is looked up each time it is asked.
    template <typename LookUp>
    T Get(const Reader& reader, LookUp&& lookUp) {
        const int index = reader.LastStringIndex();
        if (index < 0)
            return lookUp();
        if (m_Of != reader.Serial()) {
            m_Of = reader.Serial();
            m_Values.assign(reader.Strings().size(), T{});
            m_Known.assign(reader.Strings().size(), false);
        }
        const auto at = static_cast<std::size_t>(index);
        if (!m_Known[at]) {
            m_Values[at] = lookUp();
            m_Known[at] = true;
        }
        return m_Values[at];
    }

private:
    std::uint64_t m_Of = 0;
    std::vector<T> m_Values;
    std::vector<bool> m_Known;
};

} // namespace Nivora::Scenario
