#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameScene.h"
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

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's mount monsters and companions, whose detail popups the in-game root opens in each language and size.
struct MonsterDetailLookTest : DetailPopupFixture, testing::WithParamInterface<Look> {
    MonsterDetailLookTest()
        : DetailPopupFixture({FixedDataType::MountMonster, FixedDataType::PlayableCharacter, FixedDataType::Character,
                              FixedDataType::Monster, FixedDataType::PlayerSkill, FixedDataType::PassiveSkill,
                              FixedDataType::OptionMonster, FixedDataType::OptionMonsterSkill},
                             GetParam().language, GetParam().width, GetParam().height) {
        // The boot data's, which this account does not fetch.
        UsePlainCombatPower();
    }

    static std::string Shot(const std::string& screenName) { return screenName + "-" + GetParam().name; }

    static void Close() {
        PressKey(Engine::Key::Escape);
        SettleScreens();
        EXPECT_TRUE(TopScreen().Is<BareInGameScene>());
    }
};

TEST_P(MonsterDetailLookTest, TheMountMonsterCompanionAndEggPopupsShowTheirRowsApart) {
    // A mount monster of the account, on each of its tabs.
    std::vector<Ptr<MountMonsterInfo>> monsters;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (monster->UserId == userId)
            monsters.push_back(Make<MountMonsterInfo>(monster));
    ASSERT_GE(monsters.size(), 2u);
    const auto mount = Make<DetailPopParameterMountMonster>();
    mount->infoList = monsters;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(mount));
    ASSERT_TRUE(SettledPopup<PartyDetailPopupSceneMountMonster>());
    EXPECT_FALSE(TextOfUI("Picture/BasicInfo/Name").empty());
    // Two columns of parameters under the battle power, the abilities' heading under the left one.
    EXPECT_EQ(FirstOverlapInStack({"ParameterPage/Power", "Parameters/Hp", "Parameters/Attack",
                                   "Parameters/MagicDefense", "Abilities/Heading"}),
              "");
    EXPECT_EQ(FirstOverlapInStack({"ParameterPage/Power", "Parameters/Sp", "Parameters/Defense", "Parameters/Element",
                                   "Abilities/Heading"}),
              "");
    screen.Screenshot(Shot("mount-monster-detail"));
    for (const char* tab : {"FlickSkill", "LongTapSkill"}) {
        Tap(FindUI(std::string("Info/Tabs/") + tab));
        SettleScreens();
        screen.Screenshot(Shot(std::string("mount-monster-detail-") + tab));
    }
    Close();

    // A companion, the second of two.
    const auto companion = Make<DetailPopParameterOptionMonster>();
    std::vector<Ptr<IHasOptionMonsterDetail>> companions;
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

INSTANTIATE_TEST_SUITE_P(, MonsterDetailLookTest, testing::ValuesIn(EVERY_LOOK), LookTestName);

} // namespace
} // namespace Velk
