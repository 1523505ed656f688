/*
 * Shows the two boost dialogs of a free walk, in English and in Japanese. For the confirm dialog,
 * RunFreeWalk starts a quest whose boosts are already running, and the dialog reads them from that
 * quest; the select dialog gets its prices and durations through its parameter and needs no
 * running quest. Labels are found by their path in the UI and compared with the text of the
 * current language.
 */
#include "app/shell/GameManager.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostConfirmScene.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostSelectScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct FreeWalkBoostScreensTest : testing::TestWithParam<Multilingual::Language> {
    // GetParam gives the language, which is set as the screens start and so before any dialog
    // builds its labels.
    FreeWalkBoostScreensTest() {
        StartScreens(GetParam());
        SceneObject::Create("Game")->AddComponent<GameManager>();
    }

    /// The running free walk, its boosts of the kinds given, bought for half an hour that ends in twenty minutes.
    void RunFreeWalk(const char* boostTypes) {
        // boostTypes is spliced in as JSON text, so it has to be an array such as "[1, 2]".
        const auto stage = Record<QuestStageModel>(std::string(R"({"QuestType": 3, "StageType": 1,
            "FreeWalkQuestStage": {"BoostTime": 30, "IsBoostStartReady": false, "BoostTypes": )") +
                                                   boostTypes + "}}");
        // Set on the record and not in the JSON because it depends on the quest clock: a third of
        // an hour from now is 20 minutes. It has to be there before InitalizeQuest receives the
        // stage.
        stage->FreeWalkQuestStage->BoostExpireAt = QuestEventClock::ServerNow().AddHours(1.0 / 3);
        quest->InitalizeQuest(stage, nullptr, nullptr, nullptr);
        // The boost was bought before: its clock runs already, without a request.
        if (const Ptr<FreeWalkBoostController>& boost = quest->GetFreeWalkBoostController())
            boost->StartCount([] {});
    }

    std::string Language() const { return GetParam() == Multilingual::Language::English ? "en" : "ja"; }

    // This initializer runs before the constructor's body, so the quest object exists before the
    // screens start and before the GameManager.
    Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    OffScreen screen;
};

// The running boosts are shown read-only, a group without one says so, and the time left is shown in play.
TEST_P(FreeWalkBoostScreensTest, ShowsWhichKindsRunAndUntilWhen) {
    // Kind 5 belongs to the dialog's second group, so only the mount-monster group says that it is
    // empty. The test below runs the kinds 1 and 2 and expects the reverse.
    RunFreeWalk("[5]");
    ASSERT_TRUE(quest->GetFreeWalkBoostController());
    const auto dialog = PushScreen<FreeWalkQuestBoostConfirmScene>();
    SettleScreens();
    const std::string empty = GetParam() == Multilingual::Language::English ? "No boost set" : "ブースト未設定";
    EXPECT_EQ(TextOfUI("Body/EmptyMoumon"), empty) << "no mount-monster kind runs";
    EXPECT_FALSE(FindUI("Body/EmptyOther")) << "the materials boost runs";
    EXPECT_TRUE(FindUI("MoneyDropAmount/Body/Check"));
    EXPECT_FALSE(FindUI("MoneyDropAmount/Body/Cost")) << "no prices";
    EXPECT_FALSE(FindUI("MoneyDropAmount/Body/Duration")) << "nor a duration on the kinds";
    EXPECT_NE(TextOfUI("Body/EndTime/Text"), "") << "the time left, in play";
    screen.Screenshot("free-walk-running-boosts-" + Language());

    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    // The handle turns false once the dialog it refers to is gone.
    EXPECT_FALSE(dialog);
}

TEST_P(FreeWalkBoostScreensTest, AGroupWithoutARunningBoostSaysSo) {
    RunFreeWalk("[1, 2]");
    PushScreen<FreeWalkQuestBoostConfirmScene>();
    SettleScreens();
    EXPECT_FALSE(FindUI("Body/EmptyMoumon"));
    EXPECT_TRUE(FindUI("Body/EmptyOther"));
}

// The choice names the departure's own price beside the boosts', and each offered kind its duration.
TEST_P(FreeWalkBoostScreensTest, TheChoiceShowsTheDeparturesPriceAndEachKindsDuration) {
    const auto param = Make<FreeWalkQuestBoostSelectParameter>();
    // Only kind 5 has a cost, 2 points a minute. With the single duration of 10 minutes its price
    // is 2 * 10 = 20 pt, while the departure's 5 points keep a label of their own and are not
    // added to it.
    param->CostModel = {
        Record<FreeWalkQuestBoostCostModel>(R"({"BoostType": 5, "RequiredFreeWalkPointPerMinute": 2})")};
    param->TimeModels = {Record<FreeWalkQuestBoostTimeModel>(R"({"TimeId": 3, "Time": 10})")};
    param->DepartureCost = 5;
    PushScreen<FreeWalkQuestBoostSelectScene>(Value(param));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Departure/Value"), "+5 pt");
    const bool english = GetParam() == Multilingual::Language::English;
    EXPECT_EQ(TextOfUI("MoneyDropAmount/Body/Duration/Priced/Label"), english ? "10 min" : "10分");
    EXPECT_EQ(TextOfUI("MoneyDropAmount/Body/Cost"), "20 pt");
    EXPECT_FALSE(FindUI("RareEncount/Body/Duration/Priced")) << "a kind not offered has no price to go with it";
}

// Runs each TEST_P above once per language; the screenshots carry the language in their names so
// that the second run does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Languages, FreeWalkBoostScreensTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
