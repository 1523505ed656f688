/*
 * Turns a whole MessagePack value into a flat list of tokens at construction, then hands them out
 * in order. The parser calls the Tokenizer, which appends to the reader's m_Tokens; after that the
 * list stays fixed and only m_Position moves. Every read goes through Take, which checks the kind
 * before moving on. Containers are a token with a count, followed by the tokens of their contents,
 * so callers must read or skip these before what comes next.
 */
#include "engine/msgpack/MsgPackReader.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <msgpack.hpp>

namespace Engine {

namespace {

// The type number that MessagePack reserves for timestamps, as the char that leads an extension's
// data.
constexpr char TIMESTAMP_EXTENSION = static_cast<char>(-1);

// The names stand in the order of the Kind enumerators, which index them, so both lists must
// change together.
std::string_view NameOf(MsgPackReader::Kind kind) {
    constexpr std::array names{"nil",      "a bool", "an integer",  "a very large integer",
                               "a float",  "a text", "binary data", "an extension",
                               "an array", "a map"};
    return names.at(static_cast<std::size_t>(kind));
}

// Bytes 01 02 give 258. The cast to an unsigned byte matters where char is signed: without it, a
// byte of 0x80 or more would set all the higher bits.
std::uint64_t FromBigEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes) {
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

} // namespace

/// Flattens what the parser finds into tokens.
class MsgPackReader::Tokenizer : public msgpack::null_visitor {
public:
    explicit Tokenizer(std::vector<Token>& tokens) : m_Tokens(tokens) {}

    // The true that this and the other visits return tells the parser to carry on.
    bool visit_nil() {
        Add(Kind::Nil);
        return true;
    }
    bool visit_boolean(bool value) { return AddInteger(Kind::Bool, value); }
    bool visit_negative_integer(std::int64_t value) { return AddInteger(Kind::Integer, value); }
    bool visit_positive_integer(std::uint64_t value) {
        // A value above the signed maximum keeps its bits in the signed field and is marked by its
        // kind, so 2^63 is stored as the lowest int64. ReadUnsigned casts it back.
        const Kind kind = std::in_range<std::int64_t>(value) ? Kind::Integer : Kind::LargeInteger;
        return AddInteger(kind, static_cast<std::int64_t>(value));
    }
    bool visit_float32(float value) { return visit_float64(value); }
    bool visit_float64(double value) {
        Add(Kind::Float).number = value;
        return true;
    }
    bool visit_str(const char* data, std::uint32_t size) { return AddData(Kind::Text, data, size); }
    bool visit_bin(const char* data, std::uint32_t size) { return AddData(Kind::Binary, data, size); }
    bool visit_ext(const char* data, std::uint32_t size) { return AddData(Kind::Extension, data, size); }
    bool start_array(std::uint32_t size) { return Enter(Kind::Array, size); }
    bool start_map(std::uint32_t size) { return Enter(Kind::Map, size); }
    bool end_array() { return Leave(); }
    bool end_map() { return Leave(); }

private:
    // The reference holds only until the next Add, which may move the vector's contents, so
    // callers fill in the value at once.
    Token& Add(Kind kind, std::uint32_t size = 0) { return m_Tokens.emplace_back(Token{kind, size, {}}); }
    bool AddInteger(Kind kind, std::int64_t value) {
        Add(kind).integer = value;
        return true;
    }
    bool AddData(Kind kind, const char* data, std::uint32_t size) {
        Add(kind, size).data = data;
        return true;
    }
    bool Enter(Kind kind, std::uint32_t size) {
        // Accepts 64 levels and throws at the 65th. This also bounds the recursion of ReadAsJson.
        if (++m_Depth > MAX_DEPTH) {
            throw FormatException("The MessagePack data is nested too deeply");
        }
        Add(kind, size);
        return true;
    }
    bool Leave() {
        --m_Depth;
        return true;
    }

    std::vector<Token>& m_Tokens;
    int m_Depth = 0;
};

MsgPackReader::MsgPackReader(std::span<const std::uint8_t> bytes) {
    // Only a first guess: 400 bytes reserve 100 tokens, and the vector grows if there are more. A
    // token takes at least one byte of input, so the guess stays in proportion to it.
    constexpr std::size_t usualBytesPerToken = 4;
    m_Tokens.reserve(bytes.size() / usualBytesPerToken);

    Tokenizer tokenizer(m_Tokens);
    std::size_t used = 0;
    if (!msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), used, tokenizer)) {
        throw FormatException("The MessagePack data is cut short or malformed");
    }
    // The parser stops after one complete value, so two values in a row succeed above and are
    // rejected here.
    if (used != bytes.size()) {
        throw FormatException("The MessagePack data goes on after its end");
    }
}

const MsgPackReader::Token& MsgPackReader::Next() const {
    if (m_Position >= m_Tokens.size()) {
        throw FormatException("The MessagePack data has ended");
    }
    return m_Tokens[m_Position];
}

const MsgPackReader::Token& MsgPackReader::Take(Kind expected) {
    const Token& token = Next();
    if (token.kind != expected) {
        throw FormatException(fmt::format("Expected {} but found {}", NameOf(expected), NameOf(token.kind)));
    }
    // Moves only after the kind has matched, so a wrong guess leaves the reader on the same token.
    ++m_Position;
    return token;
}

bool MsgPackReader::ReadBool() {
    return Take(Kind::Bool).integer != 0;
}

std::int64_t MsgPackReader::ReadInteger() {
    return Take(Kind::Integer).integer;
}

std::uint64_t MsgPackReader::ReadUnsigned() {
    if (Peek() == Kind::LargeInteger) {
        return static_cast<std::uint64_t>(Take(Kind::LargeInteger).integer);
    }
    const std::int64_t number = ReadInteger();
    // The number has already been taken here, so after this error the reader stands behind it.
    if (number < 0) {
        throw FormatException(fmt::format("Expected an unsigned integer but found {}", number));
    }
    return static_cast<std::uint64_t>(number);
}

double MsgPackReader::ReadFloat() {
    switch (Peek()) {
    case Kind::Integer:
        // Integers beyond 2^53 may be rounded, as a double cannot hold them all.
        return static_cast<double>(ReadInteger());
    case Kind::LargeInteger:
        return static_cast<double>(ReadUnsigned());
    default:
        return Take(Kind::Float).number;
    }
}

std::string_view MsgPackReader::ReadText() {
    const Token& token = Take(Kind::Text);
    return {token.data, token.size};
}

MsgPackReader::Timestamp MsgPackReader::ReadTimestamp() {
    const Token& token = Take(Kind::Extension);
    const std::string_view extension(token.data, token.size);
    // The type byte is part of the extension's size, so the payload starts behind it.
    const std::string_view payload = extension.starts_with(TIMESTAMP_EXTENSION) ? extension.substr(1) : "";
    switch (payload.size()) {
    case 4:
        return {static_cast<std::int64_t>(FromBigEndian(payload)), 0};
    case 8: {
        constexpr int secondsBits = 34;
        const std::uint64_t both = FromBigEndian(payload);
        // The low 34 bits are seconds and the upper 30 nanoseconds: 5 << 34 | 7 means 7 seconds
        // and 5 nanoseconds.
        return {static_cast<std::int64_t>(both & ((1ull << secondsBits) - 1)),
                static_cast<std::uint32_t>(both >> secondsBits)};
    }
    case 12:
        // In this form the nanoseconds come first, and the seconds are signed, so they can lie
        // below zero.
        return {static_cast<std::int64_t>(FromBigEndian(payload.substr(4))),
                static_cast<std::uint32_t>(FromBigEndian(payload.substr(0, 4)))};
    default:
        throw FormatException("Expected a timestamp but found another extension");
    }
}

std::uint32_t MsgPackReader::ReadArray() {
    return Take(Kind::Array).size;
}

std::uint32_t MsgPackReader::ReadMap() {
    return Take(Kind::Map).size;
}

void MsgPackReader::Skip() {
    // Counts the values still to pass instead of recursing. For [1, [2, 3]] the count goes 1, 2,
    // 1, 2, 1, 0, as each array adds its elements and each token takes one off.
    for (std::uint64_t left = 1; left > 0; --left) {
        const Token& token = Take(Peek());
        if (token.kind == Kind::Array) {
            left += token.size;
        } else if (token.kind == Kind::Map) {
            // A key and a value for each entry, widened first because twice a 32-bit size may not
            // fit in 32 bits.
            left += 2 * std::uint64_t{token.size};
        }
    }
}

Json MsgPackReader::ReadAsJson() {
    switch (Peek()) {
    case Kind::Bool:
        return ReadBool();
    case Kind::Integer:
        return ReadInteger();
    case Kind::LargeInteger:
        return ReadUnsigned();
    case Kind::Float:
        return ReadFloat();
    case Kind::Text:
        return ReadText();
    case Kind::Binary:
    case Kind::Extension:
        return fmt::format("({} bytes)", Take(Peek()).size);
    case Kind::Array: {
        Json::Elements elements;
        for (std::uint32_t left = ReadArray(); left > 0; --left) {
            elements.push_back(ReadAsJson());
        }
        return elements;
    }
    case Kind::Map: {
        Json::Members members;
        for (std::uint32_t left = ReadMap(); left > 0; --left) {
            // Read in a statement of its own, so that the key is taken before its value.
            const Json key = ReadAsJson();
            // Quoting a key that itself has keys would double its length at every level.
            const bool isPlain = !key.IsArray() && !key.IsObject();
            std::string name = key.IsString() ? key.AsString() : isPlain ? key.ToString() : std::string(key.KindName());
            members.emplace_back(std::move(name), ReadAsJson());
        }
        return members;
    }
    case Kind::Nil:
        break;
    }
    // Peek has not moved past the nil, so it must be taken here, or the next read would find it
    // again.
    Skip();
    return nullptr;
}

} // namespace Engine
