/*
 * Pins down the small lookups of the map code at their edges: how an angle becomes a direction,
 * which name a map type gets, and what a transition to the home town is filled with. The cases
 * share no state, so each can change or run without the others.
 */
#include "ingame/map/MapUtilities.h"

#include "ingame/map/MapTransitionInfo.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(Directions, SplitTheCircleWithTheBoundariesBelow) {
    using enum Direction4;
    // The diagonals belong to the bottom: 45, -45 and -135 all give Bottom, while 44.9 is still
    // Top and 134.9 still Left. Negative angles lie to the right, so -90 is Right.
    const std::pair<float, Direction4> four[] = {{45, Bottom},   {-45, Bottom}, {44.9f, Top}, {-90, Right},
                                                 {90, Left},     {180, Bottom}, {0, Top},     {-135, Bottom},
                                                 {134.9f, Left}, {-200, Bottom}};
    for (const auto& [angle, direction] : four)
        EXPECT_EQ(Direction4Extension::AngleToDirection4(angle), direction) << angle;
    EXPECT_EQ(Direction4Extension::AngleToTopOrBottomDirection(90), Top);
    EXPECT_EQ(Direction4Extension::AngleToTopOrBottomDirection(90.1f), Bottom);
    // The sign reads the other way round than in the four-way table: 0 to 180, both ends included,
    // is Right, though 90 is Left there.
    EXPECT_EQ(Direction4Extension::AngleToLeftOrRightDirection(0), Right);
    EXPECT_EQ(Direction4Extension::AngleToLeftOrRightDirection(-0.1f), Left);
    EXPECT_EQ(Direction4Extension::AngleToLeftOrRightDirection(180), Right);
    EXPECT_EQ(Direction4Extension::AngleToLeftOrRightDirection(180.1f), Left);
    EXPECT_EQ(Direction4Extension::Reverse(None), None);
    for (const Direction4 direction : {Top, Bottom, Left, Right})
        EXPECT_EQ(Direction4Extension::Reverse(Direction4Extension::Reverse(direction)), direction);
    EXPECT_EQ(Direction4Extension::ToComboCommandType(Left), ComboCommandType::FlickLeft);
    EXPECT_EQ(Direction4Extension::ToComboCommandType(None), ComboCommandType::None);
}

TEST(MapTypes, HaveNamesAndTellWhichAreBuiltFromParts) {
    EXPECT_EQ(MapTypeExtension::GetName(MapType::Field), "フィールド");
    EXPECT_EQ(MapTypeExtension::GetName(static_cast<MapType>(9)), "未定義");
    EXPECT_TRUE(MapTypeExtension::IsUseDungeonPart(MapType::Shrine));
    EXPECT_FALSE(MapTypeExtension::IsUseDungeonPart(MapType::Town));
}

TEST(HomeTransitions, GoHomeWithATipsTransitionAndItsMusicUnlessTheyOpenTheRankingTop) {
    const struct {
        HomeSceneStartType start;
        bool music;
    } CASES[] = {{HomeSceneStartType::Normal, true},
                 {HomeSceneStartType::CurrentRankQuestSelect, true},
                 {HomeSceneStartType::RankingQuestTop, false}};
    for (const auto& test : CASES) {
        const Ptr<MapTransitionInfo> home = MapTransitionInfo::CreateHome(test.start);
        EXPECT_EQ(home->PlayBGM, test.music) << static_cast<int>(test.start);
        EXPECT_TRUE(home->IsHome() && home->IsTown && home->DoTransition);
        EXPECT_EQ(home->TransitionType, MapTransitionType::Tips);
        // Both ids are zero, so a home transition is told apart by its flags and its start type,
        // not by its map.
        EXPECT_EQ(home->MapId, 0u);
        EXPECT_EQ(home->DungeonId, 0);
        EXPECT_EQ(home->HomeStartType(), test.start);
    }
}

} // namespace
} // namespace Velk
