/*
 * Opens the quest start dialog in English and in Japanese and checks its text, its buttons and
 * when it closes. The fixture starts the screens in the language of the test's parameter, Param
 * fills in the quest data, and the dialog's departure callback counts into the fixture. A tap
 * takes effect over some frames, so the tests settle the screens before they look at the dialog's
 * handle, which turns false once the dialog is gone.
 */
#include "ingame/popups/QuestStartDialogScene.h"

#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

struct QuestStartDialog : testing::TestWithParam<Multilingual::Language> {
    QuestStartDialog() { StartScreens(GetParam()); }

    // The accepted count equals the maximum, 5 of 5, so the limit colour applies. The departure
    // callback holds the fixture by plain pointer, so it must not be called after the test has
    // ended.
    Ptr<QuestStartDialogParameter> Param(bool dungeon, bool canTravel) {
        const auto param = Make<QuestStartDialogParameter>();
        param->CurrentAcceptedQuestCount = 5;
        param->MaxAcceptQuest = 5;
        param->IsMaxAccepted = true;
        param->Header = GetParam() == Multilingual::Language::English ? "Quest Accepted" : "クエスト受注";
        param->Description = "Drive the thornbacks off the field before they reach the road.";
        param->TitleName = "Meadow Patrol (SAMPLE)";
        param->MapName = "Greenway Field (SAMPLE)";
        param->ClearCountDescription = "0/3";
        param->ClearCondition = "Defeat 3 enemies";
        param->CanFastTravel = canTravel;
        param->IsDestinationDungeon = dungeon;
        param->OnClickDeparture = [this] { ++departures; };
        return param;
    }
    std::string Language() const { return GetParam() == Multilingual::Language::English ? "en" : "ja"; }

    int departures = 0;
    OffScreen screen;
};

TEST_P(QuestStartDialog, ShowsTheQuestWithTheFullCountInTheLimitColourAndOkCloses) {
    const auto dialog = PushScreen<QuestStartDialogScene>(Value(Param(false, true)));
    EXPECT_EQ(TextOfUI("Accepted/Count"), "5/5");
    const Handle<Text> count = FindUI("Accepted/Count")->GetComponent<Text>();
    EXPECT_EQ(count->GetColor(), UIQuestStartDialog::LIMIT_ACCEPT_COLOR);
    EXPECT_EQ(TextOfUI("Goal/Count"), "0/3");
    screen.Screenshot("quest-start-dialog-" + Language());
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(departures, 0);
}

TEST_P(QuestStartDialog, SettingOutToAFieldKeepsTheDialogAndToADungeonClosesIt) {
    const struct {
        bool dungeon;
        bool stays;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& each : cases) {
        // Both cases share the counter, so it starts from 0 again in each pass.
        departures = 0;
        const auto dialog = PushScreen<QuestStartDialogScene>(Value(Param(each.dungeon, true)));
        Tap(FindUI("Buttons/Departure"));
        SettleScreens();
        EXPECT_EQ(departures, 1);
        EXPECT_EQ(static_cast<bool>(dialog), each.stays) << "dungeon " << each.dungeon;
        // After a field the dialog is still open; it is completed here so that its buttons are
        // gone before the next dialog is looked at.
        if (dialog)
            dialog->Complete();
        SettleScreens();
    }
    PushScreen<QuestStartDialogScene>(Value(Param(false, false)));
    EXPECT_FALSE(FindUI("Buttons/Departure")) << "no departure without fast travel";
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestStartDialog,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
