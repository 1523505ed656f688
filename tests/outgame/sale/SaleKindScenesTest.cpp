#include "outgame/sale/SaleWeaponSelectScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/CommonDialogScene.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/BootEnums.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/audio/Audio.h"
#include "engine/core/format/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/sale/CharacterListScene.h"
#include "outgame/sale/ItemSellPopScenes.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/sale/SaleMaterialSelectScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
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
        // A mount monster's model in the preview plays the effect of its grade, as the game's effects do.
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
    }

    /// The sample masters that a list of mount monsters shows, with the combat power that the boot gives.
    static void LoadMountMonsterMasters() {
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster, PlayableCharacter, Character, CharacterProfile, PlayerSkill,
                        PlayerTapSkill, PlayerStepSkill});
        Database::I().SetCombatPowerCoefficient(Make<CombatPowerCoefficientModel>());
    }

    /// Asks the screen below for the detail of the shown entry at `index`, as the preview's detail button does; the
    /// parameter that it filled, which should page through the whole list as shown from that entry.
    template <class Entry, class Parameter>
    static Ptr<Parameter> AskForTheDetailOf(const std::vector<Ptr<ProvidableItemInfo>>& shown, std::size_t index,
                                            InGameScene::Event event) {
        const auto* entry = dynamic_cast<const Entry*>(shown.at(index).Get());
        EXPECT_TRUE(entry) << "the entry at " << index << " is of the list's kind";
        if (!entry)
            return nullptr;
        const auto param = Make<Parameter>();
        param->SetInfo(entry->Info());
        AppGameSceneManager::I()->Dispatch(event, Value(param));
        EXPECT_TRUE(param->infoList) << "the detail is given the list";
        if (!param->infoList)
            return nullptr;
        EXPECT_EQ(param->infoList->size(), shown.size());
        EXPECT_EQ(param->initialIndex, static_cast<int32_t>(index));
        return param;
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
    const auto param = AskForTheDetailOf<ProvidableWeaponInfo, DetailPopParameterWeapon>(
        shown, 2, InGameScene::Event::DetailPopWeapon);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->Info(),
              Ptr<IHasWeaponDetail>(dynamic_cast<const ProvidableWeaponInfo*>(shown.at(2).Get())->Info()));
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

// The preview's detail of a companion or a mount monster pages through the list as shown, from that one; the one shown
// last when the pop-up closes becomes the one previewed.
TEST_F(SaleKindScenesTest, AMonstersDetailPagesThroughTheShownListAndTheLastShownIsPreviewed) {
    using enum FixedDataType;
    LoadMasterData({OptionMonster, OptionMonsterSkill});
    LoadMountMonsterMasters();
    // What the boot gives: the prices of companions.
    Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>("{}"));
    {
        const auto companions = PushScreen<SaleOptionMonsterSelectScene>();
        ASSERT_TRUE(companions && companions->Model());
        const auto shown = companions->Model()->GetSaleItemList()->GetList();
        ASSERT_GE(shown.size(), 3u);
        ASSERT_TRUE((AskForTheDetailOf<ProvidableOptionMonsterInfo, DetailPopParameterOptionMonster>(
            shown, 1, InGameScene::Event::DetailPopOptionMonster)));

        const auto* third = dynamic_cast<const ProvidableOptionMonsterInfo*>(shown.at(2).Get());
        ASSERT_TRUE(third);
        AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneOptionMonster::Event::LastSelectedMonster,
                                           Value(Ptr<IHasOptionMonsterDetail>(third->Info())));
        EXPECT_EQ(companions->ViewModel()->CurrentDetailViewItem(), shown.at(2)) << "the last shown is previewed";
    }
    const auto mounts = PushScreen<SaleMountMonsterSelectScene>();
    ASSERT_TRUE(mounts && mounts->Model());
    const auto shown = mounts->Model()->GetSaleItemList()->GetList();
    ASSERT_GE(shown.size(), 2u);
    const auto* last = dynamic_cast<const ProvidableMountMonsterInfo*>(shown.back().Get());
    ASSERT_TRUE(last && last->Info()->UserMountMonster);
    const auto param = AskForTheDetailOf<ProvidableMountMonsterInfo, DetailPopParameterMountMonster>(
        shown, shown.size() - 1, InGameScene::Event::DetailPopMountMonster);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->IsPrevFavorite, last->Info()->UserMountMonster->IsFavorite);
    // Its numbers page shows the monster's parameters; the pages go 0, 1, 2, 4, 5 and round again.
    EXPECT_TRUE(mounts->ViewModel()->Parameter().As<MountMonsterParameterViewModel>());
    std::vector<int32_t> pages;
    for (int flip = 0; flip < 6; ++flip) {
        pages.push_back(mounts->ViewModel()->CurrentDetailPage());
        mounts->ViewModel()->SwitchDetailView();
    }
    EXPECT_EQ(pages, (std::vector<int32_t>{0, 1, 2, 4, 5, 0}));
    mounts->ViewModel()->SetDetailPage(1);
    SettleScreens();
    EXPECT_EQ(
        TextOfUI("Page1/Body/Hp/Value"),
        std::to_string(mounts->ViewModel()->Parameter().As<MountMonsterParameterViewModel>()->HpLevel()->GetValue()))
        << "the mount's own rows";
    EXPECT_GT(std::stoi(TextOfUI("Page1/Body/Hp/Value")), 0) << "a sample mount has hit points";
    screen.Screenshot("sale-mount-numbers");
    mounts->ViewModel()->SetDetailPage(0);
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster,
                                       Value(last->Info()));
    EXPECT_EQ(mounts->ViewModel()->CurrentDetailViewItem(), shown.back());
}

// The preview of a mount monster is its own model, as its detail draws it, not a thumbnail; a tap on another monster
// turns the preview to that one's model.
TEST_F(SaleKindScenesTest, AMountMonstersPreviewDrawsItsModel) {
    LoadMountMonsterMasters();
    const auto mounts = PushScreen<SaleMountMonsterSelectScene>();
    ASSERT_TRUE(mounts && mounts->Model());
    const auto shown = mounts->Model()->GetSaleItemList()->GetList();
    ASSERT_GE(shown.size(), 2u);
    const auto drawnPixels = [&] {
        const Handle<SceneObject> picture = FindUI("Page0/Renderer/View/Model");
        const Handle<UIModelRenderer> renderer = picture ? picture->GetComponent<UIModelRenderer>() : nullptr;
        if (!renderer || !renderer->RenderTexture())
            return 0;
        screen.Capture();
        const Bitmap drawn = Graphics::ReadPixels(*renderer->RenderTexture());
        return static_cast<int>(std::ranges::count_if(drawn.pixels, [](Color32 pixel) { return pixel.a > 0; }));
    };
    for (const std::size_t index : {std::size_t{0}, shown.size() - 1}) {
        const auto* entry = dynamic_cast<const ProvidableMountMonsterInfo*>(shown.at(index).Get());
        ASSERT_TRUE(entry && entry->Info()->UserMountMonster);
        // The detail pop-up names the monster that it showed last, which the preview then shows.
        AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster,
                                           Value(entry->Info()));
        ASSERT_EQ(mounts->ViewModel()->CurrentDetailViewItem(), shown.at(index));
        ASSERT_TRUE(RunUntil([&] { return drawnPixels() > 0; }, 5)) << "the model of the entry at " << index;
        EXPECT_FALSE(FindUI("Page0/Item")) << "no thumbnail beside it";
        EXPECT_EQ(mounts->ViewModel()->RenderData()->GetRenderingModel().As<UserMountMonsterModel>(),
                  entry->Info()->UserMountMonster);
    }
    SettleScreens();
    EXPECT_TRUE(FindUI("Preview/MonsterMarks/Role")) << "the monster's label gives the weapon of its mount type";
    EXPECT_TRUE(FindUI("Preview/MonsterMarks/Male") || FindUI("Preview/MonsterMarks/Female")) << "and its sex";
    EXPECT_FALSE(FindUI("Preview/Marks")) << "an item's marks are not a monster's";
    screen.Screenshot("sale-mount-model");
}

// In multiple selection the weapon shown last is previewed and the selection keeps its members.
TEST_F(SaleKindScenesTest, TheWeaponShownLastIsPreviewedAndTheSelectionKept) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model());
    const Ptr<SaleItemList> list = weapons->Model()->GetSaleItemList();
    list->SetMultipleSelection(true);
    const auto shown = list->GetList();
    ASSERT_GE(shown.size(), 3u);
    list->TapThumbnail(shown.at(0));
    list->TapThumbnail(shown.at(2));
    const auto selected = list->SelectedCount();
    const auto* third = dynamic_cast<const ProvidableWeaponInfo*>(shown.at(2).Get());
    ASSERT_TRUE(third);
    const auto* first = dynamic_cast<const ProvidableWeaponInfo*>(shown.at(0).Get());
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneWeapon::Event::LastSelectedWeapon,
                                       Value(Ptr<IHasWeaponDetail>(first->Info())));
    EXPECT_EQ(list->SelectedCount(), selected) << "its members kept";
    EXPECT_EQ(weapons->ViewModel()->CurrentDetailViewItem(), shown.at(0)) << "the preview moved to it";
    EXPECT_EQ(list->SelectedItems().back(), shown.at(0)) << "at the end of the selection order";
}

// The weapons' counts stand above the list: how many against the bag's room, how many chosen against the limit and
// how many are owned against the most that may be; the reset button lets the whole choice go, and the preview gives
// the weapon's element and limit-break step.
TEST_F(SaleKindScenesTest, TheListCountsTheChoiceAgainstItsLimitAndTheResetLetsItGo) {
    Database::I().UpdateItemCapacities(
        Record<BootMasterDataSetModel>(R"({"ItemCapacities": [{"Type": 1, "Max": 100}]})"));
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model());
    const Ptr<SaleItemList> list = weapons->Model()->GetSaleItemList();
    list->SetMultipleSelection(true);
    SettleScreens();
    const auto shown = list->GetList();
    ASSERT_GE(shown.size(), 2u);
    for (const auto& entry : shown)
        if (entry->IsSelect)
            list->TapThumbnail(entry);
    list->TapThumbnail(shown.at(0));
    list->TapThumbnail(shown.at(1));
    SettleScreens();
    const Ptr<SaleItemListViewModel> view = weapons->ViewModel()->ListViewModel();
    ASSERT_TRUE(view);
    EXPECT_EQ(TextOfUI("Selection/Chosen/Count"), "2");
    EXPECT_EQ(TextOfUI("Selection/Chosen/Limit"), "/ " + std::to_string(list->SelectLimitCount()));
    ASSERT_GT(view->MaxPossession(), 0) << "a weapon bag has a most";
    EXPECT_EQ(TextOfUI("Selection/Possession/Owned"), std::to_string(view->CurrentPossession()));
    EXPECT_EQ(TextOfUI("Count/Room"), "/ 100") << "the weapon bag's room";
    EXPECT_TRUE(FindUI("Footer/Price")) << "a sale shows its total";
    EXPECT_TRUE(FindUI("Preview/Marks/Element")) << "a weapon's preview gives its element";
    EXPECT_TRUE(FindUI("Preview/Marks/Role")) << "and its weapon type";
    EXPECT_TRUE(FindUI("Preview/Marks/Stars/S1")) << "and its stars";
    screen.Screenshot("sale-weapons-counted");
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Total/Chosen/Count"), "2") << "the question counts the choice";
    EXPECT_EQ(TextOfUI("Total/Price/Value"), "+" + std::to_string(list->GetTotalPrice()));
    screen.Screenshot("sale-weapons-question");
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    Tap(FindUI("Footer/Reset"));
    SettleScreens();
    EXPECT_EQ(list->SelectedCount(), 0);
    EXPECT_EQ(TextOfUI("Selection/Chosen/Count"), "0");
}

// The sale button says what it does: "Sell" for the one entry shown, "Sell Selected" while several are chosen; a
// monster is released, not sold.
TEST_F(SaleKindScenesTest, TheSaleButtonSaysWhetherItSellsOneOrTheChosenOnes) {
    LoadMountMonsterMasters();
    struct Kind {
        std::function<void()> open;
        const char* single;
        const char* several;
    };
    const Kind kinds[] = {
        {[] { PushScreen<SaleWeaponSelectScene>(); }, "Sell", "Sell Selected"},
        {[] { PushScreen<SaleMountMonsterSelectScene>(); }, "Release", "Release Selected"},
    };
    for (const Kind& kind : kinds) {
        kind.open();
        SettleScreens();
        EXPECT_EQ(TextOfUI("Footer/Sell/Label"), kind.single);
        EXPECT_FALSE(FindUI("Footer/Sell/Several")) << kind.single;
        EXPECT_TRUE(FindUI("Preview/Page0/Price")) << "what is sold shows its price";
        Tap(FindUI("Footer/Multiple"));
        SettleScreens();
        EXPECT_EQ(TextOfUI("Footer/Sell/Several"), kind.several);
        EXPECT_FALSE(FindUI("Footer/Sell/Label")) << kind.several;
        screen.Screenshot(std::string("sale-button-several-") + kind.single);
        Tap(FindUI("Footer/Single"));
        SettleScreens();
        EXPECT_EQ(TextOfUI("Footer/Sell/Label"), kind.single);
        AppGameSceneManager::I()->Escape();
        SettleScreens();
    }
}

// The sort button names the list's sort; the materials' default order by number has no name of its own, and the
// button says that it is the default rather than standing empty.
TEST_F(SaleKindScenesTest, TheSortButtonNamesTheSortOrSaysTheOrderIsTheDefault) {
    LoadMasterData({FixedDataType::Material});
    struct Case {
        std::function<void()> open;
        std::string shown;
    };
    const Case cases[] = {
        {[] { PushScreen<SaleWeaponSelectScene>(); }, "Power"},
        {[] { PushScreen<SaleMaterialSelectScene>(); }, "Default"},
    };
    for (const Case& kind : cases) {
        kind.open();
        SettleScreens();
        const bool named = kind.shown != "Default";
        EXPECT_EQ(TextOfUI("Condition/Sort/Label"), named ? kind.shown : "") << kind.shown;
        EXPECT_EQ(static_cast<bool>(FindUI("Condition/Sort/Default")), !named) << kind.shown;
        if (!named)
            EXPECT_EQ(TextOfUI("Condition/Sort/Default"), kind.shown);
        AppGameSceneManager::I()->Escape();
        SettleScreens();
    }
}

// An accepted sale whose answer leaves out its lists (no party units or home motions, and no records in its data set)
// still ends on the done pop-up, and the list keeps what the registry holds.
TEST_F(SaleKindScenesTest, AnAcceptedSaleWithoutListsInItsAnswerEndsOnTheDonePopUp) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model());
    const Ptr<SaleItemList> list = weapons->Model()->GetSaleItemList();
    const auto shown = list->GetList();
    const auto plain = std::ranges::find_if(shown, [&](const Ptr<ProvidableItemInfo>& entry) {
        list->TapThumbnail(entry);
        return list->SelectedCount() == 1 && list->GetSaleAlertMessages().empty();
    });
    ASSERT_NE(plain, shown.end()) << "a weapon that raises no warning";
    SettleScreens();
    server->Misbehave("/api/bag/sell", Fault::Replace(Answer::FromJson(R"({"userGeneralItemDataset": {}})")));
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<ItemSellConfirmPopScene>());
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(server.RequestsTo("/api/bag/sell").size(), 1u);
    EXPECT_TRUE(RunUntil([] {
        for (int depth = 0; depth < 3; ++depth)
            if (AppGameSceneManager::I()->PeekScene(depth).As<ItemSellDonePopScene>())
                return true;
        return false;
    }));
    EXPECT_EQ(weapons->Model()->GetSaleItemList()->GetList().size(), shown.size());
}

// In multiple selection each chosen thumbnail shows its place in the order at its top right corner, clear of the
// words of the party badge across its top.
TEST_F(SaleKindScenesTest, TheSelectionNumberLeavesThePartyBadgesWordsInView) {
    LoadMountMonsterMasters();
    const auto mounts = PushScreen<SaleMountMonsterSelectScene>();
    ASSERT_TRUE(mounts && mounts->Model());
    const Ptr<SaleItemList> list = mounts->Model()->GetSaleItemList();
    list->SetMultipleSelection(true);
    const auto shown = list->GetList();
    for (std::size_t index = 0; index < std::min<std::size_t>(shown.size(), 15); ++index)
        list->TapThumbnail(shown[index]);
    SettleScreens();
    int compared = 0;
    for (const Handle<SceneObject>& number : FindAllUI("Number")) {
        const Handle<SceneObject> thumbnail = number->GetTransform()->Parent()->GetSceneObject();
        const Handle<SceneObject> words = thumbnail->Find("Badge/Image/Text");
        if (!words || !words->IsActiveInHierarchy())
            continue;
        const Handle<Text> label = words->GetComponent<Text>();
        const RectTransform& space = *RectTransform::Of(*thumbnail);
        const Rect box = RectTransform::Of(*words)->BoundsIn(space);
        const float width = std::min(label->PreferredWidth(), box.width);
        const Rect drawn(box.x + (box.width - width) / 2, box.y, width, box.height);
        EXPECT_FALSE(drawn.Overlaps(RectTransform::Of(*number)->BoundsIn(space))) << label->GetText();
        ++compared;
    }
    EXPECT_GT(compared, 0) << "a chosen mount monster of a party is in view";
}

// A mount monster with a nickname, a party place and training raises three warnings, each over the one before: No on
// the third closes them all and leaves the confirmation open; Yes on each in turn sells.
TEST_F(SaleKindScenesTest, ThreeWarningsOpenOneOverAnotherAndNoOnTheThirdClosesThemAll) {
    LoadMountMonsterMasters();
    const auto mounts = PushScreen<SaleMountMonsterSelectScene>();
    ASSERT_TRUE(mounts && mounts->Model());
    const Ptr<SaleItemList> list = mounts->Model()->GetSaleItemList();
    list->SetMultipleSelection(true);
    const auto shown = list->GetList();
    const auto find = [&](auto holds) {
        return std::ranges::find_if(shown, [&](const Ptr<ProvidableItemInfo>& entry) {
            const auto* mount = dynamic_cast<const ProvidableMountMonsterInfo*>(entry.Get());
            return mount && holds(*mount->Info()->UserMountMonster);
        });
    };
    const auto named = find([](const UserMountMonsterModel& mount) { return mount.HasNickname(); });
    ASSERT_NE(named, shown.end()) << "a veteran's party holds a mount monster with a nickname";
    const auto young = find(
        [](const UserMountMonsterModel& mount) { return !mount.HasNickname() && mount.MountMonster()->Grade == 1; });
    ASSERT_NE(young, shown.end());
    list->TapThumbnail(*named);
    list->TapThumbnail(*young);
    ASSERT_EQ(list->SelectedCount(), 2);
    ASSERT_EQ(list->GetSaleAlertMessages().size(), 3u) << "its nickname, its party place and its training";
    SettleScreens();

    constexpr std::string_view CANCEL = "CommonDialogSmall(Clone)/Frame/Buttons/Cancel";
    constexpr std::string_view YES = "CommonDialogSmall(Clone)/Frame/Buttons/Submit";
    // The warnings on the stack above the confirmation; the one on top, which takes the taps, is in view.
    const auto warningsOpen = [] {
        int open = 0;
        for (int depth = 0; const auto scene = AppGameSceneManager::I()->PeekScene(depth); ++depth)
            open += scene.As<CommonDialogScene>() ? 1 : 0;
        return open;
    };
    const auto topWarningTakesTaps = [&](int count) {
        return RunUntil([&] { return warningsOpen() == count && FindUI(YES) && IsReachable(FindAllUI(YES).back()); });
    };
    const auto openThreeWarnings = [&] {
        Tap(FindUI("Footer/Sell"));
        SettleScreens();
        ASSERT_TRUE(TopScreen().As<ItemSellConfirmPopScene>());
        Tap(FindUI("Buttons/Submit"));
        for (int warning = 1; warning < 3; ++warning) {
            ASSERT_TRUE(topWarningTakesTaps(warning));
            Tap(FindAllUI(YES).back());
        }
        ASSERT_TRUE(topWarningTakesTaps(3)) << "each opens over the one before";
    };
    openThreeWarnings();
    screen.Screenshot("sale-three-warnings");
    Tap(FindAllUI(CANCEL).back());
    EXPECT_TRUE(RunUntil([&] { return warningsOpen() == 0; })) << "No on the third closes all three";
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<ItemSellConfirmPopScene>()) << "and leaves the confirmation open";
    EXPECT_TRUE(server.RequestsTo("/api/bag/sell").empty());

    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    ASSERT_EQ(TopScreen(), mounts);
    openThreeWarnings();
    Tap(FindAllUI(YES).back());
    SettleScreensAndNetwork();
    EXPECT_EQ(server.RequestsTo("/api/bag/sell").size(), 1u) << "Yes on the third sells";
    EXPECT_TRUE(AppGameSceneManager::I()->PeekScene(1).As<ItemSellDonePopScene>()) << "which tells the money won";
}

// A stack whose count cannot be chosen, such as limit-break materials, is not sold by the stackable pop-up: it says so,
// sells nothing and closes.
TEST_F(SaleKindScenesTest, TheStackableSaleOfAnEntryWithoutACountSellsNothing) {
    const auto below = TopScreen();
    const auto material = Record<UserLimitBreakMaterialModel>(R"({"UserId": "me", "Count": 4})");
    ExpectWarning("opened for an entry without a count");
    PushScreen<ItemSellPopScene>(Value(Ptr<ProvidableItemInfo>(Make<ProvidableLimitBreakMaterialInfo>(material))));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<ItemSellPopScene>());
    EXPECT_TRUE(FindUI("UIItemNotSellPopWindow(Clone)")) << "the not-sold notice";
    EXPECT_FALSE(FindUI("Buttons/Submit"));
    Tap(FindUI("Buttons/Close"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_TRUE(server.RequestsTo("/api/bag/sell").empty());
}

// A weapon marked favourite from the preview leaves the multiple selection once the server has taken the mark; in
// single selection it stays chosen for the preview, and the sale cannot be sent.
TEST_F(SaleKindScenesTest, AWeaponMadeAFavouriteLeavesTheSelectionOrCannotBeSold) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model() && weapons->ViewModel());
    const Ptr<SaleItemList> list = weapons->Model()->GetSaleItemList();
    std::vector<Ptr<ProvidableItemInfo>> sellable;
    for (const Ptr<ProvidableItemInfo>& entry : list->GetList())
        if (entry->CanSale())
            sellable.push_back(entry);
    ASSERT_GE(sellable.size(), 3u);
    list->SetMultipleSelection(true);
    list->TapThumbnail(sellable[0]);
    list->TapThumbnail(sellable[1]);
    ASSERT_EQ(list->SelectedCount(), 2);
    weapons->ViewModel()->ToggleFavorite();
    SettleScreensAndNetwork();
    EXPECT_EQ(server.Requests("/api/weapon/favorite").size(), 1u);
    EXPECT_TRUE(sellable[1]->IsFavorite());
    EXPECT_EQ(list->SelectedItems(), std::vector{sellable[0]}) << "the favourite left the selection";
    EXPECT_TRUE(weapons->ViewModel()->ListViewModel()->SubmitInteractive());

    list->SetMultipleSelection(false);
    list->TapThumbnail(sellable[2]);
    weapons->ViewModel()->ToggleFavorite();
    SettleScreensAndNetwork();
    EXPECT_EQ(list->SelectedItems(), std::vector{sellable[2]}) << "still chosen for the preview";
    EXPECT_TRUE(weapons->ViewModel()->FavoriteToggle());
    EXPECT_FALSE(list->CanSellItem());
    EXPECT_FALSE(weapons->ViewModel()->ListViewModel()->SubmitInteractive());
}

// The count of a bag fuller than its room stands once, in the warning colour; a full bag's stands in the plain one.
TEST_F(SaleKindScenesTest, AnOverFullBagShowsItsCountOnceInTheWarningColour) {
    const int32_t held = static_cast<int32_t>(Make<SaleItemList>(GeneralItemType::Weapon, 1)->GetBaseList().size());
    ASSERT_GE(held, 2);
    for (const int32_t room : {held, held - 1}) {
        Database::I().UpdateItemCapacities(Record<BootMasterDataSetModel>(
            Engine::Format(R"({{"ItemCapacities": [{{"Type": 1, "Max": {0}}}]}})", room)));
        const auto weapons = PushScreen<SaleWeaponSelectScene>();
        ASSERT_TRUE(weapons);
        const bool over = room < held;
        if (over)
            screen.Screenshot("sale-bag-over-full");
        const std::vector<Handle<SceneObject>> counts = FindAllUI(over ? "Count/Over" : "Count/Owned");
        ASSERT_EQ(counts.size(), 1u) << room;
        EXPECT_EQ(TextOfUI(over ? "Count/Over" : "Count/Owned"), std::to_string(held)) << room;
        EXPECT_FALSE(FindUI(over ? "Count/Owned" : "Count/Over")) << room << ": the count stands once";
        EXPECT_EQ(TextOfUI("Count/Room"), "/ " + std::to_string(room));
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
    }
}

// A sale of several weapons sounds once the server has taken it, and the list then holds the others, back in single
// selection with the first shown chosen.
TEST_F(SaleKindScenesTest, ASaleOfSeveralLeavesTheOthersInSingleSelectionWithTheFirstChosen) {
    const auto weapons = PushScreen<SaleWeaponSelectScene>();
    ASSERT_TRUE(weapons && weapons->Model() && weapons->ViewModel());
    const Ptr<SaleItemList> list = weapons->Model()->GetSaleItemList();
    const auto shown = list->GetList();
    list->SetMultipleSelection(true);
    std::vector<Ptr<ProvidableItemInfo>> sold;
    for (const Ptr<ProvidableItemInfo>& entry : shown) {
        if (sold.size() == 3)
            break;
        list->TapThumbnail(entry);
        if (!entry->IsSelect)
            continue;
        if (list->GetSaleAlertMessages().empty())
            sold.push_back(entry);
        else
            list->TapThumbnail(entry);
    }
    ASSERT_EQ(sold.size(), 3u) << "three weapons that raise no warning";
    ASSERT_TRUE(weapons->ViewModel()->ListViewModel()->IsMultipleSelection());
    SettleScreens();
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<ItemSellConfirmPopScene>());
    SoundStage sounds;
    constexpr float SOLD_LEVEL = 0.25f;
    sounds.AddEffect(SaleItemSelect::SALE_SOUND, SOLD_LEVEL, 5);
    sounds.AddEffect(static_cast<int32_t>(OpenSoundType::Normal), 0); // the done pop-up's opening, silent here
    Audio::StartRecording();
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    ASSERT_EQ(server.RequestsTo("/api/bag/sell").size(), 1u);
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_TRUE(std::ranges::any_of(heard, [&](float sample) { return sample > SOLD_LEVEL / 2; }))
        << "the sale's sound";

    const Ptr<SaleItemList> after = weapons->Model()->GetSaleItemList();
    ASSERT_NE(after, list) << "the list is read again from the registry";
    EXPECT_EQ(after->GetList().size(), shown.size() - 3);
    EXPECT_EQ(after->SelectLimitCount(), 1);
    EXPECT_FALSE(weapons->ViewModel()->ListViewModel()->IsMultipleSelection());
    ASSERT_FALSE(after->GetList().empty());
    EXPECT_EQ(after->SelectedItems(), std::vector{after->GetList().front()}) << "the first shown is chosen";
}

// A kind of which nothing is held says so where its thumbnails would stand, and offers no sale.
TEST_F(SaleKindScenesTest, AnEmptyListSaysSoAndOffersNoSale) {
    for (const Ptr<UserAccessoryModel>& accessory : Database::I().UserAccessories())
        accessory->Status = EquipmentStatus::Deleted;
    const auto accessories = PushScreen<SaleAccessorySelectScene>();
    ASSERT_TRUE(accessories && accessories->Model());
    EXPECT_TRUE(accessories->Model()->GetSaleItemList()->GetList().empty());
    EXPECT_EQ(TextOfUI("Panel/Empty"), "You have no accessories.");
    EXPECT_FALSE(FindUI("Thumbnail(Clone)"));
    const Handle<SceneObject> sell = FindUI("Footer/Sell");
    ASSERT_TRUE(sell);
    EXPECT_FALSE(sell->GetComponent<Button>()->IsInteractable());
    screen.Screenshot("sale-empty-list");
}

} // namespace
} // namespace Velk
