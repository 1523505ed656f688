/*
 * Checks how the obtain popup picks a breeding pair, which owned monsters it counts, how it lists
 * drop quests and how it hands its pair to the screen below. Helpers write trigger and monster
 * records as JSON from short names such as "B-m1", and Owned also puts each monster in the store
 * that OwnedParents reads. The first four tests call the view model and the scene's static
 * functions without a screen. The last two use a fixture that opens the popup itself, taps its
 * buttons and waits out the fade.
 */
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoViewModels.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr int64_t SPECIES_A = 111;
constexpr int64_t SPECIES_B = 121;
constexpr int64_t SPECIES_C = 131;

/// An entry of a trigger: the species, with one drop quest per name and one chance per text.
std::string Entry(int64_t species, const std::vector<std::string>& texts = {},
                  const std::vector<std::string>& quests = {}) {
    // Texts and quest names go in unescaped, so a quote or backslash in one would break the JSON.
    // Entry(141, {"High"}, {"Field Notes"}) gives a species named "Kind 141" with one text and one
    // quest; the two lists may differ in length.
    std::string json = R"({"MountMonster": {"MountMonsterId": )" + std::to_string(species) + R"(, "Name": "Kind )" +
                       std::to_string(species) + R"("}, "ProbabilityTexts": [)";
    for (std::size_t i = 0; i < texts.size(); ++i)
        json += (i ? ", \"" : "\"") + texts[i] + "\"";
    json += R"(], "DropQuests": [)";
    for (std::size_t i = 0; i < quests.size(); ++i)
        json += std::string(i ? ", " : "") + R"({"Name": ")" + quests[i] + R"("})";
    return json + "]}";
}

// Parents keep the order given, which decides the pair preferred, and carry no texts or quests. An
// empty list gives an empty JSON array, a trigger with nothing to breed.
Ptr<TriggerParamMountMonsterObtainModel> Trigger(const std::vector<int64_t>& parents,
                                                 const std::string& target = Entry(141)) {
    std::string json =
        R"({"ObtainTargetMountMonsterQuestDrop": )" + target + R"(, "BreedTargetMountMonsterQuestDrops": [)";
    for (std::size_t i = 0; i < parents.size(); ++i)
        json += std::string(i ? ", " : "") + Entry(parents[i]);
    return Record<TriggerParamMountMonsterObtainModel>(json + "]}");
}

/// A monster written as its species and gender, such as "A-m2": the second male of species A.
Ptr<UserMountMonsterModel> Owned(const std::string& name, const std::string& userId = "me") {
    // Reads only characters 0 and 2, so a name needs at least three: "B-f2" is species 121, gender
    // 2. A first letter other than A or B counts as C, and a third other than m as female. The
    // whole name becomes the monster's id, which the expected pairs are written with.
    const int64_t species = name[0] == 'A' ? SPECIES_A : name[0] == 'B' ? SPECIES_B : SPECIES_C;
    const int gender = name[2] == 'm' ? 1 : 2;
    return Store<UserMountMonsterModel>(R"({"UserId": ")" + userId + R"(", "UserMountMonsterId": ")" + name +
                                        R"(", "MountMonsterId": )" + std::to_string(species) + R"(, "Gender": )" +
                                        std::to_string(gender) + "}");
}

std::vector<Ptr<UserMountMonsterModel>> OwnedAll(const std::vector<std::string>& names) {
    std::vector<Ptr<UserMountMonsterModel>> owned;
    for (const std::string& name : names)
        owned.push_back(Owned(name));
    return owned;
}

std::string PairOf(const std::optional<std::pair<Ptr<UserMountMonsterModel>, Ptr<UserMountMonsterModel>>>& pair) {
    return pair ? std::string(pair->first->UserMountMonsterId) + "+" + std::string(pair->second->UserMountMonsterId)
                : "none";
}

TEST(GetMountMonsterInfoPopupTest, TheButtonBreedsTheFirstPairThatEnabledIt) {
    struct Case {
        const char* name;
        std::vector<int64_t> species;
        std::vector<std::string> owned;
        bool enabled;
        const char* pair;
    };
    // A pair is a male and a female of two different parent species. With A and B as parents and
    // all four owned, both A-m1+B-f1 and B-m1+A-f1 would do; the earlier parent's male wins,
    // although B-m1 is owned first. In the case with three parents no A is owned, so the choice
    // falls on B-m1+C-f1.
    const Case cases[] = {
        {"both pairs owned: the first's male with the second's female",
         {SPECIES_A, SPECIES_B},
         {"B-m1", "A-f1", "A-m1", "B-f1"},
         true,
         "A-m1+B-f1"},
        {"only the first's female and the second's male", {SPECIES_A, SPECIES_B}, {"A-f1", "B-m1"}, true, "B-m1+A-f1"},
        {"the first owned of each gender, in the registry's order",
         {SPECIES_A, SPECIES_B},
         {"A-m2", "A-m1", "B-f2", "B-f1"},
         true,
         "A-m2+B-f2"},
        {"males of both and no female", {SPECIES_A, SPECIES_B}, {"A-m1", "B-m1"}, false, "none"},
        {"a pair of one species only", {SPECIES_A, SPECIES_B}, {"A-m1", "A-f1"}, false, "none"},
        {"the pair lies beyond the second entry",
         {SPECIES_A, SPECIES_B, SPECIES_C},
         {"B-m1", "C-f1"},
         true,
         "B-m1+C-f1"},
        {"a single species", {SPECIES_A}, {"A-m1", "A-f1"}, false, "none"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases reuse names such as "A-m1" and Owned stores them, so the registry is emptied
        // first.
        Database::I().UserMountMonsters().Clear();
        const auto trigger = Trigger(each.species);
        const std::vector<Ptr<UserMountMonsterModel>> owned = OwnedAll(each.owned);
        const auto viewModel = Make<GetMountMonsterInfoPopupViewModel>();
        viewModel->Setup(*trigger, owned);
        EXPECT_TRUE(viewModel->IsBreedingInfo());
        // The button's state and the chosen pair come from separate calls on the same input and
        // must agree: enabled exactly when there is a pair.
        EXPECT_EQ(viewModel->IsEnableBreedingButton(), each.enabled);
        EXPECT_EQ(PairOf(GetMountMonsterInfoPopupScene::ChooseBreedingPair(*trigger, owned)), each.pair);
    }
}

TEST(GetMountMonsterInfoPopupTest, OnlyThePlayersLivingMonstersOfTheParentSpeciesCount) {
    SignIn("me");
    Owned("A-m1");
    Owned("B-f1", "friend");
    // Species 121 is a parent and the gender would fit A-m1, so only the Status of 1 keeps this
    // one out.
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "gone", "MountMonsterId": 121,
                                    "Gender": 2, "Status": 1})");
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "other", "MountMonsterId": 999,
                                    "Gender": 2})");
    Owned("A-f1");
    const auto trigger = Trigger({SPECIES_A, SPECIES_B});
    std::vector<std::string> ids;
    for (const Ptr<UserMountMonsterModel>& monster : GetMountMonsterInfoPopupScene::OwnedParents(*trigger))
        ids.push_back(monster->UserMountMonsterId);
    EXPECT_EQ(ids, (std::vector<std::string>{"A-m1", "A-f1"}));

    const auto viewModel = Make<GetMountMonsterInfoPopupViewModel>();
    viewModel->Setup(*trigger, GetMountMonsterInfoPopupScene::OwnedParents(*trigger));
    ASSERT_EQ(viewModel->ParentMountMonsters().Count(), 2);
    const auto first = viewModel->ParentMountMonsters()[0];
    EXPECT_TRUE(first->IsShowGengerPossession());
    EXPECT_TRUE(first->HasMale());
    EXPECT_TRUE(first->HasFemale());
    EXPECT_EQ(first->Name(), "Kind 111");
    EXPECT_FALSE(viewModel->ParentMountMonsters()[1]->HasFemale()) << "a friend's and a sold monster do not count";
    // A-m1 and A-f1 are of one species, so they make no pair.
    EXPECT_FALSE(viewModel->IsEnableBreedingButton()) << "the frames still show what is owned";
}

TEST(GetMountMonsterInfoPopupTest, QuestsPairTextsWithQuestsAndASectionWithoutQuestsHides) {
    const auto trigger = Trigger({}, Entry(141, {"High", "Low", "Rare"}, {"Field Notes", "Deep Woods"}));
    const auto viewModel = Make<GetMountMonsterInfoPopupViewModel>();
    viewModel->Setup(*trigger, {});
    EXPECT_FALSE(viewModel->IsBreedingInfo());
    EXPECT_FALSE(viewModel->IsEnableBreedingButton());
    ASSERT_TRUE(viewModel->IsQuestInfo());
    const auto target = viewModel->QuestInfo();
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->IsShowGengerPossession());
    ASSERT_EQ(target->Quests().Count(), 2) << "as many as the shorter list";
    EXPECT_EQ(target->Quests()[0]->ProbabilityText(), "High");
    EXPECT_EQ(target->Quests()[1]->Name(), "Deep Woods");
    EXPECT_TRUE(target->Quests()[0]->IsEnableLine());
    EXPECT_TRUE(target->Quests()[1]->IsEnableLine()) << "the last text has no quest, so no element lacks its line";

    // With two texts the entry at index 1 belongs to the last text and loses its line; with the
    // three texts above it was not the last and kept it.
    const auto twoAndTwo = Trigger({}, Entry(141, {"High", "Low"}, {"Field Notes", "Deep Woods"}));
    viewModel->Setup(*twoAndTwo, {});
    EXPECT_FALSE(viewModel->QuestInfo()->Quests()[1]->IsEnableLine());

    // One text and no quest pair up to nothing, so the section hides. The same view model showed
    // quests before, so Setup must also clear the earlier state.
    const auto noQuests = Trigger({SPECIES_A, SPECIES_B}, Entry(141, {"High"}, {}));
    viewModel->Setup(*noQuests, {});
    EXPECT_FALSE(viewModel->IsQuestInfo());
    // An empty record has neither target nor parents, and Setup has to accept that.
    const auto noTarget = Record<TriggerParamMountMonsterObtainModel>("{}");
    viewModel->Setup(*noTarget, {});
    EXPECT_FALSE(viewModel->IsQuestInfo());
    EXPECT_FALSE(viewModel->IsBreedingInfo());
}

TEST(GetMountMonsterInfoPopupTest, AQuestsButtonHandsItsQuestOn) {
    const auto trigger = Trigger({}, Entry(141, {"High"}, {"Field Notes"}));
    const auto viewModel = Make<GetMountMonsterInfoPopupViewModel>();
    viewModel->Setup(*trigger, {});
    Ptr<ModifiedQuestModel> chosen;
    viewModel->OnClickQuest = [&](const Ptr<ModifiedQuestModel>& quest) { chosen = quest; };
    // ClickQuest takes the row's view model, while the callback receives the quest record behind
    // it.
    viewModel->ClickQuest(viewModel->QuestInfo()->Quests()[0]);
    EXPECT_EQ(chosen, trigger->ObtainTargetMountMonsterQuestDrop->DropQuests[0]);
}

/// The screen below the popup that takes its pair to breeding.
class BreedingHandOffScene : public UIScene<> {
public:
    bool OnGoToBreeding(const Value& value) {
        breeding = value.As<Ptr<BreedingSceneParameter>>();
        return true;
    }

    Ptr<BreedingSceneParameter> breeding;
};

// Ties the popup's event to the handler; without this entry the pair would not reach
// OnGoToBreeding.
VELK_REGISTER(BreedingHandOffScene) {
    VELK_SCENE_EVENT(GetMountMonsterInfoPopupScene::SceneEvent::GoToBreeding, OnGoToBreeding);
}

// Owns a female of the first parent and a male of the second, so the only pair is B-m1+A-f1, the
// reverse of the parents' order. The monsters belong to "me" by default, which must match the
// signed-in user for them to count.
struct GetMountMonsterInfoPopupSceneTest : testing::Test {
    GetMountMonsterInfoPopupSceneTest() {
        StartScreens();
        SignIn("me");
        Owned("A-f1");
        Owned("B-m1");
    }

    Handle<GetMountMonsterInfoPopupScene> Open() {
        const auto param = Make<GetMountMonsterInfoPopupScene::Parameter>();
        param->TriggerParam = Trigger({SPECIES_A, SPECIES_B}, Entry(141, {"High"}, {"Field Notes"}));
        param->QuestOpenParam = QuestOpenParam{.QuestGroupId = 1004, .QuestId = 100500023};
        const auto popup = PushScreen<GetMountMonsterInfoPopupScene>(Value(param));
        SettleScreens();
        return popup;
    }

    OffScreen screen;
};

TEST_F(GetMountMonsterInfoPopupSceneTest, TheBreedButtonFadesOutAndHandsThePairAndTheQuestBelow) {
    // The receiving screen is pushed first so that it lies under the popup.
    const auto below = PushScreen<BreedingHandOffScene>();
    const auto popup = Open();
    ASSERT_EQ(TopScreen(), popup);
    EXPECT_TRUE(FindUIText("Kind 121"));
    EXPECT_TRUE(FindUIText("Field Notes"));
    screen.Screenshot("obtain-popup");
    Tap(FindUI("Breeding/Breed"));
    // The hand-over comes after the fade, so the test waits its full length and a little more.
    RunSeconds(GetMountMonsterInfoPopupScene::FADE_OUT_TIME + 0.2f);
    ASSERT_TRUE(below->breeding);
    EXPECT_EQ(below->breeding->MaleUserMountMonsterId, "B-m1");
    EXPECT_EQ(below->breeding->FemaleUserMountMonsterId, "A-f1");
    ASSERT_TRUE(below->breeding->ReturnQuest);
    EXPECT_EQ(below->breeding->ReturnQuest->QuestId, 100500023);
}

TEST_F(GetMountMonsterInfoPopupSceneTest, WithoutAScreenToTakeThePairThePopupComesBack) {
    const auto popup = Open();
    Tap(FindUI("Breeding/Breed"));
    RunSeconds(1.5f);
    EXPECT_EQ(TopScreen(), popup);
    // Being on top is not enough: closing shows that the popup also takes input after the fade.
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_NE(TopScreen(), popup) << "the popup takes taps again";
}

} // namespace
} // namespace Velk
