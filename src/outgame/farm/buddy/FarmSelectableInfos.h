#pragma once

#include "outgame/farm/buddy/FarmInfos.h"

namespace Velk {

/// One entry of a character selection list of the farm.
class FarmSelectableCharacterInfo : public Object {
public:
    /// None for the placeholder entry.
    Ptr<FarmCharacterInfo> Info;
};

/// One entry of a mount-monster selection list of the farm and of breeding.
class FarmSelectableMountMonsterInfo : public Object {
public:
    /// None for the placeholder entry: no buddy.
    Ptr<FarmMountMonsterInfo> Info;
};

} // namespace Velk
