#include "ingame/merge/GetMountMonsterPopupScene.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInput.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/merge/GetMountMonsterViewModel.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/CombatPower.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/game/SeenFirstTimeDialogs.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the in-game scene under the popup: counts the detail popups asked of it and keeps the last.
struct DetailLog : AppGameScene {
    bool OnDetail(const Value& value) {
        ++asked;
        detail = value.As<Ptr<DetailPopParameterMountMonster>>();
        return true;
    }
    int asked = 0;
    Ptr<DetailPopParameterMountMonster> detail;
};

VELK_REGISTER(DetailLog) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetail);
}

/// A grade-3 strike monster on the first mount's model, female, with a "Good" status bonus and two ability slots, one
/// filled; opened as the merge opens it.
struct GetMountMonsterPopupSceneTest : testing::TestWithParam<Multilingual::Language> {
    GetMountMonsterPopupSceneTest() {
        StartScreens(GetParam());
        MarkFirstTimeDialogsSeen();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        SignIn("u1");
        Store<MonsterModel>(R"({"MonsterId": 70, "ModelId": 1})");
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 1, "MonsterId": 70, "Name": "Greenway Strider", "MountType": 1, "ElementalType": 2,
                "Grade": 3})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5, "Name": "Swift Step", "Rarity": 3})");
        monster = Store<UserMountMonsterModel>(
            R"({"UserMountMonsterId": "um1", "MountMonsterId": 1, "Gender": 2, "StatusBonusRatioEvaluation": 1,
                "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 5}, {"Rarity": 2, "PassiveSkillId": 0}]})");
        parameter->userMountMonster = monster;
        parameter->isNew = true;
        parameter->OnComplete = [this] { ++completions; };
    }

    Handle<GetMountMonsterPopupScene> Open() {
        const Handle<GetMountMonsterPopupScene> popup = PushScreen<GetMountMonsterPopupScene>(Value(parameter));
        EXPECT_TRUE(popup && popup->ViewModel());
        return popup;
    }
    std::string Shot(const std::string& name) const {
        return name + (GetParam() == Multilingual::Language::English ? "-en" : "-ja");
    }
    bool IsEnglish() const { return GetParam() == Multilingual::Language::English; }

    Handle<ResourceManager> assets = StartAssets();
    Ptr<UserMountMonsterModel> monster;
    Ptr<GetMountMonsterPopupScene::SceneParameter> parameter = Make<GetMountMonsterPopupScene::SceneParameter>();
    int completions = 0;
    OffScreen screen;
};

// The model loads, then the blocks come one after another: the "new" mark, the status, the bonus and the abilities,
// and each badge in turn; the back key does nothing until the reveal is over, and then closes once.
TEST_P(GetMountMonsterPopupSceneTest, TheRevealShowsEachBlockInTurnAndOnlyThenDoesTheBackKeyClose) {
    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    EXPECT_EQ(viewModel->Name(), "Greenway Strider");
    EXPECT_EQ(viewModel->Grade(), 3);
    EXPECT_EQ(viewModel->CloseButtonName(), IsEnglish() ? "Back to Quests" : "クエストに戻る");
    ASSERT_TRUE(RunUntil([&] { return viewModel->IsSkipActive(); }, 10)) << "the model loads and the reveal starts";
    EXPECT_EQ(viewModel->GetAnimation(), "get_strike");
    EXPECT_TRUE(viewModel->ModelRenderer()->CurrentClip()) << "the strike mount's clip of the hatching motions";
    // When each block came, in seconds of the reveal.
    std::map<std::string, double> shown;
    const double start = Clock::UnscaledTime();
    const auto note = [&](const std::string& block, bool active) {
        if (active && !shown.contains(block))
            shown[block] = Clock::UnscaledTime() - start;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            note("new", viewModel->NewActive());
            note("status", viewModel->StatusActive());
            note("abilities", viewModel->AbilityActive());
            return viewModel->AbilityActive();
        },
        5));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_LT(shown["new"], shown["status"]);
    EXPECT_NEAR(shown["status"] - shown["new"], 0.35, 0.1);
    EXPECT_NEAR(shown["abilities"] - shown["status"], 0.35, 0.1);
    PressKey(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(popup) << "the back key waits for the reveal";
    const auto badges = viewModel->CurrentAbilities().ToArray();
    ASSERT_EQ(badges.size(), 2u) << "one for each slot of the grade's list";
    EXPECT_FALSE(badges[0]->IsBadge());
    EXPECT_TRUE(badges[0]->IsUniqueSkill());
    EXPECT_EQ(badges[0]->Name(), "Swift Step");
    EXPECT_TRUE(badges[1]->IsBadge()) << "an empty slot is a plain badge";
    ASSERT_TRUE(RunUntil([&] { return badges[1]->IsActive(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !viewModel->IsSkipActive(); }, 2));
    EXPECT_TRUE(popup->IsCompletePerformance());
    RunSeconds(0.5);
    // Once a badge has shown, its clip starts its effect: the plain badge glows in its slot's rarity, and the
    // ability's icon plays its rarity effect.
    EXPECT_EQ(badges[1]->BadgeEffect(), 2) << "the empty slot is of rarity 2";
    EXPECT_EQ(badges[0]->BadgeEffect(), 0);
    EXPECT_TRUE(badges[0]->IsEnableRarityEffect());
    screen.Screenshot(Shot("merge-popup"));

    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

// As the model swells in, the monster bursts with the effect of its grade, and the status bonus glints with the
// effect of its rank as its block comes: the grade-3 monster's and the "Good" bonus's, and no other.
TEST_P(GetMountMonsterPopupSceneTest, TheMonsterAndItsStatusBonusBurstWithTheEffectsOfTheirGrade) {
    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    std::set<std::string> played;
    int framesSinceBurst = 0;
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("MonsterEffect")); }, 5));
    const Handle<SceneObject> layout = FindUI("MonsterEffect")->GetTransform()->Parent()->GetSceneObject();
    const auto note = [&](const std::string& node) {
        const Handle<SceneObject> object = layout->Find(node);
        ASSERT_TRUE(object) << node;
        if (object->GetComponent<UIEffectController>()->GetEffectHandler())
            played.insert(node);
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const int grade : {1, 2, 3, 4, 5})
                note("MonsterEffect/Grade" + std::to_string(grade));
            for (const int rank : {1, 2, 3, 4})
                note("Panel/StatusBonus/Effects/Rank" + std::to_string(rank));
            // A look at the burst a few frames after it began.
            if (played.contains("MonsterEffect/Grade3") && ++framesSinceBurst == 8)
                screen.Screenshot(Shot("merge-popup-burst"));
            return popup->IsCompletePerformance();
        },
        10));
    EXPECT_EQ(viewModel->MonsterEffect(), 3);
    EXPECT_EQ(viewModel->StatusBonusEffect(), 1);
    EXPECT_EQ(played, (std::set<std::string>{"MonsterEffect/Grade3", "Panel/StatusBonus/Effects/Rank1"}));
}

// A tap during the reveal shows every block and badge at once; the close button then closes once, however often it
// is pressed.
TEST_P(GetMountMonsterPopupSceneTest, ATapSkipsTheRestOfTheRevealAndCloseClosesOnce) {
    parameter->isNew = false;
    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    ASSERT_TRUE(RunUntil([&] { return viewModel->IsSkipActive(); }, 10));
    Tap(FindUI("Skip"));
    RunFrames(2);
    EXPECT_FALSE(viewModel->IsSkipActive()) << "the remaining waits end at once";
    EXPECT_FALSE(viewModel->NewActive()) << "a monster the player had never shows the mark";
    EXPECT_TRUE(viewModel->StatusActive());
    EXPECT_TRUE(viewModel->AbilityActive());
    for (const Ptr<AbilityBadgeViewModel>& badge : viewModel->CurrentAbilities())
        EXPECT_TRUE(badge->IsActive());
    EXPECT_TRUE(popup->IsCompletePerformance());
    ASSERT_TRUE(RunUntil([&] { return FindUI("Footer/Close") != nullptr; }));
    Tap(FindUI("Footer/Close"));
    viewModel->OnClickCloseEvent();
    SettleScreens();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

// After the reveal, the detail button asks the in-game scene for the monster's detail popup without the home button,
// whose end shows a new name here; the sale button opens the sale, and the popup stays until a sale is made.
TEST_P(GetMountMonsterPopupSceneTest, DetailAsksForTheMonstersPopupAndSaleLeavesThePopupUntilSold) {
    const Handle<DetailLog> log = PushScreen<DetailLog>();
    parameter->isNew = false;
    int renamed = 0;
    parameter->OnChangeMountMonsterName = [&] { ++renamed; };
    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    ASSERT_TRUE(RunUntil([&] { return viewModel->IsSkipActive(); }, 10));
    Tap(FindUI("Skip"));
    ASSERT_TRUE(RunUntil([&] { return popup->IsCompletePerformance(); }));
    viewModel->OnClickDetailEvent();
    ASSERT_EQ(log->asked, 1);
    const Ptr<DetailPopParameterMountMonster> detail = log->detail;
    ASSERT_TRUE(detail->Info());
    EXPECT_EQ(detail->Info()->UserMountMonster, monster);
    EXPECT_FALSE(detail->isExistHome);
    detail->OnComplete();
    EXPECT_EQ(renamed, 1);

    viewModel->OnClickSaleEvent();
    SettleScreens();
    EXPECT_TRUE(popup) << "nothing was sold";
    EXPECT_EQ(completions, 0);
}

// The monster's detail pop-up shows it on a stage of its own: under it the popup's model is put away, and it is back
// once the detail closes. Another screen over the popup leaves the model where it is.
TEST_P(GetMountMonsterPopupSceneTest, TheModelIsPutAwayUnderTheMonstersDetailAndBackAfterIt) {
    UsePlainCombatPower();
    parameter->isNew = false;
    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    ASSERT_TRUE(RunUntil([&] { return viewModel->IsSkipActive(); }, 10));
    Tap(FindUI("Skip"));
    ASSERT_TRUE(RunUntil([&] { return popup->IsCompletePerformance(); }));
    const Handle<SimpleCharacterCreator> model = FindUI("Monster")->GetComponent<SimpleCharacterCreator>();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->GetSceneObject()->IsActiveSelf());

    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(monster));
    PushScreen<PartyDetailPopupSceneMountMonster>(Value(detail));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<PartyDetailPopupSceneMountMonster>());
    EXPECT_FALSE(model->GetSceneObject()->IsActiveSelf()) << "under the detail";
    TopScreen()->Complete();
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<GetMountMonsterPopupScene>());
    EXPECT_TRUE(model->GetSceneObject()->IsActiveSelf()) << "the detail closed";

    PushScreen<DetailLog>();
    SettleScreens();
    EXPECT_TRUE(model->GetSceneObject()->IsActiveSelf()) << "under another screen";
}

// With a gamepad, the guide stays hidden through the reveal; then it offers B to go back to the quest, and B closes.
TEST_P(GetMountMonsterPopupSceneTest, AfterTheRevealTheGamepadsBGoesBackToTheQuest) {
    const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    // The menus' buttons, as over the paused play.
    const Ptr<LockHandle> menus = input->InputLock();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    const auto guide = [&] {
        std::vector<std::string> texts;
        if (const Handle<SceneObject> strip = cursor->GetSceneObject()->Find("Guide");
            cursor->GetSceneObject()->IsActiveInHierarchy() && strip->IsActiveInHierarchy())
            for (const auto& entry : strip->GetComponentsInChildren<UIGamePadButton>())
                texts.push_back(entry->GetSceneObject()->Find("Text")->GetComponent<Text>()->GetText());
        return texts;
    };

    const Handle<GetMountMonsterPopupScene> popup = Open();
    const Ptr<GetMountMonsterViewModel> viewModel = popup->ViewModel();
    ASSERT_TRUE(RunUntil([&] { return viewModel->IsSkipActive(); }, 10));
    EXPECT_TRUE(guide().empty()) << "hidden while the monster is revealed";
    pad.Press(GamepadButton::East);
    RunFrames(2);
    EXPECT_FALSE(popup->IsCompletePerformance()) << "B does nothing yet";
    Tap(FindUI("Skip"));
    RunFrames(2);
    ASSERT_TRUE(popup->IsCompletePerformance());
    ASSERT_FALSE(guide().empty());
    EXPECT_EQ(guide().back(), IsEnglish() ? "Back to Quests" : "クエストに戻る") << "beside the cursor's own";
    pad.Press(GamepadButton::East);
    SettleScreens();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, GetMountMonsterPopupSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

/// The view model alone, without a layout.
struct GetMountMonsterViewModelTest : testing::Test {
    GetMountMonsterViewModelTest() {
        LoadTexts();
        Store<MountMonsterModel>(R"({"MountMonsterId": 2, "Name": "Reed Strider", "MountType": 4, "Grade": 7})");
    }
    Ptr<GetMountMonsterViewModel> Setup(const std::string& userMonster, bool isEnableSell) {
        const auto parameter = Make<GetMountMonsterPopupParameter>();
        parameter->userMountMonster = Record<UserMountMonsterModel>(userMonster);
        const auto viewModel = Make<GetMountMonsterViewModel>();
        viewModel->Setup(parameter, nullptr, nullptr, true, isEnableSell);
        return viewModel;
    }
};

// A grade outside 2 to 5 lays its badges out as the first grade does; selling follows the account's flag, and a
// monster made a favourite can no longer be sold.
TEST_F(GetMountMonsterViewModelTest, AnOddGradeTakesTheFirstBadgeListAndAFavouriteCannotBeSold) {
    const auto viewModel = Setup(R"({"UserMountMonsterId": "x", "MountMonsterId": 2,
                                     "PassiveSkills": [{"Rarity": 1, "PassiveSkillId": 0}]})",
                                 true);
    EXPECT_EQ(viewModel->Grade(), 7);
    EXPECT_EQ(viewModel->CurrentAbilities().Count(), 1);
    EXPECT_TRUE(viewModel->InteractableSell());
    viewModel->CurrentUserMountMonster()->IsFavorite = true;
    viewModel->UpdateFavorite();
    EXPECT_FALSE(viewModel->InteractableSell());

    const auto unsellable = Setup(R"({"UserMountMonsterId": "y", "MountMonsterId": 2})", false);
    EXPECT_FALSE(unsellable->InteractableSell());
    unsellable->CurrentUserMountMonster()->IsFavorite = false;
    unsellable->UpdateFavorite();
    EXPECT_FALSE(unsellable->InteractableSell()) << "without the flag it is never usable";
}

// A tapped badge reports its slot, and the plain badge of an empty slot reports none.
TEST_F(GetMountMonsterViewModelTest, ATappedBadgeReportsItsSlot) {
    const auto viewModel = Setup(R"({"UserMountMonsterId": "x", "MountMonsterId": 2,
                                     "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 5}, {"Rarity": 2}]})",
                                 false);
    std::vector<Ptr<PassiveSkillStatusModel>> told;
    viewModel->OnClickAbility.Add([&](const Ptr<PassiveSkillStatusModel>& slot) { told.push_back(slot); });
    const auto badges = viewModel->CurrentAbilities().ToArray();
    ASSERT_EQ(badges.size(), 2u);
    for (const Ptr<AbilityBadgeViewModel>& badge : badges)
        badge->OnClick.Invoke(badge);
    ASSERT_EQ(told.size(), 2u);
    ASSERT_TRUE(told[0]);
    EXPECT_EQ(told[0]->PassiveSkillId, 5);
    EXPECT_FALSE(told[1]);
}

// A monster whose master record is missing has no model, and its reveal does not wait for one.
TEST_F(GetMountMonsterViewModelTest, AMonsterWithoutItsMasterIsRevealedWithoutAModel) {
    const auto viewModel = Setup(R"({"UserMountMonsterId": "x", "MountMonsterId": 99})", false);
    EXPECT_TRUE(viewModel->IsLoadedMountMonster());
    EXPECT_FALSE(viewModel->ModelRenderer()->Model());
    EXPECT_EQ(viewModel->Name(), "");
}

// On a free walk the close button says so.
TEST_F(GetMountMonsterViewModelTest, InAFreeWalkTheCloseButtonGoesBackToTheExpedition) {
    const Handle<QuestManager> quests = SceneObject::Create("Play")->AddComponent<QuestManager>();
    quests->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 3, "QuestType": 3, "StageType": 1})"), nullptr,
                           nullptr, nullptr);
    EXPECT_EQ(Setup(R"({"UserMountMonsterId": "x", "MountMonsterId": 2})", false)->CloseButtonName(),
              "Back to Expeditions");
}

} // namespace
} // namespace Velk
