/*
 * Checks naming, searching, walking, copying and destruction on one small tree. The fixture gives
 * parent and child the same name, and does so again for two nodes at different depths, so that a
 * search or path that picks the wrong node gives a different answer. The tests alter that tree
 * freely, as a new one is built for each.
 */
#include "app/utility/diagnostics/SceneGraphExtractor.h"
#include "app/utility/hierarchy/ComponentUtility.h"
#include "app/utility/hierarchy/SceneObjectExtension.h"
#include "app/utility/hierarchy/TransformAxes.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {

namespace {

using namespace TransformExtension;

struct Marker : Component {
    int value = 0;
};

VELK_REGISTER(Marker) {
    VELK_FIELDS(value);
}

/// A { A { C }, C }
struct Hierarchy : testing::Test {
    // Members are initialised in this order, so each parent exists before its children. It also
    // puts inner before shallow among the siblings, which the path lists and the walk depend on.
    Handle<SceneObject> root = SceneObject::Create("A");
    Handle<SceneObject> inner = SceneObjectExtension::CreateChild(root, "A");
    Handle<SceneObject> deep = SceneObjectExtension::CreateChild(inner, "C");
    Handle<SceneObject> shallow = SceneObjectExtension::CreateChild(root, "C");
    Handle<Transform> top = root->GetTransform();
};

TEST_F(Hierarchy, PathsLoseOnlyTheLeadingRootName) {
    EXPECT_THAT(GetHierarchyPaths(top), testing::ElementsAre("A", "A/A", "A/A/C", "A/C"));
    // One leading "A/" is removed and the root itself is left out: "A/A/C" becomes "A/C", not "C".
    EXPECT_THAT(GetHierarchyPathsWithoutRoot(top), testing::ElementsAre("A", "A/C", "C"));
    EXPECT_EQ(SceneGraphExtractor(root).SceneObjectIDs.size(), 4u);
}

TEST_F(Hierarchy, SearchesPreferDirectChildrenThenDescendantsThenSelf) {
    EXPECT_EQ(FindByName(top, "A"), inner->GetTransform());
    EXPECT_EQ(FindByName(deep->GetTransform(), "C"), deep->GetTransform());
    shallow->SetActive(false);
    EXPECT_EQ(FindChildByName(root, "C"), shallow->GetTransform());
    // The first match by name decides. The inactive shallow is found before deep and gives no
    // result; once it is renamed, the search reaches deep.
    EXPECT_FALSE(FindActiveChildByName(top, "C"));
    shallow->SetName("D");
    EXPECT_EQ(FindActiveChildByName(top, "C"), deep->GetTransform());
}

TEST_F(Hierarchy, AStoppedWalkGoesOnWithTheParentsSiblings) {
    SceneObjectExtension::CreateChild(inner, "Skipped");
    std::string visited;
    WalkChildren(top, [&](const Handle<Transform>& child) {
        visited += child->GetSceneObject()->Name();
        // Returning true ends the walk among these siblings, so "Skipped" is not visited, yet
        // shallow still follows.
        return child == deep->GetTransform();
    });
    EXPECT_EQ(visited, "ACC");
}

TEST_F(Hierarchy, SettingOneAngleClearsTheOthers) {
    top->SetEulerAngles({30, 0, 0});
    TransformAngleExtension::SetEulerAnglesY(top, 90);
    // Had the 30 degrees about x remained, the forward axis would also tilt out of the horizontal.
    EXPECT_TRUE(Vector3::Approximately(top->Forward(), Vector3::Right()));
    // The target's height is ignored: its heading is 45 degrees, the object faces 90, and the
    // signed difference is -45.
    EXPECT_NEAR(TransformUtility::GetAngle(top, {1, 9, 1}), -45, 1e-3f);
}

TEST_F(Hierarchy, ComponentsBelowLeaveOutSelfAndInactiveObjects) {
    for (const auto& object : {root, deep, shallow})
        SceneObjectExtension::AddComponentIfNotExists<Marker>(object);
    // Makes deep inactive through its parent, so of the three marked objects only shallow is left
    // once the root is excluded.
    inner->SetActive(false);
    EXPECT_THAT(SceneObjectExtension::GetComponentsInChildrenWithoutSelf<Marker>(root),
                testing::ElementsAre(shallow->GetComponent<Marker>()));
}

TEST_F(Hierarchy, CopiesKeepTheirNameAndOnlyTheirOwnFields) {
    const auto source = SceneObjectExtension::CreateChild<Marker>(root);
    const auto copy = SceneObjectUtility::Realizes(source->GetSceneObject())->GetComponent<Marker>();
    // Set after the clone was made, so the 3 can reach it only through Copy. The enabled state
    // does not travel along.
    source->value = 3;
    source->SetEnabled(false);
    EXPECT_EQ(ComponentUtility::Copy(source, copy)->value, 3);
    EXPECT_TRUE(copy->IsEnabled());
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Marker");
    EXPECT_FALSE(ComponentUtility::Copy(top, copy));
    Testing::ExpectWarning("Realizes object is null.");
    EXPECT_FALSE(SceneObjectUtility::Realizes(source));
}

TEST_F(Hierarchy, NoticesFollowDestruction) {
    int notices = 0;
    const auto callback = root->AddComponent<OnDestroyCallbackComponent>();
    // The weights 1 and 10 keep the two notices apart in one sum; 11 means that each came exactly
    // once.
    callback->OnDestroyAction.Add([&] { notices += 1; });
    inner->AddComponent<NotifyOnTransformChildrenChanged>()->OnChildrenChanged.Add([&] { notices += 10; });
    // Disposes of the component alone, so its notice arrives while root lives on.
    Make<ComponentDisposer>(callback)->Dispose();
    SceneObjectExtension::DestroyChildren(inner);
    Testing::RunFrames();
    EXPECT_EQ(notices, 11);
    EXPECT_TRUE(root && !deep);
    // The object outlives this test body, and its listener holds a reference to the local counter.
    inner->GetComponent<NotifyOnTransformChildrenChanged>()->OnChildrenChanged.Clear();
}

} // namespace

} // namespace Velk
