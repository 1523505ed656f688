#include "outgame/farm/field/PositionNodeGroupExtension.h"

namespace Velk {
namespace {

using enum PositionNodeGroup;

constexpr int32_t FREE_BUDDY_NO_MIN = 1;
constexpr int32_t FREE_BUDDY_NO_MAX = 99;
constexpr int32_t FREE_BUDDY_ARRIVAL_NO_MIN = 101;
constexpr int32_t FREE_BUDDY_ARRIVAL_NO_MAX = 199;

bool IsBetween(PositionNodeGroup group, PositionNodeGroup first, PositionNodeGroup last) {
    return static_cast<int>(group) >= static_cast<int>(first) && static_cast<int>(group) <= static_cast<int>(last);
}

} // namespace

bool PositionNodeGroupExtension::IsFarmTraining(PositionNodeGroup group) {
    return IsBetween(group, FarmTrainingA, FarmTrainingG) || IsFarmTrainingHpRest(group);
}

bool PositionNodeGroupExtension::IsFarmTrainingHpRest(PositionNodeGroup group) {
    return IsBetween(group, FarmTrainingHpRestA, FarmTrainingHpRestB);
}

bool PositionNodeGroupExtension::IsFarmFeedChara(PositionNodeGroup group) {
    return group == FarmFeedCharacter;
}

bool PositionNodeGroupExtension::IsFarmFeed(PositionNodeGroup group) {
    return IsBetween(group, FarmFeedA, FarmFeedE);
}

bool PositionNodeGroupExtension::IsFarmFeedMonster(PositionNodeGroup group) {
    return IsBetween(group, FarmFeedBuddyA, FarmFeedBuddyC);
}

bool PositionNodeGroupExtension::IsFarmMinion(PositionNodeGroup group) {
    return IsBetween(group, FarmMinionA, FarmMinionC);
}

bool PositionNodeGroupExtension::IsSickBuddy(PositionNodeGroup group) {
    return group == FarmSickBuddy;
}

bool PositionNodeGroupExtension::IsHomePartyBuddy(PositionNodeGroup group) {
    return IsBetween(group, HomePartyUnit1, HomePartyUnit3);
}

bool PositionNodeGroupExtension::IsHomeFreeBuddy(PositionNodeGroup group, int32_t no) {
    return IsBetween(group, HomeFreeBuddyPointA, HomeFreeBuddyPointE) && no >= FREE_BUDDY_NO_MIN &&
           no <= FREE_BUDDY_NO_MAX;
}

bool PositionNodeGroupExtension::IsHomeFreeBuddyArrival(PositionNodeGroup group, int32_t no) {
    return IsBetween(group, HomeFreeBuddyPointA, HomeFreeBuddyPointE) && no >= FREE_BUDDY_ARRIVAL_NO_MIN &&
           no <= FREE_BUDDY_ARRIVAL_NO_MAX;
}

bool PositionNodeGroupExtension::IsFallBuddy(PositionNodeGroup group) {
    return group == FallBuddy;
}

bool PositionNodeGroupExtension::IsFallBuddyNPC(PositionNodeGroup group) {
    return group == PositionNodeGroup::FallBuddyNPC;
}

bool PositionNodeGroupExtension::IsFallBuddyWay(PositionNodeGroup group) {
    return group == FallBuddyWay;
}

bool PositionNodeGroupExtension::IsGiveFood(PositionNodeGroup group) {
    return group == GiveFood;
}

bool PositionNodeGroupExtension::IsGiveFoodCamera(PositionNodeGroup group) {
    return group == GiveFoodCamera;
}

bool PositionNodeGroupExtension::IsHighAngleCamera(PositionNodeGroup group) {
    return group == HighAngleViewCamera;
}

bool PositionNodeGroupExtension::IsPartyTopUnit(PositionNodeGroup group) {
    return IsBetween(group, PartyTopCharacter, PartyTopMountMonster);
}

} // namespace Velk
