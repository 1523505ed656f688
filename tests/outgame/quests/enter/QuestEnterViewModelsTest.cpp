/*
 * Drives the view model that pages through the player's parties before a quest and decides whether
 * the shown one may enter. The fixture signs in a sample player and puts three parties into a
 * shared model. Each test passes a quest, that model and a starting index to Setup, then turns
 * pages, switches the mode or updates the model, and reads back the regulation text, the button
 * state and the slots. Quests are built from JSON, so their rules, explaining text and revival
 * flag can be varied.
 */
#include "outgame/quests/enter/QuestEnterViewModels.h"

#include "actors/character/Character.h"
#include "app/shell/GameManager.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample stock's parties 1 to 3; only party 2 holds a Water unit.
struct QuestEnterViewModelsTest : testing::Test {
    // The order matters: the server's start state is chosen before signing in, and the parties are
    // looked up in the Database only after the sign-in and the master data.
    QuestEnterViewModelsTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        LoadTexts();
        using enum FixedDataType;
        LoadMasterData({PlayableCharacter, Character, CharacterProfile, MountMonster});
        PartyList list;
        // Parties are found by number and added in that order, so index 0 is party 1 and the Water
        // party sits at index 1.
        for (int32_t no = 1; no <= 3; ++no)
            list.push_back(
                Database::I().UserParties().Find([no](const Ptr<UserPartyModel>& party) { return party->No == no; }));
        parties->Update(list);
        // Only this view model is counted; those made inside the tests have no callback set.
        viewModel->onChangeEnterButton = [this] { ++enterButtonChanges; };
    }

    /// Water units may not enter.
    static Ptr<QuestModel> Quest(std::string_view description, bool canRevive) {
        // The description is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes. The regulation itself is there even when the description is empty.
        return Record<QuestModel>(std::string(R"({"QuestId": 100500001, "Name": "Thornback Sweep",
            "RecommendedElementalType": 1, "CanRevive": )") +
                                  (canRevive ? "true" : "false") + R"(, "RegulationDescription": ")" +
                                  std::string(description) + R"(", "Regulations": [{"Contents": [
            {"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]}]}]})");
    }

    TestServer server;
    Ptr<SimpleModel<PartyList>> parties = Make<SimpleModel<PartyList>>();
    Ptr<QuestEnterViewModel> viewModel = Make<QuestEnterViewModel>();
    int enterButtonChanges = 0;
};

TEST_F(QuestEnterViewModelsTest, ThePagerGoesRoundAndEachPartyIsJudgedAgainstTheRegulations) {
    viewModel->Setup(Quest("Water units may not enter.", true), parties, 0);
    EXPECT_EQ(viewModel->Title(), "Thornback Sweep");
    EXPECT_TRUE(viewModel->HasRecommendElement());
    EXPECT_EQ(viewModel->PageLength(), 3);

    // The last field is the running total of button changes, not the number made by that step.
    struct Step {
        void (QuestEnterViewModel::*move)();
        int32_t index;
        bool canEnter;
        const char* regulation;
        int changes;
    };
    // From index 0, going back wraps to 2 and going on wraps to 0. Those parties may all enter, so
    // the count stays 0. Index 1 is refused and index 2 admitted again, which makes 1 and then 2:
    // the callback answers a change of verdict, not a change of page.
    const Step steps[] = {
        {&QuestEnterViewModel::ShowPartyPrev, 2, true, "", 0},
        {&QuestEnterViewModel::ShowPartyNext, 0, true, "", 0},
        {&QuestEnterViewModel::ShowPartyNext, 1, false, "Water units may not enter.", 1},
        {&QuestEnterViewModel::ShowPartyNext, 2, true, "", 2},
    };
    for (const Step& step : steps) {
        (viewModel.Get()->*step.move)();
        SCOPED_TRACE(step.index);
        EXPECT_EQ(viewModel->CurrentPartyIndex(), step.index);
        EXPECT_EQ(viewModel->PageIndex(), step.index);
        EXPECT_EQ(viewModel->EnterButtonInteractable(), step.canEnter);
        EXPECT_EQ(viewModel->QuestRegulation(), step.regulation);
        EXPECT_EQ(viewModel->EntranceRegulationActive(), !std::string_view(step.regulation).empty());
        EXPECT_EQ(enterButtonChanges, step.changes);
        ASSERT_TRUE(viewModel->CurrentPartyInfo());
        EXPECT_EQ(viewModel->CurrentPartyInfo()->PartyName(), viewModel->PartyName());
        // Slots are asked for by number starting at 1, unlike the party index, which starts at 0.
        ASSERT_TRUE(viewModel->CurrentPartyInfo()->Unit(1)->PartyUnitModel());
        EXPECT_EQ(viewModel->CurrentPartyInfo()->Unit(1)->PartyUnitModel()->No, 1);
    }
}

TEST_F(QuestEnterViewModelsTest, AQuestWithoutRevivalSaysSoForEveryPartyUnlessItsOwnTextExplainsAFailure) {
    struct Case {
        const char* description;
        int32_t index;
        const char* regulation;
    };
    // The quest's own text wins only when the party fails and there is a text to show. Index 1
    // fails in both of its cases, but with an empty description it falls back to the revival
    // notice. Index 0 passes, so it gets that notice even when a description exists.
    const Case cases[] = {
        {"", 0, "Bookmark of Revival cannot be used in this quest."},
        {"", 1, "Bookmark of Revival cannot be used in this quest."},
        {"Water units may not enter.", 0, "Bookmark of Revival cannot be used in this quest."},
        {"Water units may not enter.", 1, "Water units may not enter."},
    };
    for (const Case& each : cases) {
        const auto fresh = Make<QuestEnterViewModel>();
        fresh->Setup(Quest(each.description, false), parties, each.index);
        EXPECT_EQ(fresh->QuestRegulation(), each.regulation) << each.description << " " << each.index;
        // Lack of revival is only a notice and does not block entry; the button follows the
        // regulations alone.
        EXPECT_EQ(fresh->EnterButtonInteractable(), each.index != 1);
    }
}

TEST_F(QuestEnterViewModelsTest, FreeWalkQuestsAndEmptyRegulationsAdmitEveryPartyAndNoPartiesAdmitNothing) {
    const auto freeWalk = Record<FreeWalkQuestModel>(R"({"QuestId": 200100001, "Name": "Walk"})");
    // Starts at index 1 on purpose: this is the party that the other tests' regulation refuses, so
    // being admitted shows that no rule applied.
    viewModel->Setup(freeWalk, parties, 1);
    EXPECT_TRUE(viewModel->EnterButtonInteractable());
    EXPECT_EQ(viewModel->QuestRegulation(), "");
    EXPECT_FALSE(viewModel->EntranceRegulationActive());
    EXPECT_FALSE(viewModel->HasRecommendElement());

    const auto open = Make<QuestEnterViewModel>();
    open->Setup(Record<QuestModel>(R"({"QuestId": 1, "CanRevive": true, "Regulations": []})"), parties, 1);
    EXPECT_TRUE(open->EnterButtonInteractable()) << "an empty list admits the Water party";

    const auto none = Make<QuestEnterViewModel>();
    none->Setup(Quest("", true), Make<SimpleModel<PartyList>>(), 0);
    EXPECT_FALSE(none->EnterButtonInteractable());
    // With no parties there is no length to wrap by, so turning the page either way must leave the
    // index at 0.
    none->ShowPartyNext();
    none->ShowPartyPrev();
    EXPECT_EQ(none->CurrentPartyIndex(), 0);
    EXPECT_EQ(none->PageLength(), 0);
}

TEST_F(QuestEnterViewModelsTest, TheViewModeSwitchesAllSlotsAndANewlyShownPartyTakesIt) {
    viewModel->Setup(Quest("", true), parties, 0);
    viewModel->ClickViewChange();
    EXPECT_EQ(viewModel->CurrentMode(), PartyEditMode::Equipment);
    EXPECT_TRUE(viewModel->CurrentPartyInfo()->Unit(2)->EquipmentModeActivate());
    // The next party was not on show when the mode was switched, so it has to receive the mode
    // when the page turns.
    viewModel->ShowPartyNext();
    EXPECT_EQ(viewModel->CurrentPartyInfo()->Mode(), PartyEditMode::Equipment);
    EXPECT_TRUE(viewModel->CurrentPartyInfo()->Unit(3)->EquipmentModeActivate());
    viewModel->ClickViewChange();
    EXPECT_EQ(viewModel->CurrentMode(), PartyEditMode::Character);
    EXPECT_TRUE(viewModel->CurrentPartyInfo()->Unit(1)->CharacterModeActivate());
}

TEST_F(QuestEnterViewModelsTest, AUnitTapNamesTheShownPartyAndANewListKeepsThePositionWithinIt) {
    viewModel->Setup(Quest("", true), parties, 2);
    std::vector<std::pair<int32_t, int32_t>> taps;
    // A tap may come without a unit, which is recorded as 0. The expected pair {2, 3} is unit
    // number 2 in party number 3, the party at index 2.
    viewModel->onClickUnit = [&](const Ptr<UserPartyUnitModel>& unit, int32_t partyNo) {
        taps.emplace_back(unit ? unit->No : 0, partyNo);
    };
    const Ptr<QuestEnterPartyInfoViewModel> info = viewModel->CurrentPartyInfo();
    info->ClickUnit(info->Unit(2));
    EXPECT_EQ(taps, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}}));
    // The view model follows the shared model without another Setup. Index 2 lies beyond a list of
    // one, so the position has to fall back to 0.
    parties->Update({parties->GetValue().front()});
    EXPECT_EQ(viewModel->CurrentPartyIndex(), 0);
    EXPECT_EQ(viewModel->PageLength(), 1);
}

} // namespace
} // namespace Velk
