/*
 * Opens the detail popups of a mount monster, a companion and an egg in each look, which is a
 * pairing of language and window size, and checks that their rows don't run into one another.
 * Every popup goes the same way: a parameter object is filled, dispatched to the in-game root as
 * an event, and the settled popup is measured, photographed and closed. Closing comes before the
 * next dispatch, so that the next popup opens from the root again. A second test does the same for
 * a breeding result, whose abilities carry marks.
 */
#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/CombatPower.h"
#include "support/game/DetailPopups.h"
#include "support/game/Looks.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's mount monsters and companions, whose detail popups the in-game root opens in each language and size.
struct MonsterDetailLookTest : DetailPopupFixture, testing::WithParamInterface<Look> {
    // The test parameter is already set when a fixture is constructed, so the look can be passed
    // on to the base, which needs the language and size before the first screen opens.
    MonsterDetailLookTest()
        : DetailPopupFixture({FixedDataType::MountMonster, FixedDataType::PlayableCharacter, FixedDataType::Character,
                              FixedDataType::Monster, FixedDataType::PlayerSkill, FixedDataType::PassiveSkill,
                              FixedDataType::OptionMonster, FixedDataType::OptionMonsterSkill},
                             GetParam().language, GetParam().width, GetParam().height) {
        // The boot data's, which this account does not fetch.
        UsePlainCombatPower();
    }

    // The look's name is part of the file name, so the runs of one test don't overwrite each
    // other's pictures.
    static std::string Shot(const std::string& screenName) { return screenName + "-" + GetParam().name; }

    static void Close() {
        PressKey(Engine::Key::Escape);
        SettleScreens();
        // Checked without stopping the test, which means that a popup that fails to close is
        // reported and the following ones are still tried.
        EXPECT_TRUE(TopScreen().Is<BareInGameScene>());
    }
};

TEST_P(MonsterDetailLookTest, TheMountMonsterCompanionAndEggPopupsShowTheirRowsApart) {
    // A mount monster of the account, on each of its tabs.
    std::vector<Ptr<MountMonsterInfo>> monsters;
    // The table is not limited to this account, hence the filter by user id.
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (monster->UserId == userId)
            monsters.push_back(Make<MountMonsterInfo>(monster));
    // Fatal, because the egg further down takes its kind from the first of these.
    ASSERT_GE(monsters.size(), 2u);
    const auto mount = Make<DetailPopParameterMountMonster>();
    mount->infoList = monsters;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(mount));
    ASSERT_TRUE(SettledPopup<PartyDetailPopupSceneMountMonster>());
    // The helper answers with a text, empty when no two neighbours in the list overlap. Comparing
    // with an empty string puts its answer into the failure message.
    EXPECT_FALSE(TextOfUI("Picture/BasicInfo/Name").empty());
    // Two columns of parameters under the battle power, the abilities' heading under the left one.
    EXPECT_EQ(FirstOverlapInStack({"ParameterPage/Power", "Parameters/Hp", "Parameters/Attack",
                                   "Parameters/MagicDefense", "Abilities/Heading"}),
              "");
    // The right column is measured by itself because its rows stand beside the left one's, not
    // below them. The abilities' heading ends both lists, as it has to clear both columns.
    EXPECT_EQ(FirstOverlapInStack({"ParameterPage/Power", "Parameters/Sp", "Parameters/Defense", "Parameters/Element",
                                   "Abilities/Heading"}),
              "");
    screen.Screenshot(Shot("mount-monster-detail"));
    // The parameter tab is the one shown at opening and already has its picture, so two tabs
    // remain to be tapped.
    for (const char* tab : {"FlickSkill", "LongTapSkill"}) {
        Tap(FindUI(std::string("Info/Tabs/") + tab));
        SettleScreens();
        screen.Screenshot(Shot(std::string("mount-monster-detail-") + tab));
    }
    Close();

    // A companion, the second of two.
    const auto companion = Make<DetailPopParameterOptionMonster>();
    std::vector<Ptr<IHasOptionMonsterDetail>> companions;
    // The keys are the user id followed by -opmon1 and -opmon2, so the list's order is known. The
    // initial index counts from 0, and 1 opens the second companion.
    for (const int number : {1, 2})
        companions.push_back(Make<OptionMonsterInfo>(
            Database::I().UserOptionMonsters().FindByKey(userId + "-opmon" + std::to_string(number))));
    companion->infoList = companions;
    companion->initialIndex = 1;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopOptionMonster, Value(companion));
    ASSERT_TRUE(SettledPopup<PartyDetailPopupSceneOptionMonster>());
    EXPECT_FALSE(TextOfUI("Info/Label/Name/Text").empty());
    EXPECT_EQ(FirstOverlapInStack({"Info/Label", "Info/Heading", "Info/Skill"}), "");
    screen.Screenshot(Shot("companion-detail"));
    Close();

    // An egg: the child that it will give.
    const auto egg = Make<DetailPopParameterMysteriousEgg>();
    // An egg is described by a kind and a breed count, not by a monster of the account, so the
    // kind is taken from one that the account owns.
    egg->MountMonster = monsters[0]->UserMountMonster->MountMonster();
    egg->BreedCount = 4;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMysteriousEgg, Value(egg));
    ASSERT_TRUE(SettledPopup<PartyDetailPopupSceneMysteriousEgg>());
    EXPECT_EQ(FirstOverlapInStack({"Status/Heading", "Status/Power", "Status/Parameters/Hp", "Status/Parameters/Sp",
                                   "Status/Parameters/Attack", "Status/Parameters/Defense",
                                   "Status/Parameters/MagicDefense", "Status/Parameters/Element", "Status/MaxLevel"}),
              "");
    screen.Screenshot(Shot("egg-detail"));
    Close();
}

// Opened from a breeding's result, the detail's abilities are the result's entries: a new one and a weaker one carry
// their marks, clear of the icons beside them, in each language and size.
TEST_P(MonsterDetailLookTest, ABreedingResultsDetailMarksItsNewAndWeakerAbilities) {
    Ptr<UserMountMonsterModel> born;
    // The loop runs through the whole table, and the test for an empty pointer keeps the first
    // match.
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (monster->UserId == userId && !born)
            born = monster;
    ASSERT_TRUE(born);
    const int32_t skillId = Database::I().PassiveSkills()[0]->PassiveSkillId;
    // Builds a slot from JSON text as the server would send it: id 7 with rarity 3 becomes
    // {"Rarity": 3, "PassiveSkillId": 7}.
    const auto slot = [&](int32_t id, int rarity) {
        return Record<PassiveSkillStatusModel>("{\"Rarity\": " + std::to_string(rarity) +
                                               ", \"PassiveSkillId\": " + std::to_string(id) + "}");
    };
    // This changes the database's own record, since the pointer is shared. The same skill fills
    // two slots with different rarities, and id 0 makes the third a slot without a skill.
    born->PassiveSkills = {slot(skillId, 3), slot(skillId, 2), slot(0, 1)};
    // One entry comes out per slot, the empty one included, so the order of the slots decides
    // which icon gets which mark.
    const std::vector<Ptr<BreedingResultPassiveSkill>> result = BreedingResultPassiveSkill::Of(*born);
    result[0]->SetFlags(/*isNew=*/true, /*isDowngrade=*/false);
    result[1]->SetFlags(/*isNew=*/false, /*isDowngrade=*/true);
    const auto parameter = Make<DetailPopParameterMountMonster>();
    parameter->infoList = {Make<MountMonsterInfo>(born)};
    parameter->BreedingResultPassiveSkills = result;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(parameter));
    ASSERT_TRUE(SettledPopup<PartyDetailPopupSceneMountMonster>());
    // Three slots give three icons, and each mark appears once. A count above 1 would mean that a
    // mark shows on icons it was not set for.
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)").size(), 3u);
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/New").size(), 1u);
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/Downgrade").size(), 1u);
    EXPECT_EQ(FirstOverlapInStack({"Abilities/Heading", "Icons/Row/Icon(Clone)"}), "");
    screen.Screenshot(Shot("bred-detail-marks"));
    Close();
}

// The empty prefix is allowed and leaves the suite's name as it is. LookTestName turns each look
// into the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(, MonsterDetailLookTest, testing::ValuesIn(EVERY_LOOK), LookTestName);

} // namespace
} // namespace Velk
