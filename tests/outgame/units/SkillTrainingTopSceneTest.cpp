/*
 * Drives the training top screen with a test server behind it, through taps, keys and view model
 * calls. The progress state is the shared thread: the screen's slot icons, labels and back key
 * follow it, and the screens for choosing a trainer, confirming and showing the result move it
 * along. Further tests delay or fail the recommendation's preview request, follow one training to
 * its result, and check leaving, both plainly and back to breeding. The fixture opens the screen
 * on a monster with three empty slots.
 */
#include "outgame/units/training/SkillTrainingTopScene.h"

#include "SkillTrainingFixture.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "devserver/Fault.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingCharacterSelectScene.h"
#include "outgame/units/training/SkillTrainingConfirmScene.h"
#include "outgame/units/training/SkillTrainingRecommendationScene.h"
#include "outgame/units/training/SkillTrainingResultScene.h"
#include "outgame/units/training/SkillTrainingTopViewModels.h"
#include "outgame/units/training/SkillTrainingViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using State = SkillTrainingProgress::State;
using enum AbilityIconState;

/// Star1 to Star3 slots cost 100, 500 and 1000.
constexpr const char* STAR1_TO_STAR3_TRAINING_DATA =
    R"({"RarityDependences": [{"Rarity": 1, "MoneyCost": 100}, {"Rarity": 2, "MoneyCost": 500},
                              {"Rarity": 3, "MoneyCost": 1000}],
        "CoolTimeReductionRequiredGoldPerMinutes": 1})";

/// The training top over a veteran's sixth monster, whose three slots, Star1 to Star3, are empty.
struct SkillTrainingTopSceneTest : SkillTrainingFixture {
    SkillTrainingTopSceneTest() : SkillTrainingFixture(STAR1_TO_STAR3_TRAINING_DATA, true) {
        const auto param = Make<SkillTrainingTopSceneParameter>();
        param->InitialSelectUserMonsterId = userId + "-mount6";
        top = PushScreen<SkillTrainingTopScene>(Value(param));
        SettleScreens();
    }

    // Reads the model from the training's current slot list, so a change made to it is a change to
    // what the screen works with.
    Ptr<PassiveSkillStatusModel> Slot(int index) const {
        return (*top->Training()->MountMonsterSkillSlots())[index]->Model;
    }
    // Clicks through the view model instead of a screen position, so it works however the icons
    // are laid out. The index is that of the slot, and `at` throws if there is no such icon.
    void TapSlot(int index) {
        const auto icons = top->ViewModel()->Monster()->Ability()->Abilities().ToArray();
        top->ViewModel()->Monster()->ClickAbility(icons.at(static_cast<std::size_t>(index)));
        SettleScreens();
    }

    Handle<SkillTrainingTopScene> top;
};

TEST_F(SkillTrainingTopSceneTest, EachStepLightsTheSlotsItOffersAndBackStepsOutBeforeLeaving) {
    const auto monster = top->ViewModel()->Monster();
    ASSERT_TRUE(monster->IsMountMonsterSelected());
    EXPECT_EQ(monster->Ability()->Abilities().Count(), 3);
    screen.Screenshot("training-top");
    struct Case {
        State state;
        AbilityIconState learned;
        AbilityIconState notLearned;
        bool trainingLabel;
    };
    // Learned and empty slots differ in one row only, the slot choice, where filled slots are
    // disabled and empty ones highlighted. The training label is on for the three selection steps
    // and off from the confirmation onwards.
    for (const Case& c :
         {Case{State::MountMonsterSelection, Normal, Normal, true},
          Case{State::SkillSlotSelection, Disable, Highlight, true},
          Case{State::CharacterSelection, NoEffect, NoEffect, true},
          Case{State::Confirmation, NoEffect, NoEffect, false}, Case{State::Complete, Normal, Normal, false},
          Case{State::Recommendation, NoEffect, NoEffect, false},
          Case{State::CompleteRecommend, NoEffect, NoEffect, false}}) {
        // Writing the state directly tells its observers just as the real steps do, so every state
        // can be checked without opening the other screens.
        top->Progress()->SetValue(c.state);
        EXPECT_EQ(monster->LearnedIconState(), c.learned) << EnumName(c.state);
        EXPECT_EQ(monster->NotLearnedIconState(), c.notLearned) << EnumName(c.state);
        EXPECT_EQ(monster->Ability()->NotLearnedState(), c.notLearned) << EnumName(c.state) << ": the icons follow";
        EXPECT_EQ(monster->IsActiveTrainingLabel(), c.trainingLabel) << EnumName(c.state);
    }
    // The loop ended on another state. The button and the back key below are to be tried from the
    // first step.
    top->Progress()->SetValue(State::MountMonsterSelection);

    Tap(FindUI("Buttons/Forward"));
    EXPECT_EQ(top->Progress()->Value(), State::SkillSlotSelection);
    // The first back undoes the step and keeps the screen. The second finds no step to undo and
    // closes it.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(top->Progress()->Value(), State::MountMonsterSelection) << "back steps out of the slot choice";
    EXPECT_EQ(TopScreen(), top);
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), top) << "and then leaves";
}

// One filled and two empty slots explain the counts: two highlights while choosing a slot, and one
// rarity rim, on the learned icon, in the other two states.
TEST_F(SkillTrainingTopSceneTest, TheSlotIconsShowTheStepsStatesOnScreen) {
    // The first slot holds a skill, so that both kinds of icon show their states.
    Slot(0)->PassiveSkillId = Database::I().PassiveSkills()[0]->PassiveSkillId;
    top->ViewModel()->Monster()->RefreshAbility();
    SettleScreens();
    const auto shown = [](const char* part) {
        return FindAllUI(std::string("Abilities/Row/Icon(Clone)/") + part).size();
    };
    // The first frame belongs to slot 0, the learned one. With no icon on screen the result is a
    // clear colour, which matches no expected tint, so the check fails instead of reading an empty
    // list.
    const auto learnedTint = [] {
        const auto frames = FindAllUI("Abilities/Row/Icon(Clone)/Frame");
        return frames.empty() ? Color::Clear() : frames.front()->GetComponent<Image>()->GetColor();
    };
    const Color grey(0.4f, 0.4f, 0.4f, 1);
    struct Case {
        State state;
        std::size_t highlighted, rarityHighlights, rarityEffects;
        Color learnedTint;
    };
    for (const Case& c :
         {Case{State::MountMonsterSelection, 0, 1, 1, Color::White()}, Case{State::SkillSlotSelection, 2, 0, 0, grey},
          Case{State::CharacterSelection, 0, 1, 0, Color::White()}}) {
        top->Progress()->SetValue(c.state);
        SettleScreens();
        EXPECT_EQ(shown("Highlight"), c.highlighted) << EnumName(c.state) << ": the empty slots to choose from";
        EXPECT_EQ(shown("Rarity"), c.rarityHighlights) << EnumName(c.state);
        EXPECT_EQ(shown("Effect"), c.rarityEffects) << EnumName(c.state);
        EXPECT_EQ(learnedTint(), c.learnedTint) << EnumName(c.state) << ": the learned slot's shade";
        screen.Screenshot(std::string("training-top-icons-") + EnumName(c.state));
    }

    // The switch shows the slots as a list over a glow, where the learned one keeps its rim without its glow.
    top->Progress()->SetValue(State::MountMonsterSelection);
    // Returning to the first state beforehand matters, because that is where the learned icon has
    // its glow: one in the icon row, none in the list.
    Tap(FindUI("Monster/Switch"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Abilities/Row/Icon(Clone)"));
    EXPECT_EQ(FindAllUI("Abilities/List/ListRow(Clone)").size(), 3u);
    EXPECT_EQ(FindAllUI("Abilities/List/ListRow(Clone)/Rarity").size(), 1u);
    EXPECT_EQ(FindAllUI("Abilities/List/ListRow(Clone)/Effect").size(), 0u);
    EXPECT_TRUE(FindUI("AbilityListBG")) << "the list's glow fades in";
    screen.Screenshot("training-top-ability-list");
    Tap(FindUI("Monster/Switch"));
    SettleScreens();
    EXPECT_EQ(shown("Effect"), 1u) << "the icons come back with their glow";
    EXPECT_FALSE(FindUI("AbilityListBG"));
}

// The icons' rarity colours and pictures are set once; a top at rest, slots lit for the choice, draws without
// allocating.
TEST_F(SkillTrainingTopSceneTest, ASteadyTopAllocatesNothingFromFrameToFrame) {
    // Without a counter the number would stand still, and the comparison below would pass without
    // proving anything.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    Tap(FindUI("Buttons/Forward"));
    // Two seconds let the tap and the change of state finish, since the rule covers a screen at
    // rest and not the work of getting there.
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(SkillTrainingTopSceneTest, AnEmptySlotOpensItsTrainersAndLeavingThemReturnsToTheMonster) {
    top->Progress()->SetValue(State::SkillSlotSelection);
    TapSlot(2);
    const auto select = TopScreen().As<SkillTrainingCharacterSelectScene>();
    ASSERT_TRUE(select);
    EXPECT_EQ(top->Training()->TrainPassiveSkillSlot(), Slot(2)) << "the tapped slot is chosen";
    EXPECT_EQ(top->Progress()->Value(), State::CharacterSelection);
    // Leaving the trainers goes back to the first step, not to the slot choice from which the tap
    // was made.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), top);
    EXPECT_EQ(top->Progress()->Value(), State::MountMonsterSelection);
}

TEST_F(SkillTrainingTopSceneTest, AFailedPreviewLeavesTheTopUsableAgain) {
    // The fault hits the first request only, as the second tap below reaches the recommendation.
    server->Misbehave("/api/passive-skill-training/auto-complete-preview",
                      DevServer::Fault::Error(DevServer::ErrorType::Notification, "No preview."));
    Tap(FindUI("Buttons/Recommend"));
    // The answer comes through the server, so the wait goes by real time rather than by a number
    // of frames.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("No preview.")); }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    SettleNetwork();
    EXPECT_EQ(TopScreen(), top) << "the top stays";

    Tap(FindUI("Buttons/Recommend"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<SkillTrainingRecommendationScene>(); }))
        << "and its buttons answer again";
    // Two requests show that the second tap asked the server anew.
    EXPECT_EQ(server.Requests("/api/passive-skill-training/auto-complete-preview").size(), 2u);
}

TEST_F(SkillTrainingTopSceneTest, BackWaitsForThePreviewAndLeavingFreesWhatOnlyTheStoreHeld) {
    // The delay keeps the preview pending long enough for the back key to be pressed before the
    // answer arrives.
    server->Misbehave("/api/passive-skill-training/auto-complete-preview",
                      DevServer::Fault::Delay(std::chrono::milliseconds(1500)));
    Tap(FindUI("Buttons/Recommend"));
    RunFrames(2);
    PressKey(Key::Escape);
    RunFrames(2);
    EXPECT_EQ(TopScreen(), top) << "back does nothing while the preview is asked for";
    // The ignored back must not cancel the request either: the recommendation still opens when the
    // answer comes.
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<SkillTrainingRecommendationScene>(); }));
    SettleScreens();
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_EQ(TopScreen(), top);

    // A resource that the store alone holds. The handle does not keep it alive, so it turns empty
    // once closing the screen releases what is unused.
    Resources::Add("Leftover.json", "{}");
    const Handle<SceneObject> leftover = Resources::Load<SceneObject>("Leftover");
    ASSERT_TRUE(leftover);
    PressKey(Key::Escape);
    SettleScreens();
    // Gives the release a few frames to happen after the screen has gone.
    RunFrames(3);
    EXPECT_NE(TopScreen(), top);
    EXPECT_FALSE(leftover) << "closing the training frees what nothing holds any more";
}

TEST_F(SkillTrainingTopSceneTest, ATrainingLightsTheSlotThenTheResultShowsTheLearnedSkillOnce) {
    TapSlot(2);
    const auto select = TopScreen().As<SkillTrainingCharacterSelectScene>();
    ASSERT_TRUE(select);
    // Picks the trainer by id, so the test does not depend on how the list is sorted. The last
    // part of the test expects this trainer's skill in slot 2.
    for (const auto& item : *top->Training()->Characters())
        if (std::string_view(item->Model->UserCharacterId) == userId + "-character")
            top->Training()->Characters()->Select(item);
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<SkillTrainingConfirmScene>());
    Tap(FindUI("Buttons/Start"));
    // The top comes back first and the state turns to Complete afterwards, so the two are awaited
    // one after the other.
    ASSERT_TRUE(RunUntilInRealTime([&] { return TopScreen() == top; }));
    ASSERT_TRUE(RunUntilInRealTime([&] { return top->Progress()->Value() == State::Complete; }));
    RunFrames();
    EXPECT_TRUE(top->IsDirectionPlaying());
    EXPECT_TRUE(top->ViewModel()->IsActiveInputBlock());
    // Called one frame or so after the direction began, well within the half second in which a
    // skip is ignored. Otherwise a tap left over from the confirmation could cut the direction
    // short.
    top->ViewModel()->ClickSkip();
    EXPECT_EQ(TopScreen(), top) << "skip does nothing in the first half second";
    PressKey(Key::Escape);
    EXPECT_EQ(TopScreen(), top) << "nor does back while the direction plays";
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(TopScreen().As<SkillTrainingResultScene>()); }));
    const auto result = TopScreen().As<SkillTrainingResultScene>();
    ASSERT_TRUE(result->Param());
    EXPECT_TRUE(result->Param()->HasPassiveSkill()) << "the result shows the learned skill";
    EXPECT_FALSE(top->IsDirectionPlaying());
    // The direction is over and the result is open, so this skip has nothing left to end. Two
    // seconds give a second result time to appear if one had been started.
    top->ViewModel()->ClickSkip();
    RunSeconds(2);
    EXPECT_EQ(TopScreen(), result) << "the result opens once";
    // Looks at the stored monster rather than the popup: the skill must have reached the third
    // slot, the one that was tapped.
    EXPECT_TRUE(Database::I().UserMountMonsters().FindByKey(userId + "-mount6")->PassiveSkills[2]->HasPassiveSkill());
}

TEST_F(SkillTrainingTopSceneTest, EachAlertShowsOnlyForItsKindOfTraining) {
    // One view model class serves both kinds of training, and the flag passed to Setup decides
    // which alert may show.
    for (const bool autoTraining : {false, true}) {
        const auto training = SkillTraining::FromRegistry(userId + "-mount12");
        const auto viewModel = Make<SkillTrainingTopViewModel>();
        viewModel->Setup(training, Make<SkillTrainingProgress>(), autoTraining);
        EXPECT_EQ(viewModel->IsEnableAutoSkillTraining(), autoTraining);
        EXPECT_EQ(viewModel->IsShowNoTrainableCharacterAlertAuto(), autoTraining)
            << "a monster without an empty slot leaves the recommendation nothing to do";
        // Selects every monster in turn, since the alert depends on the selected one. The alert of
        // the other kind has to stay off for each of them.
        for (const auto& item : *training->MountMonsters()) {
            training->MountMonsters()->Select(item);
            const std::string id(item->Model->UserMountMonsterId);
            if (autoTraining)
                EXPECT_FALSE(viewModel->IsShowNoTrainableCharacterAlertNormal()) << id;
            else
                EXPECT_FALSE(viewModel->IsShowNoTrainableCharacterAlertAuto()) << id;
        }
    }
}

TEST_F(SkillTrainingTopSceneTest, OpenedFromBreedingBackReturnsToTheBreedingWithTheSameParents) {
    // This opens a second training screen over the fixture's. Different monsters as male and
    // female make a swap of the two visible in the checks at the end.
    const auto param = Make<SkillTrainingTopSceneParameter>();
    param->InitialSelectUserMonsterId = userId + "-mount6";
    param->BackToBreeding = true;
    param->BreedingMaleMountMonsterIds = userId + "-mount5";
    param->BreedingFemaleMountMonsterIds = userId + "-mount6";
    const auto fromBreeding = PushScreen<SkillTrainingTopScene>(Value(param));
    SettleScreens();
    ASSERT_EQ(TopScreen(), fromBreeding);
    EXPECT_FALSE(fromBreeding->Param()->SkillTraining) << "the screen builds its own training";
    EXPECT_EQ(std::string(fromBreeding->Training()->TrainUserMountMonster()->UserMountMonsterId), userId + "-mount6");

    PressKey(Key::Escape);
    // Two frames let the first back begin the way out, so that the next one falls into the fade.
    RunFrames(2);
    // A second back while the screen fades out leaves it to the first.
    PressKey(Key::Escape);
    // The fade passes and may be over by the time the breeding screen is on top, so each turn of
    // the wait looks for it and remembers having seen it.
    bool faded = false;
    ASSERT_TRUE(RunUntilInRealTime([&faded] {
        faded = faded || UIManager::I()->Fade()->IsFadeOut();
        return static_cast<bool>(TopScreen().As<BreedingScene>());
    }));
    EXPECT_TRUE(faded) << "the screen leaves through black";
    const auto breeding = TopScreen().As<BreedingScene>();
    ASSERT_TRUE(breeding->Param());
    EXPECT_EQ(breeding->Param()->MaleUserMountMonsterId, userId + "-mount5");
    EXPECT_EQ(breeding->Param()->FemaleUserMountMonsterId, userId + "-mount6");
    EXPECT_FALSE(breeding->Param()->ReturnQuest) << "no quest to return to";
}

} // namespace
} // namespace Velk
