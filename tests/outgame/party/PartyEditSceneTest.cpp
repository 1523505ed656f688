/*
 * Runs PartyEditScene's reload of the field party after an edit and checks who leads, where that
 * character stands and which events are told. The fixture sets up a character manager with three
 * units, a map whose type decides between town and elsewhere, and a screen that counts the reload
 * events. Off town the reload restores the order of the existing units; in town it may replace the
 * leader's character when a different user character leads. Each test sets its map first, then
 * runs the load routine to its end.
 */
#include "outgame/party/PartyEditScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the screens over the field: counts the party loads they hear of.
struct PartyChangeLog : AppGameScene {
    bool OnChangePartyMember(const Value&) {
        ++loads;
        return true;
    }
    int loads = 0;
};

VELK_REGISTER(PartyChangeLog) {
    VELK_SCENE_EVENT(PartyEditScene::Event::ChangePartyMember, OnChangePartyMember);
}

/// A field party of three bare characters, unit n playing the user's character "cn", on a map of the given type.
struct PartyEditSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        log = PushScreen<PartyChangeLog>();
        // The field's units hold the very records kept in units, so a change to one of those
        // records is seen by the field as well.
        for (int no = 1; no <= 3; ++no) {
            const auto record = Record<UserPartyUnitModel>("{\"UserPartyUnitId\": \"pu" + std::to_string(no) +
                                                           "\", \"No\": " + std::to_string(no) +
                                                           ", \"UserCharacterId\": \"c" + std::to_string(no) + "\"}");
            units.push_back(record);
            const Handle<Character> player =
                SceneObject::Create("Unit" + std::to_string(no))->AddComponent<Character>();
            player->InitFields();
            player->GetTransform()->SetPosition({static_cast<float>(no), 0, 0});
            characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(no, record, player, nullptr, nullptr));
        }
        // Added after the units, so that the count leaves out anything told while the party was
        // being put together.
        characters->PlayerUnitSet()->onChangeUnit.Add(
            [this](const Ptr<PlayerUnit>&, const Ptr<PlayerUnit>&) { ++changes; });
    }

    // Type 1 is the town in these tests and type 2 a map outside it. Initialisation is a routine,
    // so the call waits until the map reports it is done before a load can ask for its type.
    void OnMap(int type) {
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(map->Initialize(
            Record<MapGenerateInfoModel>("{\"Map\": {\"MapId\": 1, \"Type\": " + std::to_string(type) + "}}"), nullptr,
            false));
        ASSERT_TRUE(RunUntil([map] { return map->Initialized(); }));
    }

    // Runs the load on the character manager and steps frames until it ends; false means that it
    // was still running when the wait gave up.
    bool Load(std::vector<Ptr<UserPartyUnitModel>> party) {
        const RoutineHandle loading = characters->StartRoutine(PartyEditScene::LoadParty(std::move(party)));
        return RunUntil([&loading] { return !loading.IsRunning(); });
    }

    // Made together with the fixture, so the manager exists by the time SetUp adds units to it.
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<PartyChangeLog> log;
    std::vector<Ptr<UserPartyUnitModel>> units;
    int changes = 0;
};

TEST_F(PartyEditSceneTest, ALoadPutsTheOrderBackAndTheLeaderWhereThePlayerStoodFacingTheSameWay) {
    OnMap(2);
    const Ptr<PlayerUnitSet> party = characters->PlayerUnitSet();
    // Puts unit 2 in front, so that the load has an order to restore and a leader to change.
    party->ResetUnitOrderInSafetySpot(2, 1, 3, false);
    const Handle<Character> second = characters->CurrentPlayerCharacter();
    ASSERT_EQ(second->GetSceneObject()->Name(), "Unit2");
    // Unit 1 was placed at (1, 0, 0). Finding it at (5, 0, 7) after the load shows that it took
    // over unit 2's place, and the turn to +X does the same for the facing.
    second->GetTransform()->SetPosition({5, 0, 7});
    second->LookDirectionImmediately({1, 0, 0}, true);
    second->SetStop(true);

    ASSERT_TRUE(Load(units));
    const Handle<Character> leader = characters->CurrentPlayerCharacter();
    EXPECT_EQ(leader->GetSceneObject()->Name(), "Unit1") << "the order in the safety spot comes back";
    // The count runs from SetUp, so the reorder above and the load together tell of a single
    // change.
    EXPECT_EQ(changes, 1) << "and the change of unit is told";
    EXPECT_LT((leader->GetTransform()->Position() - Vector3{5, 0, 7}).Magnitude(), 1e-4f);
    EXPECT_LT((leader->GetTransform()->Forward() - Vector3{1, 0, 0}).Magnitude(), 1e-3f);
    EXPECT_EQ(log->loads, 1) << "the screens hear of the load once";
    EXPECT_EQ(party->PlayerUnits().size(), 3u) << "off town nobody is rebuilt";
}

TEST_F(PartyEditSceneTest, InTownTheSameLeaderIsNotRebuiltAndTheLastUnitNumberedOneLeads) {
    OnMap(1);
    ASSERT_TRUE(Load(units));
    EXPECT_EQ(characters->PlayerUnitSet()->PlayerUnits().size(), 3u) << "the same leader stays as it is";
    EXPECT_EQ(log->loads, 1);

    // The last unit numbered 1 leads: here the same character again, so nothing is rebuilt either.
    const auto stale = Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c9"})");
    // Two records claim number 1. Were the first to win, c9 would differ from the leader c1 and
    // call for a rebuild; units[0] comes later and names c1, so the leader stays.
    ASSERT_TRUE(Load({stale, units[0], units[1], units[2]}));
    EXPECT_EQ(characters->PlayerUnitSet()->PlayerUnits().size(), 3u);
    EXPECT_EQ(log->loads, 2);
}

TEST_F(PartyEditSceneTest, InTownANewLeaderIsBuiltAsAHumanInPlaceOfTheOldOneWhoLeavesWithoutAChangeOfUnit) {
    const Handle<ResourceManager> assets = StartAssets();
    // Building the new leader follows this chain: user character c9 to playable character 9, to
    // character 9, to model 1. The records have to be stored, and the assets started, before the
    // load.
    Store<CharacterModel>(R"({"CharacterId": 9, "ModelId": 1})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 9, "CharacterId": 9, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "c9", "PlayableCharacterId": 9})");
    OnMap(1);
    const Handle<Character> oldLeader = characters->CurrentPlayerCharacter();
    oldLeader->GetTransform()->SetPosition({4, 0, 6});
    // A separate record with the same unit id and number as the old leader's; only the character
    // differs, and that is what makes the load replace the leader.
    const auto newLeader =
        Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "pu1", "No": 1, "UserCharacterId": "c9"})");
    changes = 0;
    ASSERT_TRUE(Load({newLeader, units[1], units[2]}));
    const Ptr<PlayerUnit> current = characters->CurrentPlayerUnit();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->UserPartyUnit, newLeader) << "the new leader leads, built as a human";
    EXPECT_NE(current->Player, oldLeader);
    EXPECT_LT((current->Player->GetTransform()->Position() - Vector3{4, 0, 6}).Magnitude(), 0.05f)
        << "where the old leader stood";
    // Still three: the new leader is added and the old one removed, so neither a leftover nor a
    // gap remains.
    EXPECT_EQ(characters->PlayerUnitSet()->PlayerUnits().size(), 3u);
    EXPECT_EQ(changes, 1) << "only the order's reset tells of a change: the old leader's removal does not";
    EXPECT_EQ(log->loads, 1);
    // The new leader's look-about settings finish loading.
    RunFrames(3);
}

TEST_F(PartyEditSceneTest, InTownTheLeaderIsRebuiltAlsoWhenTheSaveHasMergedTheNewLeaderIntoItsRecord) {
    const Handle<ResourceManager> assets = StartAssets();
    Store<CharacterModel>(R"({"CharacterId": 9, "ModelId": 1})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 9, "CharacterId": 9, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "c9", "PlayableCharacterId": 9})");
    OnMap(1);
    const Ptr<PlayerUnit> before = characters->CurrentPlayerUnit();
    ASSERT_TRUE(before);
    // The unit remembers the character it was built with, here c1. Both c1 and c9 are playable
    // character 9, so they differ in nothing but the user character's id.
    before->UserCharacter = Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 9})");
    const Handle<Character> oldLeader = before->Player;
    // The saved answer is merged into the registry's records in place: unit 1's record, which the field's leader
    // holds, names the new leader's character before the reload.
    units[0]->UserCharacterId = "c9";
    // The record passed in is the one the field's leader already holds, so comparing the two
    // records would find c9 on both sides and no change. The difference shows only against the
    // unit's UserCharacter, which is still c1.
    ASSERT_TRUE(Load(units));
    const Ptr<PlayerUnit> current = characters->CurrentPlayerUnit();
    ASSERT_TRUE(current);
    EXPECT_NE(current->Player, oldLeader) << "the leader that the field shows is the new one";
    ASSERT_TRUE(current->UserCharacter);
    // The rebuilt unit has to carry the new character as well, or the next load would compare with
    // a stale one.
    EXPECT_EQ(std::string(current->UserCharacter->UserCharacterId), "c9");
    RunFrames(3);
}

TEST_F(PartyEditSceneTest, WithoutACurrentUnitALoadEndsAtOnce) {
    // No map is set up either: without a current unit the routine finishes without needing one,
    // and the screens are told of no load.
    characters->PlayerUnitSet()->RemoveAllUnit();
    ASSERT_TRUE(Load(units));
    EXPECT_EQ(log->loads, 0);
}

} // namespace
} // namespace Velk
