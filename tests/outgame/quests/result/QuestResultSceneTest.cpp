/*
 * Runs the quest result flow from its parameter to the way home: the victory performance, the
 * clear banner, the counted rewards, and the popups and panels that follow. The fixture fills one
 * shared parameter, pushes the result screen and then looks at whatever screen lies on top, since
 * the victory and reward screens are pushed over the result. Most steps wait on a condition with a
 * time limit, because screens load and animate over several frames. The tests at the end need no
 * screens and check the line-up geometry and the queue of reward states directly.
 */
#include "outgame/quests/result/QuestResultScene.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/systemui/UIManager.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpPopupScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "outgame/quests/ranking/RankingQuestResultViewModel.h"
#include "outgame/quests/ranking/RankingQuestRewardPopupScene.h"
#include "outgame/quests/result/QuestResultGetItemViewModel.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultRewardScene.h"
#include "outgame/quests/result/ResultVictoryScene.h"
#include "outgame/quests/result/UIVictoryMotion.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/camera/AnimationCamera.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BlurredStills.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Two materials, 150 coins in two parts and 30 experience in two parts; type 24 is a material.
constexpr const char* SAMPLE_RESULT = R"({"QuestReward": {"OtherRewards": [
    {"Type": 3, "Id": 0, "Count": 10}, {"Type": 24, "Id": 7, "Count": 1}, {"Type": 4, "Id": 0, "Count": 100},
    {"Type": 3, "Id": 0, "Count": 20}, {"Type": 24, "Id": 8, "Count": 2}, {"Type": 4, "Id": 0, "Count": 50}]},
    "QuestResult": {"UserCurrentQuest": {"QuestId": 0}}})";

/// The result screens on a window of the given size.
template <int Width, int Height>
struct QuestResultFixture : testing::TestWithParam<Multilingual::Language> {
    // Screens start in the language under test, and the assets and the effect manager are in place
    // before a test pushes anything.
    QuestResultFixture() {
        StartScreens(GetParam());
        StartAssets();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
    }

    /// The result of a quest that ends without a victory performance, as the in-game flow opens it.
    Handle<QuestResultScene> Open(bool notified = true) {
        // Starting in the Reward state leaves out the victory performance. Tests that want the
        // performance push the screen themselves and leave defaultState alone.
        param->defaultState = QuestResultScene::State::Reward;
        param->BackHome([this] { ++backHomes; });
        // Passing false leaves the result outstanding, either to test the wait for it or because
        // the test has already notified a result of its own, which the sample would otherwise
        // follow.
        if (notified)
            Notify();
        const auto screen = AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
        RunFrames(3);
        return screen;
    }

    /// The result of `result`, opened on its rewards as the in-game flow opens it; true once its items show.
    bool OpenOnItems(std::string_view result) {
        param->defaultState = QuestResultScene::State::Reward;
        param->BackHome([this] { ++backHomes; });
        Notify(result);
        AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
        // The wait also covers the time before the reward screen exists, so Rewards() is checked
        // before its state is read.
        return RunUntil([&] { return Rewards() && Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5);
    }

    void Notify(std::string_view result = SAMPLE_RESULT) {
        const auto response = Record<QuestClearResponse>(result);
        param->NotifyQuestResult(Make<QuestResultData>(*response));
    }

    // Looks at the top screen alone. While a popup lies over the rewards this is empty, so a test
    // that goes on past a popup has to keep its own handle from before.
    Handle<QuestResultRewardScene> Rewards() const { return TopScreen().As<QuestResultRewardScene>(); }
    // Needs the reward screen on top, as it reads through Rewards() without a check.
    Ptr<QuestResultGetItemViewModel> Items() const { return Rewards()->ViewModel()->GetItemList(); }

    // Shared by every step of a test: it may be filled before or after the push, and the open
    // screen sees a result that is notified later.
    Ptr<QuestResultScene::Parameter> param = Make<QuestResultScene::Parameter>();
    int backHomes = 0;
    OffScreen screen{Width, Height};
};

using QuestResultSceneTest = QuestResultFixture<1280, 720>;
using QuestResultSceneFullHdTest = QuestResultFixture<1920, 1080>;

/// A result whose quest released a new enemy.
std::string WithReleasedEnemy() {
    std::string result = SAMPLE_RESULT;
    // The search text has 13 characters; replacing 14 also takes the brace that closes
    // QuestResult. The new text ends with that brace again, so the added field lands inside
    // QuestResult and the JSON stays balanced. A change to the end of the sample has to keep this
    // count right.
    result.replace(result.find(R"("QuestId": 0})"), 14,
                   R"("QuestId": 0}, "NewPopEnemy": {"Title": "New arrival", "Message": "A beast roams the plains.",
                       "Name": "Ashhorn", "IconId": 2, "MountType": 1, "ElementalType": 2, "Grade": 3}})");
    return result;
}

TEST_P(QuestResultSceneTest, ShowsTheBannerCountsUpAndLeadsHome) {
    const auto result = Open();
    SettleScreens();
    ASSERT_TRUE(Rewards()) << "the reward screen is pushed over the result when no victory performance runs";
    EXPECT_EQ(result->GetState(), QuestResultScene::State::Reward);
    ASSERT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5))
        << "the clear banner moves on by itself";
    // The sample's current quest has id 0 and adds no further state, so the item panel is the last
    // one and offers the way home at once.
    EXPECT_EQ(Rewards()->ButtonType(), QuestResultRewardButtonType::BackHome);
    EXPECT_EQ(Items()->RewardItems().Count(), 2) << "money and experience are counted, not shown as thumbnails";

    // Experience is the last count to finish, so once it reads 10 + 20 = 30 the money has reached
    // its 100 + 50 = 150 as well.
    ASSERT_TRUE(RunUntil([&] { return Items()->ObtainExp() == 30; }, 10));
    EXPECT_EQ(Items()->ObtainCoin(), 150);
    RunSeconds(0.5);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-result-en" : "quest-result-ja");

    Tap(FindUI("BackHome/Button"));
    EXPECT_EQ(backHomes, 1) << "back home goes through the in-game flow";
}

TEST_P(QuestResultSceneTest, TheRewardsLieOverTheBlurredEndOfTheQuestUntilTheResultCloses) {
    const Color meadow(0.2f, 0.7f, 0.3f);
    // The camera has to exist before the result opens, as its picture is taken while opening. The
    // single flat colour makes the blurred picture easy to recognise.
    AddPlainMainCamera(meadow);
    const auto result = Open();
    SettleScreens();
    ASSERT_TRUE(Rewards());
    const Handle<SceneObject> background = FindUI("Background/Picture");
    ASSERT_TRUE(background);
    EXPECT_TRUE(ShowsStillOf(*background->GetComponent<RawImage>(), meadow)) << "of the field as the quest ended";

    result->Complete();
    SettleScreens();
    // A handle turns false once its object is gone, so this checks that Complete really removed
    // the result screen.
    EXPECT_FALSE(result);
    EXPECT_FALSE(UIManager::I()->ForceCaptureBlurImage()) << "the still goes with the result";
}

TEST_P(QuestResultSceneTest, ASharpStillOfTheQuestsEndFadesInUnderTheRewardsAndGoesWithTheScreen) {
    const Color meadow(0.2f, 0.7f, 0.3f);
    const Handle<Camera> camera = AddPlainMainCamera(meadow);
    const auto result = Open();
    SettleScreens();
    ASSERT_TRUE(Rewards());
    const Handle<SceneObject> still = FindUI("Still/Picture");
    ASSERT_TRUE(still);
    const Handle<RawImage> picture = still->GetComponent<RawImage>();
    // Held for the rest of the test, so the texture can still be compared after the screen that
    // showed it has closed.
    const Ptr<RenderTexture> texture = picture->GetTexture().As<RenderTexture>();
    ASSERT_TRUE(texture) << "the main camera's view is taken";
    EXPECT_EQ(texture->Width(), camera->PixelWidth()) << "at the camera's own size, not the blur's";
    EXPECT_EQ(texture->Height(), camera->PixelHeight());
    EXPECT_TRUE(texture->HasDepth());
    EXPECT_NE(texture, FindUI("Background/Picture")->GetComponent<RawImage>()->GetTexture())
        << "apart from the blurred capture under it";
    // The camera sees one flat colour, so the centre pixel is enough to tell that the still holds
    // the field and not an empty target.
    const Bitmap pixels = Graphics::ReadPixels(*texture);
    EXPECT_TRUE(IsColor(pixels.At(pixels.width / 2, pixels.height / 2), meadow));
    // A white tint leaves the still's colours as they were taken; the fade runs through the canvas
    // group's alpha instead.
    EXPECT_EQ(picture->GetColor(), Color::White());
    const Handle<CanvasGroup> fade = still->GetComponent<CanvasGroup>();
    ASSERT_TRUE(RunUntil([&] { return fade->Alpha() == 1; }, 2)) << "its show clip brings it in";
    // Siblings are drawn in order, so the lower index puts the still behind the reward panels.
    EXPECT_LT(FindUI("Still")->GetTransform()->SiblingIndex(), FindUI("Reward")->GetTransform()->SiblingIndex())
        << "under the banner and the panels";
    const std::string language = GetParam() == Multilingual::Language::English ? "en" : "ja";
    EXPECT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5));
    RunSeconds(1);
    screen.Screenshot("result-still-" + language);

    result->Complete();
    SettleScreens();
    EXPECT_FALSE(result);
    // Asking the pool for a texture of the same size and depth must return this very one. If the
    // screen had kept it on closing, the pool would have to hand out another.
    EXPECT_EQ(RenderTexture::GetTemporary(texture->Width(), texture->Height(), 32), texture)
        << "the still went back to be used again";
}

TEST_P(QuestResultSceneTest, ARetryOpensTheQuestEnterScreenForTheRetryableQuestWithoutPartySelection) {
    // The retry has its own quest in the parameter; the result notified by Open carries none to
    // retry.
    param->retryableQuest = Record<QuestModel>(R"({"QuestId": 100200001})");
    Open();
    SettleScreens();
    // Without a quest runtime here, the enter screen goes no further than its parameter.
    ExpectError("no quest to enter");
    // Sends the event straight to the screens instead of tapping, since the footer of this plain
    // result has no retry button.
    AppGameSceneManager::I()->Dispatch(Value(QuestResultSceneEvent::Retry));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<QuestEnterScene>()); }, 2));
    const Value& given = static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param();
    const auto enter = given.As<Ptr<QuestEnterScene::ParameterBase>>().As<QuestEnterScene::Parameter>();
    ASSERT_TRUE(enter);
    // The same object must arrive, not another record with an equal id.
    EXPECT_EQ(enter->Quest, param->retryableQuest);
    EXPECT_FALSE(enter->OpenPartySelect) << "the party edit flag is absent";
    EXPECT_FALSE(enter->DoFade);
}

/// A party member with a weapon in hand and a slope limit.
struct ArmedMember {
    // The character and the sword are created by their member initialisers before this body runs.
    // Auto-unequip, the weapon and the slope module are all switched on here, so the test can see
    // which of them the result changes and which it puts back. The unit joins the party last, once
    // the character is complete.
    explicit ArmedMember(CharacterManager& characters, int number) {
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        const Handle<SceneObject> model = SceneObject::Create("Model");
        SceneObject::Create("c_weapon_r")->GetTransform()->SetParent(model->GetTransform());
        character->Transforms()->SetMain(model->GetTransform());
        weapon = character->Optional().Weapon.Attach(Make<ChangeableWeapon>(nullptr, sword->GetTransform(), false));
        weapon->SetAutoUnequip(true);
        weapon->SetActive(true);
        character->Optional().GroundingSlopeModule.Attach(Make<GroundingSlopeModule>());
        character->Optional().GroundingSlopeModule.SetActiveIfAttached(true);
        unit = Make<PlayerUnit>(number, nullptr, character, nullptr, nullptr);
        characters.PlayerUnitSet()->AddUnit(unit);
    }

    bool SlopeActive() const { return character->Optional().GroundingSlopeModule.IsActive(); }

    Handle<Character> character = SceneObject::Create("Member")->AddComponent<Character>();
    Handle<SceneObject> sword = SceneObject::Create("Sword");
    Ptr<ChangeableWeapon> weapon;
    Ptr<PlayerUnit> unit;
};

TEST_P(QuestResultSceneTest, ThePartyHoldsStillWithWeaponsInHandUntilTheResultCloses) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    ArmedMember leader(*characters, 1);
    ArmedMember second(*characters, 2);
    // The current unit decides who stays visible after the result closes, so it is chosen before
    // the result opens.
    characters->PlayerUnitSet()->SetActiveUnit(leader.unit);
    const auto result = Open();
    // Both members are checked, as the hold applies to the whole party and not just to the current
    // unit.
    for (const ArmedMember* member : {&leader, &second}) {
        EXPECT_FALSE(member->character->IsEnabled()) << "no update of its own during the performance";
        EXPECT_FALSE(member->weapon->AutoUnequip()) << "the weapon stays in hand";
        EXPECT_TRUE(member->weapon->IsActive());
        EXPECT_FALSE(member->SlopeActive());
    }

    result->Complete();
    SettleScreens();
    // Closing gives back the character's updates, the auto-unequip and the slope limit. The weapon
    // is the exception: it was active before the result and is put away now.
    for (const ArmedMember* member : {&leader, &second}) {
        EXPECT_TRUE(member->character->IsEnabled());
        EXPECT_TRUE(member->weapon->AutoUnequip());
        EXPECT_FALSE(member->weapon->IsActive());
        EXPECT_TRUE(member->SlopeActive());
    }
    // Both members are enabled again, but the second one's scene object is switched off. Being
    // enabled and being shown are separate here.
    EXPECT_TRUE(leader.character->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(second.character->GetSceneObject()->IsActiveSelf()) << "only the current unit stays out";
}

// A gold-framed reward sparkles gold, a silver one silver, and a plain one not at all.
TEST_P(QuestResultSceneTest, ARareRewardSparklesByItsFrame) {
    // The sample's two materials, the first made gold; an egg (24) has no rarity of its own.
    Store<MaterialModel>(R"({"MaterialId": 1, "Rarity": 4})");
    // Rarity 4 is the gold case and rarity 3 the silver one. Both records are stored before the
    // result is notified, so the thumbnails can find them by the ids 1 and 2.
    Store<MaterialModel>(R"({"MaterialId": 2, "Rarity": 3, "MonsterModelId": 2})");
    // This result is notified first and Open is told not to notify, so the sample does not come
    // after it.
    Notify(R"({"QuestReward": {"OtherRewards": [{"Type": 10, "Id": 1, "Count": 1}, {"Type": 10, "Id": 2, "Count": 1},
        {"Type": 24, "Id": 8, "Count": 1}]}, "QuestResult": {"UserCurrentQuest": {"QuestId": 0}}})");
    Open(false);
    ASSERT_TRUE(
        RunUntil([&] { return Rewards() && Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5));
    const auto& row = Items()->RewardItems();
    ASSERT_EQ(row.Count(), 3);
    // Each pair holds the gold and then the silver animation. The unused one must say "stop"
    // outright: the first reward plays gold and stops silver, the second does the reverse, and the
    // third stops both.
    const std::pair<const char*, const char*> sparkles[] = {{"play", "stop"}, {"stop", "play"}, {"stop", "stop"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->EffectGoldAnimation(), sparkles[i].first) << i;
        EXPECT_EQ(row[i]->EffectSilverAnimation(), sparkles[i].second) << i;
    }
    RunSeconds(2);
    const std::vector<Handle<SceneObject>> glows = FindAllUI("Gold/Glow");
    ASSERT_FALSE(glows.empty());
    // The search may find glows that are not playing, so the strongest alpha is taken: one visible
    // glow is enough.
    float brightest = 0;
    for (const Handle<SceneObject>& glow : glows)
        brightest = std::max(brightest, glow->GetComponent<CanvasGroup>()->Alpha());
    EXPECT_GT(brightest, 0.3f) << "the gold reward's sparkle shows";
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "result-sparkles-en" : "result-sparkles-ja");
}

TEST_P(QuestResultSceneTest, TheVictoryPerformanceRunsFirstAndTheRewardsTakeItsPlace) {
    // No default state is set here, so the result begins with the victory performance.
    param->BackHome([this] { ++backHomes; });
    Notify();
    AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<ResultVictoryScene>()); }, 2));
    const Handle<SceneManagement::GameScene> victory = TopScreen();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Skip")); }, 2));
    // Sent as soon as the skip button appears, which is too early. One frame later the same
    // victory screen must still be on top.
    AppGameSceneManager::I()->Dispatch(Value(ResultVictoryScene::Event::Skip));
    RunFrames(1);
    EXPECT_EQ(TopScreen(), victory) << "the skip waits for the performance's wait time";
    RunSeconds(0.6);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-victory-en" : "quest-victory-ja");
    // Without a party the camera has no one to fly round: the performance ends after its fades.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Rewards()); }, 5));
    // Index 1 is the screen right under the top one. Finding the result there shows that the
    // rewards took the victory's place instead of being stacked over it.
    EXPECT_TRUE(AppGameSceneManager::I()->PeekScene(1).Is<QuestResultScene>()) << "the rewards replace the victory";
    EXPECT_FALSE(victory);
    ASSERT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("BackHome/Button")); }, 10));
    // Gives the footer panel time to finish its show before the tap.
    RunSeconds(1);
    Tap(FindUI("BackHome/Button"));
    EXPECT_EQ(backHomes, 1);
}

TEST_P(QuestResultSceneTest, AwayFromSinglePlayTheEndOfTheVictoryLeadsToNoRewards) {
    // The in-game manager has to be in multi mode before the result opens, which the mode check
    // below makes sure of. The fixture's other tests run without one.
    const Handle<InGameManager> multiPlay = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    multiPlay->StartRoutine(multiPlay->Setup(Make<InGameSetupSequence>(InGameMode::Multi)));
    RunFrames(2);
    ASSERT_EQ(multiPlay->Mode(), InGameMode::Multi);
    Notify();
    AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<ResultVictoryScene>()); }, 2));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Skip")); }, 2));
    // Waits out the time in which a skip is still held back, so that the event below can take
    // effect.
    RunSeconds(0.6);
    AppGameSceneManager::I()->Dispatch(Value(ResultVictoryScene::Event::Skip));
    // Longer than the five seconds within which the single-play test sees the rewards, so their
    // absence here is not just a matter of looking too soon.
    RunSeconds(6);
    EXPECT_FALSE(Rewards()) << "multi play shows no reward screen of its own";
    EXPECT_FALSE(FindUI("BackHome/Button"));
}

TEST_P(QuestResultSceneTest, TheVictoryBurstPlaysAtTheMomentOfTheLeadersMountTypeAndOnlyOnce) {
    Notify();
    AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("ResultVictoryMotion(Clone)/Skip")); }, 2));
    const Handle<UIVictoryMotion> window = FindUI("ResultVictoryMotion(Clone)")->GetComponent<UIVictoryMotion>();
    ASSERT_TRUE(window);
    // The moments in seconds at which the burst belongs to each mount type. None gives -1, which
    // is no real moment.
    const std::pair<MountType, float> times[] = {{MountType::Strike, 0.9f},     {MountType::Power, 1.1f},
                                                 {MountType::Wide, 1.0f},       {MountType::HeavyMagic, 1.3f},
                                                 {MountType::RapidMagic, 0.8f}, {MountType::None, -1}};
    for (const auto& [mountType, at] : times)
        EXPECT_FLOAT_EQ(window->GetEffectPlayTime(mountType), at) << static_cast<int>(mountType);
    const Handle<UIEffectController> burst = window->GetSceneObject()->GetComponentInChildren<UIEffectController>();
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->EffectName(), "ef_ui_result_victory");
    // Called directly, so the check does not depend on the performance reaching its moment or on a
    // leader being there.
    window->PlayEffect();
    EXPECT_TRUE(window->IsStartedEffect());
    // Effects are kept under the hash of their name. A container alone is not enough: its asset
    // must be set as well, which shows that the effect was loaded and not merely asked for.
    const Ptr<EffectManager::EffectContainer> loaded =
        EffectManager::I()->GetContainer(EffectManager::NameToHash(burst->EffectName()));
    ASSERT_TRUE(loaded && loaded->asset) << "the layout loads its burst";
    RunSeconds(0.2);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-victory-burst-en"
                                                                    : "quest-victory-burst-ja");
    window->StopEffect();
}

TEST_P(QuestResultSceneTest, BackHomeTakesATapOnceItsPanelHasShownInWellUnderASecond) {
    Open();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("BackHome/Button")); }, 10));
    // Looks the button up afresh on each call and checks three things: that it exists, that a tap
    // at its place would reach it, and that it accepts input. A button that is merely present may
    // still be covered or disabled while its panel shows in.
    const auto ready = [] {
        const Handle<SceneObject> button = FindUI("BackHome/Button");
        return button && IsReachable({button}) && button->GetComponent<Button>()->IsInteractable();
    };
    // 0.3 seconds leaves little room above the quarter-second show, so any further delay before
    // the button takes input fails the test.
    EXPECT_TRUE(RunUntil(ready, 0.3)) << "the button waits only for the panel's quarter-second show";
    Tap(FindUI("BackHome/Button"));
    EXPECT_EQ(backHomes, 1);
}

TEST_P(QuestResultSceneTest, WaitsForTheServersResultBeforeTheRewards) {
    // The screen is open without a result. A full second passes to show that it waits, and the
    // later notification alone must then bring the rewards.
    Open(false);
    RunSeconds(1);
    EXPECT_FALSE(Rewards());
    Notify();
    SettleScreens();
    EXPECT_TRUE(Rewards());
}

TEST_P(QuestResultSceneTest, PopsTheRowInThenCountsUpOnTheClockAndSkipsToTheTotals) {
    Open();
    SettleScreens();
    // Stops at the first frame of the performance, so the waits below measure from its start.
    ASSERT_TRUE(RunUntil([&] { return Items()->IsPerformancePlaying(); }, 5));
    const auto& row = Items()->RewardItems();
    // The first thumbnail pops in at once, the second one interval later; money waits for the last one.
    EXPECT_TRUE(row[0]->IsShowed());
    EXPECT_FALSE(row[1]->IsShowed());
    // After 0.25 seconds the second thumbnail is in but money still stands at 0. The further 0.4
    // seconds bring the clock to 0.65, inside the money count: above 0, below 150, with experience
    // not yet begun.
    RunSeconds(0.25);
    EXPECT_TRUE(row[1]->IsShowed());
    EXPECT_EQ(Items()->ObtainCoin(), 0);
    RunSeconds(0.4);
    EXPECT_GT(Items()->ObtainCoin(), 0);
    EXPECT_LT(Items()->ObtainCoin(), 150) << "money counts up over its second";
    EXPECT_EQ(Items()->ObtainExp(), 0) << "experience starts a tenth of a second after money";

    // The totals are read with no frame run after the tap, so the skip has to set them at once and
    // end the performance in the same step.
    Tap(FindUI("SkipGuard"));
    EXPECT_EQ(Items()->ObtainCoin(), 150);
    EXPECT_EQ(Items()->ObtainExp(), 30);
    EXPECT_FALSE(Items()->IsPerformancePlaying());
    // Two seconds would be enough for a count-up left running to show itself by changing the value
    // again.
    RunSeconds(2);
    EXPECT_EQ(Items()->ObtainExp(), 30) << "a skipped count-up does not start again";
}

TEST_P(QuestResultSceneTest, TheLevelUpPopupFollowsTheItemsByItselfAndHoldsTheQueueWhileOpen) {
    std::string result = SAMPLE_RESULT;
    result.replace(result.find(R"("QuestId": 0})"), 14,
                   R"("QuestId": 0}, "NextQuest": {"QuestId": 100200002, "Name": "Next"},
                       "MountMonsterQuestResultDataSet": {"TrainedExp": 5, "UserMountMonsterQuestResults": [
                           {"UserMountMonsterId": "m1", "LevelUpTrainedStatusTypes": [2]}]}})");
    // Adds a next quest and one monster with a raised status to the sample. That queues two more
    // states behind the items, which is why the footer says Next and not BackHome.
    ASSERT_TRUE(OpenOnItems(result));
    EXPECT_EQ(Rewards()->ButtonType(), QuestResultRewardButtonType::Next);
    // Kept because Rewards() is empty as soon as the popup covers this screen.
    const Handle<QuestResultRewardScene> rewards = Rewards();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<MountMonsterLevelUpPopupScene>()); }, 10))
        << "the level-up popup opens once the row has counted up";
    SettleScreens();
    EXPECT_EQ(rewards->ShownState(), QuestResultRewardState::LevelUpMoumon);
    // Invokes the advance directly, since the popup covers the footer button. The queue has to
    // ignore it, or the next quest would open over the level-up popup.
    rewards->ViewModel()->onNext.Invoke();
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<MountMonsterLevelUpPopupScene>()) << "no advance while the popup is open";

    // Closing the popup is what moves the queue on; no further press of Next is needed to reach
    // the next quest.
    Tap(FindUI("Tap"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<QuestMenuPopupScene>()); }, 5))
        << "the popup's end moves on to the next quest";
    EXPECT_EQ(rewards->ShownState(), QuestResultRewardState::NextQuest);
    EXPECT_EQ(backHomes, 0);
}

TEST_P(QuestResultSceneTest, ARankingClearShowsItsPanelWithTheRecordsEffectThenPopsTheWonReward) {
    // A clear in 80 s beats the best of 85 s and the target of 90 s, whose reward it wins.
    param->defaultState = QuestResultScene::State::Reward;
    param->isRankingQuest = true;
    // Counted in hundredths of a second: 8000 is 80 seconds, which the panel writes as "01:20.00".
    // The best time and the target below use the same unit.
    param->rankingQuestClearTime = 8000;
    Notify(R"({"QuestReward": {"RankingQuestTargetTimeClearReward": {"Type": 10, "Id": 1, "Count": 3}},
               "QuestResult": {"UserCurrentQuest": {"QuestId": 0}, "RankingQuestClearResult": {
                   "RetryableRankingQuestScheduleId": 2, "PastBestTime": 8500, "TargetTime": 9000,
                   "TargetTimeClearReward": {"Type": 10, "Id": 1, "Count": 3}}}})");
    AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
    ASSERT_TRUE(RunUntil(
        [&] { return Rewards() && Rewards()->ShownState() == QuestResultRewardState::RankingQuestResult; }, 5));
    // Kept for the last check, when the reward popup lies over this screen and Rewards() would be
    // empty.
    const Handle<QuestResultRewardScene> rewards = Rewards();
    const Ptr<RankingQuestResultViewModel> panel = rewards->ViewModel()->RankingQuestResult();
    EXPECT_EQ(panel->ClearTimeText(), "01:20.00");
    EXPECT_TRUE(panel->IsUpdateBestTime());
    EXPECT_TRUE(rewards->ViewModel()->RetryInteractable()) << "the result names a schedule to retry";
    EXPECT_FALSE(TopScreen().As<RankingQuestRewardPopupScene>()) << "the popup waits for the panel";

    // Three steps follow in order: the panel's animation starts, its cue sets off the record
    // effect, and its end opens the popup. Each wait begins where the one before ended, so a step
    // that never comes is named by its own line.
    ASSERT_TRUE(RunUntil([&] { return panel->ShowAnimation() == "show"; }, 5))
        << "the panel's animation starts once it has shown in";
    ASSERT_TRUE(RunUntil([&] { return panel->BestTimeEffect(); }, 5)) << "at the animation's cue";
    RunSeconds(0.2);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "ranking-result-en" : "ranking-result-ja");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<RankingQuestRewardPopupScene>()); }, 5))
        << "the won reward pops up when the panel's animation has ended";
    EXPECT_EQ(rewards->ShownState(), QuestResultRewardState::RankingQuestReward);
}

TEST_P(QuestResultSceneTest, TheReleasedEnemysPanelShowsItsPictureNameAndMessage) {
    ASSERT_TRUE(OpenOnItems(WithReleasedEnemy()));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Next/Button")); }, 10));
    RunSeconds(1);
    // The enemy's panel is not reached by itself: the item panel waits for Next.
    Tap(FindUI("Next/Button"));
    ASSERT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::NewPopEnemy; }, 5));
    SettleScreens();
    RunSeconds(1);
    const Ptr<ThumbnailViewModel> enemy = Rewards()->ViewModel()->NewPopEnemyThumbnail();
    ASSERT_TRUE(enemy) << "the released enemy gets a thumbnail of its own";
    // The icon id is padded to seven digits, so IconId 2 gives "m_0000002".
    EXPECT_EQ(enemy->IconAssetPath().AssetName, "m_0000002");
    EXPECT_EQ(enemy->GetRarity(), ThumbnailStarType::GenerationZero);
    // Taken from the enemy's Grade of 3. The stars use the GenerationZero style, so the number and
    // the star style are set separately.
    EXPECT_EQ(enemy->Generation(), 3);
    EXPECT_FALSE(enemy->DisplayCompletedIcon());
    ASSERT_TRUE(enemy->GetMinipopDetail());
    EXPECT_EQ(enemy->GetMinipopDetail()->Name, "Ashhorn");
    const Handle<SceneObject> picture = FindUI("NewPopEnemy/Body/Enemy/Picture");
    // The view model can be right while the layout shows nothing, so the object, its visibility
    // and its texture are checked as well.
    ASSERT_TRUE(picture) << "the panel lays the thumbnail out";
    EXPECT_TRUE(picture->IsActiveInHierarchy());
    EXPECT_TRUE(picture->GetComponent<RawImage>()->GetTexture()) << "the monster's icon is drawn";
    EXPECT_EQ(FindUI("NewPopEnemy/Body/Title")->GetComponent<Text>()->GetText(), "New arrival");
    const std::string language = GetParam() == Multilingual::Language::English ? "en" : "ja";
    screen.Screenshot("released-enemy-" + language);
}

TEST_P(QuestResultSceneTest, TheNextQuestIsOfferedAndItsCancelLeadsHome) {
    std::string result = SAMPLE_RESULT;
    result.replace(result.find(R"("QuestId": 0})"), 14,
                   R"("QuestId": 0}, "NextQuest": {"QuestId": 100200002, "Name": "Next"}})");
    ASSERT_TRUE(OpenOnItems(result));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Next/Button")); }, 10));
    RunSeconds(1);
    Tap(FindUI("Next/Button"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<QuestMenuPopupScene>()); }, 5));
    SettleScreens();
    // The JSON gives the next quest no such mark, so it has to be set on the way to the popup.
    EXPECT_TRUE(TopScreen().As<QuestMenuPopupScene>()->Param()->questModel->IsNextQuest);
    // Declining the quest runs the same stored callback as the back-home button, so the player is
    // not left on the rewards with an empty queue.
    Tap(FindUI("Buttons/Cancel"));
    EXPECT_EQ(backHomes, 1);
}

// Each test runs once per language, and the fixture reads that language through GetParam. The
// screenshot names carry it too, so the two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Languages, QuestResultSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

// On a full-HD window the canvas scales up: the sharp still fills the screen under the rewards, and the released
// enemy's panel shows its picture, as on the smaller one.
TEST_P(QuestResultSceneFullHdTest, TheSharpStillAndTheReleasedEnemyFillTheLargerScreen) {
    const std::string language = GetParam() == Multilingual::Language::English ? "en" : "ja";
    // Added before the result opens, as the still is taken from this camera.
    const Handle<Camera> camera = AddPlainMainCamera(Color(0.2f, 0.7f, 0.3f));
    ASSERT_TRUE(OpenOnItems(WithReleasedEnemy()));
    const Handle<SceneObject> still = FindUI("Still/Picture");
    ASSERT_TRUE(still);
    const Ptr<RenderTexture> texture = still->GetComponent<RawImage>()->GetTexture().As<RenderTexture>();
    ASSERT_TRUE(texture);
    // The still follows the camera's pixel size: 1920 by 1080 here against 1280 by 720 in the
    // other fixture. A still of fixed size would look soft on the larger window.
    EXPECT_EQ(texture->Width(), 1920) << "the still is as sharp as the screen";
    EXPECT_EQ(texture->Height(), 1080);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Next/Button")); }, 10));
    RunSeconds(1);
    screen.Screenshot("result-still-1080-" + language);

    Tap(FindUI("Next/Button"));
    ASSERT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::NewPopEnemy; }, 5));
    SettleScreens();
    RunSeconds(1);
    const Handle<SceneObject> picture = FindUI("NewPopEnemy/Body/Enemy/Picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetComponent<RawImage>()->GetTexture());
    screen.Screenshot("released-enemy-1080-" + language);
}

// A suite of its own, because the window size is part of the fixture's type and a parameter cannot
// change it.
INSTANTIATE_TEST_SUITE_P(Languages, QuestResultSceneFullHdTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

// Builds a reward from words, one for each thing a quest can bring; parts not named stay at their
// defaults. A word that matches no branch is silently ignored, so a misspelt one gives a reward
// without that part.
Ptr<QuestResultReward> Snapshot(std::initializer_list<const char*> parts) {
    const auto reward = Make<QuestResultReward>();
    // Copied into a string so that == compares the text. Two const char pointers would be compared
    // by address.
    for (const std::string part : parts) {
        if (part == "items")
            reward->rewardList.push_back(Make<QuestRewardInfo>());
        // The record lists one raised status, so it stands for a monster that did level up.
        if (part == "levelup")
            reward->mountMonsterResult = Record<MountMonsterQuestResultDataSetModel>(
                R"({"UserMountMonsterQuestResults": [{"LevelUpTrainedStatusTypes": [1]}]})");
        if (part == "enemy")
            reward->newPopEnemy = Make<QuestNewPopEnemyModel>();
        if (part == "complete")
            reward->completeReward = Make<GeneralItemModel>();
        if (part == "next")
            reward->nextQuest = Make<QuestModel>();
        // The id is not 0 here. The scene tests pass a current quest with id 0, and that adds no
        // state to the queue.
        if (part == "current")
            reward->userCurrentQuest = Record<UserCurrentQuestModel>(R"({"QuestId": 100200002})");
        if (part == "ranking")
            reward->isRankingQuest = true;
        if (part == "closed")
            reward->rankingQuestClearResult =
                Record<RankingQuestClearResultModel>(R"({"IsRankingEntryDisable": true})");
        if (part == "target")
            reward->rankingQuestReward = Make<GeneralItemModel>();
    }
    return reward;
}

TEST(ResultVictorySceneTest, ThePartyLinesUpAroundTheAnchorFacingAwayFromTheCentre) {
    VictoryPerformanceData data;
    // The offset is added to each member's place before the turn. Member 2 stands at (-1.5, 0, -1)
    // + (0, 0, 1) = (-1.5, 0, 0), which is 1.5 to the left. With the right side along the world's
    // -z, left is +z, so the anchor (10, 0, 5) gives (10, 0, 6.5).
    data.playerPositioningCenterOffset = {0, 0, 1};
    data.playerPosition1 = {0, 0, 0};
    data.playerPosition2 = {-1.5f, 0, -1};
    data.playerPosition3 = {1.5f, 0, -1};
    // The anchor faces +x: its forward is the world's x, its right the world's -z.
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Vector3 anchor(10, 0, 5);
    // Numbers outside 1 to 3 take the first member's place: 0 and 4 both give (11, 0, 5).
    const std::pair<int, Vector3> cases[] = {
        {1, {11, 0, 5}}, {2, {10, 0, 6.5f}}, {3, {10, 0, 3.5f}}, {4, {11, 0, 5}}, {0, {11, 0, 5}}};
    for (const auto& [number, expected] : cases) {
        const Vector3 at = ResultVictoryScene::LineUpPosition(data, number, anchor, rotation);
        EXPECT_NEAR(Vector3::Distance(at, expected), 0, 0.001f) << number;
    }
}

TEST(ResultVictorySceneTest, MembersFaceLevelAwayFromTheCentreWhateverTheGroundsHeight) {
    // Height is dropped before the direction is scaled to length 1: from here to (12, 0, 5) is (2,
    // -0.08, 0), which becomes (1, 0, 0). A member right above, below or at the centre has no
    // level direction and gets zero, so the caller has to expect a zero vector.
    const Vector3 centre(10, 0.08f, 5);
    // The ground found under a member lies a little below or above the centre, as where the fight ended on a slope.
    const std::pair<Vector3, Vector3> cases[] = {
        {{12, 0, 5}, {1, 0, 0}},          {{10, 0.5f, 3}, {0, 0, -1}},       {{10, 0, 5}, Vector3::Zero()},
        {{10, 0.3f, 5}, Vector3::Zero()}, {{10, 0.08f, 5}, Vector3::Zero()},
    };
    for (const auto& [standing, expected] : cases) {
        const Vector3 facing = ResultVictoryScene::FacingAwayFromCentre(centre, standing);
        EXPECT_NEAR(Vector3::Distance(facing, expected), 0, 0.001f)
            << "at " << standing.x << ", " << standing.y << ", " << standing.z;
    }
}

TEST(QuestResultRewardStateTest, QueuesTheStatesOnceAndOffersTheFooterButtonForEach) {
    using enum QuestResultRewardState;
    using Button = QuestResultRewardButtonType;
    // The buttons run parallel to the states: entry i is the footer while state i is at the front
    // of the queue.
    struct Case {
        const char* name;
        Ptr<QuestResultReward> reward;
        std::vector<QuestResultRewardState> states;
        std::vector<Button> buttons;
    };
    // The states come in a fixed order, whatever the order of the words. Clear is always first,
    // and the item panel follows even when there is nothing to show. A ranking quest takes a path
    // of its own: its case names items too, yet RewardItems is not queued, and no button appears
    // until the last state offers RetryAndBack.
    const Case cases[] = {
        {"items only", Snapshot({"items"}), {Clear, RewardItems}, {Button::Next, Button::BackHome}},
        {"nothing shows the empty item panel", Snapshot({}), {Clear, RewardItems}, {Button::Next, Button::BackHome}},
        {"items, a level-up and a next quest",
         Snapshot({"items", "levelup", "next"}),
         {Clear, RewardItems, LevelUpMoumon, NextQuest},
         {Button::Next, Button::Next, Button::BackHome, Button::BackHome}},
        {"a released enemy and a complete reward",
         Snapshot({"items", "enemy", "complete"}),
         {Clear, RewardItems, NewPopEnemy, CompleteReward},
         {Button::Next, Button::Next, Button::Next, Button::BackHome}},
        {"a current quest departs last",
         Snapshot({"items", "current"}),
         {Clear, RewardItems, StartQuest},
         {Button::Next, Button::Next, Button::BackHome}},
        {"a ranking quest keeps none until its last state",
         Snapshot({"ranking", "closed", "target", "items"}),
         {Clear, RankingQuestResult, RankingQuestExpired, RankingQuestReward},
         {Button::None, Button::None, Button::None, Button::RetryAndBack}},
    };
    for (const auto& each : cases) {
        std::deque<QuestResultRewardState> queue = QuestResultRewardScene::SetupStateQueue(*each.reward);
        EXPECT_EQ(std::vector(queue.begin(), queue.end()), each.states) << each.name;
        std::vector<Button> buttons;
        // The button of one state is passed in when asking for the next, as the scene would do
        // while moving through its queue, so the answer may depend on what was shown before.
        Button button = Button::None;
        while (!queue.empty()) {
            button = QuestResultRewardScene::FooterButtonType(queue, each.reward->isRankingQuest, button);
            buttons.push_back(button);
            // Removed after the question, because FooterButtonType expects the current state still
            // at the front with the coming ones behind it.
            queue.pop_front();
        }
        EXPECT_EQ(buttons, each.buttons) << each.name;
    }
    // The item and complete-reward panels carry the footer. The level-up and next-quest states
    // open popups with controls of their own, so a button is worked out for them but no footer is
    // shown.
    EXPECT_TRUE(QuestResultRewardStateExtension::HasFooter(RewardItems));
    EXPECT_TRUE(QuestResultRewardStateExtension::HasFooter(CompleteReward));
    EXPECT_FALSE(QuestResultRewardStateExtension::HasFooter(LevelUpMoumon));
    EXPECT_FALSE(QuestResultRewardStateExtension::HasFooter(NextQuest));
}

} // namespace
} // namespace Velk
