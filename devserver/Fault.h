#pragma once

#include "devserver/Messages.h"

namespace DevServer {

/// A way for the server to misbehave towards one request. Only a replaced answer leaves the request undone.
struct Fault {
    enum class Kind {
        None = 0,
        Drop = 1,
        Delay = 2,
        Truncate = 3,
        Replace = 4,
        /// The request is served, and then values of its MessagePack answer are changed.
        Mutate = 5,
        /// The request is not served; the answer is status 200 with random MessagePack.
        Random = 6
    };

    /// Closes the connection instead of answering.
    static Fault Drop() { return {.kind = Kind::Drop}; }
    static Fault Delay(std::chrono::milliseconds delay) { return {.kind = Kind::Delay, .delay = delay}; }
    /// Closes the connection half-way through the body.
    static Fault Truncate() { return {.kind = Kind::Truncate}; }
    static Fault Replace(Answer answer) { return {.kind = Kind::Replace, .answer = std::move(answer)}; }
    /// A server error, as the game server reports one.
    static Fault Error(ErrorType type, const std::string& message) { return Replace(Answer::Error(type, message)); }
    static Fault Status(int status) { return Replace(Answer::Error(ErrorType::Default, "The server failed.", status)); }
    /// Wrong types, nulls, huge integers, dropped members and long strings in the real answer, the same for a seed.
    static Fault Mutate(std::uint32_t seed) { return {.kind = Kind::Mutate, .seed = seed}; }
    static Fault Random(std::uint32_t seed) { return {.kind = Kind::Random, .seed = seed}; }

    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};
    Answer answer;
    std::uint32_t seed = 0;
};

} // namespace DevServer
