#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The base of everything that we throw.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = {}) : std::runtime_error(message) {}
};

// clang-format off
struct ArgumentException : Exception { using Exception::Exception; };
struct OutOfRangeException : ArgumentException { using ArgumentException::ArgumentException; };
struct NullReferenceException : Exception { using Exception::Exception; };
struct InvalidCastException : Exception { using Exception::Exception; };
struct InvalidOperationException : Exception { using Exception::Exception; };
struct KeyNotFoundException : Exception { using Exception::Exception; };
struct NotSupportedException : Exception { using Exception::Exception; };
struct NotImplementedException : Exception { using Exception::Exception; };
struct FormatException : Exception { using Exception::Exception; };
struct IoException : Exception { using Exception::Exception; };
// clang-format on

/// An exception kept for later, or none. Copies, and an Error caught again after Rethrow, are the same error.
class Error {
public:
    Error() = default;
    Error(std::nullptr_t) {}

    template <std::derived_from<std::exception> E>
    Error(E exception) : m_Exception(std::make_exception_ptr(std::move(exception))) {}

    /// Inside a catch block, what was caught. Prefer it to wrapping the caught reference, which would slice.
    static Error Current();

    explicit operator bool() const { return static_cast<bool>(m_Exception); }
    bool operator==(const Error& other) const { return m_Exception == other.m_Exception; }

    std::string Message() const;
    std::string TypeName() const;
    /// "TypeName: Message".
    std::string ToString() const;

    /// An empty error throws NullReferenceException.
    [[noreturn]] void Rethrow() const;

    /// The exception if it is an E, valid as long as this error is; else null.
    template <class E>
    const E* As() const {
        return dynamic_cast<const E*>(Get());
    }

    template <class E>
    bool Is() const {
        return As<E>() != nullptr;
    }

private:
    const std::exception* Get() const;

    std::exception_ptr m_Exception;
};

} // namespace Engine
