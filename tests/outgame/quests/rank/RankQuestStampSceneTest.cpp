#include "outgame/quests/rank/RankQuestStampScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/rank/RankQuestStampViewModels.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using Condition = RankQuestStampListViewModel::CompleteCondition;

/// The card of `count` stamps, the one numbered `performed` waiting for its performance (0 for none).
std::string Card(int count, int performed) {
    std::string stamps;
    for (int no = 1; no <= count; ++no)
        stamps += (no > 1 ? "," : "") + std::string(R"({"no": )") + std::to_string(no) + R"(, "iconId": 2})";
    return R"({"stamps": [)" + stamps + R"(], "performanceStampNo": )" + std::to_string(performed) + "}";
}

struct RankQuestStampSceneTest : testing::Test {
    RankQuestStampSceneTest() {
        StartScreens();
        // The card is the stamp card's release: its own calls are refused without it.
        server.GiveFlags(SignInNewPlayer(), {UserFlagType::RankQuestStamp});
        below = PushSample({.name = "List"});
        server.ForgetRequests();
    }

    Handle<RankQuestStampScene> Open(const std::string& card, bool fromQuest = false) {
        server->Misbehave("/api/rank-quest/stamp-list", Fault::Replace(Answer::FromJson(card)));
        const auto param = Make<RankQuestStampScene::Parameter>();
        param->FromHome = fromQuest;
        param->ShowInFadeOut = fromQuest;
        param->OnComplete = [this] { ++completed; };
        // After a quest the card opens under black.
        if (fromQuest)
            UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {}, 0);
        AppGameSceneManager::I()->Push<RankQuestStampScene>(Value(param));
        SettleScreensAndNetwork();
        return TopScreen().As<RankQuestStampScene>();
    }

    /// Lets the card's timeline run its course.
    void Play(double seconds = 3) {
        RunSeconds(seconds);
        SettleScreensAndNetwork();
    }

    static std::vector<std::string> Animations(const RankQuestStampScene& card) {
        std::vector<std::string> names;
        for (const Ptr<RankQuestStampFrameViewModel> frame : card.ViewModel()->Stamps())
            names.push_back(frame->Animation());
        return names;
    }

    TestServer server;
    OffScreen screen;
    Handle<SampleScreen> below;
    int completed = 0;
};

TEST(RankQuestStampVoiceTest, TheFirstStampTheLastAndThoseBetweenHaveTheirOwnLine) {
    struct Case {
        std::size_t stamps;
        int32_t voice;
    };
    for (const Case& each : {Case{1, 600023}, Case{2, 600024}, Case{5, 600024}, Case{8, 600024}, Case{9, 600025}})
        EXPECT_EQ(RankQuestStampScene::DirectionVoiceNo(each.stamps), each.voice) << each.stamps;
}

TEST_F(RankQuestStampSceneTest, ACardAtRestShowsItsStampsUnderTheHeaderAndItsBackLeavesWithoutACheck) {
    const Handle<RankQuestStampScene> card = Open(Card(3, 0));
    ASSERT_TRUE(card && card->ViewModel());
    screen.Screenshot("rank-quest-stamps-at-rest");
    const std::vector<std::string> shown(3, RankQuestStampFrameViewModel::SHOW_IMMEDIATE);
    std::vector<std::string> expected = shown;
    expected.resize(9, RankQuestStampFrameViewModel::HIDE_IMMEDIATE);
    EXPECT_EQ(Animations(*card), expected);
    EXPECT_EQ(card->ViewModel()->IsCompleted(), Condition::Remained);
    EXPECT_TRUE(FindUI("Bar/Left/Back")) << "the header shows at rest";
    Play();
    EXPECT_FALSE(FindUI("Card/LoopEffect")) << "an unfinished card has no complete loop";
    EXPECT_TRUE(card->ViewModel()->Stamps()[0]->EffectActive()) << "the rest look lights the stamps earned";
    EXPECT_FALSE(card->ViewModel()->Stamps()[3]->EffectActive());
    EXPECT_FALSE(card->ViewModel()->IsActiveTapScreen());

    PressKey(Key::Escape);
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(server.RequestsTo("/api/rank-quest/stamp-check").empty());
}

// The completion's signals lie after the rest look on the card's one timeline, which a card at rest plays too.
TEST_F(RankQuestStampSceneTest, AFullCardAtRestGlowsAsCompleteAndStaysUntilItIsLeft) {
    const Handle<RankQuestStampScene> card = Open(Card(9, 0));
    ASSERT_TRUE(card && card->ViewModel());
    EXPECT_EQ(card->ViewModel()->IsCompleted(), Condition::Completed);
    Play();
    EXPECT_TRUE(card->ViewModel()->ActiveCompleteLoopEffect());
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(card)) << "the completion's closing is not a rest card's";
    screen.Screenshot("rank-quest-stamps-full");

    // The complete loop is a gold frame round the card: it leaves the card's face as it was.
    const Handle<SceneObject> loop = FindUI("Card/LoopEffect");
    ASSERT_TRUE(loop);
    const Vector2 face = ScreenPointOf(FindUI("Card"), {0.06f, 0.5f});
    const Vector2 frame = ScreenPointOf(loop, {0.5f, 0}) + Vector2(0, 7);
    const auto at = [](const Bitmap& drawn, Vector2 point) {
        return drawn.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Bitmap looped = screen.Capture();
    loop->SetActive(false);
    const Bitmap plain = screen.Capture();
    loop->SetActive(true);
    EXPECT_TRUE(IsColor(at(looped, face), at(plain, face).ToColor(), 2)) << "the face is not tinted";
    const Color32 gold = at(looped, frame);
    EXPECT_GT(gold.r, at(plain, frame).r + 40) << "the frame shows";
    EXPECT_GT(gold.r, gold.b + 40) << "the frame is gold";

    Tap(FindUI("Bar/Left/Back"));
    SettleScreensAndNetwork();
    EXPECT_EQ(completed, 1);
}

TEST_F(RankQuestStampSceneTest, ANewStampIsPressedOnAndATapAfterItsVoiceLeavesAndChecksIt) {
    const Handle<RankQuestStampScene> card = Open(Card(2, 2), /*fromQuest=*/true);
    ASSERT_TRUE(card && card->ViewModel());
    EXPECT_FALSE(FindUI("Bar/Left/Back")) << "no header during a performance";
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "the card fades in as it plays";
    EXPECT_FALSE(card->IsEnableEscape()) << "the screens below do not hear it either";
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(card)) << "escape waits for the performance";

    Play();
    EXPECT_EQ(card->ViewModel()->Stamps()[1]->Animation(), RankQuestStampFrameViewModel::START);
    ASSERT_TRUE(card->ViewModel()->IsActiveTapScreen()) << "without a voice the tap comes at once";
    screen.Screenshot("rank-quest-stamp-pressed");
    Tap(FindUI("TapScreen"));
    card->ViewModel()->ClickTapScreen();
    Play(1);
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 1) << "a second tap during the fade-out leaves nothing twice";
    EXPECT_TRUE(UIManager::I()->Fade()->IsFadeOut()) << "it leaves through black, as it came";
    EXPECT_EQ(server.RequestsTo("/api/rank-quest/stamp-check").size(), 1u);
}

// The performed number must name a stamp of the card; one that names none used to leave the timeline paused for good.
TEST_F(RankQuestStampSceneTest, APerformedNumberThatNamesNoStampGoesOnAtOnce) {
    const Handle<RankQuestStampScene> card = Open(Card(2, 7));
    ASSERT_TRUE(card && card->ViewModel());
    Play();
    EXPECT_TRUE(card->ViewModel()->IsActiveTapScreen());
}

TEST_F(RankQuestStampSceneTest, TheNinthStampPlaysTheCompletionAndTheCardLeavesByItself) {
    const Handle<RankQuestStampScene> card = Open(Card(9, 9), /*fromQuest=*/true);
    ASSERT_TRUE(card && card->ViewModel());
    ASSERT_TRUE(RunUntil([&] { return !card || card->ViewModel()->IsCompleted() == Condition::CompleteDirection; }));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->ViewModel()->ActiveCompleteLoopEffect());
    EXPECT_FALSE(card->ViewModel()->IsActiveTapScreen()) << "the full card closes without a tap";
    Play();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(server.RequestsTo("/api/rank-quest/stamp-check").size(), 1u);
}

// A failed stamp list used to leave the card waiting for ever: after a quest, black, and the ending never continued.
TEST_F(RankQuestStampSceneTest, AFailedListCompletesTheCardOnceItsMessageIsClosed) {
    server->Misbehave("/api/rank-quest/stamp-list", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    const auto param = Make<RankQuestStampScene::Parameter>();
    param->ShowInFadeOut = true;
    param->OnComplete = [this] { ++completed; };
    UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {}, 0);
    AppGameSceneManager::I()->Push<RankQuestStampScene>(Value(param));
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit"));
    }));
    EXPECT_EQ(completed, 0);
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    Play(1);
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(UIManager::I()->Fade()->IsFadeOut()) << "it stays black, as after a normal leave";
    EXPECT_TRUE(server.RequestsTo("/api/rank-quest/stamp-check").empty());
}

/// The card over its built 3D scene (or, without the asset host, over none), with the main camera it turns off while it
/// is up.
struct RankQuestStampBackgroundTest : RankQuestStampSceneTest {
    explicit RankQuestStampBackgroundTest(bool assetHost = true) {
        if (assetHost)
            assets = StartAssets();
        cameras = StartMainCamera();
    }

    bool MainCameraOn() const { return cameras->MainCamera()->IsEnabled(); }

    /// The card stands over the middle of its scene: a glow is seen only where it reaches out beyond the card's sides,
    /// through the card's camera and inside the screen.
    static void ExpectSeenBesideTheCard(const RankQuestStampScene& card, const Handle<SceneObject>& glow) {
        const std::vector<Handle<Renderer>> drawn = glow->GetComponentsInChildren<Renderer>();
        ASSERT_FALSE(drawn.empty()) << "a glow that only lights the board is hidden under the card";
        const Vector2 low = ScreenPointOf(FindUI("Card"), {0, 0});
        const Vector2 high = ScreenPointOf(FindUI("Card"), {1, 1});
        const Bounds bounds = drawn.front()->WorldBounds();
        const Handle<Camera> camera = card.BackgroundCamera();
        const Vector3 left = camera->WorldToScreenPoint({bounds.Min().x, bounds.center.y, bounds.center.z});
        const Vector3 right = camera->WorldToScreenPoint({bounds.Max().x, bounds.center.y, bounds.center.z});
        EXPECT_LT(left.x, low.x - 40);
        EXPECT_GT(left.x, 0);
        EXPECT_GT(right.x, high.x + 40);
        EXPECT_LT(right.x, static_cast<float>(camera->PixelWidth()));
        for (const Vector3& side : {left, right}) {
            EXPECT_GT(side.y, low.y) << "level with the card";
            EXPECT_LT(side.y, high.y);
        }
    }

    Handle<ResourceManager> assets;
    Handle<CameraManager> cameras;
};

TEST_F(RankQuestStampBackgroundTest, TheCardLooksThroughItsOwnCameraAndGlowsAsItIsFilled) {
    struct Case {
        int stamps;
        bool redGlow;
    };
    for (const Case& each : {Case{3, false}, Case{9, true}}) {
        const Handle<RankQuestStampScene> card = Open(Card(each.stamps, 0));
        ASSERT_TRUE(card && card->Background()) << each.stamps;
        // At the origin its camera looked at the home town's people and monsters around the card.
        EXPECT_GT((card->Background()->GetTransform()->Position() - Vector3(0, 0, 0)).Magnitude(), 1000)
            << "the card's scene stands away from the town";
        ASSERT_TRUE(card->BackgroundCamera());
        EXPECT_TRUE(card->BackgroundCamera()->IsEnabled());
        EXPECT_FALSE(MainCameraOn()) << "the card's camera stands in for the main one";
        Play();
        const Handle<SceneObject> red = card->Background()->Find("MapEffects/ef_map_factor_glow_red");
        const Handle<SceneObject> blue = card->Background()->Find("MapEffects/ef_map_factor_glow");
        ASSERT_TRUE(red && blue);
        EXPECT_EQ(red->IsActiveSelf(), each.redGlow) << each.stamps;
        EXPECT_EQ(blue->IsActiveSelf(), !each.redGlow) << each.stamps;
        ExpectSeenBesideTheCard(*card, each.redGlow ? red : blue);

        const Handle<SceneObject> background = card->Background();
        Tap(FindUI("Bar/Left/Back"));
        SettleScreensAndNetwork();
        EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
        EXPECT_FALSE(background) << "the scene goes with the card";
        EXPECT_TRUE(MainCameraOn());
    }
}

/// A part of the card's 3D scene that is not there: the whole template, without the asset host, or one child of it. (A
/// bundle that the host lacks takes the common road of a failed load: retry, or back to the title.)
struct MissingStampPart {
    const char* name;
    bool assetHost;
    const char* child;
};

void PrintTo(const MissingStampPart& part, std::ostream* out) {
    *out << part.name;
}

struct RankQuestStampMissingPartTest : RankQuestStampBackgroundTest, testing::WithParamInterface<MissingStampPart> {
    RankQuestStampMissingPartTest() : RankQuestStampBackgroundTest(GetParam().assetHost) {}

    /// Takes the child out of the template that the card will be built from.
    void RemoveFromTemplate(const char* child) {
        template_.Load(AssetPath::FarmScenePrefab::NameData(RankQuestStampScene::BACKGROUND));
        ASSERT_TRUE(RunUntil([this] { return !template_.IsLoading(); }));
        const Ptr<SceneObject> prefab = template_.GetLoadAsset();
        ASSERT_TRUE(prefab);
        const Handle<SceneObject> found = prefab->Find(child);
        ASSERT_TRUE(found) << child;
        DestroyImmediately(found);
    }

    ResourceHolderLoader<SceneObject> template_;
};

// A missing part only changes the look: a new stamp is pressed on, its tap leaves through black, the stamp is checked
// and the ending goes on, with the main camera back; a full card at rest takes its complete look and its back leaves.
TEST_P(RankQuestStampMissingPartTest, OnlyChangesTheLookAndTheCardPlaysAndLeavesAsEver) {
    const MissingStampPart& part = GetParam();
    if (part.child)
        RemoveFromTemplate(part.child);
    const Handle<RankQuestStampScene> card = Open(Card(4, 4), /*fromQuest=*/true);
    ASSERT_TRUE(card && card->ViewModel());
    EXPECT_EQ(bool(card->Background()), part.assetHost);
    if (card->Background() && part.child)
        EXPECT_FALSE(card->Background()->Find(part.child)) << "the card is built from the emptied template";
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut());

    Play();
    EXPECT_EQ(card->ViewModel()->Stamps()[3]->Animation(), RankQuestStampFrameViewModel::START);
    ASSERT_TRUE(card->ViewModel()->IsActiveTapScreen());
    Tap(FindUI("TapScreen"));
    Play(1);
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(server.RequestsTo("/api/rank-quest/stamp-check").size(), 1u);
    EXPECT_TRUE(MainCameraOn());

    UIManager::I()->Fade()->In({}, 0);
    const Handle<RankQuestStampScene> full = Open(Card(9, 0));
    ASSERT_TRUE(full && full->ViewModel());
    Play();
    EXPECT_TRUE(full->ViewModel()->ActiveCompleteLoopEffect());
    Tap(FindUI("Bar/Left/Back"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(MainCameraOn());
}

INSTANTIATE_TEST_SUITE_P(
    , RankQuestStampMissingPartTest,
    testing::Values(MissingStampPart{"Template", false, nullptr}, MissingStampPart{"Glows", true, "MapEffects"},
                    MissingStampPart{"Camera", true, "Camera"}, MissingStampPart{"MapSettings", true, "Mapsettings"}),
    [](const testing::TestParamInfo<MissingStampPart>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Velk
