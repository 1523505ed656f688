/*
 * Runs CharacterTransform side by side with a small reference model and compares their movement
 * deltas bit for bit. One script of steps drives both through the same root, and the delta is read
 * after each step. The steps share positions, the current root and the last delta, so their order
 * matters and inserting one changes what later steps measure.
 */
#include "actors/character/CharacterTransform.h"

#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Velk {
namespace {

/// The root's movement as every update worked it out and stored it, the way the frame step used to.
struct StoredDelta {
    Vector3 delta;
    Vector3 previous;

    // Without a root both fields stay as they are. The last delta remains readable, and the next
    // root is measured from the position stored last, even if that belonged to another root.
    void Update(const Handle<Transform>& root) {
        if (!root)
            return;
        const Vector3 position = root->Position();
        delta = position - previous;
        previous = position;
    }
};

// Compares floats by pattern, because == takes 0 and -0 for equal and NaN for different from
// itself, and the script writes both -0 and NaN.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(CharacterTransformTest, TheMovementWorkedOutWhenReadIsWhatEachUpdateStoredToTheBit) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    const Handle<SceneObject> other = SceneObject::Create("Other");
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const Handle<SceneObject> doomed = SceneObject::Create("Doomed");
    CharacterTransform transforms;
    StoredDelta stored;
    Handle<Transform> held;
    // Switches the root for both sides at once. The stored previous position is deliberately not
    // reset, so the jump from the old root to the new one counts as movement at the next update.
    const auto hold = [&](const Handle<SceneObject>& object) {
        held = object ? object->GetTransform() : nullptr;
        transforms.SetRoot(held);
    };
    const auto update = [&] {
        transforms.Update();
        stored.Update(held);
    };
    // Returns an action and does not move anything yet. Used alone in the script it moves the
    // object without an update; with a trailing () inside a lambda it runs on the spot. The
    // captures are copies, so the action outlives this call.
    const auto at = [](const Handle<SceneObject>& object, Vector3 position) {
        return [object, position] { object->GetTransform()->SetPosition(position); };
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();

    struct Step {
        std::string what;
        std::function<void()> act;
    };
    const std::vector<Step> script = {
        {"read before any update", [] {}},
        {"update at the origin", update},
        {"update in place", update},
        {"walk a little", [&] { at(root, {0.1f, 0, 1.0f / 3})(), update(); }},
        {"walk on", [&] { at(root, {0.2f, -0.0f, 0.7f})(), update(); }},
        {"moved twice in one frame", [&] { at(root, {5, 1, 2})(), at(root, {0.3f, 0, 0.75f})(), update(); }},
        {"moved after the update, read before the next", at(root, {9, 9, 9})},
        {"update after it", update},
        {"teleported far", [&] { at(root, {12345.678f, -20, 1e-7f})(), update(); }},
        {"back to minus zero", [&] { at(root, {-0.0f, -0.0f, -0.0f})(), update(); }},
        {"frames without an update (disabled)", [&] { at(root, {1, 2, 3})(), at(root, {4, 5, 6})(); }},
        {"enabled again", update},
        {"written", [&] { transforms.SetDeltaPosition({7, -8, 0.5f}), stored.delta = {7, -8, 0.5f}; }},
        {"written and moved", at(root, {4.5f, 5, 6})},
        {"update after the write", update},
        {"written twice, then no update",
         [&] {
             transforms.SetDeltaPosition({1, 1, 1});
             // The second write replaces the first. Only the delta is written, so the next update
             // still measures from the last updated position and gives zero for a root that stood
             // still.
             transforms.SetDeltaPosition({-0.0f, nan, infinity});
             stored.delta = {-0.0f, nan, infinity};
         }},
        {"update after that", update},
        {"under a moved and turned parent",
         [&] {
             parent->GetTransform()->SetPosition({10, 0, -3});
             parent->GetTransform()->SetRotation(Quaternion::Euler({0, 37, 0}));
             // Keeping the local pose makes the root jump in world space although nobody moved it,
             // and that jump has to show up in the delta.
             root->GetTransform()->SetParent(parent->GetTransform(), KeepPose::Local);
             update();
         }},
        {"the parent moves, the root does not", [&] { at(parent, {10.25f, 0.5f, -3})(), update(); }},
        {"another root", [&] { hold(other), at(other, {-4, 0, 2})(), update(); }},
        {"that root moves", [&] { at(other, {-4.125f, 0, 2.5f})(), update(); }},
        {"a root that is gone",
         [&] {
             hold(doomed);
             at(doomed, {3, 3, 3})();
             update();
             // The root is destroyed while both sides still hold it. The update that follows must
             // find no root and keep the last delta.
             DestroyImmediately(doomed);
             update();
         }},
        {"updates without a root", [&] { update(), update(); }},
        {"no root at all", [&] { hold(nullptr), update(); }},
        {"the first root again", [&] { hold(root), update(); }},
        {"and it walks", [&] { at(root, {0.5f, 0, 0.5f})(), update(); }},
    };
    for (const Step& step : script) {
        step.act();
        // Read after each step, including those without an update, so a read that disturbed the
        // next result would be caught.
        const Vector3 read = transforms.DeltaPosition();
        EXPECT_EQ(Bits(read.x), Bits(stored.delta.x)) << step.what;
        EXPECT_EQ(Bits(read.y), Bits(stored.delta.y)) << step.what;
        EXPECT_EQ(Bits(read.z), Bits(stored.delta.z)) << step.what;
    }
}

} // namespace
} // namespace Velk
