/*
 * Compares two in-game systems with the least work that could do the same job. The manager's tick
 * over 200 receivers is set against a component that calls the same receivers in a loop, and the
 * push-back area's update against one overlap query with a loop over its hits. Each benchmark also
 * checks that its system did something before reporting a ratio, and then that a steady run
 * allocates nothing.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/shell/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/PushbackEnableArea.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

constexpr int RECEIVER_COUNT = 200;
constexpr int CHARACTER_COUNT = 60;

/// A receiver with a little work of its own, as a status timer has.
struct Receiver final : IInGameTick {
    float elapsed = 0;
    // Passing the sum to DoNotOptimize keeps the addition from being removed as unused.
    void Update(float deltaTime) override { Bench::DoNotOptimize(elapsed += deltaTime); }
};

/// Calls the receivers itself, once a frame, as the manager's tick does: the baseline of a frame.
class BareTicker final : public Component {
public:
    // Pointers the component does not own; the receivers have to stay at their addresses while it
    // is enabled.
    std::vector<IInGameTick*> receivers;

private:
    VELK_REFLECT(BareTicker);
    void UpdateStep() override {
        const float deltaTime = Engine::Clock::DeltaTime();
        for (std::size_t index = 0; index < receivers.size(); ++index)
            receivers[index]->Update(deltaTime);
    }
};

VELK_REGISTER(BareTicker) {}

VELK_BENCHMARK(InGameTickReceivers) {
    Testing::UseScratchKeys();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    // Created at full size and never resized, because both tickers keep hold of the individual
    // elements.
    std::vector<Receiver> receivers(RECEIVER_COUNT);

    const Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Handle<BareTicker> bare = SceneObject::Create("Bare")->AddComponent<BareTicker>();
    for (Receiver& receiver : receivers) {
        manager->AddTickReceiver(receiver);
        bare->receivers.push_back(&receiver);
    }
    Testing::RunFrames(2);
    if (receivers.front().elapsed <= 0)
        throw std::runtime_error("the manager did not tick its receivers");
    // Each frame also runs the world's own steps; a frame with neither ticker is taken off both, so that the figure
    // compares the manager's work with the bare loop's alone.
    const auto frameWith = [&](bool managed, bool bared) {
        // The flags are copied because the inner closure is called after frameWith has returned;
        // manager and bare are captured by reference and live as long as the benchmark.
        return [&, managed, bared] {
            manager->SetEnabled(managed);
            bare->SetEnabled(bared);
            Testing::RunFrames(1);
        };
    };
    // The results come in the order of the list: manager only, bare loop only, neither.
    const std::vector<double> times =
        Bench::TimeAlternately({frameWith(true, false), frameWith(false, true), frameWith(false, false)});
    const double ours = times.at(0);
    const double baseline = times.at(1);
    const double floor = times.at(2);
    Bench::Note("a frame of the world with neither ticker", floor * 1e6, "us");
    // For example, with 100 us for neither, 130 us for the manager and 120 us for the bare loop,
    // the ratio is 30 / 20 = 1.5, where the raw frames would give only about 1.08.
    Bench::ReportRatio("the in-game manager's update with 200 tick receivers against a bare loop calling them",
                       ours - floor, baseline - floor, 1.5);
    // The timing leaves the switches as its last frame set them, so the manager is turned on alone
    // before its allocations are counted.
    manager->SetEnabled(true);
    bare->SetEnabled(false);
    Bench::ReportNoAllocation("a steady frame of the in-game manager with 200 tick receivers",
                              [] { Testing::RunFrames(1); });
    // The receivers are locals while the manager belongs to the scene, so they are taken out
    // before the vector is destroyed.
    for (Receiver& receiver : receivers)
        manager->RemoveTickReceiver(receiver);
}

// The collider lets an overlap query find the character, and the layer decides whether the query's
// filter lets it through.
Handle<Character> Place(Vector3 position, int layer) {
    const Handle<SceneObject> object = SceneObject::Create("Character");
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    object->AddComponent<SphereCollider>();
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    return character;
}

VELK_BENCHMARK(PushbackArea) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = Place({0, 0, 0}, LayerDefine::Player);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    // Starts at 1 because the player is the first of the 60 characters.
    for (int index = 1; index < CHARACTER_COUNT; ++index) {
        const float angle = static_cast<float>(index) * 0.7f;
        // Distances run from 2 to 16 (index 14 gives 16, index 15 gives 2 again), so everyone is
        // within the radius of 20 around the player.
        const float distance = 2 + static_cast<float>(index % 15);
        Place({std::cos(angle) * distance, 0, std::sin(angle) * distance}, LayerDefine::Enemy);
    }
    Testing::RunFrames(2);
    const auto area = Make<PushbackEnableArea>(20);

    std::array<Handle<Collider>, PushbackEnableArea::BUFFER_SIZE> buffer;
    // One bit for each layer used by Place, so the bare query covers the player and the enemies
    // alike.
    const Engine::QueryFilter filter{.layerMask = (1 << LayerDefine::Player) | (1 << LayerDefine::Enemy),
                                     .hitTriggers = true};
    const auto bare = [&] {
        const int found = Engine::Physics::OverlapSphere(player->GetTransform()->Position(), 20, buffer, filter);
        for (int index = 0; index < found; ++index)
            Bench::DoNotOptimize(buffer.at(static_cast<std::size_t>(index)));
    };
    // Runs both sides once, so that first-time work is outside the profiles and timings below.
    area->Update();
    bare();
    Bench::Profiled("a push-back update", [&] { area->Update(); });
    Bench::Profiled("a bare overlap and a loop over its hits", bare);
    const auto [ours, baseline] = Bench::TimeAlternately([&] { area->Update(); }, bare);
    if (area->EnableList().size() != PushbackEnableArea::LIMIT)
        throw std::runtime_error("the area did not mark its limit of characters");
    Bench::ReportRatio("push-back with 60 characters in range against one bare overlap and a loop over its hits", ours,
                       baseline, 2);
    Bench::ReportNoAllocation("a push-back update with 60 characters in range", [&] { area->Update(); });
}

} // namespace
} // namespace Velk
