#pragma once

#include "devserver/ReleaseRules.h"

namespace DevServer {

// What release-rules.json does to an account's document: its flag records lie in data.userDataSet.userFlags, and the
// tutorials pending on it in "tutorials", in the order they were made pending. An account of an older server, without
// "tutorials", has none pending.

/// Applies what the event releases: the flags that the account lacks, the entered tutorials, the ranks of
/// difficulties it has none of; then, for each completion that falls back to the event, its release while its
/// tutorial is not pending. Returns the flag records that this set.
Json ReleaseAt(Json& account, const ReleaseRules& rules, const Json& event);

/// The tutorials are no longer pending, and what completing each releases comes. Returns the flag records that this
/// set.
Json CompleteTutorials(Json& account, const ReleaseRules& rules, const Json& tutorials);

/// The account's pending tutorials.
Json PendingTutorials(const Json& account);
bool IsPending(const Json& account, int tutorial);
/// Sets the flag on the account. Returns its record, or nil when the account held it already.
Json GiveFlag(Json& account, int type);
/// Whether the account holds the flag, set.
bool HasFlag(const Json& account, int type);

} // namespace DevServer
