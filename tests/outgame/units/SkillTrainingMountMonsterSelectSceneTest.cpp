/*
 * Opens the monster list of the skill training on a veteran's account and checks its order, its
 * choice, its ability rows and its way on to the training top. Taps and submits go through the
 * view model, and their effect is read from the training object, which the list hands on to the
 * next screen. Other tests read the rows from the UI itself, or cover the list with another screen
 * and uncover it. Screens are settled after a push, a submit or a key press, before the top screen
 * is looked at.
 */
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"

#include "SkillTrainingFixture.h"
#include "data/battle/BattleRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingTopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's monsters: some with empty slots that its characters could teach, some full, some with none to teach.
struct SkillTrainingMountMonsterSelectSceneTest : SkillTrainingFixture {
    SkillTrainingMountMonsterSelectSceneTest() {
        // The boot data's, which this account does not fetch.
        UsePlainCombatPower();
    }

    // Settling lets the scene finish what it does on opening. Given a parameter that names a
    // monster, it has by then gone on to the training top, so the returned scene need not be the
    // top screen.
    Handle<SkillTrainingMountMonsterSelectScene> Open(Value parameter = {}) {
        const auto scene = PushScreen<SkillTrainingMountMonsterSelectScene>(std::move(parameter));
        SettleScreens();
        return scene;
    }

    // A thumbnail whose model is of another type, or whose item holds no monster, gives an empty
    // string, so a mismatch fails a comparison instead of dereferencing null.
    static std::string IdOf(const ThumbnailViewModel& thumbnail) {
        const auto item = thumbnail.Model.As<SelectableItem<UserMountMonsterModel>>();
        return item && item->Model ? std::string(item->Model->UserMountMonsterId) : std::string();
    }
};

TEST_F(SkillTrainingMountMonsterSelectSceneTest, TeachableMonstersComeFirstAndOnlyTheyMaySubmit) {
    const auto scene = Open();
    const auto viewModel = scene->ViewModel();
    const auto training = scene->Training();
    const auto thumbnails = viewModel->Thumbnails();
    ASSERT_FALSE(thumbnails.empty());
    ASSERT_EQ(thumbnails.size(), static_cast<size_t>(training->MountMonsters()->Count()));
    // Turns true at the first monster that cannot be taught and stays so. In a run of teachable,
    // not teachable, teachable, the third one fails the check.
    bool teachableRunOver = false;
    for (const auto& thumbnail : thumbnails) {
        const auto monster = thumbnail->Model.As<SelectableItem<UserMountMonsterModel>>()->Model;
        // Being teachable takes both an empty slot and a character able to fill it, while the
        // overlay checked below follows the empty slot alone. A monster with an empty slot but no
        // trainer therefore belongs in the later part of the list and still stays uncovered.
        const bool teachable = monster->HasEmptyPassiveSkillStatus() && training->IsTrainableCharacterExists(monster);
        EXPECT_FALSE(teachable && teachableRunOver) << IdOf(*thumbnail) << " comes after one that cannot be taught";
        teachableRunOver = teachableRunOver || !teachable;
        EXPECT_EQ(thumbnail->IsDisplayOverlay(), !monster->HasEmptyPassiveSkillStatus())
            << IdOf(*thumbnail) << ": a monster without an empty slot is covered";
    }
    EXPECT_EQ(IdOf(*thumbnails.front()), std::string(training->TrainUserMountMonster()->UserMountMonsterId))
        << "the first of the sorted list is chosen";
    EXPECT_TRUE(viewModel->CanSubmit());
    screen.Screenshot("training-monster-select");

    struct Case {
        const char* monster;
        bool canSubmit;
    };
    // A tap chooses the monster even when it may not be submitted, so both cases expect the
    // training to change. The order matters: the submit after the loop needs the last tapped
    // monster to be one that can go on.
    for (const Case& c : {Case{"-mount12", false}, Case{"-mount6", true}}) {
        const auto found =
            std::ranges::find_if(thumbnails, [&](const auto& t) { return IdOf(*t) == userId + c.monster; });
        // Must be fatal, as the iterator is dereferenced on the next line.
        ASSERT_NE(found, thumbnails.end()) << c.monster;
        viewModel->TapItemEvent(*found);
        EXPECT_EQ(std::string(training->TrainUserMountMonster()->UserMountMonsterId), userId + c.monster);
        EXPECT_EQ(viewModel->ShownMonster(), training->TrainUserMountMonster()) << c.monster;
        EXPECT_EQ(viewModel->CanSubmit(), c.canSubmit) << c.monster;
    }

    viewModel->Submit();
    SettleScreens();
    const auto top = TopScreen().As<SkillTrainingTopScene>();
    ASSERT_TRUE(top) << "submit goes on to the training top";
    EXPECT_EQ(top->Param()->SkillTraining, training) << "with the same training";
}

// Each of the shown monster's ability slots names its ability, or says that it is still to be taught: none is a blank
// row with an ability's book on it.
TEST_F(SkillTrainingMountMonsterSelectSceneTest, EachAbilitySlotNamesItsAbilityOrSaysItIsNotLearned) {
    // Opened without a parameter and without a tap, so the rows belong to the monster that the
    // list chose by itself.
    Open();
    const auto rows = FindAllUI("Overview/List/Ability(Clone)");
    ASSERT_FALSE(rows.empty());
    int empty = 0;
    for (const Handle<SceneObject>& row : rows) {
        // A part counts as shown when it exists, is active along with its parents and lies in
        // view; a missing part reads as not shown.
        const auto shown = [&](const char* part) {
            const Handle<SceneObject> found = row->Find(part);
            return found && found->IsActiveInHierarchy() && IsInView(*found);
        };
        const Handle<Text> name = row->Find("Name")->GetComponent<Text>();
        // The name decides which kind of row this is, and the icon and the unlearned label must
        // then agree with it: one shown, the other not.
        const bool learned = !name->GetText().empty();
        empty += learned ? 0 : 1;
        EXPECT_EQ(shown("Icon"), learned) << name->GetText();
        EXPECT_EQ(shown("Unlearned"), !learned) << name->GetText();
        if (!learned)
            EXPECT_EQ(row->Find("Unlearned")->GetComponent<Text>()->GetText(), "Not learned");
    }
    // Without this count the test would also pass on a monster with every slot learned, leaving
    // the unlearned label unchecked.
    EXPECT_GT(empty, 0) << "the first monster of the list has a slot to teach";
}

TEST_F(SkillTrainingMountMonsterSelectSceneTest, OpenedWithAMonsterItGoesOnAtOnceAndBackShowsTheList) {
    const auto param = Make<SkillTrainingTopSceneParameter>();
    param->InitialSelectUserMonsterId = userId + "-mount9";
    const auto scene = Open(Value(param));
    const auto top = TopScreen().As<SkillTrainingTopScene>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Param(), param) << "the same parameter goes on";
    // The test left this field unset; the scene fills it in on the parameter it was given.
    ASSERT_TRUE(param->SkillTraining);
    EXPECT_EQ(param->SkillTraining, scene->Training());
    EXPECT_EQ(std::string(scene->Training()->TrainUserMountMonster()->UserMountMonsterId), userId + "-mount9")
        << "the named monster stays chosen through the first sort";

    // The first press closes the training top. The list must then stay, although its parameter
    // still names a monster, and not go straight on again; the second press leaves it.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene);
    EXPECT_EQ(std::string(scene->ViewModel()->ShownMonster()->UserMountMonsterId), userId + "-mount9");
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), scene) << "back leaves the list";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

// The learned abilities' rarity effects rest while another screen covers the list and play again once it shows.
TEST_F(SkillTrainingMountMonsterSelectSceneTest, TheAbilitiesEffectsRestWhileCoveredAndPlayOnceShownAgain) {
    const auto scene = Open();
    const auto viewModel = scene->ViewModel();
    // Looks for a monster with something learned, since the one chosen on opening may have only
    // empty slots, and stops at the first so that one tap settles the choice.
    for (const auto& thumbnail : viewModel->Thumbnails()) {
        const auto monster = thumbnail->Model.As<SelectableItem<UserMountMonsterModel>>()->Model;
        if (std::ranges::any_of(monster->PassiveSkills, [](const auto& slot) { return slot->HasPassiveSkill(); })) {
            viewModel->TapItemEvent(thumbnail);
            break;
        }
    }
    // Counts afresh at each call the icons that have a skill and their effect switched on; icons
    // of empty slots add nothing, whatever their effect flag says.
    const auto learnedEffects = [&] {
        int playing = 0;
        for (const auto& icon : viewModel->Ability()->Abilities().ToArray())
            playing += icon->HasSkill() && icon->IsEnableRarityEffect() ? 1 : 0;
        return playing;
    };
    const int learned = learnedEffects();
    ASSERT_GT(learned, 0) << "a veteran's monster has learned abilities";
    // The listener serves here as a plain screen to lay over the list; its count is not read.
    const auto cover = PushScreen<TrainingStartListener>();
    SettleScreens();
    EXPECT_EQ(learnedEffects(), 0) << "covered";
    cover->Complete();
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene);
    EXPECT_EQ(learnedEffects(), learned) << "shown again";
}

} // namespace
} // namespace Velk
