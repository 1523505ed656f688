#include "engine/scene/Scene.h"
#include "engine/core/Recycled.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/scene/private/StepLists.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

namespace Engine {
namespace {

using namespace Testing;

std::string trace;

struct Stats : Object {
    int Power = 0;
    Weak<Component> Holder;
};

struct Probe : Component {
    Action<> onCreated;
    Action<> onStarted;
    Action<> onUpdate;
    Action<> onDestroyed;
    Handle<SceneObject> Target;
    std::vector<Ptr<Stats>> Owned;
    Ptr<Asset> Shared;

    void Note(std::string_view step) { trace += GetSceneObject()->Name() + "." + std::string(step) + " "; }
    void WhenCreated() override {
        Note("created");
        onCreated();
    }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override {
        Note("started");
        onStarted();
    }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override {
        Note("destroyed");
        onDestroyed();
    }
    void UpdateStep() override {
        onUpdate();
        trace += "update ";
    }

    Routine DestroyOwnHost() {
        co_await NextFrame();
        DestroyImmediately(GetSceneObject());
        trace += Owned.empty() ? "readable " : "";
        co_await NextFrame();
        trace += "resumed ";
    }

    Routine WaitFor(Wait wait) {
        const std::string local(100, 'x');
        co_await wait;
        trace += "resumed ";
    }
};

struct EarlyProbe final : Component {
    int StepOrder() const override { return -1; }
    void UpdateStep() override {
        trace += "early ";
        if (pausesItself)
            PauseStep(*this, ComponentStep::Update);
    }
    void AfterFrameStep() override { trace += "after "; }

    bool pausesItself = false;
};

struct LateProbe final : Probe {
    int StepOrder() const override { return 1; }
};

/// Counts its frames and nothing else, so that it allocates nothing itself.
struct QuietProbe final : Component {
    void UpdateStep() override { ++Updates; }

    int Updates = 0;
};

/// Says that it asks ahead of its frame step, and notes each time the step lists ask it, with how near it is.
struct AskingProbe final : Component {
    AskingProbe() { AskAheadOfSteps(); }
    void UpdateStep() override {}
    void PrefetchStep(ComponentStep step, int depth) const override {
        // A crowd's members, which have no names, are asked unheard.
        if (step == ComponentStep::Update && !GetSceneObject()->Name().empty())
            trace += GetSceneObject()->Name() + std::to_string(depth) + " ";
    }
};

/// Could ask ahead but does not say so.
struct UnsaidProbe final : Component {
    void UpdateStep() override {}
    void PrefetchStep(ComponentStep /*step*/, int /*depth*/) const override { trace += "unsaid "; }
};

/// Another kind of transform, which takes the place of the one that an object has.
struct OtherTransform final : Transform {};

VELK_REGISTER(OtherTransform) {}

VELK_REGISTER(Stats) {
    VELK_FIELDS(Power, Holder);
}

VELK_REGISTER(Probe) {
    VELK_FIELDS(Target, Owned, Shared);
}

VELK_REGISTER(LateProbe) {}

class SceneGraph : public testing::Test {
protected:
    SceneGraph() { trace.clear(); }
    ~SceneGraph() override { World::Clear(); }

    static Handle<Probe> Add(std::string name, const Handle<Probe>& parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? parent->GetTransform() : nullptr)->AddComponent<Probe>();
    }
    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SceneGraph, AComponentLivesThroughItsStepsInOrder) {
    const Handle<Probe> probe = Add("a");
    EXPECT_EQ(TakeTrace(), "a.created a.enabled ");
    probe->GetSceneObject()->AddComponent<EarlyProbe>();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.started early update after ");

    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Destroy(probe->GetSceneObject());
    EXPECT_EQ(World::FindComponent<Probe>(), probe);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disabled a.enabled early update after a.disabled a.destroyed ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneGraph, APausedStepLeavesTheComponentOutUntilItResumes) {
    const Handle<Probe> probe = Add("a");
    const Handle<EarlyProbe> early = probe->GetSceneObject()->AddComponent<EarlyProbe>();
    early->pausesItself = true;
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a.created a.enabled a.started early update after update after ");
    EXPECT_TRUE(IsStepPaused(*early, ComponentStep::Update));

    // Disabling, deactivating and enabling again keep it out.
    early->SetEnabled(false);
    early->SetEnabled(true);
    probe->GetSceneObject()->SetActive(false);
    probe->GetSceneObject()->SetActive(true);
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "update after ");

    // Resumed by a later component during the step, it is back from the next frame on, in its order.
    early->pausesItself = false;
    probe->onUpdate = [early] { ResumeStep(*early, ComponentStep::Update); };
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "update after early update after ");
    EXPECT_FALSE(IsStepPaused(*early, ComponentStep::Update));

    // Resumed while disabled, it waits until it is enabled.
    probe->onUpdate.Clear();
    PauseStep(*early, ComponentStep::Update);
    early->SetEnabled(false);
    ResumeStep(*early, ComponentStep::Update);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "update ");
    early->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "early update after ");
}

TEST_F(SceneGraph, ShowingATreeEnablesByStepOrderAndThenInTreeOrder) {
    const Handle<Probe> root = Add("a");
    root->GetSceneObject()->AddComponent<LateProbe>();
    const Handle<SceneObject> child = SceneObject::Create("b", root->GetTransform());
    child->AddComponent<LateProbe>();
    child->AddComponent<Probe>();
    Add("c", root);
    root->GetSceneObject()->SetActive(false);
    TakeTrace();

    root->GetSceneObject()->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.enabled b.enabled c.enabled a.enabled b.enabled ");
}

// A crowd shown one by one in a frame, as enemies pop, enables more components than are sorted in place, each
// object's in step order but the batch not: they still start by step order, and among those of one order in the order
// they were shown.
TEST_F(SceneGraph, ALargeBatchStartsByStepOrderAndThenInTheOrderOfShowing) {
    constexpr int MEMBERS = 50;
    std::vector<Handle<SceneObject>> members;
    std::string started;
    for (int i = 0; i < MEMBERS; ++i) {
        const std::string name = "m" + std::to_string(i);
        members.push_back(SceneObject::Create(name));
        members.back()->SetActive(false);
        members.back()->AddComponent<LateProbe>();
        members.back()->AddComponent<Probe>();
        started += name + ".started ";
    }
    RunFrames();
    TakeTrace();

    for (const Handle<SceneObject>& member : members)
        member->SetActive(true);
    TakeTrace();
    RunFrames();
    const std::string trace = TakeTrace();
    EXPECT_EQ(trace.substr(0, trace.find("update")), started + started);
}

TEST_F(SceneGraph, CreationWaitsForActivationAndMayUndoIt) {
    const Handle<SceneObject> object = SceneObject::Create("a");
    object->SetActive(false);
    const Handle<Probe> probe = object->AddComponent<Probe>();
    probe->onCreated = [object] { object->SetActive(false); };
    Add("b", probe);
    EXPECT_FALSE(probe->StartRoutine(probe->WaitFor(NextFrame())).IsRunning());
    EXPECT_EQ(TakeTrace(), "");

    object->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.created ");
    object->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.enabled b.created b.enabled ");
}

TEST_F(SceneGraph, DestroyingInTheMiddleOfAStepIsSafe) {
    const Handle<Probe> first = Add("a");
    const Handle<Probe> second = Add("b", first);
    Add("c");
    const Ptr<Probe> pinned = second.Pin();
    RunFrames();
    TakeTrace();

    first->onUpdate = [first] { DestroyImmediately(first->GetSceneObject()); };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disabled b.disabled a.destroyed b.destroyed update update ");
    EXPECT_THROW(second->Owned.clear(), NullReferenceException);
    EXPECT_TRUE(pinned->IsDestroyed());
    EXPECT_TRUE(pinned->Owned.empty());
}

TEST_F(SceneGraph, ADestroyNoticeMayDestroyAnAncestorAndAskForTheFreeing) {
    const Handle<Probe> root = Add("a");
    const Handle<Probe> middle = Add("b", root);
    const Handle<Probe> leaf = Add("d", Add("c", middle));
    leaf->Owned.push_back(Make<Stats>());
    const Weak<Stats> owned = leaf->Owned.front();
    middle->onDestroyed = [root] {
        DestroyImmediately(root->GetSceneObject());
        World::FreeDestroyed();
    };
    TakeTrace();

    // The root's destruction takes the rest of the tree along, each told once; nothing is freed while the first
    // destruction still walks its tree.
    DestroyImmediately(middle->GetSceneObject());
    EXPECT_EQ(TakeTrace(),
              "b.disabled c.disabled d.disabled b.destroyed a.disabled a.destroyed c.destroyed d.destroyed ");
    EXPECT_FALSE(root);
    EXPECT_FALSE(leaf);
    EXPECT_TRUE(owned);
    World::FreeDestroyed();
    EXPECT_FALSE(owned);
}

TEST_F(SceneGraph, WhatIsDestroyedBetweenFramesCanBeFreedAtOnceButNotInsideAFrame) {
    const Handle<Probe> probe = Add("a");
    probe->Owned.push_back(Make<Stats>());
    const Weak<Stats> owned = probe->Owned.front();
    DestroyImmediately(probe->GetSceneObject());
    EXPECT_TRUE(owned) << "freed after the frame";
    World::FreeDestroyed();
    EXPECT_FALSE(owned);

    const Handle<Probe> other = Add("b");
    bool refused = false;
    other->onUpdate = [&] {
        DestroyImmediately(other->GetSceneObject());
        try {
            World::FreeDestroyed();
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    };
    RunFrames();
    EXPECT_TRUE(refused);
}

TEST_F(SceneGraph, ObjectsMadeAndFreedBetweenFramesHoldNoMemoryUntilTheNextFrame) {
    const auto makeAndFree = [] {
        DestroyImmediately(Add("a")->GetSceneObject());
        World::FreeDestroyed();
    };
    makeAndFree();
    RunFrames();
    const std::size_t kept = Recycled::KeptBlockCount();
    for (int round = 0; round < 10; ++round)
        makeAndFree();
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
}

// In a fight, damage numbers and effects come and go: a few components are enabled in one frame, as many in another.
TEST_F(SceneGraph, EnablingComponentsAllocatesNothingOnceAsManyHaveBeenEnabledInOneFrame) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    std::vector<Handle<QuietProbe>> probes;
    for (int each = 0; each < 5; ++each) {
        probes.push_back(SceneObject::Create("q")->AddComponent<QuietProbe>());
        RunFrames();
    }
    const auto enableAllInOneFrame = [&] {
        for (const Handle<QuietProbe>& probe : probes)
            probe->SetEnabled(false);
        for (const Handle<QuietProbe>& probe : probes)
            probe->SetEnabled(true);
        RunFrames();
    };
    enableAllInOneFrame();

    const std::size_t before = AllocationCount();
    enableAllInOneFrame();
    enableAllInOneFrame();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(probes.front()->Updates, 8);
    EXPECT_EQ(probes.back()->Updates, 4);
}

// What is enabled while the lists take others in starts with them, in step order; what a step enables starts before
// the next step; what is destroyed first never starts; and a later frame's few come in as the many did.
TEST_F(SceneGraph, ComponentsEnabledDuringAFrameStartBeforeTheNextStepInStepOrder) {
    const Handle<Probe> host = Add("a");
    RunFrames();
    const Handle<Probe> late = SceneObject::Create("l")->AddComponent<LateProbe>();
    Add("b")->onStarted = [] { Add("c"); };
    DestroyImmediately(Add("d")->GetSceneObject());
    host->onUpdate = [enabled = false]() mutable {
        if (!std::exchange(enabled, true))
            Add("e");
    };
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b.started c.created c.enabled l.started c.started e.created e.enabled update update update "
                           "update e.started ");

    late->SetEnabled(false);
    late->SetEnabled(true);
    Add("f");
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "f.started update update update update update update ");
}

// The lists ask ahead of a component two places and then one place before its turn, only if it says it asks, and
// only while it is listed: one that leaves does not stop the others being asked, and one that comes back is asked
// again. They ask only in a crowd: a list with a few that ask runs without asking.
TEST_F(SceneGraph, TheStepListsAskAheadOnlyOfTheListedComponentsThatSaySo) {
    SceneObject::Create("q")->AddComponent<QuietProbe>();
    SceneObject::Create("r")->AddComponent<QuietProbe>();
    SceneObject::Create("u")->AddComponent<UnsaidProbe>();
    const Handle<AskingProbe> a = SceneObject::Create("a")->AddComponent<AskingProbe>();
    const Handle<AskingProbe> b = SceneObject::Create("b")->AddComponent<AskingProbe>();
    // In the first frame the objects' transforms, which have no steps, are still listed, until they leave.
    RunFrames();
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "") << "a few that ask are not asked";

    std::vector<Handle<SceneObject>> crowd;
    for (std::size_t each = 0; each + 1 < Detail::StepLists::FEWEST_ASKING_AHEAD; ++each) {
        crowd.push_back(SceneObject::Create(""));
        crowd.back()->AddComponent<AskingProbe>();
    }
    RunFrames();
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a0 b0 a1 b1 ") << "a crowd that asks is asked";
    for (const Handle<SceneObject>& member : crowd)
        Destroy(member);
    RunFrames();
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "") << "a crowd that has left leaves a few that are not asked";
    for (std::size_t each = 0; each < Detail::StepLists::FEWEST_ASKING_AHEAD; ++each)
        SceneObject::Create("")->AddComponent<AskingProbe>();
    RunFrames();
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a0 b0 a1 b1 ");

    b->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a0 a1 ");
    b->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a0 a1 b0 b1 ") << "b comes back after the crowd";

    a->SetEnabled(false);
    b->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");
    b->SetEnabled(true);
    a->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b0 a0 b1 a1 ");
}

// A list calls its members alike whether it asks ahead or not: in their order, each read as its turn comes, so that
// one disabled or destroyed by an earlier member's step that frame is passed over, and one that throws spares the
// rest.
TEST_F(SceneGraph, AListCallsItsMembersAlikeWhetherItAsksAheadOrNot) {
    std::vector<std::string> traces;
    for (const bool asksAhead : {false, true}) {
        SCOPED_TRACE(asksAhead ? "asking ahead" : "not asking");
        ExpectError("boom (c: Probe)");
        if (asksAhead) {
            for (std::size_t each = 0; each < Detail::StepLists::FEWEST_ASKING_AHEAD; ++each)
                SceneObject::Create("")->AddComponent<AskingProbe>();
        }
        std::vector<Handle<Probe>> probes;
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            probes.push_back(Add(name));
        int frame = 0;
        for (const Handle<Probe>& probe : probes) {
            probe->onUpdate = [&frame, name = probe->GetSceneObject()->Name()] {
                trace += std::to_string(frame) + name + " ";
            };
        }
        probes[1]->onUpdate.Add(probes[1], [&] {
            if (frame == 1)
                probes[3]->SetEnabled(false);
            if (frame == 2)
                DestroyImmediately(probes[4]->GetSceneObject());
            if (frame == 3)
                probes[3]->SetEnabled(true);
        });
        probes[2]->onUpdate.Add(probes[2], [&] {
            if (frame == 2)
                throw Exception("boom");
        });
        RunFrames();
        TakeTrace();
        for (frame = 1; frame <= 4; ++frame)
            RunFrames();
        traces.push_back(TakeTrace());
        World::Clear();
    }
    // d comes back at the end of the list, the frame after it was enabled again.
    EXPECT_EQ(traces[0], "1a update 1b d.disabled update 1c update 1e update 1f update "
                         "2a update 2b e.disabled e.destroyed update 2c 2f update "
                         "3a update 3b d.enabled update 3c update 3f update "
                         "4a update 4b update 4c update 4f update 4d update ");
    EXPECT_EQ(traces[1], traces[0]);
}

TEST_F(SceneGraph, AnExceptionInAStepNamesTheObjectAndSparesTheOthers) {
    ExpectError("boom (a/b: Probe)");
    Add("b", Add("a"))->onUpdate = [] { throw Exception("boom"); };
    Add("c");
    RunFrames();
    EXPECT_THAT(trace, testing::EndsWith("c.started update update "));
}

TEST_F(SceneGraph, ARoutineMayDestroyItsOwnHost) {
    const Handle<Probe> probe = Add("a");
    probe->SetEnabled(false);
    TakeTrace();
    probe->StartRoutine(probe->DestroyOwnHost());
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "a.destroyed readable ");
}

TEST_F(SceneGraph, RoutinesEndWithTheirHostsDeactivation) {
    const Handle<Probe> parent = Add("a");
    const Handle<Probe> probe = Add("b", parent);
    probe->StartRoutine(probe->WaitFor(NextFrame()));
    parent->GetSceneObject()->SetActive(false);
    parent->GetSceneObject()->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("resumed")));
}

TEST_F(SceneGraph, AWorldTornDownWithRoutinesWaitingFreesItsObjects) {
    const Handle<Probe> probe = Add("a");
    probe->Owned.push_back(Make<Stats>());
    const Weak<Stats> owned = probe->Owned.front();
    for (const Wait& wait : {NextFrame(), EndOfFrame(), NextFixedStep(), WaitSeconds(9), WaitRealSeconds(9)}) {
        probe->StartRoutine(probe->WaitFor(wait));
    }
    World::Quit();
    EXPECT_FALSE(owned);
    RunSeconds(10);
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("resumed")));
}

TEST_F(SceneGraph, SearchesSkipInactiveDescendantsButNotAnInactiveStart) {
    const Handle<Probe> root = Add("root");
    const Handle<Probe> hidden = Add("hidden", root);
    const Handle<Probe> leaf = Add("leaf", hidden);
    const Handle<Probe> shown = Add("shown", root);
    hidden->GetSceneObject()->SetActive(false);

    using Probes = std::vector<Handle<Probe>>;
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (Probes{root, shown}));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(Inactive::Include), (Probes{root, hidden, leaf, shown}));
    EXPECT_EQ(hidden->GetComponentsInChildren<Probe>(), (Probes{hidden, leaf}));
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), root);
    EXPECT_EQ(root->GetSceneObject()->Find("hidden/leaf"), leaf->GetSceneObject());
    EXPECT_FALSE(World::Find("leaf"));
    EXPECT_FALSE(World::Find("/shown"));
    EXPECT_EQ(World::Find("root/shown"), shown->GetSceneObject());

    shown->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(hidden->GetTransform()->SiblingIndex(), 1);
    EXPECT_THROW(root->GetTransform()->SetParent(leaf->GetTransform()), ArgumentException);
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldOrTheLocalPose) {
    const Handle<Transform> parent = SceneObject::Create()->GetTransform();
    parent->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler({0, 90, 0}));
    parent->SetLocalScale({2, 4, 1});
    const Handle<Transform> child = SceneObject::Create()->GetTransform();
    child->SetPosition({11, 4, 0});

    child->SetParent(parent, KeepPose::World);
    ExpectNear(child->LocalPosition(), {0, 1, 1});
    ExpectNear(child->Forward(), {0, 0, 1});
    ExpectNear(child->LossyScale(), {1, 1, 1});

    parent->SetPosition({});
    ExpectNear(child->Position(), {1, 4, 0});
    child->SetParent(nullptr, KeepPose::Local);
    ExpectNear(child->Position(), {0, 1, 1});
}

TEST_F(SceneGraph, AWorldPoseFollowsEveryAncestorAndItsVersionTellsWhenItMayHaveChanged) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<Transform> middle = SceneObject::Create("middle", root)->GetTransform();
    const Handle<Transform> leaf = SceneObject::Create("leaf", middle)->GetTransform();
    const Handle<Transform> sibling = SceneObject::Create("sibling", root)->GetTransform();
    middle->SetLocalPosition({0, 1, 0});
    leaf->SetLocalPosition({0, 0, 1});
    ExpectNear(leaf->Position(), {0, 1, 1});
    const std::uint32_t leafVersion = leaf->PoseVersion();
    const std::uint32_t rootVersion = root->PoseVersion();
    EXPECT_EQ(leaf->PoseVersion(), leafVersion);

    // A change two levels up reaches the leaf, however often the tree is touched before the leaf is read.
    root->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler({0, 90, 0}));
    middle->SetLocalScale({2, 2, 2});
    ExpectNear(sibling->Position(), {5, 0, 0});
    ExpectNear(leaf->Position(), {7, 1, 0});
    ExpectNear(leaf->Forward(), {1, 0, 0});
    EXPECT_NE(leaf->PoseVersion(), leafVersion);
    EXPECT_NE(root->PoseVersion(), rootVersion);

    // A change below leaves its ancestors' poses as they were.
    const std::uint32_t movedRootVersion = root->PoseVersion();
    const std::uint32_t movedLeafVersion = leaf->PoseVersion();
    middle->SetLocalPosition({0, 3, 0});
    EXPECT_EQ(root->PoseVersion(), movedRootVersion);
    EXPECT_NE(leaf->PoseVersion(), movedLeafVersion);
    ExpectNear(leaf->Position(), {7, 3, 0});
}

// Two like trees, a long line of transforms with a branch under it, turned, moved and some scaled: the one read from
// its tips gives, to the bit, the placements of the one read from its root down, after each change; a transform's
// version moves just when the change is at or above it, and a tip placed in the world under scaled and unscaled
// ancestors stands where it was put.
TEST_F(SceneGraph, ATreeReadFromItsTipsIsPlacedAsOneReadFromItsRootDown) {
    constexpr int DEPTH = 45;
    constexpr int BRANCH = 20;
    struct Tree {
        std::vector<Handle<Transform>> line;
        Handle<Transform> branch;
        std::vector<Handle<Transform>> All() const {
            std::vector<Handle<Transform>> all = line;
            all.push_back(branch);
            return all;
        }
    };
    const auto grow = [] {
        Tree tree;
        for (int depth = 0; depth < DEPTH; ++depth) {
            tree.line.push_back(
                SceneObject::Create("", tree.line.empty() ? nullptr : tree.line.back())->GetTransform());
            const Handle<Transform>& node = tree.line.back();
            node->SetLocalPosition({0.1f * static_cast<float>(depth), 1, -0.5f});
            if (depth % 3 != 0)
                node->SetLocalRotation(Quaternion::Euler(5.f * static_cast<float>(depth), 7, -3));
            if (depth % 7 == 3)
                node->SetLocalScale({1, 2, 0.5f});
        }
        tree.branch = SceneObject::Create("", tree.line[BRANCH])->GetTransform();
        tree.branch->SetLocalPosition({2, 0, 0});
        return tree;
    };
    const Tree fromTips = grow(), fromRoot = grow();
    const struct {
        const char* change;
        int at;
        std::function<void(const Tree&)> make;
    } cases[] = {
        {"none", -1, [](const Tree&) {}},
        {"the root moved", 0, [](const Tree& tree) { tree.line[0]->SetPosition({3, -1, 8}); }},
        {"one in the middle turned", 10,
         [](const Tree& tree) { tree.line[10]->SetLocalRotation(Quaternion::Euler(0, 33, 0)); }},
        {"one below the branch scaled", 30, [](const Tree& tree) { tree.line[30]->SetLocalScale({3, 3, 0.25f}); }},
        {"a scaled one set to one", 3, [](const Tree& tree) { tree.line[3]->SetLocalScale(Vector3::One()); }},
        {"the branch reparented to the root", DEPTH,
         [](const Tree& tree) { tree.branch->SetParent(tree.line[0], KeepPose::Local); }},
        {"the whole placed by its world pose", 0,
         [](const Tree& tree) { tree.line[0]->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 20, 30)); }},
        {"the tip placed where it stands in the world", DEPTH - 1,
         [](const Tree& tree) { tree.line.back()->SetPosition({-4, 5, 6}); }},
    };
    for (const auto& [change, at, make] : cases) {
        // The branch comes last, after the line.
        const std::vector<Handle<Transform>> tips = fromTips.All(), root = fromRoot.All();
        std::vector<std::uint32_t> versions;
        for (const Handle<Transform>& node : tips)
            versions.push_back(node->PoseVersion());
        make(fromTips);
        make(fromRoot);
        const Matrix4 branchFirst = fromTips.branch->LocalToWorld();
        const Matrix4 tipFirst = fromTips.line.back()->LocalToWorld();
        for (const Handle<Transform>& node : root)
            node->LocalToWorld();
        EXPECT_EQ(std::memcmp(&branchFirst, &root.back()->LocalToWorld(), sizeof(Matrix4)), 0) << change;
        EXPECT_EQ(std::memcmp(&tipFirst, &fromRoot.line.back()->LocalToWorld(), sizeof(Matrix4)), 0) << change;
        for (std::size_t index = 0; index < tips.size(); ++index) {
            EXPECT_EQ(std::memcmp(&tips[index]->LocalToWorld(), &root[index]->LocalToWorld(), sizeof(Matrix4)), 0)
                << change << ", at " << index;
            const bool moved = at >= 0 && tips[index]->IsChildOf(tips[static_cast<std::size_t>(at)]);
            EXPECT_EQ(tips[index]->PoseVersion() != versions[index], moved) << change << ", at " << index;
        }
    }
    // Forty-five products from the root down leave a little rounding.
    EXPECT_LT(Vector3::Distance(fromTips.line.back()->Position(), {-4, 5, 6}), 2e-3f);
}

TEST_F(SceneGraph, AWorldRotationAndAWorldPlacementEachFollowAnAncestorWhicheverIsReadAlone) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<Transform> middle = SceneObject::Create("middle", root)->GetTransform();
    const Handle<Transform> leaf = SceneObject::Create("leaf", middle)->GetTransform();
    leaf->SetLocalPosition({0, 0, 1});

    // Only which way the leaf faces is read between the turns.
    ExpectNear(leaf->Forward(), {0, 0, 1});
    root->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    ExpectNear(leaf->Forward(), {1, 0, 0});
    middle->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    ExpectNear(leaf->Forward(), {0, 0, -1});

    // Only where it stands.
    ExpectNear(leaf->Position(), {0, 0, -1});
    root->SetLocalRotation(Quaternion::Identity());
    ExpectNear(leaf->Position(), {1, 0, 0});
    ExpectNear(leaf->Forward(), {1, 0, 0});
}

// The axes of a placement are answered without placing it again after an ancestor has only moved, and are worked out
// anew after one has been scaled or turned, or after the node itself has.
TEST_F(SceneGraph, APlacementsAxesOutliveAnAncestorsMoveButNotItsScaleOrTurn) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<Transform> middle = SceneObject::Create("middle", root)->GetTransform();
    const Handle<Transform> leaf = SceneObject::Create("leaf", middle)->GetTransform();
    const Handle<Transform> other = SceneObject::Create("other")->GetTransform();
    other->SetLocalScale({2, 2, 2});
    middle->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    leaf->SetLocalPosition({0, 0, 1});
    // And whether the axes' count stays as it was, as it must where the axes do.
    const struct {
        const char* change;
        std::function<void()> make;
        Vector3 along;
        bool placed;
        bool axesKept;
    } changes[] = {
        {"the root moved", [&] { root->SetLocalPosition({5, 0, 0}); }, {0, 0, -2}, false, true},
        {"the middle moved", [&] { middle->SetPosition({0, 3, 0}); }, {0, 0, -2}, false, true},
        {"the leaf moved", [&] { leaf->SetLocalPosition({0, 1, 1}); }, {0, 0, -2}, true, true},
        {"the root scaled", [&] { root->SetLocalScale({1, 1, 3}); }, {0, 0, -6}, true, false},
        {"the root turned", [&] { root->SetLocalRotation(Quaternion::Euler({0, 90, 0})); }, {-6, 0, 0}, true, false},
        {"the leaf turned", [&] { leaf->SetLocalRotation(Quaternion::Euler({0, -90, 0})); }, {0, 0, -2}, true, false},
        {"the middle left the root", [&] { middle->SetParent(nullptr, KeepPose::Local); }, {2, 0, 0}, true, false},
        {"the middle went under a scaled node",
         [&] { middle->SetParent(other, KeepPose::Local); },
         {4, 0, 0},
         true,
         false},
    };
    for (const auto& [change, make, along, placed, axesKept] : changes) {
        (void)leaf->LocalToWorld();
        const std::uint32_t axesVersion = leaf->AxesVersion();
        make();
        ExpectNear(leaf->TransformVector({2, 0, 0}), along);
        EXPECT_EQ(leaf->IsPlaced(), placed) << change;
        // Placed again, as a move leaves it to be.
        (void)leaf->LocalToWorld();
        EXPECT_EQ(leaf->AxesVersion() == axesVersion, axesKept) << change;
    }
}

// A world point taken into each node of a chain deeper than most skeletons, turned and scaled at several depths, is
// its parent's reading of it taken through the node's own local pose, to the bit.
TEST_F(SceneGraph, APointInANodesSpaceIsItsParentsReadingOfItTakenThroughItsLocalPose) {
    std::vector<Handle<Transform>> chain;
    for (int depth = 0; depth < 40; ++depth) {
        chain.push_back(SceneObject::Create("", chain.empty() ? nullptr : chain.back())->GetTransform());
        chain.back()->SetLocalPosition({0.3f * static_cast<float>(depth % 5), -1, 0.7f});
        if (depth % 4 != 1)
            chain.back()->SetLocalRotation(Quaternion::Euler({11.f * static_cast<float>(depth), -23, 4}));
        if (depth % 6 == 2)
            chain.back()->SetLocalScale({2, 0.5f, 1.25f});
    }
    const Vector3 world{3, -7, 12};
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        const Transform& node = *chain[depth];
        const Vector3 inParent = depth == 0 ? world : chain[depth - 1]->InverseTransformPoint(world);
        const Vector3 turned = node.LocalRotation().Inverse() * (inParent - node.LocalPosition());
        const Vector3 scale = node.LocalScale();
        const Vector3 expected =
            scale == Vector3::One() ? turned : Vector3{turned.x / scale.x, turned.y / scale.y, turned.z / scale.z};
        const Vector3 actual = node.InverseTransformPoint(world);
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Vector3)), 0) << "at depth " << depth;
    }
    // And a point placed there in the world is found there again, within the rounding of forty steps.
    chain.back()->SetPosition(world);
    EXPECT_LT(Vector3::Distance(chain.back()->Position(), world), 1e-3f);
}

// A world point, or a world point whose offset from an unturned node has parts of every kind, zeros of either sign,
// subnormals, infinities and NaN among them, is read there as the identity's turn of the offset reads it, to the bit:
// under identities whose zeros have either sign, from positions with zeros of either sign, scaled or not, and through
// an unturned parent.
TEST_F(SceneGraph, APointInAnUnturnedNodesSpaceIsTheIdentitysTurnOfItsOffsetToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float parts[] = {1.5f, -2.75f, 0.f, -0.f, 1e-40f, -1e-40f, 3e38f, INF, -INF, std::nanf("")};
    const auto node = [](const char* name, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        const Handle<Transform> made = SceneObject::Create(name)->GetTransform();
        made->SetLocalPosition(position);
        // A rotation is kept as given only when it differs from the one held, which no identity does from another.
        made->SetLocalUnitRotation(Quaternion::Euler(0, 90, 0));
        made->SetLocalUnitRotation(rotation);
        EXPECT_EQ(std::memcmp(&made->LocalRotation(), &rotation, sizeof(Quaternion)), 0) << name << " is unturned so";
        made->SetLocalScale(scale);
        return made;
    };
    const Handle<Transform> parent = node("parent", {0, -0.f, 2}, {-0.f, 0, -0.f, 1}, Vector3::One());
    const Handle<Transform> child = node("child", {-0.f, 0, 1e-40f}, Quaternion::Identity(), Vector3::One());
    child->SetParent(parent, KeepPose::Local);
    const Handle<Transform> nodes[] = {
        node("unturned", {0.25f, -0.5f, 4}, Quaternion::Identity(), Vector3::One()),
        node("unturned and scaled", {0.25f, -0.5f, 4}, Quaternion::Identity(), {2, 0.5f, -4}),
        node("at zeros", {0, -0.f, -1e-40f}, Quaternion::Identity(), Vector3::One()),
        node("negative zeros", {1, 0, -0.f}, {-0.f, -0.f, -0.f, 1}, Vector3::One()),
        node("mixed zeros", {-0.f, 3, 0}, {0, -0.f, 0, 1}, {-1, 1, 0.25f}),
        parent,
        child,
    };
    // The whole inverse, level by level: the parent's reading, less the position, turned back and scaled down.
    const std::function<Vector3(const Transform&, const Vector3&)> inverse = [&](const Transform& at,
                                                                                 const Vector3& world) {
        const Handle<Transform> above = at.Parent();
        const Vector3 turned =
            at.LocalRotation().Inverse() * ((above ? inverse(*above, world) : world) - at.LocalPosition());
        const Vector3 scale = at.LocalScale();
        return scale == Vector3::One() ? turned : Vector3{turned.x / scale.x, turned.y / scale.y, turned.z / scale.z};
    };
    for (const float x : parts)
        for (const float y : parts)
            for (const float z : parts)
                for (const Handle<Transform>& each : nodes)
                    for (const Vector3& world : {Vector3{x, y, z}, Vector3{x, y, z} + each->Position()}) {
                        const Vector3 expected = inverse(*each, world);
                        const Vector3 actual = each->InverseTransformPoint(world);
                        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Vector3)), 0)
                            << each->GetSceneObject()->Name() << " at " << world.x << ", " << world.y << ", " << world.z
                            << ": " << actual.x << ", " << actual.y << ", " << actual.z << " against " << expected.x
                            << ", " << expected.y << ", " << expected.z;
                    }
}

/// A transform with a child, under a parent turned and scaled so, itself under `root` where one is given. The parent
/// holds its rotation as given: one is kept only where it differs from the one held, which no identity does from
/// another.
struct PoseChain {
    Handle<Transform> parent, node, child;
};
PoseChain PoseChainUnder(const Handle<Transform>& root, const Vector3& parentPosition, const Quaternion& rotation,
                         const Vector3& scale) {
    const Handle<Transform> parent = SceneObject::Create("parent", root)->GetTransform();
    parent->SetLocalPosition(parentPosition);
    parent->SetLocalUnitRotation(Quaternion::Euler(0, 45, 0));
    parent->SetLocalUnitRotation(rotation);
    parent->SetLocalScale(scale);
    const Handle<Transform> node = SceneObject::Create("node", parent)->GetTransform();
    node->SetLocalPosition({0.5f, 0, -1});
    const Handle<Transform> child = SceneObject::Create("child", node)->GetTransform();
    child->SetLocalPosition({0, 1, 0});
    return {parent, node, child};
}

/// Whether the two hold the same bytes: a pose compared to the bit, its zeros' signs and NaN's bits too.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Setting a world position sets the local position that the parent reads it as, float for float, and places the
// transform and what lies below it as that local position does: under an unturned, unscaled root, which is moved
// without the inverse's calls, and under every other kind of parent; placed or stale; at zeros of either sign, at tiny
// and huge parts, at infinities and NaN, and at the position it has already.
TEST_F(SceneGraph, SettingAWorldPositionSetsTheParentsReadingOfItToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float parts[] = {1.5f, -2.75f, 0.f, -0.f, 1e-40f, 3e38f, INF, std::nanf("")};
    const struct Parent {
        const char* name;
        Quaternion rotation;
        Vector3 scale;
        bool underARoot;
        // A zero part, which the inverse of a world zero of either sign gives as a positive zero; or negative zeros,
        // tiny and huge parts, which the parent's placement adds to the local position as they are.
        Vector3 position = {0, -0.5f, 4};
    } parents[] = {
        {"an unturned, unscaled root", Quaternion::Identity(), Vector3::One(), false},
        {"an unturned, unscaled root at negative zeros",
         Quaternion::Identity(),
         Vector3::One(),
         false,
         {-0.f, -0.f, 2}},
        {"an unturned, unscaled root at tiny and huge parts",
         Quaternion::Identity(),
         Vector3::One(),
         false,
         {1e-40f, -3e38f, -0.f}},
        {"a root with negative zeros in its rotation", {-0.f, 0, -0.f, 1}, Vector3::One(), false},
        {"a turned root", Quaternion::Euler(0, 90, 0), Vector3::One(), false},
        {"a scaled root", Quaternion::Identity(), {2, 0.5f, -4}, false},
        {"an unturned, unscaled parent under a root", Quaternion::Identity(), Vector3::One(), true},
    };
    // Under a parent of the kind, itself under a root where it says so. The parent is first found unturned and
    // unscaled by a world position set under it, and only then turned and scaled as the kind is.
    const auto chain = [&](const Parent& kind) {
        const Handle<Transform> root = kind.underARoot ? SceneObject::Create("root")->GetTransform() : nullptr;
        if (root)
            root->SetLocalPosition({-1, 2, 0.5f});
        const PoseChain made = PoseChainUnder(root, kind.position, Quaternion::Identity(), Vector3::One());
        made.node->LocalToWorld();
        made.node->SetPosition(made.node->Position() + Vector3{0.25f, 0, 0});
        made.node->SetLocalPosition({0.5f, 0, -1});
        made.parent->SetLocalUnitRotation(kind.rotation);
        made.parent->SetLocalScale(kind.scale);
        return made;
    };
    for (const Parent& kind : parents) {
        const PoseChain set = chain(kind);
        const PoseChain reference = chain(kind);
        for (const bool placed : {true, false})
            for (const float x : parts)
                for (const float y : parts)
                    for (const float z : parts)
                        for (const Vector3& world : {Vector3{x, y, z}, Vector3{x, y, z} + set.node->Position()}) {
                            SCOPED_TRACE(testing::Message()
                                         << "under " << kind.name << (placed ? ", placed" : ", stale") << ", to "
                                         << world.x << ", " << world.y << ", " << world.z);
                            for (const PoseChain* each : {&set, &reference}) {
                                // Either both placed, down to the child, or their parents moved and left unread.
                                each->child->LocalToWorld();
                                if (!placed)
                                    each->parent->SetLocalPosition(kind.position + Vector3{1, 0, 0});
                            }
                            const std::uint32_t versionBefore = set.node->PoseVersion();
                            const std::uint32_t referenceBefore = reference.node->PoseVersion();
                            if (!placed)
                                for (const PoseChain* each : {&set, &reference})
                                    each->parent->SetLocalPosition(kind.position + Vector3{2, 0, 0});
                            set.node->SetPosition(world);
                            reference.node->SetLocalPosition(reference.parent->InverseTransformPoint(world));
                            EXPECT_TRUE(SameBytes(set.node->LocalPosition(), reference.node->LocalPosition()));
                            EXPECT_TRUE(SameBytes(set.node->LocalToWorld(), reference.node->LocalToWorld()));
                            EXPECT_TRUE(SameBytes(set.child->LocalToWorld(), reference.child->LocalToWorld()));
                            EXPECT_EQ(set.node->PoseVersion() != versionBefore,
                                      reference.node->PoseVersion() != referenceBefore);
                            // Set again where it is now: a change only where the reading differs from itself, at NaN.
                            const std::uint32_t versionThen = set.node->PoseVersion();
                            const std::uint32_t referenceThen = reference.node->PoseVersion();
                            set.node->SetPosition(world);
                            reference.node->SetLocalPosition(reference.parent->InverseTransformPoint(world));
                            EXPECT_EQ(set.node->PoseVersion() != versionThen,
                                      reference.node->PoseVersion() != referenceThen);
                            EXPECT_TRUE(SameBytes(set.child->LocalToWorld(), reference.child->LocalToWorld()));
                            // Moved along one axis alone and back: a change of any one part is one.
                            for (const Vector3& along : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
                                for (const Vector3& to : {world + along, world}) {
                                    set.node->SetPosition(to);
                                    reference.node->SetLocalPosition(reference.parent->InverseTransformPoint(to));
                                    EXPECT_TRUE(SameBytes(set.node->LocalPosition(), reference.node->LocalPosition()));
                                    EXPECT_TRUE(SameBytes(set.node->LocalToWorld(), reference.node->LocalToWorld()));
                                }
                            for (const PoseChain* each : {&set, &reference})
                                each->parent->SetLocalPosition(kind.position);
                        }
    }
}

// Setting a world rotation sets the local rotation that the parent's inverse turns it into, float for float, and places
// what lies below it as that local rotation does: under a root and under a parent below a root, unturned to the bit,
// with negative zeros or turned; at zeros of either sign, tiny and huge parts, infinities and NaN.
TEST_F(SceneGraph, SettingAWorldRotationSetsTheInverseOfTheParentsReadingToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float parts[] = {0.6f, -0.8f, 0.f, -0.f, 1e-40f, -1e-40f, 3e38f, INF, std::nanf("")};
    const struct Parent {
        const char* name;
        Quaternion rotation;
        Quaternion rootRotation;
        Vector3 scale;
        bool underARoot;
    } parents[] = {
        {"an unturned root", Quaternion::Identity(), {}, Vector3::One(), false},
        {"an unturned, scaled root", Quaternion::Identity(), {}, {2, 0.5f, -4}, false},
        {"a root with negative zeros in its rotation", {-0.f, 0, -0.f, 1}, {}, Vector3::One(), false},
        {"a turned root", Quaternion::Euler(0, 90, 0), {}, Vector3::One(), false},
        {"an unturned parent under an unturned root", Quaternion::Identity(), {}, Vector3::One(), true},
        {"an unturned parent under a turned root", Quaternion::Identity(), Quaternion::Euler(10, 20, 0), Vector3::One(),
         true},
    };
    const auto chain = [&](const Parent& kind) {
        Handle<Transform> root;
        if (kind.underARoot) {
            root = SceneObject::Create("root")->GetTransform();
            root->SetLocalRotation(kind.rootRotation);
        }
        return PoseChainUnder(root, {0, -0.5f, 4}, kind.rotation, kind.scale);
    };
    for (const Parent& kind : parents) {
        const PoseChain set = chain(kind);
        const PoseChain reference = chain(kind);
        for (const float x : parts)
            for (const float y : parts)
                for (const float z : parts)
                    for (const float w : parts) {
                        const Quaternion world{x, y, z, w};
                        SCOPED_TRACE(testing::Message()
                                     << "under " << kind.name << ", to " << x << ", " << y << ", " << z << ", " << w);
                        // Each from a turn that no rotation set here compares equal to, so that the one set is
                        // held as it came, its zeros' signs too.
                        for (const PoseChain* each : {&set, &reference}) {
                            each->node->SetLocalUnitRotation(Quaternion::Euler(10, 20, 30));
                            each->child->LocalToWorld();
                        }
                        set.node->SetRotation(world);
                        reference.node->SetLocalRotation(reference.parent->Rotation().Inverse() * world);
                        EXPECT_TRUE(SameBytes(set.node->LocalRotation(), reference.node->LocalRotation()));
                        EXPECT_TRUE(SameBytes(set.child->LocalToWorld(), reference.child->LocalToWorld()));
                    }
    }
}

// A placement is its parent's times its own local pose, float for float, for each kind of local pose under each kind
// of parent: the shortcuts for a translation alone and for a scale of one give what the whole product gives.
TEST_F(SceneGraph, APlacementIsItsParentsTimesItsLocalPoseToTheLastBit) {
    const struct Pose {
        const char* name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    } poses[] = {
        {"the identity", Vector3::Zero(), Quaternion::Identity(), Vector3::One()},
        {"a translation alone", {1.5f, -2.25f, 0.3f}, Quaternion::Identity(), Vector3::One()},
        {"a turn", {0.7f, 1.1f, -3}, Quaternion::Euler({12, -97, 33}), Vector3::One()},
        {"a uniform scale", {-4, 0.2f, 9}, Quaternion::Euler({-40, 5, 170}), {1.7f, 1.7f, 1.7f}},
        {"an uneven scale alone", {0.1f, 0.2f, 0.3f}, Quaternion::Identity(), {0.5f, 2, 3}},
        {"a mirroring", {2, 2, -1}, Quaternion::Euler({80, 10, -20}), {-1, 0.25f, 1}},
    };
    for (const Pose& parentPose : poses) {
        for (const bool hasParent : {false, true}) {
            for (const Pose& pose : poses) {
                const Handle<Transform> parent = SceneObject::Create("parent")->GetTransform();
                parent->SetLocalPosition(parentPose.position);
                parent->SetLocalUnitRotation(parentPose.rotation);
                parent->SetLocalScale(parentPose.scale);
                const Handle<Transform> child =
                    SceneObject::Create("child", hasParent ? parent : nullptr)->GetTransform();
                child->SetLocalPosition(pose.position);
                child->SetLocalUnitRotation(pose.rotation);
                child->SetLocalScale(pose.scale);
                const Matrix4 own = Matrix4::Compose(pose.position, pose.rotation, pose.scale);
                const Matrix4 expected = hasParent ? parent->LocalToWorld() * own : own;
                for (int row = 0; row < 4; ++row)
                    for (int column = 0; column < 4; ++column)
                        EXPECT_EQ(child->LocalToWorld()(row, column), expected(row, column))
                            << pose.name << (hasParent ? " under " : " alone, not under ") << parentPose.name << ", at "
                            << row << ", " << column;
                DestroyImmediately(child->GetSceneObject());
                DestroyImmediately(parent->GetSceneObject());
            }
        }
    }
}

// Chains of stale transforms under a current or a stale top, of every kind of pose: the ball holds the point where
// placing the chain puts it, and working it out places nothing. A pose that may lengthen a vector gives no bound.
TEST_F(SceneGraph, ABallAroundAPointHoldsItWherePlacingTheChainPutsItAndPlacesNothing) {
    std::mt19937 random(73);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto turn = [&] { return Quaternion::Euler({between(-180, 180), between(-180, 180), between(-180, 180)}); };
    const auto lengthened = [](Quaternion rotation, float by) {
        return Quaternion(rotation.x * by, rotation.y * by, rotation.z * by, rotation.w * by);
    };
    const struct {
        const char* chain;
        bool turned;
        float scale;
        /// A rotation's squared length, written as it is.
        float squaredLength;
        bool bounded;
    } chains[] = {
        {"translations alone", false, 1, 1, true},
        {"turns", true, 1, 1, true},
        {"turns a little shorter than one", true, 1, 0.998f, true},
        {"turns a little longer than one", true, 1, 1.0002f, true},
        {"turns too long", true, 1, 1.01f, false},
        {"turns and shrinking scales", true, 0.5f, 1, true},
        {"a growing scale", false, 1.5f, 1, false},
    };
    for (const auto& [chain, turned, scale, squaredLength, bounded] : chains) {
        for (const bool topPlaced : {false, true}) {
            for (int trial = 0; trial < 20; ++trial) {
                const Handle<Transform> top = SceneObject::Create("top")->GetTransform();
                top->SetPositionAndRotation({between(-50, 50), between(-5, 5), between(-50, 50)}, turn());
                // A stale top that may lengthen a vector would give no bound.
                top->SetLocalScale(Vector3::One() * between(0.5f, topPlaced ? 3 : 1));
                std::vector<Handle<Transform>> nodes{top};
                for (int depth = 0; depth < 6; ++depth) {
                    nodes.push_back(SceneObject::Create("node", nodes.back())->GetTransform());
                    nodes.back()->SetLocalPosition({between(-1, 1), between(-1, 1), between(-1, 1)});
                    if (turned && depth % 3 != 1)
                        nodes.back()->SetLocalUnitRotation(lengthened(turn(), std::sqrt(squaredLength)));
                    if (depth == 3)
                        nodes.back()->SetLocalScale({scale, scale * 0.75f, scale});
                }
                if (topPlaced)
                    (void)top->LocalToWorld();
                const Vector3 local{between(-0.5f, 0.5f), between(-0.5f, 0.5f), between(-0.5f, 0.5f)};
                const Transform::Ball ball = nodes.back()->BallAround(local);
                EXPECT_EQ(top->IsPlaced(), topPlaced) << chain;
                for (std::size_t node = 1; node < nodes.size(); ++node)
                    EXPECT_FALSE(nodes[node]->IsPlaced()) << chain << ": node " << node;
                const Vector3 placed = nodes.back()->TransformPoint(local);
                if (bounded) {
                    EXPECT_LE(Vector3::Distance(placed, ball.center), ball.radius * 1.0001f + 1e-4f)
                        << chain << (topPlaced ? " under a placed top" : " under a stale top") << ", trial " << trial;
                    EXPECT_GE(ball.extent, placed.Magnitude()) << chain;
                } else {
                    EXPECT_EQ(ball.radius, std::numeric_limits<float>::infinity()) << chain;
                }
                DestroyImmediately(top->GetSceneObject());
            }
        }
    }
}

// A transform that a ball's walk or its placement found to be a translation alone, then turned or scaled by each of
// the writes, or found turned or scaled and then written back to a translation alone: a ball through it and its
// placement are what they are for a copy given the same writes, which nothing looked at before, to the bit.
TEST_F(SceneGraph, ATransformFoundUnturnedOrTurnedIsBoundedAndPlacedByThePoseWrittenAfter) {
    const Quaternion turn = Quaternion::Euler({20, -35, 110});
    const struct {
        const char* write;
        std::function<void(Transform&, const Handle<Transform>& other)> apply;
        /// The pose it is found with: turned, scaled, or else a translation alone.
        std::function<void(Transform&)> start = [](Transform&) {};
    } writes[] = {
        {"a turn undone", [](Transform& node, auto&) { node.SetLocalRotation(Quaternion::Identity()); },
         [&](Transform& node) { node.SetLocalUnitRotation(turn); }},
        {"a turn undone by angles", [](Transform& node, auto&) { node.SetLocalEulerAngles(Vector3::Zero()); },
         [](Transform& node) { node.SetLocalEulerAngles({0, 45, 0}); }},
        {"a scale undone", [](Transform& node, auto&) { node.SetLocalScale(Vector3::One()); },
         [](Transform& node) { node.SetLocalScale({0.5f, 1, 1}); }},
        {"a local rotation", [&](Transform& node, auto&) { node.SetLocalRotation(turn); }},
        {"a local unit rotation", [&](Transform& node, auto&) { node.SetLocalUnitRotation(turn); }},
        {"local angles", [](Transform& node, auto&) { node.SetLocalEulerAngles({0, 90, 0}); }},
        {"a turn about its axes", [](Transform& node, auto&) { node.Rotate({5, 0, 0}); }},
        {"a world rotation", [&](Transform& node, auto&) { node.SetRotation(turn); }},
        {"a look at a point", [](Transform& node, auto&) { node.LookAt({3, -1, 2}); }},
        {"a turn about a point", [](Transform& node, auto&) { node.RotateAround({1, 0, 1}, {0, 1, 0}, 30); }},
        {"a local scale", [](Transform& node, auto&) { node.SetLocalScale({0.5f, 0.75f, 0.5f}); }},
        {"a world pose kept under a turned parent",
         [](Transform& node, const Handle<Transform>& other) { node.SetParent(other, KeepPose::World); }},
    };
    using Bits = std::array<std::uint32_t, 5>;
    using Placement = std::array<std::uint32_t, 16>;
    const auto bits = [](const Transform::Ball& ball) {
        return Bits{std::bit_cast<std::uint32_t>(ball.center.x), std::bit_cast<std::uint32_t>(ball.center.y),
                    std::bit_cast<std::uint32_t>(ball.center.z), std::bit_cast<std::uint32_t>(ball.radius),
                    std::bit_cast<std::uint32_t>(ball.extent)};
    };
    const Vector3 local{0.2f, -0.1f, 0.3f};
    for (const auto& [write, apply, start] : writes) {
        for (const bool placedBefore : {false, true}) {
            struct Chain {
                Handle<Transform> top, other, middle, leaf;
            };
            const auto make = [&] {
                Chain chain;
                chain.top = SceneObject::Create("top")->GetTransform();
                chain.top->SetPositionAndRotation({4, 1, -2}, Quaternion::Euler({0, 30, 0}));
                chain.other = SceneObject::Create("other", chain.top)->GetTransform();
                chain.other->SetLocalPosition({0.5f, 0, 0});
                chain.other->SetLocalUnitRotation(Quaternion::Euler({10, 0, 40}));
                chain.middle = SceneObject::Create("middle", chain.top)->GetTransform();
                chain.middle->SetLocalPosition({0, 0.75f, 0.25f});
                start(*chain.middle);
                chain.leaf = SceneObject::Create("leaf", chain.middle)->GetTransform();
                chain.leaf->SetLocalPosition({0.1f, 0.5f, 0});
                (void)chain.top->LocalToWorld();
                return chain;
            };
            const Chain looked = make();
            if (placedBefore) {
                (void)looked.leaf->LocalToWorld();
            } else {
                (void)looked.leaf->BallAround(local);
            }
            const Chain fresh = make();
            apply(*looked.middle, looked.other);
            apply(*fresh.middle, fresh.other);
            const std::string named = std::string(write) + (placedBefore ? ", placed before" : ", walked before");
            ASSERT_FALSE(looked.leaf->IsPlaced()) << named;
            EXPECT_EQ(bits(looked.leaf->BallAround(local)), bits(fresh.leaf->BallAround(local))) << named;
            EXPECT_EQ(std::bit_cast<Placement>(looked.leaf->LocalToWorld()),
                      std::bit_cast<Placement>(fresh.leaf->LocalToWorld()))
                << named;
            DestroyImmediately(looked.top->GetSceneObject());
            DestroyImmediately(fresh.top->GetSceneObject());
        }
    }
}

// Two bones whose chains meet, under a placed top or a stale one, with turns and scales at and above the meeting or
// not: a ball worked out with the tail that the other bone's walk left is the one worked out alone, to the bit, and the
// tail names the last turn of the walk that left it, whichever bone walks first. Placing part of the way between the
// two walks leaves the second ball the one that the poses gave before.
TEST_F(SceneGraph, ABallWorkedOutAfterAnotherWhoseChainMeetsItIsTheBallWorkedOutAlone) {
    std::mt19937 random(73);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto turn = [&] { return Quaternion::Euler({between(-180, 180), between(-180, 180), between(-180, 180)}); };
    const auto bits = [](const Transform::Ball& ball) {
        return std::array{std::bit_cast<std::uint32_t>(ball.center.x), std::bit_cast<std::uint32_t>(ball.center.y),
                          std::bit_cast<std::uint32_t>(ball.center.z), std::bit_cast<std::uint32_t>(ball.radius),
                          std::bit_cast<std::uint32_t>(ball.extent)};
    };
    constexpr int SHARED = 3;
    const struct {
        const char* chains;
        /// Which of the shared nodes are turned, from the one where the branches meet up.
        std::array<bool, SHARED> sharedTurned;
        bool branchesTurned;
        /// Scales the branches' middle node, which then counts as a turn.
        bool branchScaled;
        /// The first walk starts at the meeting node itself.
        bool firstFromMeeting;
        bool topPlaced;
        /// Places the middle shared node between the walks.
        bool placedBetween;
    } cases[] = {
        {"meeting where nothing is turned", {false, false, false}, true, false, false, true, false},
        {"meeting at a turn", {true, false, false}, true, false, false, true, false},
        {"meeting below a turn", {false, true, false}, true, false, false, true, false},
        {"meeting at a turn below another", {true, false, true}, true, false, false, true, false},
        {"meeting at a turn, the branches unturned", {true, false, false}, false, false, false, true, false},
        {"meeting at a turn, the branches scaled", {true, false, false}, true, true, false, true, false},
        {"meeting at a turn, the first walk from it", {true, false, false}, true, false, true, true, false},
        {"meeting at a turn under a stale top", {true, false, false}, true, false, false, false, false},
        {"meeting at a turn, placed between", {true, true, false}, true, false, false, true, true},
    };
    for (const auto& each : cases) {
        for (const bool otherFirst : {false, true}) {
            for (int trial = 0; trial < 20; ++trial) {
                const Handle<Transform> top = SceneObject::Create("top")->GetTransform();
                top->SetPositionAndRotation({between(-50, 50), between(-5, 5), between(-50, 50)}, turn());
                top->SetLocalScale(Vector3::One() * between(0.5f, 1));
                const auto child = [&](const Handle<Transform>& parent, bool turned) {
                    const Handle<Transform> node = SceneObject::Create("node", parent)->GetTransform();
                    node->SetLocalPosition({between(-1, 1), between(-1, 1), between(-1, 1)});
                    if (turned)
                        node->SetLocalUnitRotation(turn());
                    return node;
                };
                std::vector<Handle<Transform>> shared{top};
                for (int depth = SHARED - 1; depth >= 0; --depth)
                    shared.push_back(child(shared.back(), each.sharedTurned[static_cast<std::size_t>(depth)]));
                const auto branch = [&](int length) {
                    Handle<Transform> node = shared.back();
                    for (int depth = 0; depth < length; ++depth) {
                        node = child(node, each.branchesTurned);
                        if (depth == 1 && each.branchScaled)
                            node->SetLocalScale({0.5f, 0.75f, 0.5f});
                    }
                    return node;
                };
                const Handle<Transform> first = each.firstFromMeeting ? shared.back() : branch(2);
                const Handle<Transform> other = branch(3);
                if (each.topPlaced)
                    (void)top->LocalToWorld();
                const Vector3 firstPoint{between(-0.5f, 0.5f), between(-0.5f, 0.5f), between(-0.5f, 0.5f)};
                const Vector3 otherPoint{between(-0.5f, 0.5f), between(-0.5f, 0.5f), between(-0.5f, 0.5f)};
                const Handle<Transform>& walksFirst = otherFirst ? other : first;
                const Handle<Transform>& walksSecond = otherFirst ? first : other;
                const Vector3& firstLocal = otherFirst ? otherPoint : firstPoint;
                const Vector3& secondLocal = otherFirst ? firstPoint : otherPoint;
                const auto alone = bits(walksFirst->BallAround(firstLocal));
                const auto secondAlone = bits(walksSecond->BallAround(secondLocal));
                // The last turn on the first walk's way up: a turned node, or one whose scale is not one.
                const Transform* lastTurn = nullptr;
                for (const Transform* node = walksFirst.Get(); node != top.Get(); node = node->Parent().Get())
                    if (node->LocalRotation() != Quaternion::Identity() || node->LocalScale() != Vector3::One())
                        lastTurn = node;
                const std::string named = std::string(each.chains) + (otherFirst ? ", the longer branch first" : "") +
                                          ", trial " + std::to_string(trial);
                Transform::BallTail tail;
                EXPECT_EQ(bits(walksFirst->BallAround(firstLocal, &tail)), alone) << named;
                EXPECT_EQ(tail.turned, each.topPlaced ? lastTurn : nullptr) << named;
                if (each.placedBetween)
                    (void)shared[1]->LocalToWorld();
                EXPECT_EQ(bits(walksSecond->BallAround(secondLocal, &tail)), secondAlone) << named;
                DestroyImmediately(top->GetSceneObject());
            }
        }
    }
}

// Moves, turns, scales and reparentings mixed with reads of parts of a branching tree, which leave some of its world
// poses current and others stale, each checked against a copy of the tree made afresh and read once: a move or a
// scale keeps the world rotations below it, a move keeps the axes of the placements below it too, a turn or a
// reparenting keeps neither, and a change reaches each node below. The axes are read before the placement, so that
// they are answered from what the last placement left wherever it still holds.
TEST_F(SceneGraph, AWorldPoseReadAfterAnyMixOfChangesAndReadsIsTheOneAFreshTreeWorksOut) {
    // Each node's parent, by index: a chain with branches at several depths, and a second arm from the root.
    const std::vector<int> parents = {-1, 0, 1, 1, 2, 2, 3, 6, 6, 6, 4, 10, 0, 12};
    std::vector<Handle<Transform>> nodes;
    for (const int parent : parents)
        nodes.push_back(
            SceneObject::Create("", parent < 0 ? nullptr : nodes[static_cast<std::size_t>(parent)])->GetTransform());
    std::mt19937 random(73);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto any = [&](std::size_t from = 0) {
        return nodes[std::uniform_int_distribution(from, nodes.size() - 1)(random)];
    };
    const auto point = [&] { return Vector3{between(-5, 5), between(-5, 5), between(-5, 5)}; };
    const auto turn = [&] { return Quaternion::Euler({between(-180, 180), between(-180, 180), between(-180, 180)}); };

    // A copy of the tree as it now is, its local poses the same to the bit, of which nothing has been read.
    const auto afresh = [&] {
        std::vector<Handle<Transform>> copy(nodes.size());
        const std::function<void(std::size_t)> make = [&](std::size_t index) {
            const Handle<Transform> parent = nodes[index]->Parent();
            const auto at = std::ranges::find(nodes, parent);
            if (at != nodes.end() && !copy[static_cast<std::size_t>(at - nodes.begin())])
                make(static_cast<std::size_t>(at - nodes.begin()));
            copy[index] = SceneObject::Create(
                              "", at == nodes.end() ? nullptr : copy[static_cast<std::size_t>(at - nodes.begin())])
                              ->GetTransform();
            copy[index]->SetLocalPosition(nodes[index]->LocalPosition());
            copy[index]->SetLocalUnitRotation(nodes[index]->LocalRotation());
            copy[index]->SetLocalScale(nodes[index]->LocalScale());
        };
        for (std::size_t index = 0; index < nodes.size(); ++index)
            if (!copy[index])
                make(index);
        return copy;
    };
    // The axes that each node's count of their changes stood for when last read: while it stays the same, so do they.
    std::vector<std::pair<std::uint32_t, Matrix4>> axesAt(nodes.size());
    int axesKept = 0;
    const auto expectAsAfresh = [&](int step, const std::vector<std::size_t>& which) {
        const std::vector<Handle<Transform>> copy = afresh();
        for (const std::size_t index : which) {
            const Quaternion rotation = nodes[index]->Rotation(), fresh = copy[index]->Rotation();
            EXPECT_EQ(std::memcmp(&rotation, &fresh, sizeof(Quaternion)), 0) << "step " << step << ", node " << index;
            // Each axis on its own, and a vector that takes in all three.
            for (const Vector3& vector :
                 {Vector3::Right(), Vector3::Up(), Vector3::Forward(), Vector3{0.3f, -1.7f, 2.9f}}) {
                const Vector3 axes = nodes[index]->TransformVector(vector),
                              freshAxes = copy[index]->TransformVector(vector);
                EXPECT_EQ(std::memcmp(&axes, &freshAxes, sizeof(Vector3)), 0) << "step " << step << ", node " << index;
            }
            EXPECT_EQ(std::memcmp(&nodes[index]->LocalToWorld(), &copy[index]->LocalToWorld(), sizeof(Matrix4)), 0)
                << "step " << step << ", node " << index;
            auto& [version, axes] = axesAt[index];
            const Matrix4& placement = nodes[index]->LocalToWorld();
            if (nodes[index]->AxesVersion() == version) {
                ++axesKept;
                EXPECT_EQ(std::memcmp(&placement, &axes, 3 * sizeof(placement.columns[0])), 0)
                    << "step " << step << ", node " << index << ": the axes changed, and their count did not";
            }
            version = nodes[index]->AxesVersion();
            axes = placement;
        }
        DestroyImmediately(copy.front()->Root()->GetSceneObject());
    };

    for (int step = 0; step < 600; ++step) {
        switch (std::uniform_int_distribution(0, 10)(random)) {
        case 0:
            any()->SetLocalPosition(point());
            break;
        case 1:
            any()->SetPosition(point());
            break;
        case 2:
            any()->SetLocalRotation(turn());
            break;
        case 3:
            any()->SetRotation(turn());
            break;
        case 4:
            any()->SetLocalScale(random() % 3 == 0 ? Vector3::One() : Vector3{between(0.5f, 2), 1, between(0.5f, 2)});
            break;
        case 5: {
            // Under any node but itself and those below it, keeping its local or its world pose.
            const Handle<Transform> child = any(1), parent = any();
            if (parent != child && !parent->IsChildOf(child))
                child->SetParent(parent, random() % 2 ? KeepPose::Local : KeepPose::World);
            break;
        }
        case 6:
            any()->Rotation();
            break;
        case 7:
            any()->Right();
            break;
        case 8:
            any()->TransformVector(point());
            break;
        default:
            any()->LocalToWorld();
            break;
        }
        expectAsAfresh(step, {std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)});
        if (step % 100 == 99) {
            std::vector<std::size_t> all(nodes.size());
            std::iota(all.begin(), all.end(), 0);
            expectAsAfresh(step, all);
        }
    }
    EXPECT_GT(axesKept, 100) << "a node's axes were found as they were";
}

TEST_F(SceneGraph, AnotherKindOfTransformTakesTheOldOnesPlaceBetweenParentAndChildren) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<SceneObject> middle = SceneObject::Create("middle", root);
    const Handle<Transform> leaf = SceneObject::Create("leaf", middle->GetTransform())->GetTransform();
    middle->GetTransform()->SetLocalPosition({0, 1, 0});
    leaf->SetLocalPosition({0, 0, 1});
    const Ptr<Transform> old = middle->GetTransform().Pin();

    middle->AddComponent<OtherTransform>();
    EXPECT_TRUE(old->IsDestroyed());
    ExpectNear(leaf->Position(), {0, 1, 1});
    root->SetLocalPosition({5, 0, 0});
    ExpectNear(middle->GetTransform()->Position(), {5, 1, 0});
    ExpectNear(leaf->Position(), {5, 1, 1});
    EXPECT_EQ(leaf->Parent(), middle->GetTransform());
}

TEST_F(SceneGraph, AMoveReachesEveryChildThroughReorderingReplacementAndReparentingButNoneThatLeft) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<Transform> other = SceneObject::Create("other")->GetTransform();
    std::vector<Handle<SceneObject>> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(SceneObject::Create("child", root));
        children.back()->GetTransform()->SetLocalPosition({0, static_cast<float>(i), 0});
    }
    const auto readAll = [&] {
        for (const Handle<SceneObject>& child : children)
            (void)child->GetTransform()->Position();
    };
    readAll();
    children[0]->GetTransform()->SetAsLastSibling();
    children[4]->GetTransform()->SetAsFirstSibling();
    children[2]->AddComponent<OtherTransform>();
    children[3]->SetParent(other->GetSceneObject(), KeepPose::Local);
    children[5]->SetParent(nullptr, KeepPose::Local);
    readAll();

    root->SetLocalPosition({10, 0, 0});
    for (const int i : {0, 1, 2, 4})
        ExpectNear(children[i]->GetTransform()->Position(), {10, static_cast<float>(i), 0});
    ExpectNear(children[3]->GetTransform()->Position(), {0, 3, 0});
    ExpectNear(children[5]->GetTransform()->Position(), {0, 5, 0});
    other->SetLocalPosition({0, 0, 7});
    ExpectNear(children[3]->GetTransform()->Position(), {0, 3, 7});

    // Taken back, and their order among the children as the scene object keeps it.
    children[3]->SetParent(root->GetSceneObject(), KeepPose::Local);
    root->SetLocalPosition({20, 0, 0});
    ExpectNear(children[3]->GetTransform()->Position(), {20, 3, 0});
    ExpectNear(children[2]->GetTransform()->Position(), {20, 2, 0});
    ASSERT_EQ(root->ChildCount(), 5);
    EXPECT_EQ(root->GetChild(0), children[4]->GetTransform());
    EXPECT_EQ(root->GetChild(3), children[0]->GetTransform());
    EXPECT_EQ(root->GetChild(4), children[3]->GetTransform());
}

TEST_F(SceneGraph, ATransformKeptReadablePastItsTreeStandsAlone) {
    const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
    const Handle<Transform> leaf = SceneObject::Create("leaf", root)->GetTransform();
    root->SetLocalPosition({5, 0, 0});
    leaf->SetLocalPosition({0, 0, 1});
    const Ptr<Transform> keptLeaf = leaf.Pin();
    const Ptr<Transform> keptRoot = root.Pin();

    Destroy(root->GetSceneObject());
    RunFrames(2);
    // Their scene objects are freed: moving either reaches neither the other nor them.
    keptRoot->SetLocalPosition({7, 0, 0});
    keptLeaf->SetLocalPosition({0, 0, 2});
    ExpectNear(keptLeaf->Position(), {0, 0, 2});
    ExpectNear(keptRoot->Position(), {7, 0, 0});
}

// A transform kept past the parent it was placed under stands alone from then on, whether the parent's object was
// destroyed with its own or freed while its own lives on: its world pose is what a fresh one of the same local pose
// works out, to the bit, and so is its child's, under it while their tree lives and alone once it is destroyed. Each
// was read under the parent first, its axes before the rest, so that nothing of what was worked out under the parent
// is answered after it is gone.
TEST_F(SceneGraph, ATransformKeptPastItsParentIsPlacedAsAFreshOneOfItsLocalPose) {
    const auto pose = [](const Handle<Transform>& node, const Vector3& position, const Vector3& degrees) {
        node->SetLocalPosition(position);
        node->SetLocalRotation(Quaternion::Euler(degrees));
    };
    const auto expectAlike = [](const char* how, const char* which, const Transform& kept, const Transform& fresh) {
        for (const Vector3& vector : {Vector3::Right(), Vector3{0.3f, -1.7f, 2.9f}}) {
            const Vector3 axes = kept.TransformVector(vector), freshAxes = fresh.TransformVector(vector);
            EXPECT_EQ(std::memcmp(&axes, &freshAxes, sizeof(Vector3)), 0) << how << ": the " << which << "'s axes";
        }
        const Quaternion rotation = kept.Rotation(), freshRotation = fresh.Rotation();
        EXPECT_EQ(std::memcmp(&rotation, &freshRotation, sizeof(Quaternion)), 0)
            << how << ": the " << which << "'s turn";
        EXPECT_EQ(std::memcmp(&kept.LocalToWorld(), &fresh.LocalToWorld(), sizeof(Matrix4)), 0)
            << how << ": the " << which << "'s placement";
    };
    const struct {
        const char* how;
        bool destroyed;
    } partings[] = {{"the parent destroyed", true}, {"the parent freed", false}};
    for (const auto& [how, destroyed] : partings) {
        Ptr<SceneObject> parentObject =
            destroyed ? SceneObject::Create("parent").Pin() : SceneObject::CreateTemplate("parent");
        const Handle<Transform> parent = parentObject->GetTransform();
        pose(parent, {4, -1, 2}, {30, 75, -10});
        parent->SetLocalScale({2, 0.5f, 3});
        const Ptr<Transform> child = SceneObject::Create("child", parent)->GetTransform().Pin();
        pose(child, {1, 2, -3}, {-20, 40, 60});
        const Ptr<Transform> leaf = SceneObject::Create("leaf", child)->GetTransform().Pin();
        pose(leaf, {0.5f, 0, 1}, {0, -90, 15});
        for (const Transform* node : {child.Get(), leaf.Get()}) {
            (void)node->TransformVector(Vector3::Up());
            (void)node->Rotation();
        }

        // The parent's object is freed with the last reference to it. The child's is kept here: in a tree that is not
        // destroyed, it lives on without its parent.
        const Ptr<SceneObject> childObject = child->GetSceneObject().Pin();
        if (destroyed)
            DestroyImmediately(parentObject);
        parentObject = nullptr;
        World::FreeDestroyed();
        ASSERT_EQ(child->IsDestroyed(), destroyed) << how;

        const Handle<Transform> fresh = SceneObject::Create("fresh")->GetTransform();
        pose(fresh, child->LocalPosition(), {-20, 40, 60});
        const Handle<Transform> freshLeaf =
            SceneObject::Create("fresh leaf", destroyed ? nullptr : fresh)->GetTransform();
        pose(freshLeaf, leaf->LocalPosition(), {0, -90, 15});
        expectAlike(how, "child", *child, *fresh);
        expectAlike(how, "leaf", *leaf, *freshLeaf);
        DestroyImmediately(fresh->GetSceneObject());
        if (destroyed)
            DestroyImmediately(freshLeaf->GetSceneObject());
    }
}

TEST_F(SceneGraph, InstantiatingRemapsInnerReferencesAndSharesAssets) {
    const Ptr<SceneObject> original = SceneObject::CreateTemplate("a");
    const Handle<Probe> probe = original->AddComponent<Probe>();
    probe->Target = SceneObject::Create("inner", original->GetTransform());
    probe->Shared = Make<Asset>();
    probe->Owned.push_back(Make<Stats>());
    probe->Owned[0]->Power = 7;
    probe->Owned[0]->Holder = probe;
    EXPECT_EQ(TakeTrace(), "");

    const Handle<Probe> copy = Instantiate(probe, Vector3{1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(TakeTrace(), "a(Clone).created a(Clone).enabled ");
    EXPECT_EQ(copy->Target->Path(), "a(Clone)/inner");
    ExpectNear(copy->Target->GetTransform()->Position(), {1, 2, 3});
    EXPECT_EQ(copy->Shared, probe->Shared);
    EXPECT_NE(copy->Owned.at(0), probe->Owned[0]);
    EXPECT_EQ(copy->Owned[0]->Power, 7);
    EXPECT_EQ(copy->Owned[0]->Holder, copy);

    original->AddComponent<EarlyProbe>();
    EXPECT_THROW(Instantiate(original), InvalidOperationException);
}

TEST_F(SceneGraph, ATreeSetUpInactiveCreatesWhatJoinsItAndEnablesNothingUntilShown) {
    const Ptr<SceneObject> original = SceneObject::CreateTemplate("a");
    original->AddComponent<LateProbe>();
    original->AddComponent<Probe>();
    SceneObject::Create("b", original->GetTransform())->AddComponent<Probe>();
    const Ptr<SceneObject> part = SceneObject::CreateTemplate("c");
    part->AddComponent<Probe>();

    const Handle<SceneObject> copy = InstantiateInactive(original);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(TakeTrace(), "a(Clone).created b.created a(Clone).created ");
    copy->Find("b")->AddComponent<Probe>();
    Instantiate(part, copy->Find("b")->GetTransform());
    const Handle<SceneObject> apart = InstantiateInactive(part);
    apart->SetParent(copy);
    EXPECT_EQ(TakeTrace(), "b.created c(Clone).created c(Clone).created ");
    EXPECT_FALSE(copy->Find("b")->IsActiveInHierarchy());

    apart->SetActive(true);
    copy->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a(Clone).enabled b.enabled b.enabled c(Clone).enabled c(Clone).enabled a(Clone).enabled ");

    // Once shown, it is a tree like any other.
    copy->SetActive(false);
    TakeTrace();
    copy->AddComponent<Probe>();
    Instantiate(part, copy->GetTransform());
    EXPECT_EQ(TakeTrace(), "");

    // Below it, what is inactive of its own waits to be activated, as it would in an active tree; destroyed before
    // it is shown, what was created hears it. A tree that is no such copy waits as before.
    const Handle<SceneObject> unseen = InstantiateInactive(part);
    for (const char* name : {"d", "e"}) {
        const Handle<SceneObject> child = SceneObject::Create(name, unseen->GetTransform());
        child->SetActive(false);
        child->AddComponent<Probe>();
    }
    const Handle<SceneObject> plain = SceneObject::Create("f");
    plain->SetActive(false);
    plain->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "c(Clone).created ");
    unseen->Find("d")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "d.created ");
    DestroyImmediately(unseen);
    DestroyImmediately(plain);
    EXPECT_EQ(TakeTrace(), "c(Clone).destroyed d.destroyed ");
}

TEST_F(SceneGraph, AScaleWrittenBehindTheSettersBacksScalesWhatLiesBelow) {
    // Copying writes the fields without the setters, as loading does; an unturned, scaled node must not be placed as
    // a translation alone.
    const Ptr<SceneObject> original = SceneObject::CreateTemplate("scaled");
    original->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject::Create("leaf", original->GetTransform())->GetTransform()->SetLocalPosition({0, 0, 1});

    const Handle<SceneObject> copy = Instantiate(original, Vector3{1, 0, 0}, Quaternion::Identity());
    const Handle<Transform> leaf = copy->GetTransform()->Find("leaf");
    ExpectNear(leaf->Position(), {1, 0, 2});
    copy->GetTransform()->SetLocalScale(Vector3::One());
    ExpectNear(leaf->Position(), {1, 0, 1});

    // Another kind of transform takes the scale over with the rest of the pose.
    copy->GetTransform()->SetLocalScale({3, 3, 3});
    copy->AddComponent<OtherTransform>();
    ExpectNear(leaf->Position(), {1, 0, 3});
}

TEST_F(SceneGraph, ASingleLoadLandsAfterTheFramesDestroysAndSparesWhatIsKept) {
    const Scene::Source previous = Scene::SetSource([](const std::string& path) {
        if (path == "Missing") {
            throw KeyNotFoundException("no such scene");
        }
        const Ptr<SceneObject> root = SceneObject::CreateTemplate(path);
        root->AddComponent<Probe>();
        return std::vector{root};
    });
    const Handle<Probe> kept = Add("kept");
    const Handle<Probe> doomed = Add("doomed");
    kept->GetSceneObject()->KeepAcrossScenes();
    doomed->GetSceneObject()->KeepAcrossScenes();
    Add("old");
    const Ptr<AsyncOperation> load = Scene::Load("Main");
    Scene::Load("Extra", LoadSceneMode::Additive);
    Destroy(doomed->GetSceneObject());
    RunFrames();

    EXPECT_THAT(trace, testing::EndsWith("doomed.destroyed old.disabled old.destroyed Main.created Main.enabled "
                                         "Extra.created Extra.enabled "));
    EXPECT_TRUE(load->IsDone() && kept);
    EXPECT_EQ(Scene::Active()->Name(), "Main");

    ExpectError("no such scene");
    const Ptr<AsyncOperation> failed = Scene::Load("Missing");
    Scene::Unload(Scene::Find("Extra"));
    RunFrames();
    EXPECT_TRUE(failed->GetError());
    EXPECT_TRUE(World::Find("Main"));
    EXPECT_FALSE(World::Find("Extra"));
    Scene::SetSource(previous);
}

TEST(SceneNames, AreTheLastPartOfThePathWithoutTheSceneExtension) {
    for (const auto& [path, name] : {std::pair{"App/Scenes/Common", "Common"},
                                     {"map/town/10100000001.scene", "10100000001"},
                                     {"Extra.json", "Extra.json"}}) {
        const Handle<Scene> scene = Scene::Create(path);
        EXPECT_EQ(scene->Name(), name);
        EXPECT_EQ(Scene::Find(name), scene);
        Scene::Unload(scene);
    }
}

} // namespace
} // namespace Engine
