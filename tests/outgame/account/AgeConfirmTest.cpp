/*
 * Tests the questions put to a player at first start: birthday, tracking and analysis. The plain
 * tests check the models behind the screens, where the year list has a blank entry in its middle
 * and the toggles depend on country, age and the privacy policy. The popup tests run against the
 * server: a date goes from the pickers to a confirmation and is sent only from there, with two
 * counters recording which callback ran.
 */
#include "outgame/account/age/AgeConfirm.h"
#include "AccountScreens.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/startup/consent/StartupDialogData.h"
#include "app/startup/consent/StartupSequence.h"
#include "app/widgets/scrolling/UIDrumrollViewContent.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/account/age/AgeConfirmationPopScene.h"
#include "outgame/account/age/AgeInputPopScene.h"
#include "outgame/account/consent/GlobalStartupConfirmDialogViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

namespace Velk {
namespace {

using namespace Testing;

// The 120 years from 1901 to 2020 and the blank make 121 entries. The blank sits at index 105:
// 2005 is at 104, 2006 at 106.
TEST(AgeConfirm, WithoutAClockTheYearsRunUpTo2020AroundABlankEntry) {
    const AgeConfirm model;
    EXPECT_EQ(model.YearCount(), 120);
    EXPECT_EQ(model.GetYearViewModels().size(), 121u);
    const int blank = model.BlankYearIndex();
    EXPECT_EQ(model.GetYear(blank), AgeConfirm::BLANK);
    EXPECT_EQ(model.GetYear(blank - 1), 2020 - 15);
    EXPECT_EQ(model.GetYear(blank + 1), 2020 - 14);
    EXPECT_EQ(model.GetYear(0), 1901);
    // YearCount leaves out the blank, so it is itself a valid index, that of the last year.
    EXPECT_EQ(model.GetYear(model.YearCount()), 2020);
    EXPECT_EQ(model.GetMonthViewModels().size(), 13u);
    // The blank month comes first, so from there on a month's index equals its number.
    EXPECT_EQ(model.GetMonth(0), AgeConfirm::BLANK);
    EXPECT_EQ(model.GetMonth(12), 12);
}

TEST(AgeConfirm, TheRegistrationSendsTheChosenYearAndMonth) {
    AgeConfirm model;
    model.SetAge(1990, 4);
    const auto api = model.CreateRegisterBirthdayApi();
    EXPECT_EQ(api->Param->Year, 1990);
    EXPECT_EQ(api->Param->Month, 4);
}

// A new object at each call, so the comparisons below can tell the pictures apart by identity.
Ptr<Sprite> Picture() {
    return Make<Sprite>();
}

TEST(StartupDialogData, TheListOfMessagesWinsOverTheNumberedOnesWhichKeepTheirOrder) {
    StartupDialogData data;
    data.MessageImage2 = Picture();
    data.MessageImage4 = Picture();
    // The unset pictures 1 and 3 are left out and leave no gaps in the result.
    EXPECT_EQ(data.MessageImages(), (std::vector{data.MessageImage2, data.MessageImage4}));

    data.MessageImageList = {Picture()};
    EXPECT_EQ(data.MessageImages(), data.MessageImageList);
}

// Goes through every country, so a newly added one is held to the same rule: tracking and analysis
// start as refused unless it is Jp. Us is neither allowed by default nor counted as global.
TEST(StartupSequenceData, OnlyJapanStartsWithTrackingAndAnalysisAllowed) {
    for (const AppCountry country : EnumValues<AppCountry>()) {
        const StartupSequenceData data(country, "");
        EXPECT_EQ(data.AllowedTracking, country == AppCountry::Jp) << EnumName(country);
        EXPECT_EQ(data.AllowedIpAnalysis, country == AppCountry::Jp) << EnumName(country);
        EXPECT_EQ(data.Language, EnumName(country));
        EXPECT_EQ(data.IsGlobal(), country != AppCountry::Jp && country != AppCountry::Us);
    }
}

TEST(GlobalStartupConfirmDialogViewModel, TogglesWriteOnlyTheirOwnAnswerAndSubmitNeedsEveryItem) {
    // With Fr both answers start as false, so one click on a toggle turns its answer to true.
    const auto data = Make<StartupSequenceData>(AppCountry::Fr, "");
    const auto form = Make<GlobalStartupConfirmDialogViewModel>(data);
    form->ClickAnalysisToggle();
    EXPECT_TRUE(data->AllowedIpAnalysis);
    EXPECT_FALSE(data->AllowedTracking);
    form->ClickTrackingToggle();
    EXPECT_TRUE(data->AllowedTracking);

    form->SetConfirmedBirthDay(true);
    form->SetConfirmedTerms(true);
    form->SetConfirmedPrivacyPolicy(true);
    // Three of the five items are confirmed at this point. The toggled answers do not count as
    // having read the two texts.
    EXPECT_FALSE(form->InteractableSubmit()) << "tracking and analysis are unread";
    form->ClickTracking();
    form->ClickIpAnalysis();
    form->UpdateInteractableSubmit();
    EXPECT_TRUE(form->InteractableSubmit());
    // The birthday was confirmed above, so this click takes the confirmation back and submitting
    // is blocked again.
    form->ClickBirthDayToggle();
    EXPECT_FALSE(form->InteractableSubmit());
}

TEST(GlobalStartupConfirmDialogViewModel, TheTogglesWaitForThePrivacyPolicyAndTheAgeOfSixteen) {
    struct Case {
        AppCountry country;
        AppAge age;
        bool tracking;
        bool analysis;
    };
    // Jp allows the analysis toggle at any age shown here, Us and De only from sixteen, and the
    // tracking toggle works for De alone.
    const Case cases[] = {
        {AppCountry::Jp, AppAge::UnderThirteen, false, true}, {AppCountry::Us, AppAge::SixteenOrOver, false, true},
        {AppCountry::Us, AppAge::UnderSixteen, false, false}, {AppCountry::De, AppAge::SixteenOrOver, true, true},
        {AppCountry::De, AppAge::UnderSixteen, false, false},
    };
    for (const Case& each : cases) {
        const auto data = Make<StartupSequenceData>(each.country, "");
        data->Age = each.age;
        const auto form = Make<GlobalStartupConfirmDialogViewModel>(data);
        // Run once before the policy is read, when both toggles must be blocked in every case, and
        // once after it, when country and age decide.
        form->SetupCheckBoxInteractable();
        EXPECT_FALSE(form->InteractableTracking() || form->InteractableAnalysis()) << EnumName(each.country);
        form->SetReadPrivacyPolicy(true);
        form->SetupCheckBoxInteractable();
        EXPECT_EQ(form->InteractableTracking(), each.tracking) << EnumName(each.country) << EnumName(each.age);
        EXPECT_EQ(form->InteractableAnalysis(), each.analysis) << EnumName(each.country) << EnumName(each.age);
    }
}

/// The birthday popups against the development server.
class AgeInputPopSceneTest : public AccountScreenTest {
protected:
    // Registers first, so the popup opens for a signed-in player. The callbacks count their calls,
    // which lets a test tell a repeated call from a single one.
    void SetUp() override {
        Register();
        const auto param = Make<AgeInputPopScene::Parameter>();
        param->onRegister = [this] { ++registered; };
        param->onCancel = [this] { ++cancelled; };
        PushScreen<AgeInputPopScene>(param);
    }

    /// As a turn of each picker ends: it comes to rest on the row and reports it.
    static void Choose(int yearIndex, int month) {
        for (const auto& [picker, index] :
             {std::pair("Pickers/Years", yearIndex), std::pair("Pickers/Months", month)}) {
            // Takes a row index, not a year: the blank entry shifts the later years by one. For
            // months the two are the same.
            const auto drum = FindUI(picker)->GetComponent<UIDrumrollViewContent>();
            drum->MoveTo(index);
            drum->OnSelect(index);
        }
        RunSeconds(1);
    }

    static bool IsBirthdayKnown() { return UserManager::I()->My()->Setting()->IsBirthday; }

    int registered = 0;
    int cancelled = 0;
};

VELK_ACCOUNT_SUITE(AgeInputPopSceneTest);

TEST_P(AgeInputPopSceneTest, TheDateIsRegisteredOnlyAfterItsConfirmation) {
    Screenshot("age-input");
    // Nothing has been chosen yet, so both pickers rest on their blank entries.
    Press("Buttons/Ok");
    EXPECT_TRUE(TopScreen().Is<AgeInputPopScene>()) << "a blank date goes nowhere";

    // The blank is at 105, so twenty rows above it lies 1986, and thirty rows above it, as chosen
    // further down, 1976.
    const int blank = AgeConfirm().BlankYearIndex();
    Choose(blank - 20, 5);
    Press("Buttons/Ok");
    ASSERT_TRUE(TopScreen().Is<AgeConfirmationPopScene>());
    Screenshot("age-confirmation");
    // The path starts at the window, because both popups have buttons of the same names and both
    // may be open.
    Press("UIAgeConfirmationPopWindow(Clone)/Frame/Buttons/Cancel");
    ASSERT_TRUE(TopScreen().Is<AgeInputPopScene>());
    // Going back from the confirmation is neither a registration nor a cancellation, and the input
    // popup stays open for another date.
    EXPECT_EQ(registered + cancelled, 0);

    Choose(blank - 30, 7);
    Press("UIAgeInputPopWindow(Clone)/Frame/Buttons/Ok");
    Press("UIAgeConfirmationPopWindow(Clone)/Frame/Buttons/Ok");
    // The callback runs once the server's answer is in, so this waits in real time instead of for
    // a number of frames.
    ASSERT_TRUE(RunUntilInRealTime([this] { return registered > 0; }));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<AgeInputPopScene>() || TopScreen().Is<AgeConfirmationPopScene>());
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(IsBirthdayKnown());
    const auto sent = server.Requests("/api/user-setting/register-birthday");
    // Only the confirmed date was sent; the one withdrawn before it never reached the server.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_P(AgeInputPopSceneTest, TappingARowChoosesIt) {
    // Finds the text by its exact label and returns its parent, the row that takes the tap.
    // Because the match is exact, "1" does not find 10, 11 or 12. The result is null when no row
    // carries the label.
    const auto rowSaying = [](std::string_view picker, std::string_view label) -> Handle<SceneObject> {
        for (const Handle<Text>& text : FindUI(picker)->GetComponentsInChildren<Text>()) {
            if (text->GetText() == label)
                return text->GetSceneObject()->GetTransform()->Parent()->GetSceneObject();
        }
        return nullptr;
    };
    // Without a server clock the years end at 2020, and the blank entry lies between 2005 and 2006.
    Tap(rowSaying("Pickers/Years", "2005"));
    Tap(rowSaying("Pickers/Months", "1"));
    RunSeconds(1);
    Press("Buttons/Ok");
    ASSERT_TRUE(TopScreen().Is<AgeConfirmationPopScene>());
    EXPECT_EQ(TextOfUI("Date/Year"), "2005");
    EXPECT_EQ(TextOfUI("Date/Month"), "1");
}

/// Each notch of the wheel moves the year by one row, whether the notches come one a frame or many between two
/// frames, and on a popup that has only just been asked for as on one at rest. Turning towards the player goes back
/// in time: from the blank entry, five notches come to 2001.
TEST_P(AgeInputPopSceneTest, EveryNotchOfTheWheelMovesTheYearOnce) {
    // Each case sends five notches in total, so the number in a frame has to divide five: five
    // frames with one notch, or one frame with five.
    const struct {
        const char* how;
        bool reopened;
        int notchesAFrame;
    } cases[] = {
        {"one a frame", false, 1},
        {"all between two frames", false, 5},
        {"all between two frames, as the popup opens", true, 5},
    };
    for (const auto& test : cases) {
        // The fixture's popup serves the first case; each later one opens its own.
        if (&test != &cases[0] && !test.reopened) {
            PushScreen<AgeInputPopScene>(Make<AgeInputPopScene::Parameter>());
        } else if (test.reopened) {
            const auto param = Make<AgeInputPopScene::Parameter>();
            // Pushed directly, so the notches can be sent while the popup is still opening.
            AppGameSceneManager::I()->Push<AgeInputPopScene>(param);
            Handle<SceneObject> years;
            // Runs single frames until the picker can be found, and gives up after 120 so that a
            // popup that fails to open ends the test.
            for (int frame = 0; frame < 120 && !years; ++frame) {
                RunFrames();
                if (TopScreen().Is<AgeInputPopScene>())
                    years = FindUI("Pickers/Years");
            }
            ASSERT_TRUE(years) << test.how;
        }
        const Vector2 point = ScreenPointOf(FindUI("Pickers/Years"));
        // The pointer is placed over the years first, so that the wheel turns that picker.
        Input::PostMouseMove(point);
        for (int sent = 0; sent < 5; sent += test.notchesAFrame) {
            for (int notch = 0; notch < test.notchesAFrame; ++notch)
                Input::PostMouseScroll({0, -1});
            RunFrames();
        }
        // Gives the picker time to come to rest. Five rows up from the blank at 105 is index 100,
        // the year 2001.
        RunSeconds(2);
        const auto months = FindUI("Pickers/Months")->GetComponent<UIDrumrollViewContent>();
        // The confirmation opens only for a complete date, so a month is needed too.
        months->MoveTo(5);
        months->OnSelect(5);
        RunSeconds(1);
        Press("Buttons/Ok");
        ASSERT_TRUE(TopScreen().Is<AgeConfirmationPopScene>()) << test.how;
        EXPECT_EQ(TextOfUI("Date/Year"), "2001") << test.how;
        // Closes the confirmation and then the input popup, so that the next case starts without
        // either.
        Press("UIAgeConfirmationPopWindow(Clone)/Frame/Buttons/Cancel");
        ASSERT_TRUE(TopScreen().Is<AgeInputPopScene>()) << test.how;
        Press("Buttons/Cancel");
        SettleScreens();
    }
}

// Cancelling the input popup itself calls its cancel callback once, closes it and sends nothing,
// unlike cancelling the confirmation, which leads back to it.
TEST_P(AgeInputPopSceneTest, CancellingTheQuestionRegistersNothing) {
    Press("Buttons/Cancel");
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(registered, 0);
    EXPECT_FALSE(TopScreen().Is<AgeInputPopScene>());
    EXPECT_TRUE(server.Requests("/api/user-setting/register-birthday").empty());
}

} // namespace
} // namespace Velk
