/*
 * Checks where damage numbers are placed and which pool shows them. The grid tests call the slot
 * code directly with fixed random seeds and need no scene. The fixture's tests load the manager's
 * page, create characters, register them and mostly send hits and heals through the characters
 * themselves, so the path from a character's event to a pool entry is exercised as a whole. An
 * entry is busy from the moment it plays until its animation ends, so tests that need an idle
 * entry or a free slot run time forward in between.
 */
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Damage.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/damagenumbers/UIDamageNumber.h"
#include "ingame/damagenumbers/UIDamageNumberManager.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/NearVectors.h"
#include "support/engine/Page.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Grid = UIDamageNumberManager::RandomGrid;
using Circle = Grid::CircleRandomizer;

// The expected angle is worked out from the cell the call returns, so the test holds for whichever
// direction the random source picks.
TEST(DamageNumberGrid, TheFirstNumberOfAnAreaStandsOnItsPointAndLaterOnesOnRingsOfSixty) {
    Circle circle;
    VelkRandom random(7);
    const auto [first, firstCells] = circle.GeneratePosition(false, random);
    EXPECT_EQ(first, Vector2::Zero());
    ASSERT_EQ(firstCells.size(), 1u);
    EXPECT_EQ(firstCells[0], Vector2Int(0, 0));
    // Column 0 still has free rows, so the next one stands on ring 1, in one of the eight directions.
    for (int i = 0; i < 5; ++i) {
        // The circle keeps the slots of earlier calls, so the five rounds use up five more cells.
        // Nothing is released in between.
        const auto [offset, cells] = circle.GeneratePosition(false, random);
        EXPECT_NEAR(offset.Magnitude(), 60, 0.01f);
        ASSERT_EQ(cells.size(), 1u);
        const float angle = std::atan2(offset.y, offset.x) * Math::RAD_TO_DEG;
        // Row y stands for the angle y * 45 - 180: row 3 gives -45 and row 0 gives -180. atan2 may
        // report that last direction as 180, a difference of 360, which remainder folds to 0.
        EXPECT_NEAR(std::remainder(angle - (cells[0].y * 45.0f - 180), 360.0f), 0, 0.01f);
    }
}

// A reservation returns just the cells it took itself. Releasing that list therefore cannot free a
// slot that another number already held.
TEST(DamageNumberGrid, ACriticalBlocksItsNeighboursAndItsReleaseFreesExactlyThose) {
    Circle circle;
    VelkRandom random(3);
    circle.GeneratePosition(false, random); // (0, 0)
    // Reserving around (1, 3) directly, instead of asking for a critical, fixes the block's place.
    // Its lowest row is 2, which leaves rows 0 and 1 free for the corner reservation below.
    const Circle::Cells block = circle.ReserveNear8(1, 3);
    // Columns 0-2, rows 2-4: nine slots, all free.
    EXPECT_EQ(block.size(), 9u);
    // Of the nine cells around (0, 0), five have a negative column or row and are left out instead
    // of wrapping round.
    const Circle::Cells corner = circle.ReserveNear8(0, 0);
    // Inside the container and still free: (0,1), (1,0), (1,1); (0,0) is held by the first number.
    EXPECT_EQ(corner.size(), 3u);
    for (const Vector2Int cell : corner)
        circle.ReleaseCell(cell.x, cell.y);
    EXPECT_FALSE(circle.Container().IsVacate(0, 0)) << "the first number's slot stays taken";
    EXPECT_TRUE(circle.Container().IsVacate(1, 0));
}

// In a fight the numbers follow the enemies about the screen, into areas where none has stood yet.
TEST(DamageNumberGrid, TheFirstNumberOfAnAreaAllocatesNothingOnceAnotherAreaHasBeenUsed) {
    // Without a running counter both readings would agree whatever the grid did, so the test is
    // skipped and does not pass for nothing.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    Grid grid;
    VelkRandom random(5);
    const Vector2Int screen{1280, 720};
    // This first placement may allocate what the grid needs. The count is read after it, so only
    // the second area's cost is measured.
    const Grid::Placement centre = grid.GenerateDamageGridPosition({0, 0}, screen, false, random);
    const std::size_t before = AllocationCount();
    // The point is 300 left of the centre, nearly two columns of 160, so it must fall in another
    // area. It is placed as a critical, the kind that also blocks neighbouring slots.
    const Grid::Placement other = grid.GenerateDamageGridPosition({-300, 200}, screen, true, random);
    EXPECT_EQ(AllocationCount(), before);
    // Guards the measurement itself: in the same area, an unchanged count would say nothing about
    // a fresh one.
    EXPECT_NE(other.area, centre.area);
    EXPECT_EQ(other.point, Vector2(-300, 200)) << "the area's first number stands on its point";
    EXPECT_FALSE(other.reserved.empty());
}

// Points are measured from the middle of the screen. Half the screen's size is added before
// dividing by the area's size, which is why (0, 0) lands at 640 and 360.
TEST(DamageNumberGrid, AreasComeFromTheScreenAndPointsOffItReserveNothing) {
    Grid grid;
    VelkRandom random(1);
    const Vector2Int screen{1280, 720};
    const Grid::Placement centre = grid.GenerateDamageGridPosition({0, 0}, screen, false, random);
    // Column floor(640 / 160) = 4, row floor(360 / 90) = 4.
    EXPECT_EQ(centre.area, 4 + 8 * 4);
    EXPECT_EQ(centre.point, Vector2::Zero());
    // Asking again for the same point finds the area's first slot held by the placement above, so
    // the number moves out to the ring of radius 60.
    const Grid::Placement again = grid.GenerateDamageGridPosition({0, 0}, screen, false, random);
    EXPECT_NEAR((again.point - centre.point).Magnitude(), 60, 0.01f) << "the area's first slot is taken";
    // Half the width is 640, so x = 900 lies outside. The point comes back unchanged, with -1 for
    // the area and no cells to release later.
    const Grid::Placement off = grid.GenerateDamageGridPosition({900, 0}, screen, false, random);
    EXPECT_EQ(off.area, -1);
    EXPECT_EQ(off.point, Vector2(900, 0));
    EXPECT_TRUE(off.reserved.empty());
}

// Only the HP differs between callers; the other values are fixed and mostly zero.
Ptr<CharacterStatus> Status(int hp) {
    return Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

// Each test starts with an initialised manager and no registered characters. Registering is left
// to the tests, because some of them check what happens without it.
struct DamageNumbers : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        const Handle<SceneObject> page = ShowPage(R"("/Hud": {"template": "UI/New/InGameMain/UIDamageNumberManager"})");
        manager = page->GetComponentInChildren<UIDamageNumberManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // manager without checking it again.
        ASSERT_TRUE(manager);
        // Initialize comes before a test reads a pool or registers a character, and one frame
        // passes after it.
        manager->Initialize();
        RunFrames(1);
    }

    // The flag only chooses the kind of parameter the character gets. It does not tell the manager
    // which side the character is on; RegisterEnemy or RegisterPlayer does that.
    Handle<Character> MakeCharacter(const char* name, bool enemy) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        if (enemy)
            character->SetParameter(Status(1000),
                                    EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId":1,"Hp":1000})")),
                                    nullptr);
        else
            character->SetParameter(Status(1000), Make<PlayerParameter>(), nullptr);
        return character;
    }

    // An entry that cannot play again yet is one whose number is still on screen.
    static int Busy(const std::vector<Handle<UIDamageNumber>>& pool) {
        return static_cast<int>(std::ranges::count_if(pool, [](const auto& number) { return !number->CanPlay(); }));
    }

    // Texts come in the order of the pool, not of the hits. Idle entries are left out, since their
    // text may be left over from an earlier number.
    static std::vector<std::string> Shown(const std::vector<Handle<UIDamageNumber>>& pool) {
        std::vector<std::string> texts;
        for (const Handle<UIDamageNumber>& number : pool)
            if (!number->CanPlay())
                texts.push_back(number->MovingPart()->GetSceneObject()->GetComponentInChildren<Text>()->GetText());
        return texts;
    }

    // The hit goes in through the target's own damage object, not the manager. A number appears
    // only if the manager is listening to that character, which the unregistering test relies on.
    static void Hit(const Handle<Character>& target, int value, bool critical = false,
                    AffinityType affinity = AffinityType::None) {
        const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
        hit->toCharacter = target;
        hit->damageValue = Make<DamageValue>(value, critical, affinity, false);
        target->GetDamage()->OnDamage(*hit, false);
    }

    Handle<UIDamageNumberManager> manager;
};

// The index passed to Play picks the jitter, with a largest offset for each place. For place 1 the
// number may stand from x 100 to 120 and from y 330 to 360.
TEST_F(DamageNumbers, ANumberStands130UnitsAboveItsPointWithinItsPoolPlacesJitter) {
    struct Case {
        int index;
        Vector2 jitter;
    };
    const Case cases[] = {{0, {0, 0}}, {1, {20, 30}}, {3, {-20, 50}}, {9, {0, 0}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        // All cases play the same pool entry, which shows that the jitter follows the index given
        // and not the entry's own position.
        const Handle<UIDamageNumber> number = manager->EnemyPool().at(0);
        number->Play(test.index, 7, false, {100, 200}, AffinityType::None);
        const Vector2 at = number->MovingPart()->AnchoredPosition();
        const Vector2 offset = at - Vector2(100, 200 + UIDamageNumber::UI_HEIGHT_CORRECTION);
        EXPECT_LE(std::abs(offset.x), std::abs(test.jitter.x) + 1e-3f);
        EXPECT_LE(std::abs(offset.y), std::abs(test.jitter.y) + 1e-3f);
        // A product of zero or more means that the offset and the jitter point the same way or one
        // of them is zero. For place 3, x must therefore lie between 80 and 100.
        EXPECT_GE(offset.x * test.jitter.x, 0) << "towards its place's side";
        EXPECT_GE(offset.y * test.jitter.y, 0);
        // Lets the animation finish, so the entry is idle before the next case plays it.
        RunSeconds(1.5);
    }
}

TEST_F(DamageNumbers, EachPoolHoldsTenIdleNumbers) {
    for (const auto* pool : {&manager->EnemyPool(), &manager->PlayerPool(), &manager->AdvantagePool(),
                             &manager->DisadvantagePool(), &manager->RecoverPool(), &manager->BreakPool()}) {
        EXPECT_EQ(pool->size(), 10u);
        EXPECT_EQ(Busy(*pool), 0);
    }
    // The break pool is made of its own type of number; the cast gives an empty handle for a plain
    // one.
    EXPECT_TRUE(manager->BreakPool()[0].As<UIDamageBreakNumber>());
}

// No time passes between the eleven hits, so none of the first ten numbers can end and make room.
TEST_F(DamageNumbers, ElevenHitsOnAnEnemyShowTenAndDropTheEleventh) {
    const Handle<Character> enemy = MakeCharacter("Enemy", true);
    manager->RegisterEnemy(enemy);
    for (int i = 1; i <= 11; ++i)
        Hit(enemy, i);
    // The texts run from 1 to 10 in pool order, so each hit takes the first idle entry and the
    // eleventh replaces nothing.
    const std::vector<std::string> shown = Shown(manager->EnemyPool());
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "1");
    EXPECT_EQ(shown.back(), "10");
    RunSeconds(1.5);
    EXPECT_EQ(Busy(manager->EnemyPool()), 0) << "each number is idle again once its animation ends";
    // With the pool idle again, a new hit is shown as usual. The count of one is that hit alone,
    // so the dropped eleventh did not wait for a free entry.
    Hit(enemy, 12);
    EXPECT_EQ(Busy(manager->EnemyPool()), 1);
}

// The whole test runs without advancing time, so earlier numbers stay busy. Later counts and pool
// positions depend on them.
TEST_F(DamageNumbers, WhatEachKindOfHitShows) {
    const Handle<Character> enemy = MakeCharacter("Enemy", true);
    const Handle<Character> player = MakeCharacter("Player", false);
    manager->RegisterEnemy(enemy);
    manager->RegisterPlayer(player);

    Hit(player, 0);
    EXPECT_EQ(Busy(manager->PlayerPool()), 0) << "0 damage to the party shows nothing";
    Hit(enemy, 0);
    EXPECT_EQ(Shown(manager->EnemyPool()), std::vector<std::string>{"0"}) << "0 damage to an enemy shows the digit";

    Hit(enemy, 30, false, AffinityType::Good);
    Hit(enemy, 20, false, AffinityType::Bad);
    EXPECT_EQ(Shown(manager->AdvantagePool()), std::vector<std::string>{"30"});
    EXPECT_EQ(Shown(manager->DisadvantagePool()), std::vector<std::string>{"20"});

    Hit(enemy, 99, true, AffinityType::Good);
    // Entry 0 still shows the 30 from before, so the 99 is in entry 1.
    const Handle<UIDamageNumber> critical = manager->AdvantagePool()[1];
    EXPECT_TRUE(critical->GetComponent<SimpleAnimationController>()->IsPlaying("critical"));

    Hit(player, 45, true);
    // The player's hit of 0 took no entry, which leaves the first one for this hit.
    EXPECT_TRUE(manager->PlayerPool()[0]->GetComponent<SimpleAnimationController>()->IsPlaying("player"))
        << "a critical on the party still plays the player's animation";

    // These hits go straight to the manager's handler, so it is the manager that has to filter
    // them out.
    const auto guarded = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    guarded->toCharacter = enemy;
    guarded->damageValue = Make<DamageValue>(50, false, AffinityType::None, false);
    guarded->damageValue->SetGuardedFlag();
    manager->OnDamageEnemy(*guarded);
    // A fresh value for each case keeps the flag of the one before from hiding the result of the
    // next.
    guarded->damageValue = Make<DamageValue>(50, false, AffinityType::None, false);
    guarded->damageValue->SetShrinkOnlyFlag();
    manager->OnDamageEnemy(*guarded);
    guarded->damageValue = Make<DamageValue>(50, false, AffinityType::None, false);
    // This flag belongs to the hit, which is reused, so the remote case comes last.
    guarded->isRemote = true;
    manager->OnDamageEnemy(*guarded);
    // The one number left is the 0 shown earlier; any of the three hits getting through would make
    // it two.
    EXPECT_EQ(Shown(manager->EnemyPool()).size(), 1u) << "guarded, flinch-only and remote hits show nothing";
}

TEST_F(DamageNumbers, HealsShowOnlyWhenAskedAndRemoteOrUnregisteredCharactersShowNothing) {
    const Handle<Character> player = MakeCharacter("Player", false);
    manager->RegisterPlayer(player);
    HealInfo heal;
    heal.RecoverHp = 25;
    heal.EnableEffectUI = false;
    // Called directly on the manager with the display switched off, for a registered player, so
    // the flag alone explains the missing number.
    manager->OnRecover(heal, player);
    EXPECT_EQ(Busy(manager->RecoverPool()), 0);
    heal.EnableEffectUI = true;
    // Lowering the HP from 1000 first leaves room for the heal of 25.
    player->Status()->SetHp(500);
    player->GetHeal()->OnHeal(heal);
    EXPECT_EQ(Shown(manager->RecoverPool()), std::vector<std::string>{"25"});

    const Handle<Character> remote = MakeCharacter("Remote", false);
    // The remote character is registered like any other, so only the mark on its parameter keeps
    // its hit from showing.
    remote->Parameter()->IsRemote = true;
    manager->RegisterPlayer(remote);
    Hit(remote, 40);
    manager->UnregisterPlayer(player);
    Hit(player, 40);
    // One count covers both characters: the pool has shown nothing before in this test, so either
    // hit getting through would be seen.
    EXPECT_EQ(Busy(manager->PlayerPool()), 0);
}

// While points of their models stand in for them elsewhere as targets, numbers stand over where the characters
// themselves are: the first of an area on its point, 130 units higher.
TEST_F(DamageNumbers, NumbersStandOverWhereTheCharactersAreNotOverTheirStandIns) {
    // Numbers are placed by projecting a world position, so this test needs a camera manager and a
    // main camera. A frame passes before anything is projected.
    const Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    const Handle<Camera> eye = SceneObject::Create("Eye")->AddComponent<Camera>();
    eye->isMain = true;
    eye->GetTransform()->SetPositionAndRotation({0, 5, -20}, Quaternion::Euler(10, 0, 0));
    RunFrames(1);
    const Handle<Character> enemy = MakeCharacter("Enemy", true);
    const Handle<Character> player = MakeCharacter("Player", false);
    enemy->RootTransform()->SetPosition({-4, 0, 0});
    player->RootTransform()->SetPosition({4, 0, 0});
    StandIn(*enemy, {-1, 2, 3});
    StandIn(*player, {1, 2, 3});
    manager->RegisterEnemy(enemy);
    manager->RegisterPlayer(player);
    // Projects the root's position anew at each call and adds the 130 units, giving the exact
    // place of a number that is first in its area and has no jitter.
    const auto over = [&](const Handle<Character>& character) {
        return cameras->WorldToUIScreenPosition_Scene(character->RootTransform()->Position()) +
               Vector2(0, UIDamageNumber::UI_HEIGHT_CORRECTION);
    };
    Hit(enemy, 10);
    EXPECT_TRUE(IsNear(manager->EnemyPool().at(0)->MovingPart()->AnchoredPosition(), over(enemy), 1e-2f));
    RunSeconds(2);
    Hit(player, 10);
    EXPECT_TRUE(IsNear(manager->PlayerPool().at(0)->MovingPart()->AnchoredPosition(), over(player), 1e-2f));
    // The heal will stand over the same player as this hit. Once the hit's number has ended, the
    // heal can again be the first of its area instead of moving 60 aside.
    RunSeconds(2);
    // The display flag keeps its default here, and a number is still expected.
    HealInfo heal;
    heal.RecoverHp = 5;
    player->Status()->SetHp(500);
    player->GetHeal()->OnHeal(heal);
    EXPECT_TRUE(IsNear(manager->RecoverPool().at(0)->MovingPart()->AnchoredPosition(), over(player), 1e-2f));
}

} // namespace
} // namespace Velk
