/*
 * Tests how an emotion's instance is lent out, played and brought home, and how an episode's
 * resources pool, register and release what they load. Playing moves the instance under a given
 * parent, and the clip's end, a release or an unknown clip name returns it to its host. The pool
 * hands out players that are not held, and releasing a player makes it free again. Loads finish
 * over several frames and report through a callback, so the tests wait for a count of callbacks
 * before they look anything up.
 */
#include "episode/EmotionPlayer.h"

#include "episode/EpisodeResource.h"

#include "app/animation/SimpleAnimationController.h"
#include "assets/AssetPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/commands/EmoteAndLayerCommands.h"
#include "episode/stage/EpisodeStageSets.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// An emotion instance whose "pop" clip lasts 0.3 s, lent by a host to a balloon's anchor.
class EmotionPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        const Handle<SceneObject> widget = Testing::ShowWidget(
            R"("/Host": {"RectTransform": {}, "/Emotion": {"RectTransform": {}, "CanvasGroup": {},)"
            R"("SimpleAnimationController": {"entries": [{"name": "pop", "clip": "UI/New/Episode/ItemShow"}]}}},)"
            R"("/Anchor": {"RectTransform": {}})");
        host = widget->GetTransform()->Find("Host");
        anchor = widget->GetTransform()->Find("Anchor");
        instance = host->Find("Emotion")->GetSceneObject();
        player = Make<EmotionPlayer>(host, instance);
        // Set by hand here, as no pool lends this player. It lets the tests see that releasing or
        // disposing clears it.
        player->IsHold = true;
    }

    // Reads the instance itself, not the player, so it can be used just as long as the instance
    // exists.
    Handle<Transform> Parent() const { return instance->GetTransform()->Parent(); }

    Handle<Transform> host;
    Handle<Transform> anchor;
    Handle<SceneObject> instance;
    Ptr<EmotionPlayer> player;
};

TEST_F(EmotionPlayerTest, AClipPlaysUnderItsParentAndGoesHomeAfterItsEnd) {
    int ended = 0;
    Handle<Transform> parentAtEnd;
    player->Play("pop", anchor, 1, [&] {
        ++ended;
        parentAtEnd = Parent();
    });
    // The move to the new parent happens within the call, before any frame runs.
    EXPECT_EQ(Parent(), anchor);
    EXPECT_EQ(player->CurrentClipName(), "pop");
    Testing::RunSeconds(0.2);
    EXPECT_EQ(ended, 0) << "the clip lasts 0.3 s";
    ASSERT_TRUE(Testing::RunUntil([&] { return ended > 0; }, 1));
    EXPECT_EQ(parentAtEnd, anchor) << "the callback runs before the instance goes home";
    EXPECT_EQ(Parent(), host);
    EXPECT_EQ(player->CurrentClipName(), "");
    // Another half second shows that the callback does not come a second time.
    Testing::RunSeconds(0.5);
    EXPECT_EQ(ended, 1);
}

TEST_F(EmotionPlayerTest, ReleaseEndsTheClipWithoutItsCallbackAndFreesThePlayer) {
    int ended = 0;
    player->Play("pop", anchor, 1, [&] { ++ended; });
    Testing::RunSeconds(0.1);
    player->Release();
    EXPECT_FALSE(player->IsHold);
    EXPECT_EQ(Parent(), host);
    EXPECT_EQ(player->CurrentClipName(), "");
    // Released at 0.1 s of 0.3 s, the clip is taken to its last pose, so the next user does not
    // get a half-scaled instance.
    EXPECT_FLOAT_EQ(instance->GetTransform()->LocalScale().x, 1) << "at the clip's end, not reversed";
    Testing::RunSeconds(0.5);
    EXPECT_EQ(ended, 0);
}

TEST_F(EmotionPlayerTest, ALaterPlayKeepsItsParentWhenTheFirstIsCutOff) {
    int first = 0;
    int second = 0;
    player->Play("pop", host, 1, [&] { ++first; });
    // Cuts off the first clip. Its ending must not carry the instance home, away from the parent
    // that this call has just set.
    player->Play("pop", anchor, 1, [&] { ++second; });
    Testing::RunSeconds(0.1);
    EXPECT_EQ(Parent(), anchor);
    EXPECT_EQ(player->CurrentClipName(), "pop");
    ASSERT_TRUE(Testing::RunUntil([&] { return second > 0; }, 1));
    // Whether a clip that is cut off still calls back is left open here; it may do so once at
    // most.
    EXPECT_LE(first, 1);
    EXPECT_EQ(Parent(), host);
}

TEST_F(EmotionPlayerTest, AnUnknownClipEndsAtOnceAndDisposeDestroysTheInstance) {
    int ended = 0;
    player->Play("wave", anchor, 1, [&] { ++ended; });
    // The callback has run inside the call, with no frame in between.
    EXPECT_EQ(ended, 1) << "nobody waits for a clip that is not there";
    EXPECT_EQ(Parent(), host);
    // An empty callback is allowed.
    player->Play("pop", anchor, 1, {});
    player->Dispose();
    EXPECT_FALSE(player->IsHold);
    // The player lets go of its instance at once, while the object itself is gone after the next
    // frame.
    EXPECT_FALSE(player->Instance());
    Testing::RunFrames(1);
    EXPECT_FALSE(instance) << "the instance is destroyed";
    player->Play("pop", anchor, 1, {});
    EXPECT_EQ(player->CurrentClipName(), "pop") << "a disposed player only remembers";
}

// The surprise balloon's pool in an episode's assets, over the built content.
TEST(EmotionPoolTest, APoolGrowsToItsCountLendsFreePlayersAndIsDisposedWithTheAssets) {
    const Handle<SceneObject> host = Testing::ShowWidget(R"("RectTransform": {})");
    const Handle<ResourceManager> assets = Testing::StartAssets();
    Testing::LoadTexts();
    const auto resource = Make<EpisodeResource>(host->GetTransform());
    // The pool is built from content with the first number; the second number has none and stands
    // for a failed load.
    const AssetPath::AssetPathData balloon = AssetPath::EmoteIconBalloon::NameData(1);
    const AssetPath::AssetPathData missing = AssetPath::EmoteIconBalloon::NameData(999);
    int loaded = 0;
    resource->LoadEmotion(balloon, 2, [&] { ++loaded; });
    resource->LoadEmotion(missing, 2, [&] { ++loaded; });
    // The failed load calls back too. If it did not, an episode waiting for its loads would never
    // go on.
    ASSERT_TRUE(Testing::RunUntil([&] { return loaded == 2; }));
    // The count given is for one balloon's pool, and the missing one adds nothing.
    EXPECT_EQ(host->GetTransform()->ChildCount(), 2) << "each instance rests under the host";
    EXPECT_FALSE(resource->GetEmotion(missing)) << "no pool without a template";

    const Ptr<EmotionPlayer> first = resource->GetEmotion(balloon);
    const Ptr<EmotionPlayer> second = resource->GetEmotion(balloon);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsHold);
    // Both players are out, and the pool returns nothing instead of growing by itself.
    EXPECT_FALSE(resource->GetEmotion(balloon)) << "every player is held";
    first->Release();
    EXPECT_EQ(resource->GetEmotion(balloon), first) << "a released player is lent again";

    loaded = 0;
    resource->LoadEmotion(balloon, 1, [&] { ++loaded; });
    ASSERT_TRUE(Testing::RunUntil([&] { return loaded == 1; }));
    // The count is a minimum: asking for 1 takes nothing from the two that exist, and asking for 3
    // adds one.
    EXPECT_EQ(host->GetTransform()->ChildCount(), 2) << "a pool of more than the count stays";
    resource->LoadEmotion(balloon, 3, [&] { ++loaded; });
    ASSERT_TRUE(Testing::RunUntil([&] { return loaded == 2; }));
    EXPECT_EQ(host->GetTransform()->ChildCount(), 3);
    // The first player was lent again and the second was never released, so the player returned
    // can only be the new one.
    EXPECT_TRUE(resource->GetEmotion(balloon)) << "the one added is free";

    // Kept before the release, as the player gives up its instance when it is disposed.
    const Handle<SceneObject> instance = first->Instance();
    resource->ReleaseAllAsset();
    Testing::RunFrames(1);
    EXPECT_FALSE(instance);
    EXPECT_EQ(host->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(first->IsHold);
    EXPECT_FALSE(resource->GetEmotion(balloon));
}

// Props and named textures of an episode's assets, over the built content.
TEST(EpisodeResourceTest, APropIsRegisteredOnceAndANamedTextureHasAKeyOfItsOwn) {
    const Handle<SceneObject> host = Testing::ShowWidget(R"("RectTransform": {})");
    const Handle<ResourceManager> assets = Testing::StartAssets();
    const auto resource = Make<EpisodeResource>(host->GetTransform());
    const AssetPath::AssetPathData prop = AssetPath::Episode_BgPrefab::NameData("tourbg_back");
    EXPECT_FALSE(resource->GetProp(prop, 2)) << "no prop without an instance";
    // Registering without a loaded instance leaves nothing behind, so the same call works later,
    // once the load is done.
    resource->RegisterProp(prop, 2);
    EXPECT_FALSE(resource->GetProp(prop, 2));

    int loaded = 0;
    resource->LoadSceneObject(prop, 2, [&] { ++loaded; }, true);
    ASSERT_TRUE(Testing::RunUntil([&] { return loaded == 1; }));
    resource->RegisterProp(prop, 2);
    const Ptr<EpisodeProp> first = resource->GetProp(prop, 2);
    ASSERT_TRUE(first);
    // The prop refers to the loaded instance itself, not to a copy of it.
    EXPECT_EQ(first->Prop(), resource->GetSceneObject(prop, 2));
    resource->RegisterProp(prop, 2);
    EXPECT_EQ(resource->GetProp(prop, 2), first) << "a prop registered before stays as it was";
    // The number is part of the key: the same path with 3 is another prop.
    EXPECT_FALSE(resource->GetProp(prop, 3));

    // A named texture that the bundle lacks ends its load without one, under a key of its own.
    resource->LoadTexture(prop, "Missing", [&] { ++loaded; });
    // The callback arrives although no texture was found, so those waiting for it can go on.
    ASSERT_TRUE(Testing::RunUntil([&] { return loaded == 2; }));
    EXPECT_FALSE(resource->GetTexture(prop, "Missing"));
    EXPECT_FALSE(resource->GetTexture(prop));
}

// The balloon's load step loads its template, as the screen's balloons are made of it, and an idle instance of it
// beside the other loaded instances.
TEST(EpisodeResourceTest, ABalloonsLoadStepKeepsItsTemplateAndAnIdleInstance) {
    const Handle<SceneObject> host = Testing::ShowWidget(R"("RectTransform": {})");
    const Handle<ResourceManager> assets = Testing::StartAssets();
    const auto resource = Make<EpisodeResource>(host->GetTransform());
    const auto balloon = Make<Show2dEmoteIconEpisodeCommand>();
    balloon->EmoteBalloonId = 1;
    // The load step is a routine run by the host's transform, and its end is seen through the
    // handle.
    const RoutineHandle load = host->GetTransform()->StartRoutine(balloon->Load(resource));
    ASSERT_TRUE(Testing::RunUntil([&] { return !load.IsRunning(); }));
    const AssetPath::AssetPathData path = AssetPath::EmoteIconBalloon::NameData(1);
    // The number is padded to three digits, so 1 becomes "001".
    EXPECT_EQ(path.AssetName, "episodecharaemoteiconballoon_001");
    EXPECT_TRUE(resource->GetPrefab(path));
    // The idle instance is stored under -1. It waits inactive below the host and so is not seen
    // until it is needed.
    const Handle<SceneObject> instance = resource->GetSceneObject(path, -1);
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(instance->GetTransform()->Parent(), host->GetTransform());
}

} // namespace
} // namespace Velk
