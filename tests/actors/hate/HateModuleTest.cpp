/*
 * Exercises the hate tables that opposing characters keep of each other. A row comes in by
 * registration, gains hate through AddHate, is measured, sorted and weighed as a target by the
 * update, and leaves when it is unregistered or when either side dies or is destroyed. Most tests
 * build characters with Fighter, register one with the other's module, run frames and read
 * GetParam, TargetableCharacters or Target. Order, choice of target and measured distances are
 * read after frames have run, while registrations and removals have to show at once. The last test
 * follows a target line from its pool and back to it.
 */
#include "actors/hate/CharacterHateModule.h"

#include "actors/ai/targets/TargetLists.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/hate/TargetLine.h"
#include "actors/players/PlayerParameter.h"
#include "data/battle/BattleRecords.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

#include <functional>
#include <random>

namespace Velk {
namespace {

using namespace Testing;

/// A character with the hate module, and the unique id given when it is not 0.
Handle<Character> Fighter(const std::string& name, Vector3 position, const Ptr<HateModule>& hate,
                          int32_t uniqueId = 0) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    const Handle<Character> character = object->AddComponent<Character>();
    const auto parameter = Make<PlayerParameter>();
    // An id of 0 leaves the parameter's own id in place, so a test that relies on a certain id has
    // to pass a nonzero one, as the target list test does with 71.
    if (uniqueId)
        parameter->UniqueId = uniqueId;
    // The parameter goes in first, so that the hate module is attached to a character that already
    // has its id.
    character->SetParameter(nullptr, parameter, nullptr);
    character->AttachHate(hate);
    return character;
}

// Each call makes a fresh model, so no two modules share one. AttackUp does not scale what AddHate
// is given: 50 added to a row reads back as 50 below. TimeDown is what the decay test measures.
Ptr<HateModel> Parameters() {
    const auto model = Make<HateModel>();
    model->AttackUp = 10;
    model->TimeDown = 1;
    model->TargetDown = 0;
    return model;
}

TEST(HateModuleTest, ADestroyedFighterLeavesItsOpponentsTablesAndItsOwnModules) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    const auto enemy = Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    const auto player = Fighter("Player", {5, 0, 0}, playerHate);
    // Each side registers the other, so the destruction has two tables to clear: the player's row
    // for the enemy and the enemy's row for the player.
    enemyHate->RegisterTargetableCharacter(player);
    playerHate->RegisterTargetableCharacter(enemy);
    ASSERT_EQ(playerHate->TargetableCharacters().size(), 1u);
    // The pinned pointer keeps the Character object itself alive past its destruction, so that its
    // list of modules can still be read at the end of the test.
    const Ptr<Character> kept = enemy.Pin();
    // The teardown runs within this call, which is why no frame passes before the checks.
    DestroyImmediately(enemy->GetSceneObject());
    EXPECT_TRUE(playerHate->TargetableCharacters().empty()) << "told as its hate module was detached";
    EXPECT_TRUE(enemyHate->TargetableCharacters().empty());
    EXPECT_FALSE(enemyHate->IsActive());
    EXPECT_TRUE(std::ranges::none_of(kept->Modules(), [&](const Ptr<CharacterModule>& module) {
        return module.Get() == enemyHate.Get();
    })) << "no longer among the character's modules";
}

TEST(HateModuleTest, TheEnemyTurnsToTheHighestHateWithinItsRange) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    const auto enemy = Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto near = Fighter("Near", {5, 0, 0}, Make<PlayerHateModule>(nullptr));
    const auto far = Fighter("Far", {31, 0, 0}, Make<PlayerHateModule>(nullptr));
    enemyHate->RegisterTargetableCharacter(near);
    enemyHate->RegisterTargetableCharacter(far);
    // Far gets five times the hate of Near but stands at 31 units, so hate and range disagree: the
    // range has to decide the target, while the sort looks at hate alone.
    enemyHate->AddHate(far, 100);
    enemyHate->AddHate(near, 20);
    RunFrames();
    // Distances are kept squared: 5 units along x give 5 * 5 = 25.
    EXPECT_EQ(enemyHate->SqrMagnitudeOf(near->UniqueId()), 25) << "measured by the update";
    ASSERT_TRUE(enemyHate->Target());
    EXPECT_EQ(enemyHate->Target()->Chara, near) << "one 31 units away never becomes the target";
    EXPECT_EQ(enemyHate->HighestHateTarget(), near->GetTransform());
    // The first row is therefore not always the target; code that wants the target has to ask for
    // Target.
    EXPECT_EQ(enemyHate->TargetableCharacters().front()->Chara, far) << "the table is sorted by hate";
}

TEST(HateModuleTest, TheTableKeepsTheOrderOfEqualHate) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    Fighter("Enemy", Vector3::Zero(), enemyHate);
    std::vector<Handle<Character>> opponents;
    for (const char* name : {"First", "Second", "Third", "Fourth"}) {
        opponents.push_back(Fighter(name, {2, 0, 0}, Make<PlayerHateModule>(nullptr)));
        enemyHate->RegisterTargetableCharacter(opponents.back());
    }
    // Third gets 50 and Fourth 20, while First and Second stay level at 0. The sort has to be
    // stable, so those two follow in the order of their registration.
    enemyHate->AddHate(opponents[2], 50);
    enemyHate->AddHate(opponents[3], 20);
    RunFrames();
    std::vector<Handle<Character>> order;
    for (const auto& row : enemyHate->TargetableCharacters())
        order.push_back(row->Chara);
    EXPECT_EQ(order, (std::vector{opponents[2], opponents[3], opponents[0], opponents[1]}));
}

TEST(HateModuleTest, EachOpponentFindsItsOwnRowAfterTheTableIsSortedAndShortened) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    const auto enemy = Fighter("Enemy", Vector3::Zero(), enemyHate);
    std::vector<Handle<Character>> opponents;
    for (const char* name : {"First", "Second", "Third"}) {
        opponents.push_back(Fighter(name, {2, 0, 0}, Make<PlayerHateModule>(nullptr)));
        enemyHate->RegisterTargetableCharacter(opponents.back());
        // The second call for the same opponent has to find the row that is there; adding another
        // would make 6 rows instead of 3.
        enemyHate->RegisterTargetableCharacter(opponents.back());
    }
    EXPECT_EQ(enemyHate->TargetableCharacters().size(), 3u) << "one row each";
    // With 50 hate Third moves from the last place to the first, giving Third, First, Second. An
    // index that still held the places from before the sort would now answer with someone else's
    // row.
    enemyHate->AddHate(opponents[2], 50);
    RunFrames();
    // Checks that a row, if one is found, belongs to the opponent it was asked for. A missing row
    // passes here, since one is removed on the way, so the test checks presence and absence by
    // separate lines.
    const auto rowsMatch = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Handle<Character>& opponent : opponents) {
            const HateModule::Param* row = opponent ? enemyHate->GetParam(*opponent) : nullptr;
            if (row)
                EXPECT_EQ(row->Chara, opponent);
        }
    };
    rowsMatch("sorted");
    EXPECT_EQ(enemyHate->GetParam(*opponents[2])->HatePoint, 50);
    // First stands between Third and Second in the sorted table, so its removal also changes the
    // place of Second, which has to be found again below.
    enemyHate->UnRegisterTargetableCharacter(opponents[0]);
    EXPECT_FALSE(enemyHate->GetParam(*opponents[0]));
    rowsMatch("one removed");
    EXPECT_TRUE(enemyHate->GetParam(*opponents[1]));
    enemy->onDied();
    EXPECT_FALSE(enemyHate->GetParam(*opponents[2])) << "the owner's death empties the table";
    // An emptied table has to take rows again, and the lookup must lead to the new row and not to
    // an entry left from before the death.
    enemyHate->RegisterTargetableCharacter(opponents[2]);
    EXPECT_EQ(enemyHate->GetParam(*opponents[2])->Chara, opponents[2]);
}

// The player's table holds a row for every enemy around: rows come and go in any order, and each id still finds its
// own row, ids of one spawn point (apart only in their low digits) and ids far apart alike. As many as the table is
// made for fill its index half, where rows crowd together most.
TEST(HateModuleTest, ManyOpponentsFindTheirRowsThroughRegistrationsAndRemovals) {
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    Fighter("Player", Vector3::Zero(), playerHate);
    std::vector<Handle<Character>> enemies;
    for (int32_t i = 0; i < static_cast<int32_t>(HateModule::TABLE_CAPACITY); ++i) {
        // Odd numbers give ids close together: 1 gives 1001, 3 gives 1013 and 5 gives 1021. Even
        // numbers give ids 8192 apart from 1 << 30 on, whose low bits are all zero, so an index
        // that looked at low bits alone would pile them onto one slot.
        enemies.push_back(Fighter("Enemy" + std::to_string(i), {2, 0, 0}, Make<CharacterHateModule>(Parameters()),
                                  i % 2 ? 1000 + i / 2 * 10 + i % 4 : (1 << 30) + i * 4096));
    }
    // Compares the whole table with a rule that says which enemies should have a row. Counting the
    // expected rows and comparing with the table's size also catches duplicates and rows left
    // behind, which the lookups alone would miss. A failed ASSERT leaves only this lambda, so the
    // test goes on with its next step.
    const auto expectRows = [&](const std::function<bool(std::size_t)>& registered, const char* when) {
        SCOPED_TRACE(when);
        std::size_t rows = 0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const HateModule::Param* row = playerHate->GetParam(*enemies[i]);
            if (registered(i)) {
                ++rows;
                ASSERT_TRUE(row) << i;
                EXPECT_EQ(row->Chara, enemies[i]) << i;
            } else {
                EXPECT_FALSE(row) << i;
            }
        }
        EXPECT_EQ(playerHate->TargetableCharacters().size(), rows);
    };
    for (const Handle<Character>& enemy : enemies)
        playerHate->RegisterTargetableCharacter(enemy);
    expectRows([](std::size_t) { return true; }, "all registered");
    for (std::size_t i = 0; i < enemies.size(); i += 3)
        playerHate->UnRegisterTargetableCharacter(enemies[i]);
    // The two passes overlap: 15 is both a multiple of 3 and 1 more than a multiple of 7. When the
    // table is that large, such an enemy is unregistered twice, and the second time has to change
    // nothing.
    for (std::size_t i = 1; i < enemies.size(); i += 7)
        playerHate->UnRegisterTargetableCharacter(enemies[i]);
    expectRows([](std::size_t i) { return i % 3 != 0 && i % 7 != 1; }, "some removed");
    // Brings back the multiples of 3 only. Enemy 1 stays out, as it left in the second pass, while
    // enemy 15 returns although both passes took it.
    for (std::size_t i = 0; i < enemies.size(); i += 3)
        playerHate->RegisterTargetableCharacter(enemies[i]);
    expectRows([](std::size_t i) { return i % 3 == 0 || i % 7 != 1; }, "registered again");
    // Runs from the last enemy to the first; the decrement sits in the condition because an
    // unsigned index can't go below 0. It also reaches enemies that have no row any more, such as
    // 1.
    for (std::size_t i = enemies.size(); i-- > 0;)
        playerHate->UnRegisterTargetableCharacter(enemies[i]);
    expectRows([](std::size_t) { return false; }, "all removed");
    // After the table has been emptied, a single row must be found again and no other id may lead
    // to it. The index 5 needs a capacity of at least 6.
    playerHate->RegisterTargetableCharacter(enemies[5]);
    expectRows([](std::size_t i) { return i == 5; }, "one back");
}

// Past the capacity that the table is made for, its index grows while rows come and go at random: after every change
// each id finds its own row, or none once it left, and the table holds each row once. The player's index keeps each
// row's distance, which it answers as the row holds it however the slots moved.
TEST(HateModuleTest, OpponentsBeyondTheTablesCapacityFindTheirRowsThroughGrowthAndRandomRemovals) {
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    Fighter("Player", Vector3::Zero(), playerHate);
    std::vector<Handle<Character>> enemies;
    for (int32_t i = 0; i < static_cast<int32_t>(3 * HateModule::TABLE_CAPACITY); ++i) {
        // Multiples of 3 add their own number and the others 64 times theirs, so 3 gives 7003 and
        // 4 gives 7256. The ids stay distinct, because 64 times a number that 3 doesn't divide is
        // never a multiple of 3.
        enemies.push_back(Fighter("Enemy" + std::to_string(i), {2, 0, 0}, Make<CharacterHateModule>(Parameters()),
                                  7000 + i * (i % 3 == 0 ? 1 : 64)));
    }
    // The test's own record of who has a row, against which the table is compared after each step.
    std::vector<bool> registered(enemies.size(), false);
    // The seed is fixed, so each run goes through the same sequence of changes and a failing step
    // can be reproduced by its number.
    std::mt19937 random(11);
    for (int step = 0; step < 2000; ++step) {
        const std::size_t i = random() % enemies.size();
        // Registered rows tend to stay, so that the table fills past its first size before it empties again.
        if (!registered[i] || random() % 3 == 0) {
            // An enemy without a row always gets one when drawn, and one with a row loses it one
            // time in three. The count therefore tends toward three quarters of the enemies, about
            // 2.25 times TABLE_CAPACITY.
            registered[i] ? playerHate->UnRegisterTargetableCharacter(enemies[i])
                          : playerHate->RegisterTargetableCharacter(enemies[i]);
            registered[i] = !registered[i];
        }
        // The step number serves as a distance that no other step writes, so an index that
        // answered with another row's distance would give itself away. Rows not drawn in this step
        // must keep the value of an earlier one.
        if (registered[i])
            playerHate->SetSqrMagnitude(*playerHate->GetParam(*enemies[i]), static_cast<float>(step));
        std::size_t rows = 0;
        for (std::size_t each = 0; each < enemies.size(); ++each) {
            const HateModule::Param* row = playerHate->GetParam(*enemies[each]);
            rows += registered[each];
            ASSERT_EQ(row != nullptr, registered[each]) << "step " << step << ", enemy " << each;
            if (row)
                ASSERT_EQ(row->Chara, enemies[each]) << "step " << step << ", enemy " << each;
            // Without a row the answer has to be no value at all; a 0 would read as an opponent at
            // no distance.
            ASSERT_EQ(playerHate->SqrMagnitudeOf(enemies[each]->UniqueId()),
                      row ? std::optional(row->SqrMagnitude) : std::nullopt)
                << "step " << step << ", enemy " << each;
        }
        ASSERT_EQ(playerHate->TargetableCharacters().size(), rows) << "step " << step;
    }
    // Makes sure that the table did end up larger than its first capacity; otherwise the growth
    // would have gone untested.
    EXPECT_GT(std::ranges::count(registered, true), static_cast<std::ptrdiff_t>(HateModule::TABLE_CAPACITY));
}

TEST(HateModuleTest, HateDecaysToItsBaseAtTwiceTheClock) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto player = Fighter("Player", {3, 0, 0}, Make<PlayerHateModule>(nullptr));
    enemyHate->RegisterTargetableCharacter(player);
    enemyHate->AddHate(player, 10);
    // At twice the clock, 2.05 seconds take about 4.1 from the 10 hate points, which leaves about
    // 6.
    RunSeconds(2.05);
    EXPECT_NEAR(enemyHate->GetParam(*player)->HatePoint, 6, 1) << "about 2 a second with a decay of 1";
    // Takes far more than the row has left, so the result shows the lower bound, which is 0 for
    // this row.
    enemyHate->SubHate(player, 1000);
    EXPECT_EQ(enemyHate->GetParam(*player)->HatePoint, 0) << "never below the base";
}

TEST(HateModuleTest, AddingHateForAStrangerOnlyWarns) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto stranger = Fighter("Stranger", {1, 0, 0}, Make<PlayerHateModule>(nullptr));
    // The message ends with the name that was given to Fighter, so the two have to be changed
    // together.
    ExpectWarning("[Hate] 未登録キャラからヘイトが増える行動された(デバッグ調査用)。Chara = Stranger");
    enemyHate->AddHate(stranger, 5);
    // Adding hate must not register the opponent as a side effect.
    EXPECT_FALSE(enemyHate->GetParam(*stranger));
}

TEST(HateModuleTest, AnOpponentsResetDropsItsRow) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    const auto player = Fighter("Player", {1, 0, 0}, playerHate);
    // Only the enemy holds a row here. The player's own table has none for the enemy, so the news
    // of the player's death has to reach the enemy without one.
    enemyHate->RegisterTargetableCharacter(player);
    ASSERT_TRUE(enemyHate->GetParam(*player));
    player->onDied();
    EXPECT_FALSE(enemyHate->GetParam(*player));
    EXPECT_FALSE(playerHate->IsActive());
}

TEST(HateModuleTest, TheTargetGoesWithItsRow) {
    const auto enemyHate = Make<CharacterHateModule>(Parameters());
    Fighter("Enemy", Vector3::Zero(), enemyHate);
    const auto first = Fighter("First", {5, 0, 0}, Make<PlayerHateModule>(nullptr));
    const auto second = Fighter("Second", {6, 0, 0}, Make<PlayerHateModule>(nullptr));
    enemyHate->RegisterTargetableCharacter(first);
    enemyHate->RegisterTargetableCharacter(second);
    enemyHate->AddHate(first, 20);
    RunFrames();
    ASSERT_TRUE(enemyHate->Target());
    EXPECT_EQ(enemyHate->Target()->Chara, first);
    // The target has to go in the same call as the row, with no frame in between; a target that
    // outlived its row would point to an opponent that the table no longer has.
    enemyHate->UnRegisterTargetableCharacter(first);
    EXPECT_FALSE(enemyHate->Target()) << "unregistered";
    // The next update chooses anew. Second has no hate at all, so 0 is enough to become the target
    // when nobody else is left.
    RunFrames();
    ASSERT_TRUE(enemyHate->Target());
    EXPECT_EQ(enemyHate->Target()->Chara, second) << "the next choice";
    second->onDied();
    EXPECT_FALSE(enemyHate->Target()) << "its row dropped by the opponent's reset";
    enemyHate->RegisterTargetableCharacter(first);
    // This sets the target within the call, without waiting for the update. First needs its new
    // row for that, having been unregistered above.
    EXPECT_TRUE(enemyHate->ChangeTargetToHigherTarget(first));
    ASSERT_TRUE(enemyHate->Target());
    EXPECT_EQ(enemyHate->Target()->Chara, first);
    EXPECT_EQ(enemyHate->HighestHateTarget(), first->GetTransform());
    enemyHate->ClearTarget();
    EXPECT_FALSE(enemyHate->Target());
    EXPECT_FALSE(enemyHate->HighestHateTarget());
}

TEST(HateModuleTest, ThePlayerSwitchesItsOpponentsOnWithin95UnitsEveryTwoSeconds) {
    // An opponent stands at position for the first switch, at two seconds, and at then for the
    // second, at four. The two flags tell whether its hate module should be active after each.
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 then;
        bool onAtFirst;
        bool onThen;
    };
    // The limit is strict: 94 units give 8836, below 95 * 95 = 9025, while exactly 95 is already
    // off. Height counts: 50 up and 81.5 ahead give 2500 + 6642.25 = 9142.25, which is out, though
    // the 81.5 alone would be in.
    const std::vector<Case> cases = {
        {"near", {30, 0, 0}, {30, 0, 0}, true, true},
        {"at 94 units", {94, 0, 0}, {94, 0, 0}, true, true},
        {"exactly at 95", {0, 0, 95}, {0, 0, 95}, false, false},
        {"at 96 units", {0, 0, 96}, {0, 0, 96}, false, false},
        {"95.6 units with its height", {0, 50, 81.5f}, {0, 50, 81.5f}, false, false},
        {"coming in from 120", {120, 0, 0}, {0, 0, 90}, false, true},
        {"leaving to 100", {-10, 0, 0}, {-100, 0, 0}, true, false},
    };
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    Fighter("Player", Vector3::Zero(), playerHate);
    std::vector<Ptr<HateModule>> opponents;
    std::vector<Handle<Character>> characters;
    for (const Case& test : cases) {
        opponents.push_back(Make<CharacterHateModule>(Parameters()));
        characters.push_back(Fighter(test.name, test.position, opponents.back()));
        playerHate->RegisterTargetableCharacter(characters.back());
    }
    // The runs stop at 1.9, 2.1, 3.9 and 4.1 seconds, just before and just after each switch, so
    // both a switch that comes early and one that is late would show.
    RunSeconds(1.9);
    for (const Ptr<HateModule>& opponent : opponents)
        EXPECT_TRUE(opponent->IsActive()) << "nothing is switched before two seconds";
    RunSeconds(0.2);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(opponents[i]->IsActive(), cases[i].onAtFirst) << cases[i].name;
    // Everyone moves at 2.1 seconds, right after the first switch, so the new positions must have
    // no effect until the one at four seconds.
    for (std::size_t i = 0; i < cases.size(); ++i)
        characters[i]->GetTransform()->SetPosition(cases[i].then);
    RunSeconds(1.8);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(opponents[i]->IsActive(), cases[i].onAtFirst) << cases[i].name << ": not before the next two seconds";
    RunSeconds(0.2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(opponents[i]->IsActive(), cases[i].onThen) << cases[i].name;
        // Opponents that are switched off keep their rows and are still measured; without that,
        // the one coming in from 120 units could not be switched on again.
        EXPECT_EQ(playerHate->SqrMagnitudeOf(characters[i]->UniqueId()), cases[i].then.SqrMagnitude())
            << cases[i].name << ": the distance that the switch measured, which the index keeps too";
    }
}

// A target list measures an opponent of its owner by the opponent's hate row for the owner's unique id, and anyone
// else by their positions. It reads the owner's id and group from the owner's hate module, which has to follow each
// change that the character makes to them, and a module attached later starts with them.
TEST(HateModuleTest, TargetListsMeasureByTheOwnersCurrentIdAndGroup) {
    const auto playerHate = Make<PlayerHateModule>(nullptr);
    const auto player = Fighter("Player", {5, 0, 0}, playerHate);
    const auto enemy = Fighter("Enemy", Vector3::Zero(), Make<CharacterHateModule>(Parameters()), 71);
    playerHate->RegisterTargetableCharacter(enemy);
    // The row gets 9 while the positions are 5 units apart, which is 25 squared, so the result
    // tells which of the two ways was taken. No frame runs in this test, so no update measures the
    // row anew.
    playerHate->SetSqrMagnitude(*playerHate->GetParam(*enemy), 9);
    const auto parameter = [](int32_t uniqueId) {
        const auto made = Make<EnemyParameter>();
        made->UniqueId = uniqueId;
        return made;
    };
    const std::optional<float> byRow = 9;
    const std::optional<float> byPositions = 25;
    const std::optional<float> noRow = std::nullopt;
    // The cases run in order on the same enemy, and each starts from what the one before left.
    // Moving or dropping one changes what the later ones should measure.
    const struct {
        const char* change;
        std::function<void()> make;
        std::optional<float> measured;
    } cases[] = {
        {"a group of fellows", [] {}, byPositions},
        {"the enemy group", [&] { enemy->SetGroupType(CharacterGroup::Enemy); }, byRow},
        {"the player's group again", [&] { enemy->SetGroupType(CharacterGroup::Player); }, byPositions},
        {"a parameter of the enemy group", [&] { enemy->SetParameter(nullptr, parameter(71), nullptr); }, byRow},
        {"a parameter with another id", [&] { enemy->SetParameter(nullptr, parameter(72), nullptr); }, noRow},
        {"a new hate module, for which the player has a row",
         [&] {
             // The new module has to start with the id 72 and the enemy group that the character
             // has by now. The row registered next is then found under that id.
             enemy->AttachHate(Make<CharacterHateModule>(Parameters()));
             playerHate->RegisterTargetableCharacter(enemy);
             playerHate->SetSqrMagnitude(*playerHate->GetParam(*enemy), 9);
         },
         byRow},
    };
    for (const auto& each : cases) {
        each.make();
        EXPECT_EQ(AI::TargetListSqrDistance(*enemy, *player), each.measured) << "after " << each.change;
    }
}

TEST(TargetLineTest, GrowsOverHalfItsTimeAndShrinksOverTheOtherOnOddFramesOnly) {
    const auto from = Fighter("From", Vector3::Zero(), Make<PlayerHateModule>(nullptr));
    const auto to = Fighter("To", {10, 0, 0}, Make<PlayerHateModule>(nullptr));
    const auto container = Make<TargetLineContainer>(nullptr, 8);
    // Take is static and draws from the current container, so this has to come before the first
    // Take.
    TargetLineContainer::SetCurrent(container);
    EXPECT_EQ(container->IdleCount(), 8U);
    const Handle<TargetLineRenderer> line = TargetLineContainer::Take();
    ASSERT_TRUE(line);
    line->Play(from, to, 1);
    int longest = 0;
    int frames = 0;
    // The bound of 400 frames ends the loop if the line never stops playing; it is expected to
    // stop after about 120.
    while (line->IsPlaying && frames < 400) {
        RunFrames();
        ++frames;
        // The line has shrunk again by the time it ends, so its full length shows only in the
        // largest count seen on the way.
        longest = std::max(longest, line->DrawnPointCount());
    }
    EXPECT_EQ(longest, TargetLineRenderer::LINE_POSITION_COUNT);
    EXPECT_NEAR(frames, 120, 3) << "the timer runs on every other frame";
    EXPECT_EQ(container->IdleCount(), 8U) << "released back to the pool";

    const Handle<TargetLineRenderer> other = TargetLineContainer::Take();
    other->Play(from, to, 1);
    Destroy(to->GetSceneObject());
    // Three frames are far fewer than the 120 or so that a line plays for, so only the loss of its
    // target can have ended this one.
    RunFrames(3);
    EXPECT_FALSE(other->IsPlaying) << "a line whose target is gone is released";
    // The current container is shared by the whole program, so it is reset here to keep later
    // tests from drawing on this one.
    TargetLineContainer::SetCurrent(nullptr);
}

} // namespace
} // namespace Velk
