/*
 * Checks how an attack finds its target and where the result is kept. SelectTarget chooses from
 * candidates by camera view, forced direction and lock, and the choice ends up in the player's
 * Targeting. TargetingRig passes candidates in by hand and needs no frames, while RegisteredRig
 * has OnPlayAttack gather them from the distance cache, which must first be given time to list
 * them. The remaining tests take the cache, the lock-on, Targeting and VisibleChecker one at a
 * time.
 */
#include "actors/targeting/TargetingSelector.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/VisibleChecker.h"
#include "combat/status/CharacterRegionTransform.h"
#include "combat/status/CharacterStatus.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

// The character gets no parameter and is not put in a registry here, so the tests using it hand it
// to the code under test themselves.
Handle<Character> CharacterAt(const std::string& name, Vector3 position) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<Character>();
}

/// The main camera behind and above the origin, looking along +z.
void MainCameraBehindTheOrigin() {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->GetTransform()->SetPosition({0, 3, -6});
    camera->AddComponent<Camera>()->isMain = true;
}

/// A player at the origin facing +z, with its lock-on and target selectors, under a camera looking along +z.
struct TargetingRig {
    TargetingRig() {
        MainCameraBehindTheOrigin();
        player = CharacterAt("Player", Vector3::Zero());
        lockOn = Make<LockOnTargetingSelector>();
        // Both modules sit on the same player, and that is how a lock taken through lockOn comes
        // to influence what selector picks.
        player->AttachModule(lockOn);
        selector = Make<TargetingSelector>();
        player->AttachModule(selector);
    }
    // A zero forward means that no direction is forced, which leaves the choice to the camera's
    // view. The candidates keep the order given; the tests put the nearer one first, so taking the
    // first entry would not pass.
    Handle<ITargetable> Pick(std::initializer_list<Handle<Character>> candidates, Vector3 forward = Vector3::Zero()) {
        std::vector<Handle<ITargetable>> list;
        for (const Handle<Character>& candidate : candidates)
            list.emplace_back(candidate);
        return selector->SelectTarget(list, 0, 0, forward);
    }
    Handle<Character> player;
    Ptr<LockOnTargetingSelector> lockOn;
    Ptr<TargetingSelector> selector;
};

TEST(TargetingSelectorTest, WithoutAForwardTheNearestInFrontOfTheCameraIsChosen) {
    TargetingRig rig;
    // 8 units from the player and 2 behind the camera, which stands at z = -6.
    const auto behind = CharacterAt("Behind", {0, 0, -8});
    const auto ahead = CharacterAt("Ahead", {0, 0, 12});
    EXPECT_EQ(rig.Pick({behind, ahead}), Handle<ITargetable>(ahead)) << "the nearer one lies behind the camera";
    EXPECT_EQ(rig.player->GetTargeting()->TargetCharacter(), ahead);
    // An empty list does not leave the earlier choice standing: the pick returns nothing and the
    // player's target is cleared.
    EXPECT_FALSE(rig.Pick({}));
    EXPECT_FALSE(rig.player->GetTargeting()->HasTarget());
}

TEST(TargetingSelectorTest, AForcedForwardPrefersTheNearestInsideItsCone) {
    TargetingRig rig;
    // 50 degrees off the forward, and a nearer one at 70 degrees.
    const auto inCone =
        CharacterAt("At50", {10 * std::sin(Math::DEG_TO_RAD * 50), 0, 10 * std::cos(Math::DEG_TO_RAD * 50)});
    // The angle is measured from +z, the direction forced below. This one is 5 units away against
    // 10 for the other, so distance alone would favour it.
    const auto outside =
        CharacterAt("At70", {5 * std::sin(Math::DEG_TO_RAD * 70), 0, 5 * std::cos(Math::DEG_TO_RAD * 70)});
    EXPECT_EQ(rig.Pick({outside, inCone}, Vector3::Forward()), Handle<ITargetable>(inCone));
    // Without a lock there is no fallback: a lone candidate outside the cone is refused, not taken
    // for want of a better one.
    EXPECT_FALSE(rig.Pick({outside}, Vector3::Forward()));
}

TEST(TargetingSelectorTest, UnderALockOnTheLockedEnemyInTheConeWinsOverANearerOne) {
    TargetingRig rig;
    const auto boss = CharacterAt("Boss", {0, 0, 20});
    const auto minion = CharacterAt("Minion", {1, 0, 5});
    // The boss is locked directly, without having been listed as a candidate first.
    rig.lockOn->EnableLockOn(boss);
    ASSERT_TRUE(rig.lockOn->IsCurrentLockOn());
    // Both are in the cone, the boss at 0 degrees and the minion at about 11, and the minion is
    // some 5 units away against 20.
    EXPECT_EQ(rig.Pick({minion, boss}, Vector3::Forward()), Handle<ITargetable>(boss));
    // Facing -x, the boss is 90 degrees off and the minion about 101, so the cone is empty.
    EXPECT_EQ(rig.Pick({minion, boss}, Vector3::Right() * -1), Handle<ITargetable>(boss))
        << "with nothing in the cone the locked enemy is the fallback";
    // Now 90 degrees off the forward, while the minion is still at about 11. The lock takes
    // precedence among candidates in the cone or when the cone is empty, but not over a minion
    // that is in it.
    boss->GetTransform()->SetPosition({-20, 0, 0});
    EXPECT_EQ(rig.Pick({minion, boss}, Vector3::Forward()), Handle<ITargetable>(minion))
        << "a locked boss outside the cone loses to a normal enemy inside it";
}

/// The same player as the controlled unit of the character registry, whose distance cache lists the enemies.
struct RegisteredRig {
    // The registry has to exist before the player can be registered with it, and the player before
    // a unit can be made of it.
    RegisteredRig() {
        MainCameraBehindTheOrigin();
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = RegisteredCharacter(*registry, "Player", Vector3::Zero(), Make<PlayerParameter>());
        player->AttachModule(Make<LockOnTargetingSelector>());
        selector = Make<TargetingSelector>();
        player->AttachModule(selector);
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    }
    Handle<Character> Enemy(const std::string& name, float z) const {
        // The EnemyParameter is what sets these apart from the player, who is registered with a
        // PlayerParameter.
        return RegisteredCharacter(*registry, name, {0, 0, z}, Make<EnemyParameter>());
    }
    Handle<CharacterManager> registry;
    Handle<Character> player;
    Ptr<TargetingSelector> selector;
};

// Two things with different timing are told apart. The gathered list comes from the cache and may
// be out of date; the pick made from it checks each enemy's present state. A list that still holds
// a hidden enemy is therefore expected, but picking that enemy would be wrong.
TEST(TargetingSelectorTest, AnAttackGathersFromTheDistanceCacheAndPicksByWhatTheEnemiesAreNow) {
    const RegisteredRig rig;
    const Ptr<TargetingSelector>& selector = rig.selector;
    const auto enemy = [&rig](const std::string& name, float z) { return rig.Enemy(name, z); };
    const auto near = enemy("Near", 5);
    const auto middle = enemy("Middle", 8);
    const auto far = enemy("Far", 12);
    const auto beyond = enemy("Beyond", 31);
    // Gives the cache time to list the new enemies.
    RunSeconds(0.5);
    using List = std::vector<Handle<ITargetable>>;
    // OnPlayAttack fills this list, so it is read after an attack and shows what that attack
    // gathered.
    const auto gathered = [&] { return selector->TargetObjectList(); };
    // Keeps the given order, so the comparisons below check the sequence as well as the members.
    const auto list = [](std::initializer_list<Handle<Character>> characters) {
        List result;
        for (const Handle<Character>& character : characters)
            result.emplace_back(character);
        return result;
    };
    EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(near));
    EXPECT_EQ(gathered(), list({near, middle, far})) << "nearest first, within 30";

    // Within the same frame, after the cache's sweep: the pick reads each enemy as it is now.
    near->GetSceneObject()->SetActive(false);
    EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(middle)) << "the hidden one cannot be targeted";
    // Still 8 units from the player, so its place between 5 and 12 in the list stays right even
    // after a refresh. Only the camera's view rules it out.
    middle->GetTransform()->SetPosition({0, 0, -8});
    EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(far)) << "the moved one is behind the camera";
    EXPECT_EQ(gathered(), list({near, middle, far})) << "the cache keeps both until its sweep and refresh";

    // Enough for the sweep, which drops the hidden enemy. The one behind the camera stays, since
    // being out of view is no reason to leave the cache.
    RunFrames();
    EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(far));
    EXPECT_EQ(gathered(), list({middle, far})) << "swept of the hidden one";
    near->GetSceneObject()->SetActive(true);
    // From 31 to 20 units, which brings it inside the limit of 30 and behind Far at 12.
    beyond->GetTransform()->SetPosition({0, 0, 20});
    RunSeconds(0.4);
    EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(near));
    EXPECT_EQ(gathered(), list({near, middle, far, beyond})) << "refreshed";
    // Removed from the middle this time: the others keep their order.
    far->GetSceneObject()->SetActive(false);
    RunFrames();
    selector->OnPlayAttack(true);
    EXPECT_EQ(gathered(), list({near, middle, beyond}));
}

TEST(TargetingSelectorTest, AWeakPointThatAppearsOnAnEnemyOutOfRangeIsGatheredFromTheNextFrame) {
    const RegisteredRig rig;
    const Ptr<TargetingSelector>& selector = rig.selector;
    // A long enemy 40 away, beyond the range of 30, whose tail reaches to 6 from the player.
    const auto enemy = rig.Enemy("Long", 40);
    // Weak points are kept by the status, so the enemy needs one before AddRegionTransform can be
    // called on it.
    enemy->SetParameter(Make<CharacterStatus>(100, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0),
                        enemy->Parameter(), nullptr);
    const Handle<SceneObject> tail = SceneObject::Create("Tail");
    tail->GetTransform()->SetPosition({0, 0, 6});
    const Handle<BoxCollider> volume = tail->AddComponent<BoxCollider>();
    volume->SetSize({1, 1, 1});
    RunSeconds(0.5);
    selector->OnPlayAttack(true);
    // The baseline: the tail object alone, 6 units away, is no target until it is registered as a
    // weak point.
    EXPECT_TRUE(selector->TargetObjectList().empty());

    const auto weakPoint = Make<CharacterRegionTransform>(enemy, tail->GetTransform(), volume);
    enemy->Status()->AddRegionTransform(weakPoint);
    // The first round shows that the weak point does not wait for the cache's next refresh, the
    // later ones that it is not lost again. The list holds the weak point alone, as its enemy is
    // still 40 units away.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(selector->OnPlayAttack(true), Handle<ITargetable>(weakPoint)) << "frame " << frame;
        EXPECT_EQ(selector->TargetObjectList(), std::vector<Handle<ITargetable>>{Handle<ITargetable>(weakPoint)});
    }
    // The test still holds weakPoint, so it is the removal from the status, not the end of the
    // object, that empties the list.
    enemy->Status()->RemoveRegionTransform(weakPoint);
    RunFrames();
    selector->OnPlayAttack(true);
    EXPECT_TRUE(selector->TargetObjectList().empty());
}

TEST(EnemyDistanceCacheTest, TheCurrentCacheIsTheRegisteredRegistrysWhileItLasts) {
    EXPECT_EQ(EnemyDistanceCache::Current(), nullptr) << "no registry";
    const Handle<CharacterManager> first = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<CharacterManager> second = SceneObject::Create("More characters")->AddComponent<CharacterManager>();
    // The registry created first is the registered one, and creating a second does not replace it.
    ASSERT_EQ(CharacterManager::I(), first);
    EXPECT_EQ(EnemyDistanceCache::Current(), first->EnemyDistanceCache().Get());
    // The end of a registry must clear the current cache only if that registry is the registered
    // one. The frame that follows lets the destruction take effect.
    Destroy(second->GetSceneObject());
    RunFrames(1);
    EXPECT_EQ(EnemyDistanceCache::Current(), first->EnemyDistanceCache().Get()) << "an unregistered one went";
    // No frame runs before the check, so the cache must be gone as soon as Release returns.
    CharacterManager::Release();
    EXPECT_EQ(EnemyDistanceCache::Current(), nullptr) << "the registry went";
    const Handle<CharacterManager> third = SceneObject::Create("Characters again")->AddComponent<CharacterManager>();
    EXPECT_EQ(EnemyDistanceCache::Current(), third->EnemyDistanceCache().Get());
}

TEST(TargetingSelectorTest, GimmickRangesFollowTheMountType) {
    EXPECT_EQ(TargetingSelector::GimmickRangeOf(MountType::Power), 6);
    EXPECT_EQ(TargetingSelector::GimmickRangeOf(MountType::Wide), 15);
    EXPECT_EQ(TargetingSelector::GimmickRangeOf(MountType::Strike), 10);
    EXPECT_EQ(TargetingSelector::GimmickRangeOf(MountType::HeavyMagic), 30);
    // None shares the largest of these ranges and does not mean zero.
    EXPECT_EQ(TargetingSelector::GimmickRangeOf(MountType::None), 30);
}

TEST(LockOnTargetingSelectorTest, CyclesThroughItsCandidatesAndReleasesByHand) {
    TargetingRig rig;
    const auto first = CharacterAt("First", {0, 0, 10});
    const auto second = CharacterAt("Second", {2, 0, 10});
    // Puts the enemies in the list directly. No frame runs in this test, so no wait for distance
    // or sight comes into it.
    rig.lockOn->ForceAddLockOnEnemy(first);
    rig.lockOn->ForceAddLockOnEnemy(second);
    EXPECT_EQ(rig.lockOn->CurrentLockOnIndex(), 0);
    rig.lockOn->AddLockonIndex();
    EXPECT_EQ(rig.lockOn->CurrentLockOnIndex(), 1);
    rig.lockOn->AddLockonIndex();
    EXPECT_EQ(rig.lockOn->CurrentLockOnIndex(), 0) << "wraps from the end";
    rig.lockOn->SubLockonIndex();
    EXPECT_EQ(rig.lockOn->CurrentLockOnIndex(), 1) << "wraps from below zero";
    EXPECT_FALSE(rig.lockOn->CanChangeLockOnTarget()) << "the desktop asks for a lock as well";
    // Without an enemy given, the lock goes to the candidate at the current index, here 1.
    rig.lockOn->EnableLockOn(nullptr);
    EXPECT_EQ(rig.lockOn->CurrentLockOnEnemy(), second);
    EXPECT_TRUE(rig.lockOn->CanChangeLockOnTarget());
    EXPECT_EQ(rig.player->GetTargeting()->TargetCharacter(), second) << "the lock makes it the attack target";
    int released = 0;
    rig.lockOn->onDisableLockOn.Add([&] { ++released; });
    rig.lockOn->DisableLockOn(true);
    EXPECT_FALSE(rig.lockOn->IsCurrentLockOn());
    EXPECT_EQ(released, 1);
    // Nothing is locked any more, so the callback does not run a second time.
    rig.lockOn->DisableLockOn(true);
    EXPECT_EQ(released, 1);
}

TEST(TargetingTest, SettingTheSameObjectFiresNothingAndUnsettingAlwaysFires) {
    const auto owner = CharacterAt("Owner", Vector3::Zero());
    const auto other = CharacterAt("Other", {1, 0, 0});
    const Ptr<Targeting> targeting = owner->GetTargeting();
    int set = 0;
    int unset = 0;
    targeting->onSetObjectTarget.Add([&] { ++set; });
    targeting->onUnsetObjectTarget.Add([&] { ++unset; });
    // The repeat with an unchanged target is silent, whereas the second UnsetTarget fires although
    // nothing is set. Listeners to unsetting must therefore cope with repeats.
    targeting->SetTarget(Handle<ITargetable>(other));
    targeting->SetTarget(Handle<ITargetable>(other));
    EXPECT_EQ(set, 1);
    EXPECT_EQ(targeting->TargetPoint(), (Vector3{1, 0, 0}));
    targeting->UnsetTarget();
    targeting->UnsetTarget();
    EXPECT_EQ(unset, 2);
    // A bare position counts as a target too, so HasTarget does not promise that TargetCharacter
    // returns something.
    targeting->SetTarget(Vector3{3, 0, 3});
    EXPECT_TRUE(targeting->HasTarget());
    EXPECT_FALSE(targeting->TargetCharacter());
}

TEST(VisibleCheckerTest, ASecondTestWithinTheIntervalSaysNotVisible) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>()->isMain = true;
    VisibleChecker checker(1);
    EXPECT_TRUE(checker.Check(7, {0, 0, 10}, VisibleChecker::IGNORE_MASK));
    // The point is as visible as before. False here means that the second since the last test of
    // id 7 has not passed, so a caller cannot read it as hidden. Id 8 has an interval of its own.
    EXPECT_FALSE(checker.Check(7, {0, 0, 10}, VisibleChecker::IGNORE_MASK));
    EXPECT_TRUE(checker.Check(8, {0, 0, 10}, VisibleChecker::IGNORE_MASK));
    RunSeconds(1.1);
    EXPECT_TRUE(checker.Check(7, {0, 0, 10}, VisibleChecker::IGNORE_MASK));
}

TEST(VisibleCheckerTest, ACharacterOutOfViewIsTestedAgainAsSoonAsItComesIntoView) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    const Handle<Camera> lens = camera->AddComponent<Camera>();
    lens->isMain = true;
    const Handle<Character> character = CharacterAt("Enemy", {0, 0, -10});
    VisibleChecker checker(1);
    // The camera stays where it is and only the character moves, so one projection serves all the
    // checks.
    const ViewportProjection view(*lens);
    EXPECT_FALSE(checker.Check(*character, &view)) << "behind the camera";
    character->GetTransform()->SetPosition({0, 0, 10});
    // If the failed test had started the one-second interval, an enemy turning up just after it
    // would go unnoticed for up to a second.
    EXPECT_TRUE(checker.Check(*character, &view)) << "the test out of view started no interval";
    EXPECT_FALSE(checker.Check(*character, &view)) << "within the interval";
    EXPECT_FALSE(checker.Check(*character, nullptr)) << "without a camera";
}

} // namespace
} // namespace Velk
