#pragma once

#include <cstdint>

namespace Engine {

/// Tells one state of an object apart from every state that any object has had, so that what is worked out from it,
/// even with the object's address, may be kept while the serial stays. A copy or a move is a new state of both sides.
/// Objects may change on any thread.
class ChangeSerial {
public:
    ChangeSerial() : m_Value(Next()) {}
    ChangeSerial(const ChangeSerial&) : m_Value(Next()) {}
    ChangeSerial(ChangeSerial&& other) noexcept : m_Value(Next()) { other.Renew(); }
    ChangeSerial& operator=(const ChangeSerial&) {
        Renew();
        return *this;
    }
    ChangeSerial& operator=(ChangeSerial&& other) noexcept {
        Renew();
        other.Renew();
        return *this;
    }

    void Renew() { m_Value = Next(); }
    /// Never 0.
    std::uint64_t Value() const { return m_Value; }

private:
    static std::uint64_t Next();

    std::uint64_t m_Value;
};

} // namespace Engine
