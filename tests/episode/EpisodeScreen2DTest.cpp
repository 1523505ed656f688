/*
 * Checks the episode's 2D screen, the item picture shown on it, and the talk view whose cameras
 * draw into a render texture. The fixture places the screen and the item presenter under one
 * widget; its tests move the item between that home and the screen's item node and read its
 * parent, alpha and texture along the way. Fades and clips advance as the test runs frames or
 * seconds, so a check straight after a call sees the starting state and one after a run sees the
 * end. The talk view tests use no fixture: they build their own view and destroy it at the end.
 */
#include "app/animation/SimpleAnimationController.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/commands/ScreenEffectCommands.h"
#include "episode/ui/CanvasGroupController.h"
#include "episode/ui/EpisodeModelRenderers.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeItemPresenter.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

/// The item presenter's layout beside the 2D screen's, set up as the episode screen sets them up.
class EpisodeScreen2DTest : public testing::Test {
protected:
    void SetUp() override {
        // Both templates hang under one widget, as its children "Screen" and "Item". The widget's
        // own transform is therefore the item's first parent, which the tests compare against as
        // its home.
        const Handle<SceneObject> widget =
            Testing::ShowWidget(R"("/Screen": {"template": "UI/New/Episode/UIEpisode2D"},)"
                                R"("/Item": {"template": "UI/New/Episode/UIEpisodeItemPresenter"})");
        home = widget->GetTransform();
        screen = home->Find("Screen")->GetSceneObject()->GetComponent<UIEpisode2D>();
        item = home->Find("Item")->GetSceneObject();
        presenter = item->GetComponent<UIEpisodeItemPresenter>();
        group = item->GetComponent<CanvasGroup>();
        picture = item->GetTransform()->Find("Picture")->GetSceneObject()->GetComponent<RawImage>();
        presenter->Setup();
    }

    // The resting state of the item: inactive, back under its first parent, fully clear and
    // holding no texture. Tests call it after set-up and after both ways of hiding, so each of
    // those must restore all four.
    void ExpectHome() {
        EXPECT_FALSE(item->IsActiveSelf());
        EXPECT_EQ(item->GetTransform()->Parent(), home);
        EXPECT_FLOAT_EQ(group->Alpha(), 0);
        EXPECT_EQ(picture->GetTexture(), nullptr);
    }

    Handle<Transform> home;
    Handle<UIEpisode2D> screen;
    Handle<SceneObject> item;
    Handle<UIEpisodeItemPresenter> presenter;
    Handle<CanvasGroup> group;
    Handle<RawImage> picture;
    Ptr<Texture> texture = Make<Texture>(64, 64);
};

TEST_F(EpisodeScreen2DTest, SetupHidesItAndRemembersItsHome) {
    EXPECT_EQ(presenter->DefaultNode(), home);
    ExpectHome();
    // Hiding an item that was not shown must change nothing, neither at once nor after the second
    // in which a clip could have run.
    presenter->Hide();
    RunSeconds(1);
    ExpectHome();
}

TEST_F(EpisodeScreen2DTest, ShowFadesInAtTheItemNodeAndHideGoesHomeAfterItsClip) {
    ASSERT_TRUE(screen->ItemNode());
    // A scale of 3 is set beforehand so that the check for a scale of 1 further down proves that
    // showing resets it, and does not just find the value it had from the layout.
    item->GetTransform()->SetLocalScale({3, 3, 3});
    presenter->Show(texture, screen->ItemNode());
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    EXPECT_EQ(picture->GetTexture(), texture);
    EXPECT_LT(group->Alpha(), 1) << "faded in by its clip";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(1, 1, 1));

    // The item keeps its place and stays active while the hiding clip plays. Moving it home at
    // once would make it jump away from the item node in mid-fade.
    presenter->Hide();
    EXPECT_TRUE(item->IsActiveSelf()) << "until the hiding clip ends";
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    RunSeconds(1);
    ExpectHome();
}

TEST_F(EpisodeScreen2DTest, TheImmediateFormsSkipTheClips) {
    presenter->ShowImmediate(texture, screen->ItemNode());
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(picture->GetTexture(), texture);
    presenter->HideImmediate();
    ExpectHome();
}

TEST_F(EpisodeScreen2DTest, TheTwoDScreenStartsHiddenAndItsStartAnimationOpensTheTalk) {
    using Type = CanvasGroupController::CanvasType;
    screen->Setup(true);
    const Handle<CanvasGroup> menu = screen->CanvasGroups()->Group(Type::MenuButtonGroup);
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->Alpha(), 0) << "hidden at set-up";
    const Handle<CanvasGroup> view = home->Find("Screen/View")->GetSceneObject()->GetComponent<CanvasGroup>();
    const auto picture = Make<RenderTexture>(64, 36);
    // The view is null here: the picture alone must be enough for the screen to put it on its view
    // image.
    screen->ShowView(nullptr, picture);
    EXPECT_EQ(screen->ViewImage()->GetTexture(), picture);

    int completed = 0;
    screen->PlayEpisodeStartAnimation([&] { ++completed; });
    EXPECT_FLOAT_EQ(menu->Alpha(), 1) << "the menu row shows at once";
    EXPECT_EQ(completed, 0) << "until the talk has opened";
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(view->Alpha(), 1);
}

TEST_F(EpisodeScreen2DTest, CanvasFadesReachTheirEndAndSkipMissingGroups) {
    using Type = CanvasGroupController::CanvasType;
    const Handle<CanvasGroupController> groups = screen->CanvasGroups();
    const Handle<CanvasGroup> menu = groups->Group(Type::MenuButtonGroup);
    menu->SetAlpha(0);
    int completed = 0;
    // Message is named before the menu row, so a fade that gave up at a group it cannot find would
    // leave the menu row at 0 and the callback uncalled.
    screen->StartRoutine(groups->FadeCanvas(0.5f, 1, [&] { ++completed; }, {Type::Message, Type::MenuButtonGroup}));
    Testing::RunFrames(3);
    EXPECT_GT(menu->Alpha(), 0);
    EXPECT_LT(menu->Alpha(), 1);
    EXPECT_EQ(completed, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(menu->Alpha(), 1);
    EXPECT_EQ(completed, 1);
    // The menu row stands at 1 here, so this also covers a fade downwards. Starting the routine
    // runs its first stretch before returning, which is why the alpha and the callback are checked
    // with no frame in between.
    screen->StartRoutine(groups->FadeCanvas(0, 0.25f, [&] { ++completed; }, {Type::MenuButtonGroup}));
    EXPECT_FLOAT_EQ(menu->Alpha(), 0.25f) << "a duration of 0 ends within the call";
    EXPECT_EQ(completed, 2);
}

TEST_F(EpisodeScreen2DTest, TheBackgroundNodeCopiesTheTalkViewsAndTheFrontBaseReachesItsEnd) {
    // With both anchors at the middle the size delta is the size itself, so the screen is exactly
    // 1280 by 720 whatever its own parent measures.
    const Handle<RectTransform> parent = RectTransform::Of(*screen->GetSceneObject());
    parent->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    parent->SetSizeDelta({1280, 720});
    // A path that is not found is reported by name and gives null. The check is an EXPECT because
    // an ASSERT cannot stand in a lambda that returns a value.
    const auto rectAt = [&](const char* path) {
        const Handle<Transform> found = parent->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? RectTransform::Of(*found->GetSceneObject()) : nullptr;
    };
    const Handle<RectTransform> background = rectAt("Background");
    const Handle<RectTransform> front = rectAt("BaseFront");
    const Handle<RectTransform> rect = rectAt("ItemNode");
    const float height = parent->Size().y;
    ASSERT_GT(height, 0);
    // With the parent 720 high, the first case makes the background 720 - 100 = 620 high, so the
    // front must measure 0.5 * 620 - 20 + 100 = 390. In the second both anchors share one point,
    // so the height is 400 whatever the parent's is, and the front must measure 400 + 50 + 320 =
    // 770.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, size, at;
        float expected;
    };
    // p * (H * (aMax - aMin) + s) - y + (H - h), h being the background's own height.
    for (const Case& c : {Case{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -100}, {0, 20}, 0.5f * (height - 100) - 20 + 100},
                          Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {300, 400}, {0, -50}, 400 + 50 + height - 400}}) {
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.size);
        rect->SetAnchoredPosition(c.at);
        screen->ResizeBGNode(rect);
        EXPECT_EQ(background->SizeDelta(), c.size);
        EXPECT_EQ(background->AnchoredPosition(), c.at);
        EXPECT_EQ(background->Pivot(), c.pivot);
        EXPECT_NEAR(front->Size().y, c.expected, 0.01f) << c.pivot.y;
    }
}

TEST(EpisodeTalkViewTest, InitializeDrawsEveryCameraIntoThePictureUnderTheManager) {
    const Handle<SceneObject> view = SceneObject::Create("TalkView");
    const Handle<EpisodeTalkView> talk = view->AddComponent<EpisodeTalkView>();
    const Handle<Camera> near = SceneObject::Create("Near", view->GetTransform())->AddComponent<Camera>();
    const Handle<SceneObject> rig = SceneObject::Create("Rig", view->GetTransform());
    const Handle<Camera> far = SceneObject::Create("Far", rig->GetTransform())->AddComponent<Camera>();
    // The rig is switched off before the view is initialized, so its camera is found only if the
    // search goes into inactive objects and deeper than the view's direct children.
    rig->SetActive(false);
    // As with the item's scale, a value other than 1 is set first so that the later check shows
    // the view's scale being put back under the manager.
    view->GetTransform()->SetLocalScale({2, 2, 2});
    const Handle<SceneObject> manager = SceneObject::Create("Manager");
    manager->GetTransform()->SetLocalScale({1, 1, 1});
    const auto picture = Make<RenderTexture>(64, 36);

    talk->Initialize(manager->GetTransform(), picture, nullptr);
    EXPECT_EQ(talk->Cameras().size(), 2u) << "an inactive rig's camera too";
    EXPECT_EQ(near->targetTexture, picture);
    EXPECT_EQ(far->targetTexture, picture);
    EXPECT_EQ(view->GetTransform()->Parent(), manager->GetTransform());
    EXPECT_EQ(view->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    talk->Dispose();
    Destroy(view);
    Destroy(manager);
}

// The cast stands on the players' layer when the episode builds it and on the enemies' when it is borrowed from the
// field: a rig's camera, which draws the one character lent to it, sees both, and the stage's camera neither.
TEST(EpisodeTalkViewTest, TheRigsCamerasSeeTheCastsLayersAndTheStagesCameraDoesNot) {
    const Handle<SceneObject> view = Instantiate(Resources::Load<SceneObject>("UI/New/Episode/EpisodeTalkView"));
    // Inactive rigs are asked for as well, so the count of 3 holds whether or not the template
    // switches them on.
    const auto rigs = view->GetComponentsInChildren<EpisodeModelRenderProperty>(Inactive::Include);
    ASSERT_EQ(rigs.size(), 3u);
    for (const Handle<EpisodeModelRenderProperty>& rig : rigs) {
        SCOPED_TRACE(rig->GetSceneObject()->Name());
        EXPECT_TRUE(rig->GetCamera()->SeesLayer(LayerDefine::Player));
        EXPECT_TRUE(rig->GetCamera()->SeesLayer(LayerDefine::Enemy));
    }
    const Handle<Camera> stage = view->GetTransform()->Find("Camera")->GetComponent<Camera>();
    EXPECT_FALSE(stage->SeesLayer(LayerDefine::Player));
    EXPECT_FALSE(stage->SeesLayer(LayerDefine::Enemy));
    Destroy(view);
}

// The stage's camera draws the talk into the 2D screen's picture through the screen effects of its graphics: while a
// zoom blur plays, the riverside streaks towards the middle, and the middle, within the blank radius, stays sharp.
TEST(EpisodeTalkViewTest, ThePictureOfTheStageShowsTheZoomBlur) {
    constexpr int WIDTH = 320;
    constexpr int HEIGHT = 180;
    Testing::OffScreen screen{WIDTH, HEIGHT};
    const Handle<SceneObject> root = Instantiate(Resources::Load<SceneObject>("UI/New/Episode/EpisodeTalkView"));
    const Handle<EpisodeTalkView> view = root->GetComponent<EpisodeTalkView>();
    const auto picture = Make<RenderTexture>(WIDTH, HEIGHT);
    view->Initialize(nullptr, picture, nullptr);
    // The riverside picture is switched on by hand before the first capture. A blur can be told
    // from a sharp picture only where there is detail to smear.
    root->GetTransform()
        ->Find("Stage/Background/Picture")
        ->GetSceneObject()
        ->GetComponent<RawImage>()
        ->SetEnabled(true);
    RunFrames(2);
    screen.Capture();
    const Bitmap sharp = Graphics::ReadPixels(*picture);

    const auto blur = Make<ZoomBlurEpisodeCommand>();
    // The blur lasts 0.1 + 5 + 0.1 = 5.2 seconds. The capture after 0.3 seconds falls in the part
    // where it is held, and the one after a further 5.5 seconds, at 5.8, comes after its end.
    blur->Power = 2;
    blur->BlankRadius = 0.3f;
    blur->StartDuration = 0.1f;
    blur->KeepDuration = 5;
    blur->EndDuration = 0.1f;
    blur->ZoomBlurEpisodeCamera(view);
    RunSeconds(0.3);
    screen.Capture();
    const Bitmap blurred = Graphics::ReadPixels(*picture);

    ASSERT_EQ(blurred.pixels.size(), sharp.pixels.size());
    // The channel differences are summed and small ones let pass: 10 + 10 + 4 = 24 still counts as
    // the same colour, 25 does not. Alpha is left out.
    const auto differs = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    std::size_t streaked = 0;
    for (std::size_t i = 0; i < sharp.pixels.size(); ++i)
        streaked += differs(sharp.pixels[i], blurred.pixels[i]) ? 1 : 0;
    // The picture has 320 * 180 = 57600 pixels, so more than 2880 of them must have changed.
    EXPECT_GT(streaked, sharp.pixels.size() / 20) << "the edges of the riverside streak";
    EXPECT_FALSE(differs(sharp.At(WIDTH / 2, HEIGHT / 2), blurred.At(WIDTH / 2, HEIGHT / 2)))
        << "the middle stays sharp";

    RunSeconds(5.5);
    screen.Capture();
    const Bitmap after = Graphics::ReadPixels(*picture);
    std::size_t left = 0;
    for (std::size_t i = 0; i < sharp.pixels.size(); ++i)
        left += differs(sharp.pixels[i], after.pixels[i]) ? 1 : 0;
    EXPECT_EQ(left, 0u) << "sharp again once the blur has fallen";
    Destroy(root);
}

} // namespace
} // namespace Velk
