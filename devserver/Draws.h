#pragma once

#include "devserver/Json.h"

namespace DevServer {

/// One account's source of draws: training picks, ability draws, gacha, breeding children. It is seeded when the
/// account registers, by the server's "seed" setting and the account's number in the order of registration, and kept
/// with the account; so a journey that registers its accounts in the same order under the same seed draws the same,
/// whatever ids they get. An account of an older server, without one, starts from seed 0 and its number.
class Draws {
public:
    explicit Draws(Json& account) : m_Account(account) {}

    /// What the generator of the `number`th account to register under `seed` starts from.
    static std::uint64_t StartOf(std::uint64_t seed, std::int64_t number);

    /// Any of the 2^64 values, each as likely.
    std::uint64_t Next();
    /// From 0 up to `count` - 1; throws unless `count` is above 0.
    std::int64_t Below(std::int64_t count);

private:
    Json& m_Account;
};

/// The setting that seeds the draws of later registrations.
inline constexpr const char* SEED_SETTING = "seed";

} // namespace DevServer
