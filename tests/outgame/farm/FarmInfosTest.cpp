/*
 * Checks how farm entries for characters and companions take their party and training marks from
 * stored records, and how the selectable entries around them answer whether they can be chosen.
 * The fixture signs a user in and fills the registry first, because an entry reads its marks when
 * it is made. The tests then build entries from records looked up by key and compare the marks,
 * the deck number and the notifications that listeners receive. One template runs the same
 * selection checks over both kinds of selectable entry.
 */
#include "outgame/farm/buddy/FarmInfos.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Of "me": character "c1" in a party and in a skill training, "c2" idle; companion "o1" in a party, "o2" idle.
struct FarmInfosTest : ::testing::Test {
    // The ids chain the records: "c1" and "c2" both lead through playable 3 to character 30, and
    // "o1" and "o2" through master 9 to monster 70. Since the pairs share their master data, a
    // busy and an idle entry can differ only through the party unit "u1" and the training "t1".
    FarmInfosTest() {
        SignIn("me");
        Store<CharacterModel>(R"({"CharacterId": 30, "Name": "Arle"})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30})");
        Store<MonsterModel>(R"({"MonsterId": 70})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 9, "MonsterId": 70})");
        for (const char* id : {"c1", "c2"})
            Store<UserCharacterModel>(std::string(R"({"UserCharacterId": ")") + id +
                                      R"(", "UserId": "me", "PlayableCharacterId": 3})");
        for (const char* id : {"o1", "o2"})
            Store<UserOptionMonsterModel>(std::string(R"({"UserOptionMonsterId": ")") + id +
                                          R"(", "UserId": "me", "OptionMonsterId": 9})");
        Store<UserPartyUnitModel>(
            R"({"UserPartyUnitId": "u1", "UserId": "me", "UserCharacterId": "c1", "RightUserOptionMonsterId": "o1"})");
        Store<UserSkillTrainingModel>(R"({"UserSkillTrainingId": "t1", "UserCharacterId": "c1", "IsTraining": true})");
    }

    static Ptr<UserCharacterModel> Character(const char* id) {
        return Database::I().UserCharacters().FindByKey(std::string(id));
    }
    static Ptr<UserOptionMonsterModel> Companion(const char* id) {
        return Database::I().UserOptionMonsters().FindByKey(std::string(id));
    }
};

TEST_F(FarmInfosTest, ACharacterReadsItsRecordsAndItsPartyAndTrainingMarksAndTellsEachChangeOfItsDeckOnce) {
    const auto busy = Make<FarmCharacterInfo>(Character("c1"));
    ASSERT_TRUE(busy->PlayableCharacter);
    EXPECT_EQ(busy->PlayableCharacter->PlayableCharacterId, 3);
    ASSERT_TRUE(busy->Character);
    EXPECT_EQ(busy->Character->CharacterId, 30);
    EXPECT_TRUE(busy->AssignedStatus->IsAssignedParty());
    EXPECT_TRUE(busy->AssignedStatus->IsSkillTraining());
    const auto idle = Make<FarmCharacterInfo>(Character("c2"));
    EXPECT_FALSE(idle->AssignedStatus->IsAssignedParty());
    EXPECT_FALSE(idle->AssignedStatus->IsSkillTraining());

    int told = 0;
    idle->onValueChanged.Add(idle, [&](const Ptr<FarmCharacterInfo>& info) {
        EXPECT_EQ(info, idle);
        ++told;
    });
    // Set(2) takes the entry from no deck to deck 2 and tells once. Set(4) finds it already
    // placed, so the number stays 2 and the count stays 1; a move to another deck needs Unset
    // first.
    idle->Set(2);
    idle->Set(4);
    EXPECT_EQ(idle->AssignedStatus->AssignedDeckNo(), 2) << "a second placement changes nothing";
    EXPECT_EQ(told, 1);
    // The first Unset clears deck 2 and brings the count to 2. The second finds nothing to clear
    // and stays silent.
    idle->Unset();
    idle->Unset();
    EXPECT_FALSE(idle->AssignedStatus->IsAssignedDeck());
    EXPECT_EQ(told, 2);
}

TEST_F(FarmInfosTest, ACompanionReadsItsRecordsAndPartyMarkAndRendersItsMasterRecord) {
    const auto busy = Make<FarmOptionMonsterInfo>(Companion("o1"));
    ASSERT_TRUE(busy->OptionMonster);
    ASSERT_TRUE(busy->Monster);
    EXPECT_EQ(busy->Monster->MonsterId, 70);
    EXPECT_TRUE(busy->AssignedStatus->IsAssignedParty());
    EXPECT_EQ(busy->CreateRenderData()->RenderData(), Ptr<Object>(busy->OptionMonster));

    const auto idle = Make<FarmOptionMonsterInfo>(Companion("o2"));
    EXPECT_FALSE(idle->AssignedStatus->IsAssignedParty());
    // The unit is stored after the entry was made, so the mark stays false until
    // UpdateTrainingFlag reads the records again. It holds "o2" on the left while "u1" holds "o1"
    // on the right, which shows that either side counts as an assignment.
    Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u2", "UserId": "me", "LeftUserOptionMonsterId": "o2"})");
    EXPECT_FALSE(idle->AssignedStatus->IsAssignedParty()) << "nothing follows the registry";
    idle->UpdateTrainingFlag();
    EXPECT_TRUE(idle->AssignedStatus->IsAssignedParty());
}

/// The same rules for both kinds of selectable farm entries.
template <class Entry, class Info, class Record>
void CheckSelectableEntry(const Ptr<Record>& record) {
    const auto refusal = Make<SimpleCanSelectCondition>(false, "In use");
    const auto placeholder = Entry::CreateUnsetInfo();
    EXPECT_TRUE(placeholder->IsUnset());
    // The condition refuses, yet the placeholder must answer as if it had none, both in CanSelect
    // and in the reason text.
    placeholder->SetCanSelectCondition(refusal);
    EXPECT_TRUE(placeholder->CanSelect()) << "the placeholder can always be chosen";
    EXPECT_EQ(placeholder->CantSelectDescription(), "");

    const auto entry = Make<Entry>(Make<Info>(record));
    EXPECT_FALSE(entry->IsUnset());
    EXPECT_TRUE(entry->CanSelect()) << "without a condition";
    entry->SetCanSelectCondition(refusal);
    EXPECT_FALSE(entry->CanSelect());
    EXPECT_EQ(entry->CantSelectDescription(), "In use");
    // The template keyword is required because the type of the entry depends on a template
    // parameter; without it the angle bracket would parse as less-than.
    EXPECT_EQ(entry->template GetCanSelectCondition<SimpleCanSelectCondition>(), refusal);
    EXPECT_FALSE(entry->template GetCanSelectCondition<Entry>()) << "a condition of another kind is none";

    // Each call records the state and count as they are at that moment, so order and values are
    // checked together. UnSelect must have put the count back to 0 before it tells, or the second
    // pair would read {false, 3}.
    std::vector<std::pair<bool, int32_t>> told;
    entry->onValueChanged.Add(
        entry, [&](const Ptr<Entry>& changed) { told.emplace_back(changed->IsSelect(), changed->Count()); });
    entry->Select(3);
    entry->UnSelect();
    EXPECT_EQ(told, (std::vector<std::pair<bool, int32_t>>{{true, 3}, {false, 0}}));
}

TEST_F(FarmInfosTest, SelectableCharactersAndCompanionsShareThePlaceholderConditionAndSelectionRules) {
    // Record is deduced from the argument, so only the entry and info types are spelled out.
    CheckSelectableEntry<FarmSelectableCharacterInfo, FarmCharacterInfo>(Character("c2"));
    CheckSelectableEntry<FarmSelectableOptionMonsterInfo, FarmOptionMonsterInfo>(Companion("o2"));
}

} // namespace
} // namespace Velk
