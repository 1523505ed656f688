#include "devserver/Draws.h"

namespace DevServer {
namespace {

constexpr const char* STATE = "draws";
constexpr std::uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15;

/// One step of SplitMix64: a state of one word that every draw moves on by the same odd constant, mixed on the way out.
std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

} // namespace

std::uint64_t Draws::StartOf(std::uint64_t seed, std::int64_t number) {
    return Mix(Mix(seed) + static_cast<std::uint64_t>(number) * GOLDEN_GAMMA);
}

std::uint64_t Draws::Next() {
    if (!m_Account.contains(STATE) || !m_Account[STATE].is_number_unsigned())
        m_Account[STATE] = StartOf(0, m_Account.value("number", std::int64_t{0}));
    const std::uint64_t state = m_Account[STATE].get<std::uint64_t>() + GOLDEN_GAMMA;
    m_Account[STATE] = state;
    return Mix(state);
}

std::int64_t Draws::Below(std::int64_t count) {
    if (count <= 0)
        throw std::invalid_argument("A draw needs something to draw from");
    return static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(count));
}

} // namespace DevServer
