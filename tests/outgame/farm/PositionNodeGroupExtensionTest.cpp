/*
 * Checks the functions that sort position node groups into families. The first test runs each
 * family function over every group of the enum and compares the answers with a set of group
 * numbers. The second covers the two functions that also need a point number, at the edges of
 * their ranges.
 */
#include "outgame/farm/field/PositionNodeGroupExtension.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Velk {
namespace {

using Ext = PositionNodeGroupExtension;

// TrueFor holds the only group numbers for which Test may answer true; for a group left out, false
// is expected.
struct GroupTest {
    const char* Name;
    bool (*Test)(PositionNodeGroup);
    std::set<int> TrueFor;
};

TEST(PositionNodeGroupExtension, EachFamilyHoldsItsGroupsAndNoOther) {
    const GroupTest cases[] = {
        {"IsFarmTraining", &Ext::IsFarmTraining, {1, 2, 3, 4, 5, 6, 7, 15, 16}},
        {"IsFarmTrainingHpRest", &Ext::IsFarmTrainingHpRest, {15, 16}},
        {"IsFarmFeedChara", &Ext::IsFarmFeedChara, {20}},
        {"IsFarmFeed", &Ext::IsFarmFeed, {21, 22, 23, 24, 25}},
        {"IsFarmFeedMonster", &Ext::IsFarmFeedMonster, {51, 52, 53}},
        {"IsFarmMinion", &Ext::IsFarmMinion, {41, 42, 43}},
        {"IsSickBuddy", &Ext::IsSickBuddy, {61}},
        {"IsHomePartyBuddy", &Ext::IsHomePartyBuddy, {71, 72, 73}},
        {"IsFallBuddy", &Ext::IsFallBuddy, {100}},
        {"IsFallBuddyNPC", &Ext::IsFallBuddyNPC, {150}},
        {"IsFallBuddyWay", &Ext::IsFallBuddyWay, {151}},
        {"IsGiveFood", &Ext::IsGiveFood, {251}},
        {"IsGiveFoodCamera", &Ext::IsGiveFoodCamera, {252}},
        {"IsHighAngleCamera", &Ext::IsHighAngleCamera, {261}},
        {"IsPartyTopUnit", &Ext::IsPartyTopUnit, {402, 403}},
    };
    const std::vector<PositionNodeGroup> groups = EnumValues<PositionNodeGroup>();
    // Pins the size of the enum, so that an added group fails here and its families have to be
    // decided. Without this it would silently be expected to belong to none.
    ASSERT_EQ(groups.size(), 64u);
    for (const GroupTest& test : cases) {
        for (const PositionNodeGroup group : groups) {
            const int value = static_cast<int>(group);
            EXPECT_EQ(test.Test(group), test.TrueFor.contains(value)) << test.Name << " " << value;
        }
    }
}

TEST(PositionNodeGroupExtension, AFreeBuddyPointStandsAtNumbersUnderAHundredAndArrivesAtThoseAbove) {
    using enum PositionNodeGroup;
    // group, no, standing, arrival
    const std::tuple<PositionNodeGroup, int32_t, bool, bool> cases[] = {
        {HomeFreeBuddyPointA, 0, false, false},   {HomeFreeBuddyPointA, 1, true, false},
        {HomeFreeBuddyPointC, 50, true, false},   {HomeFreeBuddyPointE, 99, true, false},
        {HomeFreeBuddyPointA, 100, false, false}, {HomeFreeBuddyPointB, 101, false, true},
        {HomeFreeBuddyPointE, 199, false, true},  {HomeFreeBuddyPointA, 200, false, false},
        {HomeFreeBuddyPointA, -1, false, false},  {HomePartyUnit3, 1, false, false},
        {FallBuddy, 101, false, false},           {HomeFreeBuddyPointE, 150, false, true},
    };
    // Numbers 1 to 99 stand and 101 to 199 arrive, while 0, 100, 200 and -1 do neither. Point E
    // stands at 99 and arrives at 150, but FallBuddy with 101 does neither, because its group is
    // no free buddy point.
    for (const auto& [group, no, standing, arrival] : cases) {
        EXPECT_EQ(Ext::IsHomeFreeBuddy(group, no), standing) << static_cast<int>(group) << " " << no;
        EXPECT_EQ(Ext::IsHomeFreeBuddyArrival(group, no), arrival) << static_cast<int>(group) << " " << no;
    }
}

} // namespace
} // namespace Velk
