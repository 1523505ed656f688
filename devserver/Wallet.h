#pragma once

#include "devserver/Call.h"

namespace DevServer {

// The account's orbs and money. Orbs lie in the item data set's "currentGold": "freeGold", "paidGold" and "gold",
// their sum; an account without it has none. Every spend answers what it changed: the new CurrentGold record, or
// the new user attribute for money.

/// Which orbs a price takes.
enum class Orbs {
    /// Free ones first, then paid ones.
    Any = 0,
    /// Paid ones alone, as a price in PaidGold.
    PaidOnly = 1
};

/// Takes the orbs, or refuses with a notice, changing nothing, when the account has too few of those the price
/// takes. Returns the new CurrentGold record.
Json SpendOrbs(Call& call, std::int64_t orbs, Orbs which = Orbs::Any);

/// Takes the money, or refuses with a notice when the account has too little. Returns the new user attribute.
Json SpendMoney(Call& call, std::int64_t money);

/// The CurrentGold record after taking the orbs from it, or none when there are too few of those the price takes.
std::optional<Json> AfterSpending(const Json& gold, std::int64_t orbs, Orbs which);

} // namespace DevServer
