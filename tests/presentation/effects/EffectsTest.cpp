/*
 * Drives the effect pool through loading, playing, releasing and map changes, then the UI
 * controllers that borrow from it and the event player that decides how an effect is placed.
 * Prefabs are small JSON resources, and asset loads go through futures that a test can finish,
 * fail or cancel by name. Most expectations follow from the two prefabs' timing: a short burst
 * that ends by itself and a loop that does not.
 */
#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectEventPlayer.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/effects/ui/UIAnimationEffectController.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

const int BURST = EffectManager::NameToHash("burst");
const int LOOP = EffectManager::NameToHash("loop");

class EffectsTest : public testing::Test {
protected:
    void SetUp() override {
        // All 5 particles appear at the start and live 0.3 s, so they are still there at 0.2 s and
        // gone by 0.5 s.
        Resources::Add(
            "burst.json",
            R"({"ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 5]], "lifetime": [0.3, 0.3]}}})");
        Resources::Add("loop.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 30}}})");
        manager = SceneObject::Create("Effects")->AddComponent<EffectManager>();
        manager->TemplateSource = [this](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            // The future is recorded before it settles. A name without a resource, such as "slow"
            // or "late", therefore stays pending until the test reaches into `loads` and settles
            // it.
            const auto load = loads[path.AssetName] = Make<Future<Ptr<SceneObject>>>();
            if (const auto asset = Resources::Load<SceneObject>(path.AssetName))
                load->Success(asset);
            return load;
        };
        // Tests play these two without running a frame first, so loads that succeed at once have
        // to complete within this call.
        manager->LoadEffect(std::vector<std::string>{"burst", "loop"});
    }

    Handle<SceneObject> Spawn(std::string_view layout) {
        Resources::Add("Layout.json", layout);
        return Instantiate(Resources::Load<SceneObject>("Layout"));
    }

    Handle<EffectManager> manager;
    std::map<std::string, Ptr<Future<Ptr<SceneObject>>>> loads;
};

TEST_F(EffectsTest, AFinishedEffectReturnsToItsPoolAndItsLeaseEnds) {
    const EffectLease first = manager->Play(BURST, {1, 2, 3});
    const Handle<SceneObject> instance = first->GetSceneObject();
    int releases = 0;
    first->OnRelease = [&] { ++releases; };
    RunSeconds(0.2);
    EXPECT_EQ(instance->GetComponent<ParticleSystem>()->Particles().size(), 5u);
    // This brings the total to 0.5 s, past the particles' lifetime, so the effect ends by itself:
    // the release callback runs once, and the instance is switched off and moved from (1, 2, 3)
    // back to the origin.
    RunSeconds(0.3);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(instance->GetTransform()->Position(), Vector3::Zero());

    const EffectLease second = manager->Play(BURST, {});
    EXPECT_EQ(second->GetSceneObject(), instance);
    // A lease stands for one loan, not for the instance. Although the same object is playing
    // again, the old lease stays ended and throws when used, so its former holder cannot stop the
    // new loan.
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Stop(true), InvalidOperationException);
    // The second loan is still out, so the pool has to supply another instance.
    EXPECT_NE(manager->Play(BURST, {})->GetSceneObject(), instance);
}

TEST_F(EffectsTest, SpareInstancesAreMadeInAdditionAndGoIdle) {
    manager->CreateCache(BURST, 2);
    // This adds 5 to the 2 already there instead of topping them up to 5, which gives 7. The
    // repeated call finds more than 5 and adds none.
    manager->CreateCache(BURST, 5);
    manager->CreateCache(BURST, 5);
    RunFrames();
    const auto& effects = manager->GetContainer(BURST)->effects;
    EXPECT_EQ(effects.size(), 7u);
    EXPECT_TRUE(std::ranges::all_of(effects, &EffectHandler::IsIdle));
}

TEST_F(EffectsTest, RequestsTakeTurnsAndACancelledOneMakesNoContainer) {
    // No request here can yield 99 holders, so a callback that did not run is told apart from one
    // that received none.
    std::size_t holders = 99;
    manager->LoadEffect({"slow", "burst", "slow"}, [&](const EffectManager::Holders& got) { holders = got.size(); });
    const RoutineHandle next = manager->LoadEffect("broken");
    RunFrames(3);
    // The first request still waits for "slow", so the second has not even asked for its asset.
    EXPECT_FALSE(loads.contains("broken"));

    // Cancelling one load does not fail the request: its callback still gets the holder for
    // "burst", and the queue moves on to "broken".
    loads["slow"]->Dispose();
    RunFrames(3);
    EXPECT_EQ(holders, 1u);
    EXPECT_FALSE(manager->IsCacheEffect(EffectManager::NameToHash("slow")));

    // `at` throws if the name is absent, so this line also relies on the second request having
    // started by now.
    loads.at("broken")->Fail(IoException("gone"));
    RunFrames(2);
    EXPECT_FALSE(next.IsRunning());
    ExpectError("broken is not loaded!");
    EXPECT_FALSE(manager->Play(EffectManager::NameToHash("broken"), {}));
}

TEST_F(EffectsTest, AMapChangeSparesWhatIsHeldOrCommon) {
    Ptr<EffectManager::EffectHolder> holder;
    // Keeping the holder from the callback is what protects "loop" from the first release below.
    manager->LoadEffect("loop", [&](const Ptr<EffectManager::EffectHolder>& got) { holder = got; });
    manager->LoadEffect(InGameEffectDefine::STEP_EFFECT);
    // The step effect asks for its asset under this name, which has no resource here, so the test
    // completes the load with the burst prefab.
    loads.at("ef_pm000_dash")->Success(Resources::Load<SceneObject>("burst"));
    const EffectLease busy = manager->Play(BURST, {});
    RunFrames();

    // A playing effect is not protected the way a held one is: "burst" goes and its lease ends.
    // "loop" follows only once the holder is dropped, and the step effect only when the release is
    // forced.
    manager->ReleaseEffects();
    RunFrames();
    EXPECT_FALSE(busy);
    EXPECT_TRUE(manager->IsCacheEffect(LOOP));
    holder = nullptr;
    manager->ReleaseEffects();
    EXPECT_FALSE(manager->IsCacheEffect(LOOP));
    EXPECT_TRUE(manager->IsCacheEffect(InGameEffectDefine::STEP_EFFECT_HASH));
    manager->ReleaseEffects(/*force=*/true);
    EXPECT_FALSE(manager->IsCacheEffect(InGameEffectDefine::STEP_EFFECT_HASH));
}

TEST_F(EffectsTest, FollowsOnlyTrackedChannelsUntilTheTargetIsGone) {
    const Handle<Transform> target = SceneObject::Create()->GetTransform();
    const EffectLease effect = manager->Play(LOOP, {});
    effect->SetupSelectTrack({.Position = {.Freeze = true}, .Rotation = {.Track = true}}, target, {0, 1, 0}, {},
                             Vector3::One());
    // The frozen position ignores the move to x 5 and keeps the offset (0, 1, 0), while the
    // tracked rotation follows the 90 degree yaw, which turns forward from +z to +x.
    target->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    RunFrames();
    EXPECT_EQ(effect->GetTransform()->Position(), Vector3(0, 1, 0));
    EXPECT_NEAR(effect->GetTransform()->Forward().x, 1, 1e-5);
    // A loop has no end of its own, so it is the loss of the target that ends this lease.
    Destroy(target->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, AnInstanceThatWasDestroyedWithItsParentIsReplaced) {
    const auto layout = Spawn(R"({"UIEffectController": {"effectName": "loop", "isOneShot": false},
                                  "UIEffectControllerSyncActive": {"controller": "#"}})");
    EXPECT_TRUE(layout->GetComponent<UIEffectController>()->IsEmitting());
    // The borrowed instance sits below the layout and dies with it. The pool must notice this and
    // make a new one instead of lending the dead one; the count of 1 shows that no dead entry
    // remains.
    Destroy(layout);
    RunFrames(2);
    EXPECT_TRUE(manager->Play(LOOP, {})->IsEmitting());
    EXPECT_EQ(manager->GetContainer(LOOP)->GetCacheCount(), 1);
}

TEST_F(EffectsTest, AnInactiveControllerPlaysOnceItIsActivated) {
    const auto layout = Spawn(R"({"UIEffectController": {"effectName": "loop", "isOneShot": false}})");
    const auto controller = layout->GetComponent<UIEffectController>();
    layout->SetActive(false);
    // The request is remembered while the object is inactive. Once active, 0.2 s at 30 particles a
    // second is time for about 6.
    controller->PlayInactive();
    EXPECT_FALSE(controller->IsEmitting());
    layout->SetActive(true);
    RunSeconds(0.2);
    EXPECT_FALSE(layout->GetComponentInChildren<ParticleSystem>()->Particles().empty());
}

TEST_F(EffectsTest, AnEffectPausedByAFadeKeepsItsParticlesAndIsNotLentOut) {
    const auto layout = Spawn(R"({"RectTransform": {}, "CanvasGroup": {},
        "UIEffectController": {"effectName": "loop", "isOneShot": false},
        "UIEffectControllerSyncCanvasGroupAlpha": {"handlingPauseResume": true}})");
    layout->GetComponent<UIEffectController>()->Play();
    RunSeconds(0.5);
    const auto particles = layout->GetComponentInChildren<ParticleSystem>();
    const std::size_t count = particles->Particles().size();

    // An alpha of 0.4 already counts as faded out, so the instance is switched off but stays on
    // loan. The pool must not take an inactive object for an idle one, or GetEffect would hand it
    // to someone else.
    layout->GetComponent<CanvasGroup>()->SetAlpha(0.4f);
    RunSeconds(2);
    EXPECT_FALSE(particles->GetSceneObject()->IsActiveSelf());
    EXPECT_NE(manager->GetEffect(LOOP)->GetSceneObject(), particles->GetSceneObject());

    layout->GetComponent<CanvasGroup>()->SetAlpha(1);
    RunFrames(2);
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_GE(particles->Particles().size(), count);
}

TEST_F(EffectsTest, AnimationKeysWaitForTheLoadEvenAcrossHiding) {
    const auto layout = Spawn(R"({"UIEffectController": {"effectName": "late"},
        "UIAnimationEffectController": {"loadOnAwake": true, "effectSet": [["glow", "#"]]}})");
    const auto sets = layout->GetComponent<UIAnimationEffectController>();
    // The asset is still pending, since "late" has no resource, so this key cannot start anything
    // yet.
    sets->PlayLoopEffect("glow");
    layout->SetActive(false);
    loads.at("late")->Success(Resources::Load<SceneObject>("loop"));
    RunFrames(3);
    layout->SetActive(true);
    // No frame has run since the object was shown, and nothing emits yet. With the load complete,
    // asking again starts the effect within the call.
    EXPECT_FALSE(layout->GetComponent<UIEffectController>()->IsEmitting());
    sets->PlayLoopEffect("glow");
    EXPECT_TRUE(layout->GetComponent<UIEffectController>()->IsEmitting());
    sets->StopLoopEffect("glow");
    EXPECT_FALSE(layout->GetComponent<UIEffectController>()->IsEmitting());
}

// Plays nothing and notes which placement method was called and at what position. The one-shot
// calls return empty leases.
struct RecordingPlayer : IEffectPlayer {
    using Event = const Ptr<SequenceEvent>&;
    using Node = const Handle<Transform>&;

    void Play(Event, int, const Vector3& at, const Quaternion&, const Vector3&) override { last = {"free", at}; }
    void PlayAndTrack(Event, int, const Vector3& at, const Quaternion&, const Vector3&, Node) override {
        last = {"child", at};
    }
    void PlayAndSelectTrack(Event, int, const EffectHandler::Channels&, const Vector3& at, const Quaternion&,
                            const Vector3&, Node) override {
        last = {"select", at};
    }
    void Stop(Event) override {}
    EffectLease PlayOneShot(int, const Vector3& at, const Quaternion&, const Vector3&) override {
        last = {"one-shot", at};
        return {};
    }
    EffectLease PlayOneShotAndTrack(int, const Vector3& at, const Quaternion&, const Vector3&, Node) override {
        last = {"one-shot child", at};
        return {};
    }
    EffectLease PlayOneShotAndSelectTrack(int, const EffectHandler::Channels&, const Vector3& at, const Quaternion&,
                                          const Vector3&, Node) override {
        last = {"one-shot select", at};
        return {};
    }

    // The empty name means that no play method was called, which is how a refused event is
    // recognised.
    std::pair<std::string, Vector3> last;
};

TEST(EffectEventPlayerTest, TheTrackedChannelsPickHowItIsPlaced) {
    const auto character = SceneObject::Create("Hero")->AddComponent<Character>();
    character->GetTransform()->SetPosition({10, 0, 0});
    EffectEventPlayer event;
    event.Initialize("", false, {0, 1, 0}, {}, Vector3::One());
    // Each call gets a new player, so a result cannot be left over from the previous one.
    const auto play = [&] {
        RecordingPlayer player;
        event.Play(BURST, nullptr, character, player);
        return player.last;
    };
    // With nothing tracked, the offset (0, 1, 0) is added to the character's position (10, 0, 0).
    // With only some channels tracked, the bare offset is passed on instead, and in world mode it
    // is itself the position, whatever is tracked.
    EXPECT_EQ(play(), std::pair(std::string("free"), Vector3(10, 1, 0)));
    event.SetTrack(true, true, true);
    EXPECT_EQ(play(), std::pair(std::string("child"), Vector3(10, 1, 0)));
    event.SetTrack(true, false, true);
    EXPECT_EQ(play(), std::pair(std::string("select"), Vector3(0, 1, 0)));
    event.SetWorld(true);
    EXPECT_EQ(play(), std::pair(std::string("free"), Vector3(0, 1, 0)));

    event.Initialize("tail", true, {}, {}, Vector3::One());
    // The character has no node called "tail", so the event logs an error and plays nothing
    // instead of falling back to the root.
    ExpectError("ノード(tail)がHero");
    EXPECT_EQ(play().first, "");
}

} // namespace
} // namespace Velk
