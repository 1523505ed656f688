#pragma once

#include "data/record/WireTypes.h"

#include <cstdint>
#include <variant>

namespace Velk {

/// A primary key to look for: a number, an enumeration member or a text. It only borrows the text.
class RecordKey {
public:
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    RecordKey(T number) : m_Value(static_cast<std::int64_t>(number)) {}
    RecordKey(const char* text) : m_Value(std::string_view(text)) {}
    RecordKey(const std::string& text) : m_Value(std::string_view(text)) {}
    /// An absent key matches only another absent key.
    RecordKey(const WireString& text) {
        if (!text.IsAbsent()) {
            m_Value = std::string_view(text);
        }
    }

    bool operator==(const RecordKey& other) const;
    std::size_t Hash() const;

private:
    std::variant<std::monostate, std::int64_t, std::string_view> m_Value;
};

} // namespace Velk
