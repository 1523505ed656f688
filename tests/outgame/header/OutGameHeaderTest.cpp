/*
 * Drives the shared header through pushed screens and compares what it shows with what the top
 * screen asks for. HeaderScreen passes its parameter's frames and title to the header and records
 * the taps that come back. Some tests look up the objects in view, others read the view model
 * behind them, and a few build a view model with no screen at all. The last test stages the header
 * with a notification in two languages and takes a picture of each.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/SystemUI.h"
#include "app/widgets/labels/TextFitting.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/header/UIOutGameHeaderViewModelExtensions.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/notifications/UINotification.h"
#include "outgame/quests/rank/UIRankUpHeaderViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"

using namespace Velk;
using namespace Testing;

using FrameType = UIOutGameHeaderViewModel::FrameType;

namespace Testing {

// The defaults ask for no frames and no home button. An empty title matters too: the Title frame
// then shows without its NamePlate.
struct HeaderScreenParam {
    std::string title;
    std::vector<FrameType> frames;
    bool home = false;
    bool isPopup = false;
};

/// A screen that asks for the header's frames that its parameter names, and notes the header's buttons.
class HeaderScreen : public UIScene<HeaderScreenParam>, public IHasOutGameHeader, public IRequireSharedSceneUI {
public:
    GameSceneType GetGameSceneType() const override {
        return Param().isPopup ? GameSceneType::Popup : GameSceneType::Default;
    }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override { return Param().title; }
    bool IsActiveHome() const override { return Param().home; }
    bool IsActiveFrame(FrameType type) const override {
        // Both iterators below must come from one vector, which the local copy ensures whatever
        // Param() hands back.
        const std::vector<FrameType> frames = Param().frames;
        return std::ranges::find(frames, type) != frames.end();
    }

    std::vector<std::string> clicks;

    // Unlike the other two handlers, this one also completes the screen, so a tap on Back uncovers
    // the screen below.
    bool OnClickBack() {
        clicks.emplace_back("back");
        Complete();
        return true;
    }
    bool OnClickHome() {
        clicks.emplace_back("home");
        return true;
    }
    bool OnClickOrb() {
        clicks.emplace_back("orb");
        return true;
    }

private:
    VELK_REFLECT(HeaderScreen);

    // The layout is added under the name Body before OpenUI asks for that name.
    void StartImpl() override {
        AddSampleLayout("Body");
        OpenUI("Body", false);
        SetupOutGameHeader();
    }
};

// Links the header's click events to the handlers above, which is how a tap ends up in clicks.
VELK_REGISTER(HeaderScreen) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, OnClickBack);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_HOME, OnClickHome);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_ORB, OnClickOrb);
}

} // namespace Testing

namespace {

class HeaderTest : public ScreenTest {
protected:
    Handle<HeaderScreen> Push(HeaderScreenParam param) { return PushScreen<HeaderScreen>(std::move(param)); }

    // Taken from the scene manager's controller, so the tests speak to the header that the pushed
    // screens share.
    static Ptr<UIOutGameHeaderViewModel> Header() {
        return AppGameSceneManager::I()->GetComponent<UIOutGameHeaderController>()->GetViewModel();
    }

    /// The parts of the header in view, as the player sees them.
    static std::string Shown() {
        // Lists the last path segment of each part found, in the order of the array and not by
        // position on screen: Strip, Left/Back and Right/Orb/Buy give "Strip Back Buy". With
        // nothing in view the result is empty. A part outside the array goes unreported, so a new
        // one has to be added there before a test can expect it.
        std::string shown;
        for (const char* part :
             {"Strip", "Left/Back", "Left/Home", "Left/TitleFrame", "Left/TitleFrame/NamePlate", "Right/Money",
              "Right/Orb", "Right/Orb/Buy", "Right/Exp", "Left/Rankup", "Right/MenuButton"}) {
            if (FindUI(std::string("Bar/") + part)) {
                // Strip has no slash, so the search gives null and the whole name is used.
                const char* slash = std::strrchr(part, '/');
                shown += std::string(shown.empty() ? "" : " ") + (slash ? slash + 1 : part);
            }
        }
        return shown;
    }
};

} // namespace

TEST_F(HeaderTest, AScreenShowsTheFramesItAsksForAndItsTitle) {
    Push({.title = "Party", .frames = {FrameType::Title}});
    EXPECT_EQ(Shown(), "Strip Back TitleFrame NamePlate");
    EXPECT_EQ(TextOfUI("NamePlate/Title"), "Party");

    // The Title frame without a title drops NamePlate but keeps the strip and the back button.
    // Asking for Orb brings its Buy button along.
    Push({.frames = {FrameType::Title, FrameType::Money, FrameType::Orb}, .home = true});
    EXPECT_EQ(Shown(), "Strip Back Home TitleFrame Money Orb Buy");
}

TEST_F(HeaderTest, ATitleWiderThanThePlateIsSqueezedOntoOneLine) {
    const auto title = [] { return FindUI("NamePlate/Title"); };
    Push({.title = "Party", .frames = {FrameType::Title}});
    // The height of a short title is the yardstick for one line and is read before the next screen
    // replaces the text.
    const float oneLine = title()->GetComponent<Text>()->PreferredHeight();
    Push({.title = "A title far too long for the plate", .frames = {FrameType::Title}});
    RunFrames(2);
    // A wrapped title would be taller, so an equal height proves a single line. The negative rate
    // below shows that the shrinker is at work on it.
    EXPECT_EQ(title()->GetComponent<Text>()->PreferredHeight(), oneLine);
    EXPECT_LT(title()->GetComponent<UITextWidthShrinker>()->CaluculateShrinkRate(), 0);
}

TEST_F(HeaderTest, CompletingAScreenBringsBackTheFramesOfTheOneBelow) {
    const auto a = Push({.title = "A", .frames = {FrameType::Title, FrameType::Orb}});
    Push({.title = "B", .frames = {FrameType::Title, FrameType::Money}});
    EXPECT_EQ(Shown(), "Strip Back TitleFrame NamePlate Money");
    // The tap runs OnClickBack on B, which completes it. The screens must settle before A's frames
    // can be checked.
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), a);
    EXPECT_EQ(Shown(), "Strip Back TitleFrame NamePlate Orb Buy");

    const auto c = Push({.title = "C", .frames = {FrameType::Money}});
    Push({.title = "D", .frames = {FrameType::MenuButton}});
    EXPECT_EQ(Shown(), "MenuButton") << "the back button and the strip go with the title plate, as at home";
    // C lies under D when it completes, yet A ends up on top: D goes with the screen beneath it,
    // and the header skips straight to A's frames.
    c->Complete();
    SettleScreens();
    EXPECT_EQ(TopScreen(), a);
    EXPECT_EQ(Shown(), "Strip Back TitleFrame NamePlate Orb Buy");
}

TEST_F(HeaderTest, APopupWithoutAHeaderKeepsTheOneOfTheScreenBelow) {
    const auto below = Push({.title = "Shop", .frames = {FrameType::Title, FrameType::Orb}, .home = true});
    // Alters the title without the screen knowing. Reading "Shop" again after the popup opens
    // shows that the header is set up anew from the screen below, not merely left alone.
    Header()->SetTitle("changed meanwhile");
    Header()->UpdatePossessionOrb(5);
    const auto popup = PushSample({.name = "Popup", .isPopup = true});
    EXPECT_TRUE(Header()->IsActiveFrame(FrameType::Orb));
    EXPECT_TRUE(Header()->IsActiveHome());
    EXPECT_EQ(Header()->Title(), "Shop");
    EXPECT_EQ(Header()->FrameTransitionAnimation(), UITransitionPlayerBinderEvent::Show);

    popup->Complete();
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_TRUE(Header()->IsActiveFrame(FrameType::Orb));
}

TEST_F(HeaderTest, AScreenWithoutAHeaderHidesItAll) {
    Push({.title = "A", .frames = {FrameType::Title, FrameType::Money}, .home = true});
    PushSample({.name = "Plain"});
    // Walks every index below FRAME_COUNT, so a frame the first screen never asked for is checked
    // as well.
    for (int i = 0; i < UIOutGameHeaderViewModel::FRAME_COUNT; ++i)
        EXPECT_FALSE(Header()->IsActiveFrame(static_cast<FrameType>(i))) << i;
    EXPECT_FALSE(Header()->IsActiveHome());
    EXPECT_EQ(Header()->FrameTransitionAnimation(), UITransitionPlayerBinderEvent::Hide);
}

TEST_F(HeaderTest, TheHeadersButtonsReachTheTopScreen) {
    const auto screen = Push({.title = "Shop", .frames = {FrameType::Title, FrameType::Orb}, .home = true});
    Tap(FindUI("Bar/Left/Home"));
    Tap(FindUI("Bar/Right/Orb/Buy"));
    EXPECT_EQ(screen->clicks, (std::vector<std::string>{"home", "orb"}));

    // The orb shop hides its button until it closes, across screens.
    AppGameSceneManager::I()->GetComponent<UIOutGameHeaderController>()->SetActiveOrbButton(false);
    // This screen asks for no Title, hence no strip or back button, and Buy stays away because the
    // switch belongs to the controller and not to a screen.
    Push({.frames = {FrameType::Orb}});
    EXPECT_EQ(Shown(), "Orb");
}

TEST_F(HeaderTest, ACounterShowsWhatTheHeaderWasTold) {
    Push({.frames = {FrameType::Money, FrameType::Exp}});
    UIOutGameHeaderViewModelExtensions::Exp(Header(), 1500);
    Header()->UpdatePossessionMoney(1234567);
    // The texts are read after a frame has run, which gives them the chance to pick up the new
    // values.
    RunFrames(1);
    EXPECT_EQ(TextOfUI("Bar/Right/Money/Value"), "1,234,567");
    EXPECT_EQ(TextOfUI("Bar/Right/Exp/Value"), "1,500");
}

// The rank gauge fills to the progress, in the colour of its state, and a completed rank wears a star.
TEST_F(HeaderTest, TheRankGaugeFillsInTheColourOfItsState) {
    Push({.frames = {FrameType::Rankup}});
    // The last two rows differ only in the completed flag, which turns the fill from Clear to
    // Complete.
    const struct {
        QuestState important;
        bool completed;
        const char* fill;
    } cases[] = {{QuestState::Locked, false, "Fill"},
                 {QuestState::Accepted, false, "RankUpQuest"},
                 {QuestState::Cleared, false, "Clear"},
                 {QuestState::Cleared, true, "Complete"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fill);
        Header()->RankUpHeader(2, 40, each.important, each.completed, false);
        RunFrames(1);
        // Just one of the four fills may be found, and a progress of 40 must fill it to 0.4. The
        // others give an empty handle, hence the test before the image is read.
        for (const char* fill : {"Fill", "RankUpQuest", "Clear", "Complete"}) {
            const Handle<SceneObject> shown = FindUI(std::string("Rankup/Track/") + fill);
            EXPECT_EQ(static_cast<bool>(shown), std::string(fill) == each.fill) << fill;
            if (shown)
                EXPECT_FLOAT_EQ(shown->GetComponent<Image>()->FillAmount(), 0.4f);
        }
        // This is the star, a separate object from the fill of the same name under Track.
        EXPECT_EQ(static_cast<bool>(FindUI("Rankup/Complete")), each.completed);
    }
}

TEST(HeaderViewModel, SavedFramesComeBackWhileTheHomeButtonKeepsItsLatestState) {
    using namespace UIOutGameHeaderViewModelExtensions;
    const auto header = Make<UIOutGameHeaderViewModel>();
    // The calls nest because each returns the header: the title is set first, then the money, then
    // the menu button.
    MenuButton(Money(Title(header, "Farm"), 10));
    header->SetActiveHome(true);

    header->PushCurrentFrame();
    ClearFrame(header);
    header->SetActiveHome(false);
    EXPECT_FALSE(header->IsActiveFrame(FrameType::Title));
    header->PopCurrentFrame();
    // One push is matched by two pops. The extra one finds nothing saved and must leave the
    // restored frames as they are.
    header->PopCurrentFrame();
    for (const FrameType type : {FrameType::Title, FrameType::Money, FrameType::MenuButton})
        EXPECT_TRUE(header->IsActiveFrame(type));
    EXPECT_FALSE(header->IsActiveFrame(FrameType::Orb));
    // Home was on at the push and off since, so false here shows that the pop does not bring it
    // back.
    EXPECT_FALSE(header->IsActiveHome());

    // End and -1 lie outside the frames, and activating them must have no effect.
    header->ActivateFrame(FrameType::End, true);
    header->ActivateFrame(static_cast<FrameType>(-1), true);
    EXPECT_FALSE(header->IsActiveFrame(FrameType::End));
    header->SetTitle("");
    Title(header);
    EXPECT_TRUE(header->IsActiveFrame(FrameType::Title));
}

TEST(HeaderViewModel, ARankGaugeSetUpWhileHiddenRedrawsWhenItShows) {
    const auto header = Make<UIOutGameHeaderViewModel>();
    const auto rankup = header->RankupHeader();
    int redraws = 0;
    // Counts redraws through the change event of ProgressValue.
    rankup->GetProperty("ProgressValue")->OnValueChangedEvent().Add([&](const Value&) { ++redraws; });
    // The displayed number goes to the even neighbour on a half, so 42.5 gives 42 and 43.5 further
    // down gives 44. The gauge keeps the fraction: 0.425.
    header->RankUpHeader(3, 42.5f, QuestState::Accepted, false, false);
    EXPECT_EQ(rankup->ProgressValue(), 42);
    EXPECT_FLOAT_EQ(rankup->Gauge(), 0.425f);
    EXPECT_EQ(rankup->State(), UIRankUpHeaderViewModel::GaugeState::RankUpQuest);
    // The setup may raise the event itself, so only what comes after this count is attributed to
    // showing the frame.
    const int afterSetup = redraws;
    header->ActivateFrame(FrameType::Rankup, true);
    EXPECT_EQ(redraws, afterSetup + 1);

    // Shown already: no second handler.
    header->RankUpHeader(3, 43.5f, QuestState::Cleared, false, false);
    EXPECT_EQ(rankup->ProgressValue(), 44);
    EXPECT_EQ(rankup->State(), UIRankUpHeaderViewModel::GaugeState::Clear);
    header->ActivateFrame(FrameType::Rankup, false);
    const int afterHiding = redraws;
    header->ActivateFrame(FrameType::Rankup, true);
    // Showing the frame again adds nothing: the redraw owed to the hidden setup was spent the
    // first time, and a setup made in view owes none.
    EXPECT_EQ(redraws, afterHiding);
}

TEST(RankUpHeader, TheGaugeStateFollowsTheImportantQuest) {
    // Completed outranks the quest's state, as the last row shows: Locked alone gives Default,
    // Locked and completed gives Complete.
    const std::tuple<QuestState, bool, UIRankUpHeaderViewModel::GaugeState> cases[] = {
        {QuestState::None, false, UIRankUpHeaderViewModel::GaugeState::Default},
        {QuestState::Locked, false, UIRankUpHeaderViewModel::GaugeState::Default},
        {QuestState::New, false, UIRankUpHeaderViewModel::GaugeState::RankUpQuest},
        {QuestState::Cleared, false, UIRankUpHeaderViewModel::GaugeState::Clear},
        {QuestState::Locked, true, UIRankUpHeaderViewModel::GaugeState::Complete},
    };
    // One view model serves all rows, so each Setup must replace the state left by the row before.
    const auto rankup = Make<UIRankUpHeaderViewModel>();
    for (const auto& [state, completed, expected] : cases) {
        rankup->Setup(1, 50, state, completed, false);
        EXPECT_EQ(rankup->State(), expected) << static_cast<int>(state);
    }
}

namespace {

/// Runs in each language. VELK_SCREENSHOTS gets a picture of the header with a notification under it.
class HeaderPictureTest : public ::testing::TestWithParam<Multilingual::Language> {
protected:
    void SetUp() override { StartScreens(GetParam()); }

    // As a member it is built before SetUp runs, so it exists by the time the screens start.
    OffScreen screen;
};

// Names each run after its language instead of an index.
INSTANTIATE_TEST_SUITE_P(, HeaderPictureTest,
                         ::testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace

TEST_P(HeaderPictureTest, TheHeaderShowsItsTitleCountersAndButtons) {
    // Looked up in the running language and used for both the screen and the check, so one
    // expectation fits both runs.
    const std::string title = TextHolder::HeadingTxt(TextIdHeading::PresentBox);
    PushScreen<HeaderScreen>(HeaderScreenParam{.title = title,
                                               .frames = {FrameType::Title, FrameType::TitleInfo, FrameType::Money,
                                                          FrameType::Orb, FrameType::Exp, FrameType::MenuButton},
                                               .home = true});
    const auto header = AppGameSceneManager::I()->GetComponent<UIOutGameHeaderController>()->GetViewModel();
    header->UpdatePossessionMoney(1234567);
    header->UpdatePossessionOrb(3500);
    header->UpdatePossessionExp(98000);

    const auto banner =
        UIManager::I()->GetSystemUI()->LoadAndOpen("New/UINotification", SystemUI::Priority::UINotification);
    // The queue is handed over only once the banner has finished opening.
    ASSERT_TRUE(RunUntil([&] { return UIStateExtensions::IsFinishOpenOrShow(banner->State()); }));
    const auto queue = Make<InAppNotificationQueue>();
    banner->GetComponent<UINotification>()->SetInAppNotificationQueue(queue);
    queue->Add(Make<InAppNotificationEntry>(InAppNotificationType::InviteFriendBreeding,
                                            TextHolder::HeadingTxt(TextIdHeading::FriendMatingInvitationList)));
    RunSeconds(1);

    // The language in the name keeps the two runs from overwriting each other's picture.
    screen.Screenshot("header-" + EnumName(GetParam()));
    EXPECT_EQ(TextOfUI("NamePlate/Title"), title);
    // Checked while the notification is up, so a banner that blocked these buttons would fail
    // here.
    EXPECT_TRUE(IsReachable(FindUI("Bar/Left/Home")));
    EXPECT_TRUE(IsReachable(FindUI("Bar/Right/MenuButton")));
}
