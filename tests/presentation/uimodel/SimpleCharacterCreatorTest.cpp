/*
 * Checks how SimpleCharacterCreator loads a character or mount monster under itself, when it skips
 * a repeated request, and what remains after a failure. Load methods return a loading to wait for,
 * or nothing when no load starts, and the tests read both outcomes. The fixture logs the start and
 * end events as text, so their order and number can be compared in one string. The last test
 * drives SimpleCharacterCreate and its view model by hand, without a creator.
 */
#include "presentation/uimodel/SimpleCharacterCreator.h"

#include "actors/character/Character.h"
#include "data/characters/CharacterRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A creator named "Monster" in a set on layer 20, over the sample content.
struct SimpleCharacterCreatorTest : testing::Test {
    SimpleCharacterCreatorTest() {
        const Handle<SceneObject> set = SceneObject::Create("Monster");
        set->SetLayer(SET_LAYER);
        // Away from the origin, so that a local position of zero shows the character was placed
        // relative to the creator.
        set->GetTransform()->SetPosition({3, 0, 2});
        creator = set->AddComponent<SimpleCharacterCreator>();
        creator->OnLoadStart.Add([this] { events += "start "; });
        creator->OnLoadComplete.Add([this] { events += "end "; });
        // The mount monster 7 points to monster 70, which carries the model, so both records are
        // needed before a mount monster is loaded.
        Store<MonsterModel>(R"({"MonsterId": 70, "ModelId": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 7, "MonsterId": 70, "MountType": 1})");
    }

    // The character id is always 5; only the model id varies, which lets a test ask for a model
    // that cannot load.
    static Ptr<CharacterModel> Human(int32_t modelId = 1) {
        return Record<CharacterModel>(R"({"CharacterId": 5, "ModelId": )" + std::to_string(modelId) + "}");
    }
    // Two ids give two owned monsters of the same master record 7.
    static Ptr<UserMountMonsterModel> Owned(const char* id) {
        return Record<UserMountMonsterModel>(std::string(R"({"UserMountMonsterId": ")") + id +
                                             R"(", "MountMonsterId": 7})");
    }

    // False when no load was started or it did not complete in time. A failed load counts as
    // completed, so success has to be checked on the creator.
    bool Settle(const Ptr<SimpleCharacterCreator::Loading>& loading) const {
        return loading && RunUntil([&] { return loading->Completed(); });
    }

    static constexpr int SET_LAYER = 20;
    Handle<ResourceManager> assets = StartAssets();
    Handle<SimpleCharacterCreator> creator;
    std::string events;
};

TEST_F(SimpleCharacterCreatorTest, AHumanStandsUnderTheCreatorNamedAfterItAndTheSameRecordLoadsOnce) {
    int told = 0;
    ASSERT_TRUE(
        Settle(creator->LoadAndSetupCharacterModel(Human(), {creator, [&](const Handle<Character>&) { ++told; }})));
    const Handle<Character> shown = creator->GetCharacter();
    ASSERT_TRUE(shown);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(shown->GetSceneObject()->Name(), "CC_Monster");
    EXPECT_EQ(shown->Component::GetTransform()->Parent(), creator->GetTransform());
    EXPECT_EQ(shown->Component::GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(shown->GetSceneObject()->Layer(), SET_LAYER);
    EXPECT_EQ(Make<SimpleCharacterCreate>("Monster")->FindCreateCharacter(), shown->GetSceneObject());

    // Human() is called afresh, so the record on show is recognised by its content.
    EXPECT_FALSE(creator->LoadAndSetupCharacterModel(Human())) << "the record on show";
    EXPECT_EQ(events, "start end ") << "raises nothing either";

    EXPECT_FALSE(creator->LoadAndSetupCharacterModel(nullptr)) << "an empty record empties the creator";
    // The handle taken earlier must turn empty too: the old character is destroyed, not just let
    // go by the creator.
    RunFrames();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(creator->GetCharacter());
}

TEST_F(SimpleCharacterCreatorTest, AUserMountMonsterIsKnownByItsUserIdAndAMasterAfterItLoadsAgain) {
    ASSERT_TRUE(Settle(creator->LoadAndSetupMountMonsterModel(Owned("u1"))));
    ASSERT_TRUE(creator->GetCharacter());
    EXPECT_FALSE(creator->LoadAndSetupMountMonsterModel(Owned("u1")));
    // Both monsters share the master record, so only the user id tells them apart.
    EXPECT_TRUE(Settle(creator->LoadAndSetupMountMonsterModel(Owned("u2")))) << "another of the same species";
    const Ptr<MountMonsterModel> master = Database::I().MountMonsters().FindByKey(7);
    // A master has no matching user id and therefore loads once, after which it is the record on
    // show and is skipped.
    EXPECT_TRUE(Settle(creator->LoadAndSetupMountMonsterModel(master))) << "the comparer holds only the user id";
    EXPECT_FALSE(creator->LoadAndSetupMountMonsterModel(master));
}

TEST_F(SimpleCharacterCreatorTest, TheSameRecordWhileItStillLoadsStartsAgainAndAFailedLoadLeavesItEmpty) {
    const auto first = creator->LoadAndSetupCharacterModel(Human());
    ASSERT_TRUE(first);
    // A repeat is skipped only once the character is there; until then the same record starts a
    // new load.
    const auto second = creator->LoadAndSetupCharacterModel(Human());
    EXPECT_TRUE(second) << "nothing is on show yet";
    ASSERT_TRUE(Settle(second));
    EXPECT_TRUE(creator->GetCharacter());

    AllowErrors();
    // Cleared so that the string below holds the failed load's events alone.
    events.clear();
    ASSERT_TRUE(Settle(creator->LoadAndSetupCharacterModel(Human(999999))));
    EXPECT_FALSE(creator->GetCharacter());
    EXPECT_EQ(events, "start end ") << "a failed load still ends";
}

TEST(SimpleCharacterCreateTest, AClipSetDuringALoadIsToldOnceTheLoadEnds) {
    const auto create = Make<SimpleCharacterCreate>("Left");
    const auto viewModel = Make<SimpleCharacterCreatorViewModel>();
    viewModel->Setup(create);
    const auto clip = Make<AnimationClip>();
    // The clip set between start and completion is held back, and the view model receives it when
    // the load ends.
    create->OnLoadStart();
    create->SetClip(clip);
    EXPECT_FALSE(viewModel->CurrentClip()) << "not while loading";
    create->OnLoadComplete();
    EXPECT_EQ(viewModel->CurrentClip(), clip);

    const auto human = Record<CharacterModel>(R"({"CharacterId": 5})");
    create->SetCurrentCharacter(human);
    EXPECT_EQ(viewModel->Model(), human);

    // A second create stays bound beside the first: both feed the view model.
    const auto right = Make<SimpleCharacterCreate>("Right");
    viewModel->Setup(right);
    const auto other = Record<CharacterModel>(R"({"CharacterId": 6})");
    create->SetCurrentCharacter(other);
    EXPECT_EQ(viewModel->Model(), other);
    // Right was set up last and takes the empty clip, so the first create keeps its own.
    viewModel->SetMountMonsterAnimationClip(nullptr);
    EXPECT_EQ(create->Clip(), clip) << "the clip goes to the create last set up";
}

} // namespace
} // namespace Velk
