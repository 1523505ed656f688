#pragma once

#include "devserver/Json.h"

namespace DevServer {

struct SampleData;

/// Gives an owned weapon ("userWeapons") or accessory ("userAccessories") what its master record says of it, where
/// the record does not say it already: each status value at the master's, with the master's value as both ends of its
/// range, the master's passive skills, and no experience and no limit break yet. The equipment's own values are kept,
/// so that a record that was given its values keeps them. A record whose master row is missing is left as it is.
void FillOwnedEquipment(const SampleData& samples, const char* list, Json& record);

} // namespace DevServer
