/*
 * Checks how a quest counts encounters with enemies listed for a free-walk talk, by watching which
 * target the leading party unit locks onto. The fixture sets up two units and two enemies, and
 * StartBattle feeds the quest its records, registers the listed enemy and starts the battle. Tests
 * then change targets through Target and read the quest's counter, while Watchers shows on which
 * unit the quest is listening.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The same 7 stands as a literal in the talk's TriggerEnemyIds and in the unit record of
// StartBattle, so all three must change together.
constexpr int64_t TALKED_ENEMY = 7;

/// A free-walk quest whose one talk is triggered by enemy kind 7, a party of two, and two enemies: one of that kind
/// listed for the talk, and one of another kind.
struct BattleStartTalkTest : testing::Test {
    // The character manager comes first because Add registers characters with it. Two units are
    // needed so that the lead can pass from one to the other.
    BattleStartTalkTest() {
        characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        for (int32_t number = 1; number <= 2; ++number) {
            const Handle<Character> player = Add("Player", Make<PlayerParameter>());
            characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(number, nullptr, player, nullptr, nullptr));
        }
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        listed = Enemy(TALKED_ENEMY);
        other = Enemy(8);
    }

    // Shared by players and enemies, which differ here just in the parameter object. The character
    // is initialized and given its parameter before the manager learns of it.
    Handle<Character> Add(const std::string& name, const Ptr<CharacterParameter>& parameter) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        characters->Add(character);
        return character;
    }
    Handle<Character> Enemy(int64_t enemyId) {
        return Add("Enemy", EnemyParameter::CreateFrom(Record<EnemyUnitModel>(
                                R"({"EnemyId": )" + std::to_string(enemyId) + R"(, "PopCount": 1, "Hp": 100})")));
    }
    /// Starts the battle part of a quest with or without the free-walk talk, the listed enemy set up for it.
    void StartBattle(bool withTalk) {
        const std::string talks =
            withTalk ? R"([{"TriggerEnemyIds": [7], "BattleStartTalk": {"Name": "Guide", "Text": "A {0}!"}}])" : "[]";
        quest->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 1, "QuestType": 3, "StageType": 1,
            "FreeWalkQuestStage": {"FreeWalkQuestTalks": )" +
                                                      talks + "}}"),
                              Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr);
        // The unique id is known only once the enemy exists, so this record is put together at run
        // time. It ties the registered target to that very character as well as to its kind.
        // Registration happens without talks too, so a count of 0 there comes from the empty talk
        // list.
        const auto unit =
            Record<EnemyUnitModel>(R"({"EnemyId": 7, "EnemyUniqueIds": [)" + std::to_string(listed->UniqueId()) + "]}");
        quest->AddFreeWalkCutInTargetEnemy({unit});
        quest->StartBattleQuest();
    }
    Ptr<PlayerUnit> Unit(int index) const { return characters->PlayerUnitSet()->Units().at(index); }
    static void Target(const Ptr<PlayerUnit>& unit, const Handle<Character>& enemy) {
        // A null enemy becomes an empty target handle, which releases the lock.
        unit->Player->GetTargeting()->SetTarget(enemy ? Handle<ITargetable>(enemy) : Handle<ITargetable>());
    }
    // Counts all listeners on the unit's target change, whoever added them, so tests compare it
    // with an earlier reading instead of a fixed number.
    static std::size_t Watchers(const Ptr<PlayerUnit>& unit) {
        return unit->Player->GetTargeting()->onSetObjectTarget.Count();
    }

    Handle<CharacterManager> characters;
    Handle<QuestManager> quest;
    Handle<Character> listed;
    Handle<Character> other;
};

TEST_F(BattleStartTalkTest, TheFirstLockOntoAListedEnemyCountsOneRareEncounter) {
    StartBattle(true);
    const Ptr<PlayerUnit> lead = characters->PlayerUnitSet()->Current();
    Target(lead, other);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 0) << "an enemy of another kind";
    Target(lead, listed);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 1);
    // Letting go first makes the next lock a fresh change of target, so the unchanged count shows
    // that the enemy is remembered.
    Target(lead, nullptr);
    Target(lead, listed);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 1) << "the same enemy counts once";
}

TEST_F(BattleStartTalkTest, TheWatchFollowsTheUnitInTheLeadAndEndsWithTheQuest) {
    StartBattle(true);
    const Ptr<PlayerUnit> first = characters->PlayerUnitSet()->Current();
    // Picks whichever unit is not in the lead, so the test does not depend on which one the set
    // starts with.
    const Ptr<PlayerUnit> second = first == Unit(0) ? Unit(1) : Unit(0);
    const std::size_t before = Watchers(second);
    // Raises the change notice by hand, new unit first and old one second, without switching the
    // set itself. The quest should move its one listener across, which is the added 1.
    characters->PlayerUnitSet()->onChangeUnit(second, first);
    EXPECT_EQ(Watchers(second), before + 1);
    Target(first, listed);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 0) << "the unit that left the lead is no longer watched";
    Target(second, listed);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 1);

    // Stopping has to drop both the listener on the current lead and the one on unit changes;
    // otherwise a later switch would start the watch again.
    quest->StopQuest();
    EXPECT_EQ(Watchers(second), before);
    EXPECT_EQ(characters->PlayerUnitSet()->onChangeUnit.Count(), 0u);
}

TEST_F(BattleStartTalkTest, AQuestWithoutFreeWalkTalksWatchesNothing) {
    const Ptr<PlayerUnit> lead = characters->PlayerUnitSet()->Current();
    // Read before the battle starts, unlike in the previous test, because here the lead itself
    // must gain no listener.
    const std::size_t before = Watchers(lead);
    StartBattle(false);
    EXPECT_EQ(Watchers(lead), before);
    Target(lead, listed);
    EXPECT_EQ(quest->EncountRareMountMonsterCount, 0);
}

} // namespace
} // namespace Velk
