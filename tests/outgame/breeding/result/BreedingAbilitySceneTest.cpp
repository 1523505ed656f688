#include "outgame/breeding/result/BreedingAbilityScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "assets/ui/RawImageBinders.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingAbilityMountMonsterDetailViewModel.h"
#include "outgame/breeding/result/BreedingAbilityViewModel.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The layout's settings: the wait before the areas show, before the first ability and between abilities, and its
// two sounds, the start and the one that every rarity shares.
constexpr double WAIT_SHOW = 0.4;
constexpr double TO_START = 0.3;
constexpr double INTERVAL = 0.35;
constexpr int32_t START_SE = 9040002;
constexpr int32_t ABILITY_SE = 3000036;
constexpr float START_LEVEL = 0.25f;
constexpr float ABILITY_LEVEL = 0.5f;

/// Stands under the ability screen: what it hears of the completion and of the stacked hatching's skip.
struct BelowAbility : AppGameScene {
    bool OnNextType(const Value& value) {
        next = value.As<Breeding::NextEndBreedingType>();
        return true;
    }
    bool OnHatchingSkip() {
        ++skips;
        return true;
    }
    std::optional<Breeding::NextEndBreedingType> next;
    int skips = 0;
};

VELK_REGISTER(BelowAbility) {
    VELK_SCENE_EVENT(BreedingAbilityScene::SceneEvent::NextType, OnNextType);
    VELK_SCENE_EVENT(StackHatchingBirthScene::Events::ClickSkip, OnHatchingSkip);
}

/// A born monster with two abilities, the first new and the second weaker than its parent's, and one inactive slot.
struct BreedingAbilitySceneTest : testing::TestWithParam<Multilingual::Language> {
    BreedingAbilitySceneTest() {
        StartScreens(GetParam());
        sounds.AddEffect(START_SE, START_LEVEL, 0.2);
        sounds.AddEffect(ABILITY_SE, ABILITY_LEVEL, 0.2);
        Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 1, "MonsterId": 1, "Name": "Meadow Runner", "Grade": 2, "MountType": 1})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5911, "Name": "Swift Step", "Rarity": 1})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5912, "Name": "Iron Hide", "Rarity": 2})");
        born = Store<UserMountMonsterModel>(
            R"({"UserMountMonsterId": "born", "MountMonsterId": 1,
                "PassiveSkills": [{"Rarity": 1, "PassiveSkillId": 5911}, {"Rarity": 2, "PassiveSkillId": 5912}],
                "InactivePassiveSkills": [{"Rarity": 3, "PassiveSkillId": 0}]})");
        const auto result = Make<MountMonsterBornResultModel>();
        result->UserMountMonsterId = "born";
        param->Result = result;
        param->PassiveSkills = BreedingResultPassiveSkill::Of(*born);
        param->PassiveSkills[0]->SetFlags(true, false);
        param->PassiveSkills[1]->SetFlags(false, true);
        below = PushScreen<BelowAbility>();
    }

    /// Pushed without settling, so that the reveal is watched from its start.
    Handle<BreedingAbilityScene> Open() {
        AppGameSceneManager::I()->Push<BreedingAbilityScene>(Value(param));
        (void)RunUntil([] { return static_cast<bool>(TopScreen().As<BreedingAbilityScene>()); }, 2);
        const Handle<BreedingAbilityScene> scene = TopScreen().As<BreedingAbilityScene>();
        EXPECT_TRUE(scene && scene->ViewModel());
        return scene;
    }
    bool IsEnglish() const { return GetParam() == Multilingual::Language::English; }

    SoundStage sounds;
    Ptr<UserMountMonsterModel> born;
    Ptr<BreedingResultSceneParameter> param = Make<BreedingResultSceneParameter>();
    Handle<BelowAbility> below;
    OffScreen screen;
};

// After a hatching: the areas come after the first wait with the start sound, each ability one interval after the
// last with the sound of its rarity, and then a tap goes on; nothing comes of the back key meanwhile.
TEST_P(BreedingAbilitySceneTest, AfterAHatchingEachAbilityComesInTurnAndATapGoesOn) {
    const Handle<BreedingAbilityScene> scene = Open();
    const Ptr<BreedingAbilityViewModel> viewModel = scene->ViewModel();
    EXPECT_FALSE(scene->IsBreeding());
    ASSERT_TRUE(RunUntil([&] { return viewModel->SkipActive(); }, 5)) << "the sounds load and the reveal starts";
    EXPECT_EQ(scene->SoundHolders().size(), 2u) << "each sound once, though every rarity shares one";
    const double start = Clock::UnscaledTime();
    const Ptr<BreedingAbilityMountMonsterDetailViewModel> status = viewModel->MonsterStatus();
    const auto icons = status->Ability()->Abilities().ToArray();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0]->IsNew());
    EXPECT_FALSE(icons[0]->IsDowngrade());
    EXPECT_FALSE(icons[1]->IsNew());
    EXPECT_TRUE(icons[1]->IsDowngrade());
    EXPECT_FALSE(icons[0]->IsActive()) << "every ability is hidden until its turn";
    EXPECT_EQ(status->StatusLabel()->Name(), "Meadow Runner");
    EXPECT_FALSE(status->StatusLabel()->ChangeNickNameActive()) << "a hatched monster is not renamed here";

    Audio::StartRecording();
    std::map<std::string, double> shown;
    bool shotRevealed = false;
    const auto note = [&](const std::string& what, bool now) {
        if (now && !shown.contains(what))
            shown[what] = Clock::UnscaledTime() - start;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            note("areas", status->StatusActive() && status->AbilityActive());
            note("first", icons[0]->IsActive());
            note("second", icons[1]->IsActive());
            note("glow", !FindAllUI("Row/Icon(Clone)/Body/Slot/Change").empty());
            // The first ability glows in full while the second comes in.
            if (!shotRevealed && icons[1]->IsActive()) {
                shotRevealed = true;
                screen.Screenshot(IsEnglish() ? "breeding-abilities-reveal-en" : "breeding-abilities-reveal-ja");
            }
            note("tap", viewModel->TapButtonActivated());
            return viewModel->TapButtonActivated();
        },
        5));
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_NEAR(shown["areas"], WAIT_SHOW, 0.05);
    EXPECT_NEAR(shown["first"], WAIT_SHOW + TO_START, 0.05);
    EXPECT_NEAR(shown["second"], WAIT_SHOW + TO_START + INTERVAL, 0.05);
    EXPECT_NEAR(shown["tap"], WAIT_SHOW + TO_START + 2 * INTERVAL, 0.05);
    EXPECT_FALSE(viewModel->FooterActive()) << "no footer after a hatching";
    EXPECT_TRUE(shown.contains("glow")) << "a revealed ability flares in the glow of its rarity";
    EXPECT_TRUE(FindAllUI("Row/Icon(Clone)/Body/Slot/Change").empty()) << "and the glow ends with the reveal";
    const auto near = [&](float level) {
        return std::ranges::any_of(heard, [&](float sample) { return std::abs(sample - level) < 0.01f; });
    };
    EXPECT_TRUE(near(START_LEVEL)) << "the start sound";
    EXPECT_TRUE(std::ranges::any_of(heard, [&](float sample) { return sample >= ABILITY_LEVEL - 0.01f; }))
        << "the abilities' sound";
    EXPECT_TRUE(scene->IsActive());
    RunSeconds(0.5);
    screen.Screenshot(IsEnglish() ? "breeding-abilities-hatching-en" : "breeding-abilities-hatching-ja");

    Tap(FindUI("Tap"));
    SettleScreens();
    EXPECT_FALSE(scene) << "the tap goes on";
    EXPECT_FALSE(below->next) << "a hatching's abilities complete with no next step";
    EXPECT_EQ(below->skips, 0);
}

// After a breeding, a skip in the first wait reveals everything at once and silences the abilities; the footer comes
// with the rename and ability-change buttons, and its buttons complete with the chosen step after the fade.
TEST_P(BreedingAbilitySceneTest, AfterABreedingASkipShowsTheFooterAtOnceAndItsButtonsNameTheNextStep) {
    param->ViewController = Make<BreedingViewController>();
    const Handle<BreedingAbilityScene> scene = Open();
    const Ptr<BreedingAbilityViewModel> viewModel = scene->ViewModel();
    EXPECT_TRUE(scene->IsBreeding());
    ASSERT_TRUE(RunUntil([&] { return viewModel->SkipActive(); }, 5));
    // The screen still comes in: its skip button's command, in the first wait.
    Audio::StartRecording();
    viewModel->SkipPerformance();
    RunFrames(2);
    const Ptr<BreedingAbilityMountMonsterDetailViewModel> status = viewModel->MonsterStatus();
    EXPECT_TRUE(viewModel->FooterActive()) << "every wait left ends at once";
    EXPECT_FALSE(viewModel->SkipActive());
    EXPECT_FALSE(viewModel->TapButtonActivated());
    for (const Ptr<AbilitySummaryViewModel>& icon : status->Ability()->Abilities())
        EXPECT_TRUE(icon->IsActive());
    EXPECT_TRUE(status->StatusLabel()->ChangeNickNameButtonActive());
    EXPECT_TRUE(status->ChangeAbilityButtonActive());
    EXPECT_TRUE(scene->IsCompletePerformance());
    RunSeconds(1);
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_FALSE(std::ranges::any_of(heard, [&](float sample) { return sample >= ABILITY_LEVEL - 0.01f; }))
        << "no ability sound after a skip ";
    EXPECT_EQ(below->skips, 0) << "a breeding's skip is not the hatching's";
    SettleScreens();
    screen.Screenshot(IsEnglish() ? "breeding-abilities-en" : "breeding-abilities-ja");

    Tap(FindUI("Footer/SkillTraining"));
    RunSeconds(0.2);
    EXPECT_TRUE(scene) << "the fade to black comes first";
    SettleScreens();
    EXPECT_FALSE(scene);
    ASSERT_TRUE(below->next);
    EXPECT_EQ(*below->next, Breeding::NextEndBreedingType::SkillTraining);
}

// The back key waits for the end of the reveal on a touch device, then closes; a breeding's close has no next step.
TEST_P(BreedingAbilitySceneTest, TheBackKeyClosesOnlyOnceTheRevealIsOver) {
    param->ViewController = Make<BreedingViewController>();
    const Handle<BreedingAbilityScene> scene = Open();
    ASSERT_TRUE(RunUntil([&] { return scene->ViewModel()->SkipActive(); }, 5));
    PressKey(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(scene->ViewModel()->SkipActive()) << "no skip by the back key here";
    ASSERT_TRUE(RunUntil([&] { return scene->IsCompletePerformance(); }, 5));
    PressKey(Key::Escape);
    SettleScreens();
    RunSeconds(0.5);
    EXPECT_FALSE(scene);
    EXPECT_FALSE(below->next);
}

// After a hatching a skip tells the stacked hatching; without abilities the start sound leads straight to the end,
// and a skip once the tap waits closes at once.
TEST_P(BreedingAbilitySceneTest, AfterAHatchingASkipTellsTheStackAndOneAfterTheEndCloses) {
    param->PassiveSkills.clear();
    const Handle<BreedingAbilityScene> scene = Open();
    const Ptr<BreedingAbilityViewModel> viewModel = scene->ViewModel();
    ASSERT_TRUE(RunUntil([&] { return viewModel->SkipActive(); }, 5));
    const double start = Clock::UnscaledTime();
    ASSERT_TRUE(RunUntil([&] { return viewModel->TapButtonActivated(); }, 5));
    EXPECT_NEAR(Clock::UnscaledTime() - start, WAIT_SHOW + TO_START, 0.05) << "no ability to wait for";
    viewModel->SkipPerformance();
    SettleScreens();
    EXPECT_FALSE(scene) << "a skip after the end closes at once";
    EXPECT_EQ(below->skips, 1);
}

// A skip in the middle of a hatching's reveal ends it with the next step at once.
TEST_P(BreedingAbilitySceneTest, AfterAHatchingASkipDuringTheRevealClosesAtItsEnd) {
    const Handle<BreedingAbilityScene> scene = Open();
    ASSERT_TRUE(RunUntil([&] { return scene->ViewModel()->SkipActive(); }, 5));
    SettleScreens();
    ASSERT_TRUE(
        RunUntil([&] { return scene->ViewModel()->MonsterStatus()->Ability()->Abilities()[0]->IsActive(); }, 2));
    Tap(FindUI("Skip"));
    SettleScreens();
    EXPECT_FALSE(scene);
    EXPECT_EQ(below->skips, 1);
}

// An ability's name too long for one line wraps under its slot: the label stands below the slot and holds its lines.
TEST_P(BreedingAbilitySceneTest, ALongAbilityNameWrapsUnderItsSlotAndKeepsClearOfIt) {
    Store<PassiveSkillModel>(IsEnglish() ? R"({"PassiveSkillId": 5911, "Name": "SAMPLE Keen Edge", "Rarity": 1})"
                                         : R"({"PassiveSkillId": 5911, "Name": "サンプル鋭い刃", "Rarity": 1})");
    param->ViewController = Make<BreedingViewController>();
    const Handle<BreedingAbilityScene> scene = Open();
    ASSERT_TRUE(RunUntil([&] { return scene->ViewModel()->SkipActive(); }, 5));
    scene->ViewModel()->SkipPerformance();
    SettleScreens();
    const auto names = FindAllUI("Body/Name");
    const auto slots = FindAllUI("Body/Slot");
    ASSERT_FALSE(names.empty());
    ASSERT_FALSE(slots.empty());
    const Handle<RectTransform> name = names[0]->GetComponent<RectTransform>();
    const Handle<Text> label = names[0]->GetComponent<Text>();
    ASSERT_TRUE(label);
    ASSERT_EQ(label->GetText(), IsEnglish() ? "SAMPLE Keen Edge" : "サンプル鋭い刃");
    // y grows upwards: the name's top edge lies at or under the slot's bottom edge.
    EXPECT_LE(name->WorldCorners()[1].y, slots[0]->GetComponent<RectTransform>()->WorldCorners()[0].y + 0.5f);
    EXPECT_LE(label->PreferredHeight(), name->Size().y + 0.5f) << "every line inside the label";
    screen.Screenshot(IsEnglish() ? "breeding-abilities-long-name-en" : "breeding-abilities-long-name-ja");
}

// Each revealed ability's slot holds the picture of its own effect, with the book standing in until it has loaded.
TEST_P(BreedingAbilitySceneTest, EachAbilityShowsItsOwnPicture) {
    Store<PassiveSkillModel>(
        R"({"PassiveSkillId": 5911, "Name": "Swift Step", "Rarity": 1, "Details": [{"Type": 1}]})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 5912, "Name": "Iron Hide", "Rarity": 2, "Details": [{"Type": 5}]})");
    param->ViewController = Make<BreedingViewController>();
    const Handle<BreedingAbilityScene> scene = Open();
    ASSERT_TRUE(RunUntil([&] { return scene->ViewModel()->SkipActive(); }, 5));
    scene->ViewModel()->SkipPerformance();
    SettleScreens();
    const auto pictures = FindAllUI("Row/Icon(Clone)/Body/Slot/Picture");
    ASSERT_EQ(pictures.size(), 2u) << "a picture for each learned ability";
    const auto icons = scene->ViewModel()->MonsterStatus()->Ability()->Abilities().ToArray();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_TRUE(pictures[i]->IsActiveInHierarchy());
        EXPECT_TRUE(pictures[i]->GetComponent<RawImageAssetBinder>());
        EXPECT_FALSE(icons[i]->Icon().AssetName.empty()) << "the ability names its picture";
    }
}

// After the reveal, the abilities with their pictures and the footer at rest draw without allocating.
TEST_P(BreedingAbilitySceneTest, ARevealedScreenAllocatesNothingFromFrameToFrame) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    param->ViewController = Make<BreedingViewController>();
    const Handle<BreedingAbilityScene> scene = Open();
    ASSERT_TRUE(RunUntil([&] { return scene->ViewModel()->SkipActive(); }, 5));
    scene->ViewModel()->SkipPerformance();
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Languages, BreedingAbilitySceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese),
                         [](const auto& info) {
                             return info.param == Multilingual::Language::English ? "English" : "Japanese";
                         });

} // namespace
} // namespace Velk
