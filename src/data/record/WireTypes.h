#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Velk {

/// A text in a record. It is a `std::string` that also knows whether it was given at all: an absent text reads as
/// empty, but is left out of what is sent.
class WireString : public std::string {
public:
    WireString() = default;
    WireString(std::string text) : std::string(std::move(text)), m_IsGiven(true) {}
    WireString(std::string_view text) : std::string(text), m_IsGiven(true) {}
    WireString(const char* text) : std::string(text), m_IsGiven(true) {}

    bool IsAbsent() const { return !m_IsGiven && empty(); }
    /// Unlike `==`, tells an absent text from an empty one.
    bool IsSameAs(const WireString& other) const { return IsAbsent() == other.IsAbsent() && *this == other; }

private:
    bool m_IsGiven = false;
};

/// An array in a record. It is a `std::vector` that also knows whether it was given at all: an absent array reads
/// as empty, but is left out of what is sent. Copies share the records in it.
template <class T>
class WireArray : public std::vector<T> {
public:
    WireArray() = default;
    WireArray(std::vector<T> elements) : std::vector<T>(std::move(elements)), m_IsGiven(true) {}
    WireArray(std::initializer_list<T> elements) : std::vector<T>(elements), m_IsGiven(true) {}

    /// Given, with no elements; `{}` is absent.
    static WireArray Empty() { return std::vector<T>(); }

    bool IsAbsent() const { return !m_IsGiven && this->empty(); }
    bool Contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }

private:
    bool m_IsGiven = false;
};

} // namespace Velk
