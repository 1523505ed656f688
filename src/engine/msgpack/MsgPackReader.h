#pragma once

#include "engine/core/format/Json.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Reads one MessagePack value piece by piece. Input that is malformed or of the wrong kind throws FormatException.
/// Memory grows with the bytes that are there, never with the sizes that they claim.
class MsgPackReader {
public:
    enum class Kind : std::uint8_t {
        Nil,
        Bool,
        Integer,
        LargeInteger,
        Float,
        Text,
        Binary,
        Extension,
        Array,
        Map
    };

    struct Timestamp {
        std::int64_t seconds = 0;
        std::uint32_t nanoseconds = 0;
    };

    static constexpr int MAX_DEPTH = 64;

    /// Checks the structure of all the bytes, which must outlive the reader.
    explicit MsgPackReader(std::span<const std::uint8_t> bytes);

    /// `LargeInteger` is one that only an unsigned 64-bit number holds.
    Kind Peek() const { return Next().kind; }

    bool ReadBool();
    std::int64_t ReadInteger();
    std::uint64_t ReadUnsigned();
    /// Also takes an integer.
    double ReadFloat();
    /// Points into the bytes.
    std::string_view ReadText();
    Timestamp ReadTimestamp();
    /// The number of elements that follow.
    std::uint32_t ReadArray();
    /// The number of keys that follow, each with its value.
    std::uint32_t ReadMap();

    /// Passes over the next value and all that it contains.
    void Skip();
    /// The next value and all that it contains, for people to read. Binary data shows only its length.
    Json ReadAsJson();

private:
    struct Token {
        Kind kind = Kind::Nil;
        std::uint32_t size = 0;
        union {
            std::int64_t integer = 0;
            double number;
            const char* data;
        };
    };
    class Tokenizer;

    const Token& Next() const;
    const Token& Take(Kind expected);

    std::vector<Token> m_Tokens;
    std::size_t m_Position = 0;
};

} // namespace Engine
