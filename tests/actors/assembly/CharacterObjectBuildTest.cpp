/*
 * Builds battle objects from a JSON record through CharacterBuilder::CharacterObject and checks
 * the finished character, the choice of host and the failing ends. Build hands back a loading
 * handle. Where assets are started, the tests run frames until that handle completes, and only
 * then read its value or error. The record's text supplies the expected name and hit points, so a
 * change there must be matched in the expectations.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/BattleRecords.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Walks the hierarchy depth first and stops at the first transform on another layer. A leaf ends
// the recursion with true, because all_of over no children holds.
bool AllOnLayer(const Handle<Transform>& transform, int layer) {
    if (transform->GetSceneObject()->Layer() != layer)
        return false;
    return std::ranges::all_of(transform->Children(),
                               [layer](const Handle<Transform>& child) { return AllOnLayer(child, layer); });
}

// A battle object is built from its record's gimmick (named in any case), stands still on the objects' layer, and
// has its record's hit points and an object's death.
TEST(CharacterObjectBuildTest, ABattleObjectStandsStillOnItsLayerWithTheRecordsHitPoints) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto model = Record<StatusHolderObjectModel>(
        R"({"StatusHolderObjectId": 7, "Name": "Supply Cart", "GimmickAssetName": "RecoveryPot", "Hp": 450})");
    const auto loading = CharacterBuilder::CharacterObject(model)->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    // Completed only says that the build has ended, and a failed one completes too, so success is
    // asserted separately before the value is read.
    ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    const Handle<Character> object = loading->GetValue();
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->GetSceneObject()->IsActiveSelf()) << "the caller places it first";
    EXPECT_EQ(object->GetSceneObject()->Name(), "Supply Cart");
    EXPECT_EQ(object->GroupType(), CharacterGroup::Object);
    const Ptr<CharacterObjectParameter> parameter = object->Parameter()->ObjectParameter.Pin();
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->Model, model);
    EXPECT_EQ(object->Status()->Hp(), 450);
    EXPECT_TRUE(object->GetDead().As<ObjectDead>());
    // The whole hierarchy is checked, since a child left on another layer would slip past a test
    // of the root alone.
    EXPECT_TRUE(AllOnLayer(object->GetTransform(), LayerDefine::Object));
    EXPECT_FALSE(object->GetCharacterController()->IsEnabled()) << "it does not move by physics";
    // Asserted rather than expected, because the next line reads through this collider.
    ASSERT_TRUE(object->Physics()->PushbackCollider);
    EXPECT_FALSE(object->Physics()->PushbackCollider->Capsule()->IsEnabled()) << "nor push";
}

// Without a host the build runs on the resource manager; with none at all its handle fails at once.
TEST(CharacterObjectBuildTest, ABuildWithoutAHostRunsOnTheResourceManager) {
    const auto model = Record<StatusHolderObjectModel>(
        R"({"StatusHolderObjectId": 7, "Name": "Supply Cart", "GimmickAssetName": "RecoveryPot", "Hp": 450})");
    // This build has to come before StartAssets, while the test has no resource manager yet. No
    // frame is run before Completed is checked, so the failure must be there when Build returns.
    const auto orphan = CharacterBuilder::CharacterObject(model)->Build();
    ASSERT_TRUE(orphan->Completed());
    EXPECT_FALSE(orphan->Succeeded());

    const Handle<ResourceManager> assets = StartAssets();
    const auto loading = CharacterBuilder::CharacterObject(model)->Build();
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    EXPECT_TRUE(loading->GetValue());
    // Exactly one character shows that the failed first build left none behind. Inactive ones are
    // included because a built object is handed over inactive.
    EXPECT_EQ(World::FindComponents<Character>(Inactive::Include).size(), 1U);
}

/// A set-up that meets damaged data.
class RaisingSetup final : public Object, public ICharacterSetup {
public:
    // The exception leaves Process in the middle of the build, and the test looks for its text in
    // the loading's error.
    void Process(const Handle<Character>&) override { throw InvalidOperationException("a damaged record"); }
};

// A set-up that raises fails the build with its error and leaves no half-built character behind.
TEST(CharacterObjectBuildTest, ASetupThatRaisesFailsTheBuildAndLeavesNoCharacter) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto model = Record<StatusHolderObjectModel>(
        R"({"StatusHolderObjectId": 7, "Name": "Supply Cart", "GimmickAssetName": "RecoveryPot", "Hp": 450})");
    const Ptr<CharacterBuilder> builder = CharacterBuilder::CharacterObject(model);
    builder->AddSetup(Make<RaisingSetup>());
    const auto loading = builder->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_FALSE(loading->Succeeded());
    // Searches for the text instead of comparing the whole message, so the error may carry more
    // words around it.
    EXPECT_NE(loading->GetError().Message().find("a damaged record"), std::string::npos);
    // A frame passes before the search, which gives a destruction put off to the end of the frame
    // time to happen.
    RunFrames(1);
    // A search of active objects only would miss a half-built character that was still inactive.
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include));
}

} // namespace
} // namespace Velk
