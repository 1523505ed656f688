/*
 * Checks that the item picture moves from its own parent to the 2D screen's item node when shown,
 * and back when hidden. The fixture builds both layouts under one widget and runs the presenter's
 * setup before each test, so a test starts from the hidden state. Show and Hide play clips, so
 * their end states are checked after a second of frames, while the immediate forms are checked
 * with no frame in between.
 */
#include "app/animation/SimpleAnimationController.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeItemPresenter.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Testing::RunSeconds;

/// The item presenter's layout beside the 2D screen's, set up as the episode screen sets them up.
class EpisodeItemPresenterTest : public testing::Test {
protected:
    void SetUp() override {
        // The two literals join into one text, whose keys name the children that the Find calls
        // below look up.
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

    // Hidden means all four at once: inactive, back under the first parent, fully transparent and
    // holding no texture.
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

TEST_F(EpisodeItemPresenterTest, SetupHidesItAndRemembersItsHome) {
    EXPECT_EQ(presenter->DefaultNode(), home);
    ExpectHome();
    // Hiding what is already hidden must change nothing, even once a clip has had time to run.
    presenter->Hide();
    RunSeconds(1);
    ExpectHome();
}

TEST_F(EpisodeItemPresenterTest, ShowFadesInAtTheItemNodeAndHideGoesHomeAfterItsClip) {
    ASSERT_TRUE(screen->ItemNode());
    // Scaled away from 1 first, so that the later check passes only if showing resets the scale.
    item->GetTransform()->SetLocalScale({3, 3, 3});
    presenter->Show(texture, screen->ItemNode());
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    EXPECT_EQ(picture->GetTexture(), texture);
    EXPECT_LT(group->Alpha(), 1) << "faded in by its clip";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(1, 1, 1));

    presenter->Hide();
    EXPECT_TRUE(item->IsActiveSelf()) << "until the hiding clip ends";
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    RunSeconds(1);
    ExpectHome();
}

TEST_F(EpisodeItemPresenterTest, TheImmediateFormsSkipTheClips) {
    presenter->ShowImmediate(texture, screen->ItemNode());
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), screen->ItemNode());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(picture->GetTexture(), texture);
    presenter->HideImmediate();
    ExpectHome();
}

} // namespace
} // namespace Velk
