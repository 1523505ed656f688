#pragma once

#include "data/gimmicks/GimmickEnums.h"

#include <cstdint>

namespace Velk {

/// Which family a position node of the home and farm maps belongs to.
class PositionNodeGroupExtension final {
public:
    /// The training spots, the HP rest spots included.
    static bool IsFarmTraining(PositionNodeGroup group);
    static bool IsFarmTrainingHpRest(PositionNodeGroup group);
    static bool IsFarmFeedChara(PositionNodeGroup group);
    static bool IsFarmFeed(PositionNodeGroup group);
    static bool IsFarmFeedMonster(PositionNodeGroup group);
    static bool IsFarmMinion(PositionNodeGroup group);
    static bool IsSickBuddy(PositionNodeGroup group);
    static bool IsHomePartyBuddy(PositionNodeGroup group);
    /// A free-buddy point group holds standing points numbered 1 to 99 ...
    static bool IsHomeFreeBuddy(PositionNodeGroup group, int32_t no);
    /// ... and arrival points numbered 101 to 199.
    static bool IsHomeFreeBuddyArrival(PositionNodeGroup group, int32_t no);
    static bool IsFallBuddy(PositionNodeGroup group);
    static bool IsFallBuddyNPC(PositionNodeGroup group);
    static bool IsFallBuddyWay(PositionNodeGroup group);
    static bool IsGiveFood(PositionNodeGroup group);
    static bool IsGiveFoodCamera(PositionNodeGroup group);
    static bool IsHighAngleCamera(PositionNodeGroup group);
    static bool IsPartyTopUnit(PositionNodeGroup group);
};

} // namespace Velk
