#include "outgame/sale/SaleWeaponSelectScene.h"

#include "data/boot/BootEnums.h"
#include "data/skills/PassiveSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/sale/CharacterListScene.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's weapons, with the sample masters of weapons and abilities.
struct SaleKindScenesTest : testing::Test {
    SaleKindScenesTest() {
        server.SetStartState("veteran");
        StartScreens();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({Weapon, PassiveSkill});
        assets = StartAssets();
    }

    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
};

TEST_F(SaleKindScenesTest, AWeaponsTappedAbilityOpensTheDetailOfAllItsAbilitiesAtThatOne) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->ViewModel());
    const auto& abilities = weapons->ViewModel()->Ability()->Abilities();
    ASSERT_GE(abilities.Count(), 2) << "the first weapon has several abilities";
    const Ptr<AbilitySummaryViewModel> second = abilities.GetAt(1);
    const auto skill = second->GetModel().As<PassiveSkillModel>();
    ASSERT_TRUE(skill);
    const std::string name(skill->Name);
    weapons->ViewModel()->Ability()->ClickAbility(second);
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<PassiveSkillDetailPopScene>());
    EXPECT_TRUE(FindUIText(name)) << "it opens at the tapped ability, not at its place in the rarest-first preview";
    EXPECT_TRUE(FindUI("Frame/Next")) << "and pages through the others";
}

// The in-game screen below opens the pop-up; the sale screen above hands it the list as shown, from the one asked for.
TEST_F(SaleKindScenesTest, AWeaponsDetailPagesThroughTheShownListFromThatWeapon) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model());
    const auto shown = weapons->Model()->GetSaleItemList()->GetList();
    ASSERT_GE(shown.size(), 3u);
    const auto* third = dynamic_cast<const ProvidableWeaponInfo*>(shown.at(2).Get());
    ASSERT_TRUE(third);
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(third->Info());
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopWeapon, Value(param));
    ASSERT_TRUE(param->infoList);
    EXPECT_EQ(param->infoList->size(), shown.size());
    EXPECT_EQ(param->initialIndex, 2);
    EXPECT_EQ(param->Info(), Ptr<IHasWeaponDetail>(third->Info()));
}

// The bag's characters list every character the player holds; a tap only shows one, as none can be sold.
TEST_F(SaleKindScenesTest, TheCharacterListShowsTheCharactersHeldAndSellsNone) {
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, CharacterProfile});
    const auto characters = PushScreen<CharacterListScene>();
    ASSERT_TRUE(characters && characters->Model());
    const Ptr<SaleItemList> list = characters->Model()->GetSaleItemList();
    EXPECT_EQ(list->Type(), GeneralItemType::PlayableCharacter);
    const auto shown = list->GetList();
    ASSERT_GE(shown.size(), 2u) << "a veteran holds several characters";
    EXPECT_EQ(static_cast<int32_t>(shown.size()), list->GetCurrentPossessionCount());
    list->TapThumbnail(shown.at(1));
    EXPECT_EQ(list->SelectedCount(), 0);
    EXPECT_FALSE(list->CanSellItem());
    EXPECT_TRUE(FindUI("UICharacterList(Clone)")) << "in its own layout";
    screen.Screenshot("character-list");
}

} // namespace
} // namespace Velk
