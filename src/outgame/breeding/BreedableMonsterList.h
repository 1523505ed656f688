#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"

namespace Velk {

/// The list of mount monsters that breeding may choose a parent from.
class BreedableMonsterList : public Object {
public:
    /// Whether the entry that chooses no monster may be chosen now changed.
    Action<bool> onChangeUnsetOverlay;
};

} // namespace Velk
