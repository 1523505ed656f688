#include "devserver/Call.h"

#include "engine/core/strings/Unicode.h"

#include <algorithm>
#include <limits>
#include <set>

namespace DevServer {

bool IsShowableName(std::string_view name, int maxLength) {
    namespace Unicode = Engine::Unicode;
    const int length = Unicode::Utf16Length(name);
    if (length < 1 || length > maxLength || !Unicode::IsValid(name))
        return false;
    const std::u32string characters = Unicode::ToUtf32(name);
    return std::ranges::none_of(characters, Unicode::IsControl) &&
           !std::ranges::all_of(characters, Unicode::IsWhiteSpace);
}

void Call::Refuse(const char* message, std::string_view member) const {
    std::string text = samples.messages.at(message);
    constexpr std::string_view PLACE = "{member}";
    if (const std::size_t at = text.find(PLACE); at != std::string::npos)
        text.replace(at, PLACE.size(), member);
    throw Refusal{Answer::Error(ErrorType::Notification, text)};
}

std::int64_t Call::WholeNumber(const Json& value, std::string_view name) const {
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return value.get<std::int64_t>();
    if (!value.is_number_integer() || value.is_number_unsigned())
        Refuse("notWholeNumber", name);
    return value.get<std::int64_t>();
}

std::int64_t Call::NumberIn(const Json& object, const char* member, std::int64_t fallback,
                            std::string_view name) const {
    const std::string_view named = name.empty() ? std::string_view(member) : name;
    if (!object.is_object())
        Refuse("notWholeNumber", named);
    const auto found = object.find(member);
    if (found == object.end() || found->is_null())
        return fallback;
    return WholeNumber(*found, named);
}

int Call::Int(const char* member, int fallback) const {
    const std::int64_t number = Number(member, fallback);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Refuse("notWholeNumber", member);
    return static_cast<int>(number);
}

void Call::RequireDistinct(const Json& list, std::string_view name, std::initializer_list<const char*> key) const {
    if (!list.is_array())
        return;
    std::set<Json> seen;
    for (const Json& entry : list) {
        Json identity = entry;
        if (key.size() > 0 && entry.is_object()) {
            identity = Json::object();
            for (const char* member : key)
                identity[member] = entry.value(member, Json());
        }
        if (!seen.insert(std::move(identity)).second)
            Refuse("duplicateRecord", name);
    }
}

} // namespace DevServer
