/*
 * Makes enumerations that carry the text of their own definition, and the helpers that use their
 * names at run time. The macros pair the enum with an EnumDefinition function returning that text,
 * and NamedEnum recognises an enum by this function. EnumName, IsDefined, ParseEnum and EnumValues
 * then ask TypeOf for the members. VELK_FLAGS is separate and works on enums without names too.
 */
#pragma once

#include "engine/core/TypeInfo.h"

/// Defines an `enum class` whose members have names at run time:
///
///     VELK_ENUM(Rarity, None = 0, Common = 1, Rare = 2);
///
/// Values are integer literals or earlier members, joined by `<<` and `|`. Inside a class use VELK_MEMBER_ENUM.
#define VELK_ENUM(Name, ...) VELK_DETAIL_ENUM([[maybe_unused]], Name, std::int32_t, #__VA_ARGS__, __VA_ARGS__)
// `friend` makes EnumDefinition a function of the enclosing namespace that is found through its
// argument. As a member of the class it would not be found, and the enum would fail NamedEnum.
#define VELK_MEMBER_ENUM(Name, ...)                                                                                    \
    VELK_DETAIL_ENUM([[maybe_unused]] friend, Name, std::int32_t, #__VA_ARGS__, __VA_ARGS__)
/// VELK_ENUM with another underlying type than 32 signed bits.
#define VELK_ENUM_OF(Name, Underlying, ...)                                                                            \
    VELK_DETAIL_ENUM([[maybe_unused]], Name, Underlying, #__VA_ARGS__, __VA_ARGS__)

// The text arrives ready-made because `#` in the outer macros takes the members as written, before
// macros among them are expanded. "None = 0, Common = 1" is both the enum's body and the string
// returned. The parameter of EnumDefinition only selects the overload, and the closing
// static_assert takes the semicolon written after the macro.
#define VELK_DETAIL_ENUM(prefix, Name, Underlying, definition, ...)                                                    \
    enum class Name : Underlying {                                                                                     \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    prefix constexpr const char* EnumDefinition(Name) {                                                                \
        return definition;                                                                                             \
    }                                                                                                                  \
    static_assert(true)

/// Gives an enumeration of bits its operators. Write it at namespace scope.
#define VELK_FLAGS(Name)                                                                                               \
    [[maybe_unused]] constexpr Name operator|(Name a, Name b) {                                                        \
        return Name(::Engine::ToNumber(a) | ::Engine::ToNumber(b));                                                    \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator&(Name a, Name b) {                                                        \
        return Name(::Engine::ToNumber(a) & ::Engine::ToNumber(b));                                                    \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator~(Name a) {                                                                \
        return Name(~::Engine::ToNumber(a));                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator|=(Name& a, Name b) {                                                     \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator&=(Name& a, Name b) {                                                     \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

// `E{}` is the value 0, which need not be a member: the call is only checked, not made.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumDefinition(E{}); };

template <class E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    // Keeps the enum's own width and sign, where a fixed type could cut or reinterpret the number.
    return static_cast<std::underlying_type_t<E>>(value);
}

/// Whether every bit of `flag` is set.
template <class E>
constexpr bool HasFlag(E value, E flag) {
    // A flag of several bits needs them all: 5 has flag 4, but not flag 3, as 5 & 3 is 1. A flag
    // of 0 is found in every value.
    return (ToNumber(value) & ToNumber(flag)) == ToNumber(flag);
}

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    // The type's record knows no `E`, so it gets the value by address.
    return TypeOf<E>().ToString(&value);
}

template <NamedEnum E>
bool IsDefined(E value) {
    // Widened to the 64 bits in which EnumMember keeps its numbers; a signed -1 stays -1.
    return TypeOf<E>().FindMember(static_cast<std::int64_t>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumMember* member = TypeOf<E>().FindMember(name);
    // An unknown name gives an empty optional and does not throw.
    return member ? std::optional(static_cast<E>(member->Number)) : std::nullopt;
}

/// In the order of the definition.
template <NamedEnum E>
std::vector<E> EnumValues() {
    // Built anew on each call, so a loop that needs it often does better to keep it.
    std::vector<E> values;
    for (const EnumMember& member : TypeOf<E>().Members()) {
        values.push_back(static_cast<E>(member.Number));
    }
    return values;
}

namespace Detail {
// Reads text such as EnumDefinition returns. Throws FormatException for a literal it cannot read
// or a name not defined earlier in the text.
std::vector<EnumMember> ParseEnumDefinition(std::string_view definition);
}

} // namespace Engine
