#pragma once

#include "engine/core/Enum.h"
#include "engine/core/format/Format.h"

namespace Velk {

namespace ListExtension {

template <class List>
bool IsInside(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List, class T = std::ranges::range_value_t<List>>
T SafeGet(const List& list, int index, const std::type_identity_t<T>& defaultValue = {}) {
    return IsInside(list, index) ? list[index] : defaultValue;
}

// These three use a list as a queue whose front is index 0. The last two throw when it is empty.

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

template <class T>
T Dequeue(std::vector<T>& list) {
    T front = std::move(list.at(0));
    list.erase(list.begin());
    return front;
}

template <class T>
const T& Peek(const std::vector<T>& list) {
    return list.at(0);
}

template <class Sequence, class Converter>
auto ConvertToArray(const Sequence& sequence, Converter converter) {
    std::vector<std::decay_t<std::invoke_result_t<Converter&, std::ranges::range_reference_t<const Sequence>>>>
        converted;
    for (const auto& element : sequence)
        converted.push_back(std::invoke(converter, element));
    return converted;
}

/// Joins the elements from `start` up to but without `end`, or to the last if `end` is negative. `format` is a number
/// specifier such as "D3", for int and float elements.
template <class List>
std::string ToJoinString(const List& list, std::string_view split, int start, int end, std::string_view format = {}) {
    using T = std::ranges::range_value_t<List>;
    const std::string_view specifier = std::same_as<T, int> || std::same_as<T, float> ? format : "";
    const auto count = static_cast<int>(std::size(list));
    const int first = std::max(start, 0);
    std::string text;
    for (int index = first; index < (end < 0 ? count : std::min(end, count)); ++index)
        text.append(index > first ? split : "").append(FormatValue(list[index], specifier));
    return text;
}

template <class List>
std::string ToJoinString(const List& list, std::string_view split, std::string_view format = {}) {
    return ToJoinString(list, split, 0, -1, format);
}

} // namespace ListExtension

namespace ArrayExtension = ListExtension;

namespace EnumExtension {
using Engine::HasFlag;
}

} // namespace Velk
