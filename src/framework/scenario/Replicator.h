#pragma once

#include "engine/core/Value.h"

namespace Nivora::Scenario {

/// Sets members by name, as a script's reader does.
class Replicator {
public:
    /// Sets the receiver's member of that name to the value; a name that its class lacks is ignored. A value that
    /// does not fit the member throws InvalidCastException.
    static void CopyTo(const std::string& name, const Value& value, Object& receiver);
};

} // namespace Nivora::Scenario
