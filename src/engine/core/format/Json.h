#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON document, or a part of one. Members keep their order. Reading a value as the wrong kind throws.
///
///     Json save = Json::Members{{"name", "Ria"}, {"items", Json::Elements{1, 2}}};
///     save["level"] = 3;
///     int level = Json::Parse(save.ToString()).At("level").AsInt();
class Json {
public:
    using Elements = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    /// What parsing does about two members of one name.
    enum class RepeatedNames : bool {
        LastCounts,
        Reject
    };

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : m_Value(value) {}
    template <std::signed_integral Signed>
    Json(Signed value) : m_Value(std::int64_t{value}) {}
    template <std::unsigned_integral Unsigned>
        requires(!std::same_as<Unsigned, bool>)
    Json(Unsigned value) : Json(FromUnsigned(value)) {}
    /// Written with the fewest digits that give the same float back.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Elements elements);
    Json(Members members);

    /// Accepts comments. Throws FormatException, naming line and column, on bad syntax or very deep nesting.
    static Json Parse(std::string_view text, RepeatedNames repeated = RepeatedNames::LastCounts);
    static std::optional<Json> TryParse(std::string_view text);
    /// On one line with no spaces. Infinities and NaN are written as null.
    std::string ToString() const;
    std::string ToIndentedString() const;

    bool operator==(const Json& other) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>() || Holds<std::uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Elements>(); }
    bool IsObject() const { return Holds<Members>(); }
    /// "a number", "an array" and so on, for messages.
    std::string_view KindName() const;

    bool AsBool() const;
    /// The integer readers throw on a fraction and on a number out of their range.
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    const Elements& AsArray() const;
    Elements& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null when there is no such member, or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Throws when the member or element is missing.
    const Json& At(std::string_view name) const;
    const Json& At(std::size_t index) const;
    /// The member, or the fallback when it is missing or null.
    Json Get(std::string_view name, Json fallback = {}) const;
    /// The number of elements or members; 0 for other kinds.
    std::size_t Size() const;

    /// Adds a missing member as null. A null document becomes an object.
    Json& operator[](std::string_view name);
    /// A null document becomes an array.
    void Append(Json element);
    bool Remove(std::string_view name);

private:
    static Json FromUnsigned(std::uint64_t value);
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_Value);
    }
    template <class T>
    const T& Expect(std::string_view expected) const;

    friend class JsonWriter;

    /// The unsigned alternative holds only what the signed one cannot.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Elements, Members> m_Value;
};

} // namespace Engine
