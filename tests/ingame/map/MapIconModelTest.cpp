/*
 * Checks the map icon model from the static rules for each icon type up to the life of single
 * icons. The type tests call the helper functions directly with tables of expected values. The
 * others fill an icon list and follow an icon as it is found, disabled and removed. Disabling and
 * removal are separate steps: an icon that has ended stays in the list until CheckEnabledIcon
 * prunes it, and a character icon then returns to a pool shared through MiniMapIconGenerator.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "app/utility/math/MathUtility.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/party/PartyEnums.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Level = MapIconDrawableLevel;
using Type = MapIconType;

// One row fixes all the answers for a type, so a new or moved enum value shows up as a failure
// under its own name. Neighbours can differ: OptionMonster is a player icon at Infinity,
// MultiOptionMonster_1 is neither, yet both draw in group 3.
TEST(MapIconTypes, CarryTheirLevelDrawGroupSpriteAndClass) {
    const struct {
        Type type;
        Level level;
        int group;
        int sprite;
        bool player, quest, fastTravel;
    } rows[]{
        {Type::None, Level::Short, 5, 0, false, false, false},
        {Type::Player, Level::Infinity, 3, 1, true, false, false},
        {Type::MultiPlayer_3, Level::Infinity, 3, 4, true, false, false},
        {Type::OptionMonster, Level::Infinity, 3, 5, true, false, false},
        {Type::MultiOptionMonster_1, Level::Short, 3, 6, false, false, false},
        {Type::QuestTarget, Level::Infinity, 2, 9, false, true, false},
        {Type::Enemy, Level::MiniMapOnly, 2, 10, false, false, false},
        {Type::EnemyBoss, Level::MiniMapOnly, 2, 11, false, false, false},
        {Type::DefenseObject, Level::Infinity, 2, 12, false, true, false},
        {Type::GimmickLockDoor, Level::Short, 1, 13, false, false, false},
        {Type::GimmickOpenTreasureDoor, Level::Short, 1, 16, false, false, false},
        {Type::Building, Level::Middle, 0, 17, false, false, true},
        {Type::Shrine, Level::Middle, 0, 18, false, false, false},
        {Type::GimmickRoomTeleportOn, Level::Middle, 0, 19, false, false, true},
        {Type::GimmickRoomTeleportOffMinimap, Level::Middle, 0, 22, false, false, false},
        {Type::DungeonFloorWarp, Level::Middle, 0, 23, false, false, true},
        {Type::DungeonTreasureWarp, Level::Middle, 0, 24, false, false, true},
        {Type::MapRuinPoint, Level::Middle, 0, 27, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        EXPECT_EQ(MapIconTypeHelper::GetMapIconDrawableLevel(row.type), row.level);
        EXPECT_EQ(MapIconTypeHelper::GetMapIconDrawOrder(row.type), row.group);
        EXPECT_EQ(MapIconTypeHelper::SpriteIndexOf(row.type), row.sprite);
        EXPECT_EQ(MapIconTypeHelper::IsPlayerIcon(row.type), row.player);
        EXPECT_EQ(MapIconTypeHelper::IsQuestIcon(row.type), row.quest);
        EXPECT_EQ(MapIconTypeHelper::IsFastTravel(row.type), row.fastTravel);
        // There is no column for taps, since a type is expected to react to them exactly when it
        // is a fast travel point.
        EXPECT_EQ(MapIconTypeHelper::HasTapEvent(row.type), row.fastTravel);
    }
}

TEST(MapIconTypes, ValuesThatAreNoMemberFallIntoTheGroupOfTheirBound) {
    // The values sit around the edges of the groups: 9999 still gives 4 while 10000 gives 3, and
    // -1 ends in group 0 along with the largest ones. The first pair is spelt out because the bare
    // braces after it take their type from it.
    for (const auto [value, group] :
         {std::pair{0, 5}, {1, 4}, {9999, 4}, {10000, 3}, {29999, 2}, {39999, 1}, {40010, 0}, {99999, 0}, {-1, 0}}) {
        EXPECT_EQ(MapIconTypeHelper::GetMapIconDrawOrder(static_cast<Type>(value)), group) << value;
    }
    // A number without a member still gets a level by its range, 45000 the Middle one and 123 the
    // Short one, but it has no sprite, which is reported as -1.
    EXPECT_EQ(MapIconTypeHelper::GetMapIconDrawableLevel(static_cast<Type>(45000)), Level::Middle);
    EXPECT_EQ(MapIconTypeHelper::GetMapIconDrawableLevel(static_cast<Type>(123)), Level::Short);
    EXPECT_EQ(MapIconTypeHelper::SpriteIndexOf(static_cast<Type>(123)), -1);
}

// The minimap turns the plain Off type into None, whereas the Off type made for the minimap passes
// through unchanged. The entire map turns both minimap types back into the plain ones. A type
// outside this family, such as Shrine, is the same on both.
TEST(MapIconTypes, EachDisplayShowsTheRoomTeleportsItsOwnWay) {
    const struct {
        Type type, miniMap, entireMap;
    } rows[]{
        {Type::GimmickRoomTeleportOn, Type::GimmickRoomTeleportOnMinimap, Type::GimmickRoomTeleportOn},
        {Type::GimmickRoomTeleportOff, Type::None, Type::GimmickRoomTeleportOff},
        {Type::GimmickRoomTeleportOnMinimap, Type::GimmickRoomTeleportOnMinimap, Type::GimmickRoomTeleportOn},
        {Type::GimmickRoomTeleportOffMinimap, Type::GimmickRoomTeleportOffMinimap, Type::GimmickRoomTeleportOff},
        {Type::Shrine, Type::Shrine, Type::Shrine},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MapIconTypeHelper::ToMiniMap(row.type), row.miniMap) << EnumName(row.type);
        EXPECT_EQ(MapIconTypeHelper::ToEntireMap(row.type), row.entireMap) << EnumName(row.type);
    }
}

TEST(MapIconFound, AGimmickIdFindsEveryUnfoundIconOfItAndZeroThoseThatCarryNone) {
    const auto list = Make<MiniMapIconData>();
    // Neither icon is given a gimmick id. Looking for 7 therefore leaves the plain one unfound,
    // and looking for 0 marks both, the image icon included.
    const Ptr<MapIconInfo> plain = list->AddStaticIcon("", Type::Building, {}, false);
    const Ptr<MapIconInfo> image = list->AddMapImageIcon("", Type::Building, {}, {0, 0, 1}, false);
    list->SetFoundFlag(7);
    EXPECT_FALSE(plain->IsFound());
    list->SetFoundFlag(0);
    EXPECT_TRUE(plain->IsFound());
    EXPECT_TRUE(image->IsFound());
}

TEST(MapIconFound, GimmickRecordsGiveUnfoundIconsAndRemovingByIdEndsOnlyTheFirstThatCarriesIt) {
    const auto record = [](GimmickType type, std::uint64_t id) {
        const auto gimmick = Make<GimmickModel>();
        gimmick->GimmickType = type;
        gimmick->GimmickId = id;
        return gimmick;
    };
    const auto list = Make<MiniMapIconData>();
    // Two records share id 42 on purpose, so that removal by id has two candidates. The icons are
    // expected in the order of the records, with the treasure box left out.
    list->Initialize(false, {record(GimmickType::Shrine, 42), record(GimmickType::Ruin, 42),
                             record(GimmickType::StartPoint, 7), record(GimmickType::TreasureBox, 8)});
    const std::vector<Ptr<MapIconInfo>> icons = list->MapIconInfoList();
    ASSERT_EQ(icons.size(), 3u) << "a treasure box has no icon";
    EXPECT_EQ(icons[0]->IconType, Type::Shrine);
    EXPECT_EQ(icons[1]->IconType, Type::MapRuinPoint);
    EXPECT_EQ(icons[2]->IconType, Type::QuestStartPoint);
    EXPECT_TRUE(std::ranges::none_of(icons, &MapIconInfo::IsFound)) << "without a quest start point";

    // Id 99 belongs to no icon and must change nothing. Id 42 then ends the shrine, which comes
    // first, while the ruin with the same id stays; the prune is what takes the shrine off the
    // list.
    list->RemoveIconData(99);
    list->RemoveIconData(42);
    list->CheckEnabledIcon();
    EXPECT_EQ(list->MapIconInfoList(), (std::vector{icons[1], icons[2]}));
}

/// Enemies and a remote player on a list of their own.
struct CharacterIcons : testing::Test {
    Handle<Character> Enemy() { return RegisteredCharacter(*registry, "Enemy", {}, Make<EnemyParameter>()); }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Ptr<MiniMapIconData> list = Make<MiniMapIconData>();
    // This refers to the generator's own pool, not to a fresh one, so its size can depend on what
    // ran before. Tests compare it with a count taken at their start.
    MapIconCharacterCache& cache = MiniMapIconGenerator::CharacterIconCache();
};

TEST_F(CharacterIcons, AKilledEnemysIconLeavesAtTheNextPruneAndGoesBackToThePool) {
    // The count is taken before the icon is added, and the pool must hold at least one icon here
    // for the drop by one to be seen.
    const std::size_t pooled = cache.Count();
    const Handle<Character> enemy = Enemy();
    const Ptr<MapIconInfo> icon = list->AddCharacterIcon("", false, Type::Enemy, enemy, true);
    EXPECT_EQ(cache.Count(), pooled - 1) << "the icon came from the pool";
    // Death disables the icon at once, but the list keeps its entry. Only the prune shortens the
    // list and brings the pool back to its first count.
    enemy->onDied();
    EXPECT_FALSE(icon->IsEnabled());
    EXPECT_EQ(list->MapIconInfoList().size(), 1u) << "until the next prune";
    list->CheckEnabledIcon();
    EXPECT_TRUE(list->MapIconInfoList().empty());
    EXPECT_EQ(cache.Count(), pooled);
}

TEST_F(CharacterIcons, ARemotePlayersIconOutlivesItsDeathAndEndsOnItsReset) {
    const Handle<Character> remote = RegisteredCharacter(*registry, "Remote", {}, Make<PlayerParameter>());
    const Ptr<MapIconInfo> icon = list->AddCharacterIcon("", true, Type::MultiPlayer_2, remote, false);
    // The same signal that ends an enemy's icon must leave this one enabled, so the prune right
    // after it removes nothing. Reset is what ends it, and again the list shows that only after a
    // prune.
    remote->onDied();
    list->CheckEnabledIcon();
    ASSERT_EQ(list->MapIconInfoList().size(), 1u);
    remote->Reset();
    list->CheckEnabledIcon();
    EXPECT_TRUE(list->MapIconInfoList().empty());
}

// A model may name a point that stands in for its character as a target, elsewhere and turned another way. The
// character, player and companion icons still show where their characters stand and which way they face.
TEST_F(CharacterIcons, IconsShowWhereCharactersStandAndFaceNotTheirStandIns) {
    const auto standing = [&](const char* name, Vector3 at, float yaw) {
        const Handle<Character> character = RegisteredCharacter(*registry, name, at, Make<PlayerParameter>());
        character->RootTransform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        StandIn(*character, {40, 3, -40})->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
        return character;
    };
    const Handle<Character> enemy = standing("Enemy", {6, 0, -2}, 90);
    const Handle<Character> player = standing("Player", {1, 0, 1}, 45);
    const Handle<Character> companion = standing("Companion", {-3, 0, 2}, 270);
    // Player and companion share one party unit. Their icons are given the party and not the
    // characters, so they have to find the right one of the two through it.
    const auto party = Make<PlayerUnitSet>();
    party->AddUnit(Make<PlayerUnit>(1, nullptr, player, companion, nullptr));
    const struct {
        Ptr<MapIconInfo> icon;
        Handle<Character> character;
    } cases[]{
        {list->AddCharacterIcon("", true, Type::Enemy, enemy, true), enemy},
        {Make<MapIconPlayer>("", Type::Player, Level::Infinity, party), player},
        {Make<MapIconOptionMonster>("", Type::Player, Level::Infinity, party, OptionMonsterStandType::Left), companion},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.character->GetSceneObject()->Name());
        const Handle<Transform>& own = each.character->RootTransform();
        EXPECT_TRUE(IsNear(each.icon->GetCurrentTargetPosition(), own->Position()));
        // The expected angle comes from the character's forward direction, put through the
        // conversion to the flat map.
        const Quaternion expected = MathUtility::ConvertAngleTo2D(own->Forward());
        // A quaternion and its negative describe the same rotation, so the dot product of equal
        // angles may be 1 or -1; the absolute value accepts both.
        EXPECT_NEAR(std::abs(Quaternion::Dot(each.icon->GetCurrentTargetAngle(), expected)), 1, 1e-4);
    }
}

// A null target is accepted when the icon is added, for character and dynamic icons alike. No
// death or reset is needed to end them, so a single prune empties the list.
TEST_F(CharacterIcons, AnIconWithoutACharacterIsDisabledAndPruned) {
    list->AddCharacterIcon("", false, Type::Enemy, nullptr, true);
    list->AddDynamicIcon("", false, Type::Building, nullptr);
    list->CheckEnabledIcon();
    EXPECT_TRUE(list->MapIconInfoList().empty());
}

} // namespace
} // namespace Velk
