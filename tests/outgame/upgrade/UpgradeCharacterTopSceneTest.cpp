#include "outgame/upgrade/UpgradeCharacterTopScene.h"

#include "app/systemui/UIManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/upgrade/UpgradeCharaTopViewModel.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "outgame/upgrade/UpgradeMiniPopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* REFUSED = "The upgrade is refused (SAMPLE)";
constexpr const char* HEADER = "UIOutGameHeader(Clone)";
constexpr const char* FADE = "UILevelUpFade(Clone)";

/// The place among the screen's layouts in which a layout is drawn: later ones cover earlier ones.
int DrawOrderOf(std::string_view layout) {
    const Handle<SceneObject> found = FindUI(layout);
    return found ? found->GetTransform()->Parent()->SiblingIndex() : -1;
}

/// A veteran's first character, of rarity 3 at level 1, with a pool of 300, opened on the character upgrade.
struct UpgradeCharacterTopSceneTest : testing::Test {
    UpgradeCharacterTopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        // The growth rules and the characters' master records come with the master data, which these screens are
        // opened without.
        Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>(R"({
            "CharacterUpgradeData": {"CharacterRarityDependences": [
                {"Rarity": 3, "UpgradeCostExponent": 1.7, "UpgradeCostConstant": 10, "LevelLimit": 40}]},
            "PlayableCharacterData": {"MidLevel": 20}})"));
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1001, "CharacterId": 1001, "Rarity": 3,
            "MinHp": 300, "MidHp": 900, "MaxHp": 1500})");
        characters = Make<UpgradeCharacterDataContainer>(nullptr);
    }

    Handle<UpgradeCharacterTopScene> Open() {
        const auto leader = std::ranges::find(characters->UserCharacter(), userId + "-character", [](const auto& info) {
            return std::string(info->Model()->UserCharacterId);
        });
        EXPECT_NE(leader, characters->UserCharacter().end());
        const auto screen = PushScreen<UpgradeCharacterTopScene>(Value(*leader));
        SettleScreens();
        return screen;
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
    Ptr<UpgradeCharacterDataContainer> characters;
};

TEST_F(UpgradeCharacterTopSceneTest, AFailedLevelUpGivesTheScreenBackWithItsNumbers) {
    server->Misbehave("/api/character/upgrade", Fault::Error(DevServer::ErrorType::Notification, REFUSED));
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade && upgrade->ViewModel());
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    EXPECT_EQ(upgrade->ViewModel()->LevelUpCount(), 1);
    Tap(FindUI("Panel/Ok"));
    EXPECT_TRUE(RunUntilInRealTime([] { return bool(FindUIText(REFUSED)); }));
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    EXPECT_EQ(TopScreen(), upgrade) << "the message closed";
    EXPECT_EQ(upgrade->ViewModel()->CurrentLevel(), 1);
    EXPECT_EQ(upgrade->ViewModel()->PossessionExp(), 300);
    // The buttons take taps again, and so does Escape.
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    EXPECT_EQ(upgrade->ViewModel()->LevelUpCount(), 2);
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), upgrade) << "Escape leaves after a failed level-up";
}

TEST_F(UpgradeCharacterTopSceneTest, ALevelUpShowsTheServersLevelAndPoolWithNothingChosen) {
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade && upgrade->ViewModel());
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    const int32_t cost = upgrade->ViewModel()->RequireExp();
    ASSERT_GT(DrawOrderOf(HEADER), DrawOrderOf(FADE)) << "the header stands over the dimming at rest";
    Tap(FindUI("Panel/Ok"));
    EXPECT_LT(DrawOrderOf(HEADER), DrawOrderOf(FADE)) << "the dimming covers the header while the level-up plays";
    EXPECT_TRUE(RunUntilInRealTime([&] { return upgrade->ViewModel()->CurrentLevel() == 3; }));
    SettleScreens();
    EXPECT_EQ(upgrade->ViewModel()->LevelUpCount(), 0);
    EXPECT_EQ(upgrade->ViewModel()->PossessionExp(), 300 - cost);
    EXPECT_EQ(UserManager::I()->My()->Attribute()->CharacterExp, 300 - cost);
    ASSERT_EQ(server.Requests("/api/character/upgrade").size(), 1u);
    // Once the direction has ended, the header is over the dimming again and Escape leaves.
    RunSeconds(4);
    EXPECT_GT(DrawOrderOf(HEADER), DrawOrderOf(FADE));
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), upgrade);
}

// The level-up motion's bundle is missing: the level-up still happens, the screen shows the server's level and pool,
// plays the direction without the motion and, once the player has read of the missing data, is given back.
TEST_F(UpgradeCharacterTopSceneTest, ALevelUpWhoseMotionCannotLoadStillShowsTheServersNumbers) {
    const auto assets = StartAssets({"h_00_00_000"});
    using enum FixedDataType;
    LoadMasterData({Character, CharacterProfile});
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade && upgrade->ViewModel());
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    const int32_t cost = upgrade->ViewModel()->RequireExp();
    Tap(FindUI("Panel/Ok"));
    EXPECT_TRUE(RunUntilInRealTime([&] { return upgrade->ViewModel()->CurrentLevel() == 2; }));
    EXPECT_EQ(upgrade->ViewModel()->PossessionExp(), 300 - cost);
    // The missing bundle is told the player once; past that, the direction ends and the screen is given back.
    EXPECT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit")); }));
    Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_TRUE(RunUntilInRealTime([&] {
        const Handle<SceneObject> plus = FindUI("Buttons/Plus");
        if (!plus || !IsReachable(plus))
            return false;
        Tap(plus);
        SettleScreens();
        return upgrade->ViewModel()->LevelUpCount() > 0;
    })) << "the direction ends and gives the buttons back";
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), upgrade);
}

// The character detail, paged and closed, names the character it showed last: the screen shows it; one that is not
// in the list shows the list's last; while the screen is covered nothing changes.
TEST_F(UpgradeCharacterTopSceneTest, TheCharacterShownLastInTheDetailIsShown) {
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade && upgrade->ViewModel());
    const auto& chain = characters->UserCharacter();
    ASSERT_GE(chain.size(), 3u);
    const auto shownId = [&] { return std::string(upgrade->ViewModel()->Model()->Model()->UserCharacterId); };
    const auto lastSelected = [](const Ptr<UserCharacterModel>& character) {
        const auto info = Make<UserCharacterInfo>(character);
        AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, Value(info));
        SettleScreens();
    };
    lastSelected(chain[2]->Model());
    EXPECT_EQ(shownId(), std::string(chain[2]->Model()->UserCharacterId));
    lastSelected(Record<UserCharacterModel>(R"({"UserCharacterId": "someone-else", "UserId": "someone"})"));
    EXPECT_EQ(shownId(), std::string(chain.back()->Model()->UserCharacterId)) << "not in the list: its last";
    lastSelected(chain[0]->Model());
    EXPECT_EQ(shownId(), std::string(chain[0]->Model()->UserCharacterId));
}

// The flick skill's level at the chosen character level stands out only when it rises.
TEST_F(UpgradeCharacterTopSceneTest, TheFlickSkillsNextLevelStandsOutOnlyWhenItRises) {
    Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>(R"({
        "CharacterUpgradeData": {"CharacterRarityDependences": [
            {"Rarity": 3, "UpgradeCostExponent": 1.7, "UpgradeCostConstant": 10, "LevelLimit": 40,
             "PlayerSkillLevelUpLevels": [2, 10]}]},
        "PlayableCharacterData": {"MidLevel": 20}})"));
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1001, "CharacterId": 1001, "Rarity": 3,
        "MinHp": 300, "MidHp": 900, "MaxHp": 1500, "DefaultPlayerSkillLevel": 1})");
    for (const auto& info : characters->UserCharacter())
        info->Model()->PlayerSkillLevel = 1;
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(TextOfUI("Levels/Next"), "1");
    EXPECT_FALSE(FindUI("Levels/Raised"));
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Levels/Next"));
    EXPECT_EQ(TextOfUI("Levels/Raised"), "2") << "level 2 raises the flick skill a step";
}

// The level-limit values stand beside the status only once the player asks for them, and the flick skill's highest
// level with them; the chosen level is lit only when it is above the present one.
TEST_F(UpgradeCharacterTopSceneTest, TheLevelLimitValuesShowOnRequestAndTheChosenLevelLightsWhenItRises) {
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade);
    EXPECT_FALSE(FindUI("Limits/Column")) << "hidden until asked for";
    EXPECT_FALSE(FindUI("Levels/Most"));
    const Handle<SceneObject> chosen = FindUI("Levels/Chosen");
    ASSERT_TRUE(chosen);
    const Color unchanged = chosen->GetComponent<Text>()->GetColor();
    Tap(FindUI("ShowLimits/Most"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Column/Hp"), "/ 1500") << "the hit points at level 40";
    EXPECT_TRUE(FindUI("Levels/Most")) << "the flick skill's highest level comes with them";
    Tap(FindUI("Buttons/Plus"));
    SettleScreens();
    EXPECT_NE(chosen->GetComponent<Text>()->GetColor(), unchanged) << "a level above the present one is lit";
    EXPECT_TRUE(FindUI("Limits/Column")) << "the choice stays through a change of level";
    screen.Screenshot("character-upgrade-limits");
    Tap(FindUI("ShowLimits/Most"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Limits/Column"));
}

// A character without an element has no element value to raise: its row shows a dash where the pair stands.
TEST_F(UpgradeCharacterTopSceneTest, ACharacterWithoutAnElementShowsADashForItsElementValue) {
    struct Case {
        const char* master;
        const char* shown;
    };
    const Case cases[] = {
        {R"({"PlayableCharacterId": 1001, "CharacterId": 1001, "Rarity": 3, "MinHp": 300})", "-"},
        {R"({"PlayableCharacterId": 1001, "CharacterId": 1001, "Rarity": 3, "MinHp": 300, "ElementalType": 1,
            "MinElementalPoint": 10, "MidElementalPoint": 50})",
         "10"},
    };
    for (const Case& test : cases) {
        Store<PlayableCharacterModel>(test.master);
        characters = Make<UpgradeCharacterDataContainer>(nullptr);
        const auto upgrade = Open();
        ASSERT_TRUE(upgrade) << test.shown;
        const bool empty = std::string_view(test.shown) == "-";
        EXPECT_EQ(bool(FindUI("Element/None")), empty) << test.shown;
        EXPECT_EQ(bool(FindUI("Element/Pair")), !empty) << test.shown;
        EXPECT_EQ(TextOfUI(empty ? "Element/None" : "Element/Pair/Prev"), test.shown);
        EXPECT_EQ(TextOfUI("Hp/Pair/Prev"), "300") << "the other rows keep their pairs";
        if (empty)
            screen.Screenshot("character-upgrade-no-element");
        PressKey(Engine::Key::Escape);
        SettleScreens();
    }
}

// With the sample master data, the flick-skill box names the character's skill.
TEST_F(UpgradeCharacterTopSceneTest, TheFlickSkillBoxNamesTheSampleCharactersSkill) {
    using enum FixedDataType;
    LoadMasterData({Character, PlayableCharacter, PlayerSkill});
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(TextOfUI("FlickSkill/Name"), "SAMPLE Rising Cut");
}

// An alert is a bubble that stands just above the plus button; a tap while it opens is let go, and a tap once it is
// open closes it.
TEST_F(UpgradeCharacterTopSceneTest, AnAlertStandsJustAboveThePlusButtonAndATapOnceOpenClosesIt) {
    UserManager::I()->My()->Attribute()->CharacterExp = 0;
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade);
    Tap(FindUI("Buttons/Plus"));
    ASSERT_TRUE(RunUntil([] { return bool(TopScreen().As<UpgradeMiniPopScene>()); }));
    const auto alert = TopScreen();
    Handle<UIUpgradeMiniPopup> popup;
    ASSERT_TRUE(RunUntil([&] { return bool(popup = UIManager::I()->GetComponentInChildren<UIUpgradeMiniPopup>()); }));
    popup->OnClick();
    RunSeconds(1);
    EXPECT_EQ(TopScreen(), alert) << "a tap while the bubble opens is let go";

    const Handle<SceneObject> bubble = FindUI("UIUpgradeMiniPopup(Clone)/Bubble");
    const Handle<SceneObject> plus = FindUI("Buttons/Plus");
    ASSERT_TRUE(bubble && plus);
    const RectTransform& root = *RectTransform::Of(*FindUI("UIUpgradeMiniPopup(Clone)"));
    const Rect above = RectTransform::Of(*bubble)->BoundsIn(root);
    const Rect button = RectTransform::Of(*plus)->BoundsIn(root);
    EXPECT_NEAR(above.YMin() - button.YMax(), 8, 0.5) << "its foot at the button's top, and the layout's 8 above";
    EXPECT_NEAR(above.x + above.width / 2, button.x + button.width / 2, 0.5) << "centred over it";

    popup->OnClick();
    popup->OnClick();
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == upgrade; }));
    SettleScreens();
    Tap(FindUI("Buttons/Plus"));
    ASSERT_TRUE(RunUntil([] { return bool(TopScreen().As<UpgradeMiniPopScene>()); })) << "and the next alert shows";
    RunSeconds(1);
    UIManager::I()->GetComponentInChildren<UIUpgradeMiniPopup>()->OnClick();
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == upgrade; }));
}

// An ability of a character's training opens its detail over the screen; an ability of another kind opens nothing.
TEST_F(UpgradeCharacterTopSceneTest, AnAbilityOfTheTrainingOpensItsDetail) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 5, "Name": "Keen Edge"})");
    const auto upgrade = Open();
    ASSERT_TRUE(upgrade);
    const auto plain = Make<AbilityIconViewModel>();
    plain->Setup(Database::I().PassiveSkills().FindByKey(5));
    upgrade->OnClickAbility(plain);
    SettleScreens();
    EXPECT_EQ(TopScreen(), upgrade);
    const auto trained = Make<AbilityIconViewModel>();
    trained->Setup(Record<PassiveSkillTrainingModel>(R"({"PassiveSkillId": 5})"));
    upgrade->OnClickAbility(trained);
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<PassiveSkillDetailPopScene>());
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), upgrade);
    plain->Dispose();
    trained->Dispose();
}

} // namespace
} // namespace Velk
