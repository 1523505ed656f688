/*
 * Implements the document type over one variant: its constructors, typed readers and member
 * access. The readers end in Expect, which returns the wanted alternative or throws with a message
 * naming what was found. The const versions do the work, and the others cast their results.
 * Members lie in a plain vector, so a lookup by name is a linear search.
 */
#include "engine/core/format/Json.h"

#include "engine/core/Error.h"

#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

/// The double that the float's shortest decimal text stands for: 0.1f gives 0.1.
double Widen(float value) {
    char text[32];
    // Starts as the plain widening, which stays if the text cannot be read back.
    double wide = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

/// Doubles up to this size hold every whole number.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

} // namespace

Json::Json(float value) : m_Value(Widen(value)) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(const char* text) : m_Value(std::string(text)) {}
Json::Json(std::string_view text) : m_Value(std::string(text)) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(Elements elements) : m_Value(std::move(elements)) {}
Json::Json(Members members) : m_Value(std::move(members)) {}

// Keeps the rule that the unsigned alternative holds only numbers above the signed range, so 5 is
// stored alike whichever integer type it came from and equal integers compare equal.
Json Json::FromUnsigned(std::uint64_t value) {
    if (std::in_range<std::int64_t>(value))
        return static_cast<std::int64_t>(value);
    Json large;
    large.m_Value = value;
    return large;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are compared by value, so 1 equals 1.0. Everything else is compared
    // by the variant, where the order of members counts: two objects with the same members in
    // another order differ.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return m_Value == other.m_Value;
}

std::string_view Json::KindName() const {
    // Indexed by the variant's alternative, so the names must stay in the order of its types. The
    // three numbers are the signed, unsigned and double ones.
    constexpr std::array names{"null",     "a boolean", "a number", "a number",
                               "a number", "a text",    "an array", "an object"};
    return names[m_Value.index()];
}

template <class T>
const T& Json::Expect(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&m_Value))
        return *value;
    throw FormatException(fmt::format("expected {}, found {}", expected, IsNumber() ? ToString() : KindName()));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw FormatException(fmt::format("{} does not fit in 32 bits", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&m_Value);
    // A double counts as an integer when it is whole and within the exact range: 3.0 reads as 3,
    // while 2.5 goes on to Expect and throws. NaN fails the first comparison and infinity the
    // second.
    if (real && *real == std::trunc(*real) && std::abs(*real) <= LARGEST_EXACT_INTEGER)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUInt64() const {
    // Expect returns a number held as unsigned and throws for a negative one, which is never held
    // so. Any other kind has already thrown in AsInt64.
    if (Holds<std::uint64_t>() || AsInt64() < 0)
        return Expect<std::uint64_t>("a number that is not negative");
    return static_cast<std::uint64_t>(AsInt64());
}

double Json::AsDouble() const {
    if (Holds<std::int64_t>())
        return static_cast<double>(AsInt64());
    return Holds<std::uint64_t>() ? static_cast<double>(AsUInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}
const Json::Elements& Json::AsArray() const {
    return Expect<Elements>("an array");
}
Json::Elements& Json::AsArray() {
    return const_cast<Elements&>(std::as_const(*this).AsArray());
}
const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}
Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject())
        return nullptr;
    const Members& members = AsObject();
    // With repeated names, which a list of members built in code may hold, the first is found.
    const auto found = std::ranges::find(members, name, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name))
        return *member;
    throw FormatException(fmt::format("\"{}\" is missing", name));
}

const Json& Json::At(std::size_t index) const {
    // AsArray throws for any other kind before the index is judged. Index 2 in an array of two
    // reports "at least 3 elements, found 2".
    if (index >= AsArray().size())
        throw FormatException(fmt::format("expected at least {} elements, found {}", index + 1, Size()));
    return AsArray()[index];
}

Json Json::Get(std::string_view name, Json fallback) const {
    const Json* member = Find(name);
    return member && !member->IsNull() ? *member : std::move(fallback);
}

std::size_t Json::Size() const {
    if (IsArray())
        return AsArray().size();
    return IsObject() ? AsObject().size() : 0;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull())
        m_Value = Members();
    Json* member = Find(name);
    // On a kind other than null or object, Find gives null and AsObject throws. The returned
    // reference lasts only until another member is added, which may move the vector's contents.
    return member ? *member : AsObject().emplace_back(name, Json()).second;
}

void Json::Append(Json element) {
    if (IsNull())
        m_Value = Elements();
    AsArray().push_back(std::move(element));
}

bool Json::Remove(std::string_view name) {
    // Takes out every member of that name, not just the first.
    return IsObject() && std::erase_if(AsObject(), [name](const Member& member) { return member.first == name; }) > 0;
}

} // namespace Engine
