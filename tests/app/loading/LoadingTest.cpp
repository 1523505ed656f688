/*
 * Drives the loading displays through the UI manager and checks what a player would see of them:
 * rotating tips, the progress indicator and the dotted travel map. Shows and hides take frames to
 * finish, so the tests pass callbacks that set flags and run frames until a flag is set before
 * they look further. LoadingTest supplies the main camera and the tips display, and MapRootTest
 * adds the map and a route to it. ServerTipsTest starts from the network fixture instead, because
 * its tips also come from a server. Default tips go into the Database before the show that uses
 * them.
 */
#include "app/loading/UILoading.h"
#include "app/loading/UILoadingMapRoot.h"
#include "app/loading/UILoadingTips.h"
#include "app/systemui/UIFade.h"
#include "data/account/MenuRecords.h"
#include "data/maps/MapTravelRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "net/store/SaveData.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"

namespace Velk {
namespace {

using namespace Testing;
using State = UILoadingTips::State;

// The message is built from the title, so a tip titled "Mounts" reads "Mounts says hello." and a
// test can work out the message from the title on screen.
Ptr<TipModel> Tip(const std::string& title, const std::string& image) {
    const auto tip = Make<TipModel>();
    tip->Title = title;
    tip->Text = title + " says hello.";
    tip->Image = image;
    return tip;
}

// Keeps the order of the list, so a caller that does not know the order of the rotation has to
// sort the result.
std::vector<std::string> TitlesOf(const std::vector<Ptr<UILoadingTips::TipsData>>& tips) {
    std::vector<std::string> titles;
    for (const auto& tip : tips)
        titles.push_back(tip->Title);
    return titles;
}

/// The loading displays of the UI manager, over the built bundles, with a main camera for the tips to switch off.
class LoadingTest : public ScreenTest {
protected:
    // The tips are looked up once the assets have been started, and the frames at the end give the
    // new components time to start before a test begins.
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
        const auto cameraObject = SceneObject::Create("Stage camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->isMain = true;
        SceneObject::Create("Cameras")->AddComponent<CameraManager>();
        tips = UIManager::I()->GetComponentInChildren<UILoadingTips>();
        RunFrames();
    }

    void Show() {
        // Cleared on each call, so that a second show in the same test is waited for and not taken
        // as done because of the first.
        shown = false;
        UIManager::I()->ShowLoading([this] { shown = true; });
    }

    OffScreen screen;
    Handle<Camera> camera;
    Handle<UILoadingTips> tips;
    bool shown = false;
};

TEST_F(LoadingTest, TipsWithAPictureRotateAndTheRestAreDropped) {
    // Only two of the four can be shown: "Bare" names no picture, and "Lost" names one that is not
    // found.
    Database::I().SetDefaultTips(
        {Tip("Mounts", "tips_mounts"), Tip("Bare", ""), Tip("Lost", "tips_nowhere"), Tip("Elements", "tips_elements")});
    Show();
    // No frame has run since the call, so the requests for the pictures are still open here.
    EXPECT_EQ(tips->GetState(), State::WaitDefaultTipsImageRequest);
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    EXPECT_TRUE(tips->IsShowing());
    EXPECT_EQ(tips->GetState(), State::Running);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_TRUE(UIManager::I()->Fade()->IsCompletedFadeOut());

    std::vector<std::string> titles = TitlesOf(tips->Tips());
    // The order in which the tips rotate is not fixed by this test, so the titles are sorted
    // before they are compared.
    std::ranges::sort(titles);
    EXPECT_EQ(titles, (std::vector<std::string>{"Elements", "Mounts"}));
    const std::string first = TextOfUI("LoadingTips/Title");
    EXPECT_EQ(first, tips->CurrentTip()->Title);
    EXPECT_EQ(TextOfUI("LoadingTips/Message"), first + " says hello.");
    screen.Screenshot("loading-tips");

    // A tip stays for 5 seconds. The looks come at 5.1 and 10.1 seconds, just after a change: with
    // two tips the first change brings the other one and the second brings back the first.
    RunSeconds(5.1);
    EXPECT_NE(TextOfUI("LoadingTips/Title"), first);
    RunSeconds(5);
    EXPECT_EQ(TextOfUI("LoadingTips/Title"), first);
}

TEST_F(LoadingTest, AQuickHideWaitsForTheWholeShowAndItsKeepTimes) {
    Database::I().SetDefaultTips({Tip("Mounts", "tips_mounts")});
    // Taken before the show is asked for, so that the one-second bound below covers the show and
    // the hide together.
    const double asked = Clock::UnscaledTime();
    Show();
    // Short enough that the show is still under way when the hide is asked for.
    RunSeconds(0.2);
    bool hidden = false;
    double showEnded = 0;
    UIManager::I()->HideLoading([&] { hidden = true; });
    // The state changes within the call, although the hide completes only later.
    EXPECT_EQ(tips->GetState(), State::Close);
    // The end of the show is noted in the first check that sees it, with 0 standing for "not yet".
    // This comes before the return, so the time is set even if the show and the hide end in the
    // same frame.
    ASSERT_TRUE(RunUntil([&] {
        if (shown && showEnded == 0)
            showEnded = Clock::UnscaledTime();
        return hidden;
    }));
    EXPECT_TRUE(shown);
    EXPECT_GE(Clock::UnscaledTime() - asked, 1.0);
    // The keep time counts from the end of the show and not from the request, so a slow show does
    // not use it up.
    EXPECT_GE(Clock::UnscaledTime() - showEnded, UILoadingTips::MinimumKeepTime);
    EXPECT_TRUE(camera->IsEnabled()) << "The show switched the camera off after the hide had switched it on";
    // The return to the first state is looked for only after some frames, not directly on the
    // callback.
    RunFrames();
    EXPECT_EQ(tips->GetState(), State::Init);
    EXPECT_FALSE(tips->IsShowing());

    // The next shows go on with the rotation, which holds each tip once however often it is prepared again.
    const Ptr<UILoadingTips::TipsData> kept = tips->Tips().front();
    for (int again = 0; again < 3; ++again) {
        Show();
        ASSERT_TRUE(RunUntil([&] { return shown; }));
        hidden = false;
        UIManager::I()->HideLoading([&] { hidden = true; });
        ASSERT_TRUE(RunUntil([&] { return hidden; }));
    }
    EXPECT_EQ(TitlesOf(tips->Tips()), (std::vector<std::string>{"Mounts"}));
    // Compares pointers: the rotation must still hold the same object, not a new one with the same
    // title.
    EXPECT_EQ(tips->Tips().front(), kept);
}

TEST_F(LoadingTest, AShowDuringAShowAndAHideOfNothingCompleteAtOnce) {
    bool hidden = false;
    // Nothing has been shown yet, so the callback has to run inside the call; no frame runs before
    // the check.
    tips->Hide([&] { hidden = true; });
    EXPECT_TRUE(hidden);

    Database::I().SetDefaultTips({Tip("Mounts", "tips_mounts")});
    Show();
    bool again = false;
    // The second caller is answered within the call, while the first show goes on and has not yet
    // called back.
    tips->Show([&] { again = true; });
    EXPECT_TRUE(again);
    EXPECT_FALSE(shown);
}

TEST_F(LoadingTest, WithoutDefaultTipsTheShowStillCompletes) {
    // The list is not empty but holds a null entry, which has to be passed over as if there were
    // no tip.
    Database::I().SetDefaultTips({nullptr});
    Show();
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    EXPECT_TRUE(tips->IsShowing());
    EXPECT_TRUE(tips->Tips().empty());
    // Longer than the 5 seconds a tip stays, so the time for a change passes while there is no tip
    // to change to.
    RunSeconds(6);
    bool hidden = false;
    tips->Hide([&] { hidden = true; });
    EXPECT_TRUE(RunUntil([&] { return hidden; }));
}

TEST_F(LoadingTest, TheIndicatorShowsOnlyProgressThatIsUnderWay) {
    const Handle<UILoading> loading = UIManager::I()->GetUILoading();
    EXPECT_FALSE(loading->IsShowLoadingProgress());
    UIManager::I()->ShowDownloadingUI();
    RunFrames();
    EXPECT_TRUE(loading->IsShowLoadingProgress());
    EXPECT_FALSE(TextOfUI("Loading/Text").empty());
    const Handle<Slider> bar = FindUI("Progress/Bar")->GetComponent<Slider>();

    // The cases run in order on one bar, and each rejected value must leave the previous one
    // standing. 17 of 40 gives 0.425; then a finished count, a negative count and a fraction above
    // 1 change nothing. Given as a fraction, 1 and 0 are both accepted. The int64_t braces choose
    // the overload that takes a count and a total.
    const std::tuple<std::function<void()>, float, std::string> cases[] = {
        {[&] { loading->SetProgress(int64_t{17}, int64_t{40}); }, 0.425f, "42.50%"},
        {[&] { loading->SetProgress(int64_t{100}, int64_t{100}); }, 0.425f, "42.50%"},
        {[&] { loading->SetProgress(int64_t{-1}, int64_t{100}); }, 0.425f, "42.50%"},
        {[&] { loading->SetProgress(1.5f); }, 0.425f, "42.50%"},
        {[&] { loading->SetProgress(1.0f); }, 1.0f, "100.00%"},
        {[&] { loading->SetProgress(0.0f); }, 0.0f, "0.00%"},
    };
    for (const auto& [set, fraction, label] : cases) {
        set();
        EXPECT_NEAR(bar->NormalizedValue(), fraction, 1e-4);
        EXPECT_EQ(TextOfUI("Progress/Percent"), label);
    }
    screen.Screenshot("loading-indicator");

    UIManager::I()->HideLoadingProgress();
    EXPECT_FALSE(loading->IsShowLoadingProgress());
    EXPECT_FALSE(FindUI("Loading/Icon"));
}

/// A straight route along x, as four control points of one segment.
Ptr<MapMovingPathModel> StraightRoute(float length) {
    // The points lie at 0, one third, two thirds and the whole of the length, and ScaleFactor
    // doubles the route on the map. A length of 0 puts all four on one spot.
    const auto path = Make<MapMovingPathModel>();
    path->StartName = "Harbour";
    path->EndName = "Old Mill";
    path->EndDescription = "Where the river bends.";
    path->ScaleFactor = 2;
    path->RootPos = {10, 20, 0};
    path->EndPos = {length, 0, 0};
    path->PathControlPoints = {{0, 0, 0}, {length / 3, 0, 0}, {2 * length / 3, 0, 0}, {length, 0, 0}};
    return path;
}

class MapRootTest : public LoadingTest {
protected:
    void SetUp() override {
        LoadingTest::SetUp();
        map = UIManager::I()->GetComponentInChildren<UILoadingMapRoot>();
    }

    /// Shows the route and waits until it is drawn.
    void Travel(const Ptr<MapMovingPathModel>& path) {
        // Has to be set before the loading is shown, since a waiting route is what brings up the
        // map in place of the tips.
        UIManager::I()->MapMovingPath = path;
        shown = false;
        UIManager::I()->ShowLoading([this] { shown = true; });
        ASSERT_TRUE(RunUntil([&] { return shown; }));
        EXPECT_TRUE(map->IsShowing());
        EXPECT_FALSE(tips->IsShowing());
        // The show completes before the route is fully drawn, so the dots can be counted only
        // after this second wait. A failed assertion leaves just this helper, and the calling test
        // goes on.
        ASSERT_TRUE(RunUntil([&] { return map->GetState() == UILoadingMapRoot::State::EndDrawRootPoint; }));
    }

    std::vector<Vector3> DotPlaces() const {
        std::vector<Vector3> places;
        for (const auto& dot : map->Dots())
            places.push_back(dot->GetTransform()->LocalPosition());
        return places;
    }

    Handle<UILoadingMapRoot> map;
};

TEST_F(MapRootTest, TheRouteIsDottedEvenlyOnTheScaledMap) {
    // Scaled by 2, the route is 95 long, and a spacing of 30 makes three steps of 31.67.
    Travel(StraightRoute(95 / 2.0f));
    const std::vector<Vector3> places = DotPlaces();
    // Guards the call of front() and makes sure that the loop below has steps to compare.
    ASSERT_GE(places.size(), 3u);
    EXPECT_TRUE(IsNear(places.front(), Vector3(10, 20, 0)));
    for (std::size_t index = 1; index < places.size(); ++index)
        EXPECT_NEAR(places[index].x - places[index - 1].x, 95.0f / 3, 0.01f);
    EXPECT_EQ(TextOfUI("Heading/Name"), "Old Mill");
    EXPECT_EQ(TextOfUI("Start/Name"), "Harbour");
    EXPECT_TRUE(FindUI("Stage/End"));
    screen.Screenshot("loading-map");
    EXPECT_FALSE(camera->IsEnabled());

    bool hidden = false;
    UIManager::I()->HideLoading([&] { hidden = true; });
    ASSERT_TRUE(RunUntil([&] { return hidden; }));
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_FALSE(map->IsShowing());
    EXPECT_TRUE(map->Dots().empty());
    // The hide also takes the route away, so the next loading does not show the map again by
    // itself.
    EXPECT_FALSE(UIManager::I()->MapMovingPath);
}

TEST_F(MapRootTest, ARouteShorterThanOneStepStillEnds) {
    Travel(StraightRoute(20));
    EXPECT_FALSE(map->Dots().empty());

    bool hidden = false;
    UIManager::I()->HideLoading([&] { hidden = true; });
    // The first journey must be hidden completely before the next one sets its route.
    ASSERT_TRUE(RunUntil([&] { return hidden; }));
    Travel(StraightRoute(0));
    // With no length there is nowhere to step to, yet one dot is placed and the end state that
    // Travel waits for is reached.
    EXPECT_EQ(map->Dots().size(), 1u);
}

/// The tips against the development server, whose own tips come after the shown default one.
class ServerTipsTest : public NetworkTest {
protected:
    void SetUp() override {
        // Stored before the screens start, because the test expects the server's titles in
        // English.
        SaveData::SetInt(SaveData::Key::Language, {}, ToNumber(Multilingual::Language::English));
        StartScreens();
        StartAssets();
        Register();
        // So that the default tips are ready first.
        server->Misbehave("/api/tip/list", Fault::Delay(std::chrono::milliseconds(500)));
    }
};

TEST_F(ServerTipsTest, TheServersTipsReplaceThoseNotShownYet) {
    Database::I().SetDefaultTips(
        {Tip("One", "tips_mounts"), Tip("Two", "tips_elements"), Tip("Three", "tips_transfer")});
    const Handle<UILoadingTips> tips = UIManager::I()->GetComponentInChildren<UILoadingTips>();
    bool shown = false;
    tips->Show([&] { shown = true; });
    // One default tip is already on show and stays; the other two give way to the server's three,
    // which makes four. The wait runs in real time because the server holds its answer back by
    // real milliseconds.
    ASSERT_TRUE(RunUntilInRealTime([&] { return shown && tips->Tips().size() == 4; }));
    const std::string first = tips->CurrentTip()->Title;
    EXPECT_EQ(TitlesOf(tips->Tips()), (std::vector<std::string>{first, "Mounts", "Elements", "Account transfer"}));

    // Just past the first change, which must lead to the first of the server's tips and not to
    // another default one.
    RunSeconds(5.1);
    EXPECT_EQ(TextOfUI("LoadingTips/Title"), "Mounts");
}

} // namespace
} // namespace Velk
