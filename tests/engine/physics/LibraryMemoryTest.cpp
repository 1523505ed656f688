#include "Scenery.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/World.h"

namespace Engine::Scenery {
namespace {

constexpr int COLLIDER_COUNT = 100;

struct LibraryMemoryTest : testing::Test {
    LibraryMemoryTest() {
        for (int index = 0; index < COLLIDER_COUNT; ++index) {
            // Rows that overlap, so that the tree is deep and the triggers meet.
            balls.push_back(Ball({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)}, 0.75f));
            balls.back()->SetTrigger(index % 4 == 0);
        }
        Frame();
    }

    static void Frame() { World::RunFrame(1.0 / 60); }

    /// Switches off the colliders that the rule picks, runs a frame, switches them on again and runs another.
    void SwitchOffAndOn(bool (*picked)(int index)) {
        for (int index = 0; index < COLLIDER_COUNT; ++index) {
            if (picked(index)) {
                balls[static_cast<std::size_t>(index)]->SetEnabled(false);
            }
        }
        Frame();
        for (int index = 0; index < COLLIDER_COUNT; ++index) {
            balls[static_cast<std::size_t>(index)]->SetEnabled(true);
        }
        Frame();
    }

    static Physics::LibraryMemory Use() { return Physics::LibraryMemoryUse(); }

    std::vector<Handle<SphereCollider>> balls;
};

TEST_F(LibraryMemoryTest, CollidersSwitchedOffAndOnAgainTakeNothingNewAfterTheFirstRound) {
    using Rule = bool (*)(int index);
    const Rule rules[] = {
        [](int) { return true; },
        [](int index) { return index % 2 == 0; },
        [](int index) { return index % 3 != 1; },
        [](int index) { return index >= COLLIDER_COUNT / 2; },
        [](int index) { return index % 7 == 0; },
    };
    const std::uint64_t heldWithAllOn = Use().blocksHeld;
    EXPECT_GE(heldWithAllOn, static_cast<std::uint64_t>(COLLIDER_COUNT)) << "every leaf of the trees is the library's";

    SwitchOffAndOn(rules[0]);
    const std::uint64_t taken = Use().blocksTaken;
    for (int round = 0; round < 3; ++round) {
        for (const Rule rule : rules) {
            SwitchOffAndOn(rule);
        }
    }
    EXPECT_EQ(Use().blocksTaken, taken);

    for (const auto& ball : balls) {
        ball->SetEnabled(false);
    }
    EXPECT_LT(Use().blocksHeld, heldWithAllOn - COLLIDER_COUNT) << "switching off gives the leaves back";
    EXPECT_GE(Use().blocksKept, static_cast<std::uint64_t>(COLLIDER_COUNT));
}

TEST_F(LibraryMemoryTest, EverythingIsGivenBackWhenTheWorldGoes) {
    // What lives on past a reset, such as the trees of meshes that a cache keeps, is not the scene's.
    ResetProcess();
    const Physics::LibraryMemory left = Use();

    // Each round fills the trees of layers that the last left empty.
    for (int layer = 1; layer <= 3; ++layer) {
        for (int index = 0; index < COLLIDER_COUNT; ++index) {
            const auto ball = Ball({static_cast<float>(index), 0, 0}, 1);
            ball->GetSceneObject()->SetLayer(layer);
            ball->SetTrigger(index % 2 == 0);
        }
        Frame();
        EXPECT_GT(Use().blocksHeld, left.blocksHeld);
        ResetProcess();
        EXPECT_EQ(Use().blocksHeld, left.blocksHeld);
        EXPECT_EQ(Use().blocksKept, 0u);
    }
}

} // namespace
} // namespace Engine::Scenery
