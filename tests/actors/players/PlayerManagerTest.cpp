/*
 * Drives warps of the party's controlled unit and checks when it moves, where its effects play,
 * how the screen fades and when the callback comes. The helpers create the two managers and a
 * minimal unit, and each warp is then advanced by running frames for a set time or until the
 * callback has fired. The last test needs neither a party nor a fade, as it hands the character
 * straight to the safe position call.
 */
#include "actors/players/PlayerManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/systemui/UIFade.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The managers a warp goes through.
struct Managers {
    Handle<PlayerManager> players;
    Handle<CharacterManager> characters;
};

// The order of the braces must match the members of Managers, because the tests unpack the result
// by position.
Managers CreateManagers() {
    const Handle<SceneObject> managers = SceneObject::Create("Managers");
    return {managers->AddComponent<PlayerManager>(), managers->AddComponent<CharacterManager>()};
}

/// A bare character as the party's controlled unit.
Handle<Character> AddControlledUnit(CharacterManager& characters) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(nullptr, nullptr, nullptr);
    // Adding the unit to the empty set is what gives the warp somebody to move; a warp before this
    // finds no controlled unit.
    characters.PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    return player;
}

TEST(PlayerManagerTest, AWarpPlacesAndTurnsTheControlledUnitThenCallsBack) {
    const auto [players, characters] = CreateManagers();
    int called = 0;
    players->Warp({.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { ++called; });
    RunSeconds(2);
    EXPECT_EQ(called, 0) << "without a controlled unit a warp never calls back";
    EXPECT_TRUE(players->IsWarping());

    const Handle<Character> player = AddControlledUnit(*characters);
    // This second warp is accepted while the first is still pending. The count of exactly one
    // further down also shows that the first callback does not arrive late.
    players->Warp({.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { ++called; });
    RunSeconds(0.3);
    EXPECT_EQ(called, 0) << "it waits before it moves the unit";
    ASSERT_TRUE(RunUntil([&] { return called > 0; }, 3));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(players->IsWarping());
    EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3{5, 0, 5}));
    // The facing is read only after 30 more frames and with a wider tolerance, whereas the
    // position already has to be right when the callback comes.
    RunFrames(30);
    EXPECT_TRUE(IsNear(player->GetTransform()->Forward(), Vector3::Right(), 0.05f)) << "a y rotation of 90 faces +x";
}

// The warp's effect plays where the unit stands before and after it, even while a point of its model stands in for
// it elsewhere as a target.
TEST(PlayerManagerTest, AWarpsEffectPlaysWhereTheUnitStandsNotAtItsStandIn) {
    LoadPlainEffects({"ef_warp_sample"}, 5);
    const auto [players, characters] = CreateManagers();
    const Handle<Character> player = AddControlledUnit(*characters);
    player->RootTransform()->SetPosition({1, 0, 2});
    StandIn(*player, {30, 0, 30});
    bool called = false;
    players->Warp(
        {.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { called = true; }, "ef_warp_sample", 0.1f);
    ASSERT_TRUE(RunUntil([&] { return called; }, 4));
    // Both effects are read together after the callback, so the one from the start of the warp has
    // to be still playing by then.
    std::vector<Vector3> at = PlayingEffectPositions();
    // Sorting by x makes the check independent of the order in which the effects are listed: x is
    // 1 before the warp and 5 after it.
    std::ranges::sort(at, [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    ASSERT_EQ(at.size(), 2U);
    EXPECT_TRUE(IsNear(at[0], {1, 0, 2})) << "before";
    EXPECT_TRUE(IsNear(at[1], {5, 0, 5})) << "after";
}

// The screen goes black over half a second after the first wait, the unit moves while it is black, and the screen
// comes back over half a second after the second wait; the callback comes only once it is back.
TEST(PlayerManagerTest, AWarpMovesTheUnitBehindAFadeOutAndIn) {
    StartScreens();
    const auto [players, characters] = CreateManagers();
    const Handle<Character> player = AddControlledUnit(*characters);
    const Handle<UIFade> fade = UIManager::I()->Fade();
    ASSERT_TRUE(fade);
    int called = 0;
    players->Warp({.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { ++called; });

    enum class Screen {
        Clear,
        Fading,
        Black
    };
    // The time counts from the start of the warp, not from the previous sample.
    struct Sample {
        double at;
        Screen screen;
        bool moved;
    };
    // The half-way points at 0.45 s and 1.15 s put the two half-second fades at about 0.2 to 0.7 s
    // and 0.9 to 1.4 s. Each sample lies well inside its phase, so a frame more or less does not
    // change the result.
    const Sample samples[] = {
        {0.1, Screen::Clear, false},   // the first wait
        {0.45, Screen::Fading, false}, // half way out
        {0.8, Screen::Black, true},    // moved, the second wait
        {1.15, Screen::Fading, true},  // half way in
    };
    // The margins of 0.05 at both ends let a nearly finished fade count as clear or black.
    const auto screen = [&] {
        const float alpha = fade->FadeAlpha();
        return alpha < 0.05f ? Screen::Clear : alpha > 0.95f ? Screen::Black : Screen::Fading;
    };
    double now = 0;
    for (const Sample& sample : samples) {
        // Only the difference is run, which is 0.1 s first and then 0.35 s for each later sample.
        RunSeconds(sample.at - now);
        now = sample.at;
        EXPECT_EQ(screen(), sample.screen) << "at " << sample.at << " s, alpha " << fade->FadeAlpha();
        EXPECT_EQ(IsNear(player->GetTransform()->Position(), Vector3{5, 0, 5}), sample.moved)
            << "at " << sample.at << " s";
        EXPECT_EQ(called, 0) << "at " << sample.at << " s";
    }
    RunSeconds(0.2);
    EXPECT_EQ(called, 0) << "still fading in at 1.35 s";
    ASSERT_TRUE(RunUntil([&] { return called > 0; }, 0.3)) << "back by 1.65 s";
    EXPECT_EQ(fade->FadeAlpha(), 0) << "the screen is back before the callback";
    EXPECT_FALSE(players->IsWarping());
}

TEST(PlayerManagerTest, TheSafePositionTakesAFallenCharacterBack) {
    const Handle<PlayerManager> players = SceneObject::Create("Players")->AddComponent<PlayerManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->GetTransform()->SetPosition({0, -100, 0});
    // No other safe position is set in this test, so the initial one is where the character must
    // land.
    players->SetInitPosition({1, 2, 3});
    players->WarpToSafePotision(player);
    EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3{1, 2, 3}));
}

} // namespace
} // namespace Velk
