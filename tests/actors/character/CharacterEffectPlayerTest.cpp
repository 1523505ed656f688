/*
 * Plays effects through a character's effect player and checks that its records match what still
 * plays, using a real EffectManager fed with assets held in memory. The burst ends by itself and
 * the loop does not, so a falling count shows either an effect that ran out or a call that gave it
 * back. Instances come from the manager's pool and may later serve another user, and several tests
 * ask that an outdated record or reservation leaves such an instance alone. The fixture must load
 * the templates and run frames before a test plays anything.
 */
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/GradeEffect.h"
#include "presentation/sequences/SequenceEvent.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

// Effects are loaded by name but played by the hash of that name, so these strings must match the
// ones given to LoadEffect in the fixture.
const int BURST = EffectManager::NameToHash("burst");
const int LOOP = EffectManager::NameToHash("loop");

/// Stands for the sequence event that owns an effect.
class OwnerEvent final : public SequenceEvent {};

// The burst emits five particles at time 0 and each lives 0.3 s, so with a duration of 0.1 s it is
// over well within the one second that the tests run. The loop keeps emitting until something
// stops it.
struct CharacterEffectPlayerTest : testing::Test {
    CharacterEffectPlayerTest() {
        Resources::Add(
            "burst.json",
            R"({"ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 5]], "lifetime": [0.3, 0.3]}}})");
        Resources::Add("loop.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 30}}})");
        manager = SceneObject::Create("Effects")->AddComponent<EffectManager>();
        // Answers from the assets added above instead of real content. The future is already
        // complete when it is returned if the asset exists; for an unknown name it is returned
        // without a result.
        manager->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            const auto load = Make<Future<Ptr<SceneObject>>>();
            if (const auto asset = Resources::Load<SceneObject>(path.AssetName))
                load->Success(asset);
            return load;
        };
        // Loading goes through futures and needs frames to settle; without these two the first
        // play could find no template.
        manager->LoadEffect(std::vector<std::string>{"burst", "loop"});
        RunFrames(2);
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        effects = character->EffectPlayer();
        // Connects the player to the character's changes of motion, which the reservation tests
        // bring about with SetCurrentSequenceType.
        effects->SetChangeSequenceEvent(*character);
    }

    Handle<EffectManager> manager;
    Handle<Character> character;
    // An owning pointer, so that the last records can still be counted after the character's scene
    // object is destroyed.
    Ptr<CharacterEffectPlayer> effects;
};

TEST_F(CharacterEffectPlayerTest, AOneShotLeavesTheRecordsWhenItGivesItselfBack) {
    ASSERT_TRUE(effects->PlayOneShot(BURST, {}, {}, Vector3::One()));
    EXPECT_EQ(effects->PlayingCount(), 1u);
    RunSeconds(1);
    EXPECT_EQ(effects->PlayingCount(), 0u);
}

// The hold belongs to the player as a whole and not to one effect: stopping one owner ends it for
// the one-shot too, which is playing at the end. Both use the loop, so neither can leave the
// records by running out.
TEST_F(CharacterEffectPlayerTest, AOneShotStartedWhileHeldStartsPausedAndStoppingAnOwnerEndsTheHold) {
    effects->Pause();
    const EffectLease held = effects->PlayOneShot(LOOP, {}, {}, Vector3::One());
    const auto owner = Make<OwnerEvent>();
    effects->Play(owner, LOOP, {}, {}, Vector3::One());
    EXPECT_TRUE(effects->IsCurrentPause());
    effects->Stop(owner);
    EXPECT_FALSE(effects->IsCurrentPause());
    EXPECT_EQ(effects->PlayingCount(), 1u) << "the owner's effect is forgotten";
    effects->Resume();
    EXPECT_TRUE(held && held->IsPlaying());
}

// One owned loop and three one-shots are recorded, one of them also under a reservation. The clear
// must empty both kinds of record, since a reservation left behind would still point at an
// instance that the pool may lend again.
TEST_F(CharacterEffectPlayerTest, ClearReleasesEveryEffectOnceAndDropsTheReservations) {
    const auto owner = Make<OwnerEvent>();
    effects->Play(owner, LOOP, {}, {}, Vector3::One());
    effects->SetReservedRemoveOnChangeSequenceEffect(owner);
    for (int i = 0; i < 3; ++i)
        effects->PlayOneShot(LOOP, {}, {}, Vector3::One());
    effects->Clear();
    EXPECT_EQ(effects->PlayingCount(), 0u);
    // Another user takes an instance from the pool; a change of motion must leave it alone.
    const EffectLease other = manager->Play(LOOP, {});
    ASSERT_TRUE(other);
    // Run is no attack, so this change would carry out a reservation if one were left.
    character->SetCurrentSequenceType(MotionKey::Run);
    RunFrames(1);
    EXPECT_TRUE(other->IsEmitting()) << "a reservation outlived the clear";
}

// The owner never calls Stop before its burst runs out, so the player meets an owner whose
// instance has moved on. Pause, Stop and Clear each reach effects by a path of their own, and each
// is tried against the new user.
TEST_F(CharacterEffectPlayerTest, AnOwnersEffectBackInThePoolIsLeftAloneWhenTheInstanceServesAnotherUser) {
    const auto owner = Make<OwnerEvent>();
    effects->Play(owner, BURST, {}, {}, Vector3::One());
    RunSeconds(1);
    // Its particles ended and it went back by itself; the pool hands the instance out again.
    const EffectLease other = manager->Play(BURST, {});
    ASSERT_TRUE(other);
    effects->Pause();
    EXPECT_TRUE(other->IsPlaying()) << "a hold reached another user's effect";
    effects->Resume();
    effects->Stop(owner);
    EXPECT_TRUE(other->IsPlaying()) << "the owner's stop reached another user's effect";
    effects->Clear();
    EXPECT_TRUE(other->IsPlaying()) << "the clear gave another user's effect back";
}

TEST_F(CharacterEffectPlayerTest, AReservedEffectStopsAtTheNextChangeToAMotionThatIsNoAttack) {
    // Counts emitting systems in the whole world, inactive objects included, because Play with an
    // owner gives this test no lease to ask.
    const auto emitting = [] {
        const auto systems = World::FindComponents<ParticleSystem>(Inactive::Include);
        return std::count_if(systems.begin(), systems.end(), [](const auto& system) { return system->IsEmitting(); });
    };
    const auto owner = Make<OwnerEvent>();
    effects->Play(owner, LOOP, {}, {}, Vector3::One());
    effects->SetReservedRemoveOnChangeSequenceEffect(owner);
    RunFrames(1);
    ASSERT_EQ(emitting(), 1);
    character->SetCurrentSequenceType(MotionKey::Attack);
    RunFrames(1);
    EXPECT_EQ(emitting(), 1) << "an attack keeps it";
    character->SetCurrentSequenceType(MotionKey::Idle);
    RunFrames(1);
    EXPECT_EQ(emitting(), 0);
    // Carrying out the reservation ends the emission only; the record stays under its owner, so
    // the count is still 1 while nothing emits.
    EXPECT_EQ(effects->PlayingCount(), 1u) << "the owner still holds it until it stops it";
}

// Each enemy's first blows in a fight land on it with their hit effects, several at once, while others have fallen.
TEST_F(CharacterEffectPlayerTest, AFreshCharactersFirstOneShotsAllocateNothingOnceSomeHaveBeenSeen) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    constexpr std::size_t AT_ONCE = 4;
    // A failed ASSERT returns from this lambda alone and the test goes on. The macro also requires
    // that the lambda returns nothing.
    const auto playOn = [](const std::vector<Handle<Character>>& characters) {
        for (const Handle<Character>& character : characters)
            for (std::size_t hit = 0; hit < AT_ONCE; ++hit)
                ASSERT_TRUE(character->EffectPlayer()->PlayOneShot(BURST, {}, {}, Vector3::One()));
    };
    const auto makeCharacters = [] {
        std::vector<Handle<Character>> made;
        for (int each = 0; each < 3; ++each) {
            made.push_back(SceneObject::Create("Enemy")->AddComponent<Character>());
            made.back()->InitFields();
        }
        return made;
    };
    const std::vector<Handle<Character>> fallen = makeCharacters();
    // Made before the count is taken, so that building the characters is not counted as part of
    // their first hits.
    const std::vector<Handle<Character>> fresh = makeCharacters();
    playOn(fallen);
    RunSeconds(1);
    for (const Handle<Character>& character : fallen)
        DestroyImmediately(character->GetSceneObject());
    // Lets go of the destroyed objects before the count, so that whatever they held is back for
    // the fresh characters to use.
    World::FreeDestroyed();

    const std::size_t before = AllocationCount();
    playOn(fresh);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(fresh.back()->EffectPlayer()->PlayingCount(), AT_ONCE);
    RunSeconds(1);
    EXPECT_EQ(fresh.back()->EffectPlayer()->PlayingCount(), 0u);
}

// A crowd's blows can put more effects on one character than the room made with it; they end in any order, some by
// themselves, some given back early, and the character's end gives back the rest.
TEST_F(CharacterEffectPlayerTest, MoreEffectsThanTheRoomKeptLeaveTheRecordsInAnyOrderAndTheEndGivesBackTheRest) {
    std::vector<EffectLease> loops;
    for (int each = 0; each < 10; ++each) {
        // The lease is dropped at once and the burst plays on, as the count of 20 shows: ten
        // bursts and ten loops.
        ASSERT_TRUE(effects->PlayOneShot(BURST, {}, {}, Vector3::One()));
        loops.push_back(effects->PlayOneShot(LOOP, {}, {}, Vector3::One()));
        ASSERT_TRUE(loops.back());
    }
    EXPECT_EQ(effects->PlayingCount(), 20u);
    // Indices from the end, the start and the middle, so that removal from the records cannot
    // depend on order. Four of twenty go, which leaves 16; the ten bursts then run out and leave
    // six loops.
    for (const std::size_t given : {7u, 0u, 9u, 3u})
        loops[given]->Release();
    EXPECT_EQ(effects->PlayingCount(), 16u);
    RunSeconds(1);
    EXPECT_EQ(effects->PlayingCount(), 6u) << "the bursts ended by themselves";
    // A lease reads as empty once its effect has been given back, by whichever side, so this
    // counts the loops still out.
    const auto held = [&loops] { return std::ranges::count_if(loops, [](const EffectLease& loop) { return !!loop; }); };
    EXPECT_EQ(held(), 6);
    effects->Pause();
    const auto systems = World::FindComponents<ParticleSystem>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(systems, [](const auto& system) { return system->IsPaused(); }), 6)
        << "the hold reaches every effect still held, and no other";
    effects->Resume();

    DestroyImmediately(character->GetSceneObject());
    EXPECT_EQ(effects->PlayingCount(), 0u);
    EXPECT_EQ(held(), 0) << "the character's end gave back what it still played";
}

// The aura of a mount monster's grade is a child of its node, with no offset and no turn from it, wherever the
// character stands when it is built.
TEST_F(CharacterEffectPlayerTest, AGradeAuraSitsOnItsNodeWhereverTheCharacterStands) {
    Resources::Add(std::string(GradeEffect::StrikeEffectName) + ".json",
                   R"({"ParticleSystem": {"settings": {"loop": true, "rate": 30}}})");
    // Away from the origin and turned a quarter, so that an aura placed by world coordinates, or
    // left unturned, would miss its node.
    character->GetTransform()->SetPositionAndRotation({4, 0, -2}, Quaternion::Euler(0, 90, 0));
    const Handle<SceneObject> model = SceneObject::Create("Model", character->GetTransform());
    const Handle<SceneObject> node = SceneObject::Create(CharacterTransform::STATE_02, model->GetTransform());
    node->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    character->Transforms()->SetMain(model->GetTransform());

    const auto grade = Make<GradeEffect>(5, MountType::Strike);
    const RoutineHandle load = manager->StartRoutine(grade->Execute());
    // The aura's template arrives over several frames, so Process waits until the routine reports
    // that it is complete.
    ASSERT_TRUE(RunUntil([&] { return grade->Completed(); }));
    grade->Process(character);
    ASSERT_EQ(node->GetTransform()->ChildCount(), 1) << "the aura hangs under its node";
    const Handle<Transform> aura = node->GetTransform()->GetChild(0);
    EXPECT_TRUE(IsNear(aura->Position(), node->GetTransform()->Position()));
    EXPECT_NEAR(Quaternion::Angle(aura->Rotation(), node->GetTransform()->Rotation()), 0, 0.01f);
    grade->Dispose();
}

} // namespace
} // namespace Velk
