#include "actors/movement/RootMotion.h"
#include "actors/character/Character.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Floats4.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Velk {
namespace {

bool SameBits(const Quaternion& a, const Quaternion& b) {
    return Engine::SameBits<sizeof(Quaternion)>(&a, &b);
}

std::string Spelled(const Quaternion& q) {
    char text[160];
    std::snprintf(text, sizeof text, "(%a, %a, %a, %a)", q.x, q.y, q.z, q.w);
    return text;
}

// A root turned frame after frame through the root motion ends each frame, to the bit, where turning it by the
// product and its normalisation leaves it: at rest on one rotation, going back and forth between two, turned by
// something, or set anew from outside between frames. One root motion turns every case in turn, so that what it keeps
// of one case meets the next.
TEST(RootMotionTurn, ARootTurnedFrameAfterFrameEndsWhereTheNormalisedProductLeavesIt) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const Quaternion none;
    const Quaternion negativeNone(-0.0f, -0.0f, -0.0f, 1);
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    const struct {
        std::string_view name;
        Quaternion start;
        Quaternion turn;
    } cases[] = {
        {"the identity, unturned", none, none},
        {"a yaw whose normalisation keeps it", Quaternion::Euler(0, 37, 0), none},
        {"a yaw whose normalisations give each other", {0, 0x1.491b74p-1f, 0, 0x1.8836fap-1f}, none},
        {"the other of the two", {0, 0x1.491b76p-1f, 0, 0x1.8836fep-1f}, none},
        {"a yaw backwards with negative zeros", {-0.0f, 0x1.ff224p-1f, -0.0f, -0x1.dc52b4p-5f}, none},
        {"zeros of both signs", {-0.0f, 0.6f, 0.0f, -0.8f}, none},
        {"a rotation twice too long", {0, 1.2f, 0, 1.6f}, none},
        {"a rotation of all zeros", {0, 0, 0, 0}, none},
        {"a rotation of NaN", {NaN, 0, 0, 1}, none},
        {"tilted every way", Quaternion::Euler(11, 222, 33), none},
        {"turned by a quarter each frame", Quaternion::Euler(0, 37, 0), quarter},
        {"turned by the identity with negative zeros", Quaternion::Euler(0, 37, 0), negativeNone},
        {"turned by the identity's other sign", Quaternion::Euler(0, 37, 0), {0, 0, 0, -1}},
    };
    RootMotion motion;
    for (const auto& [name, start, turn] : cases) {
        const Handle<Transform> turned = SceneObject::Create("Turned")->GetTransform();
        const Handle<Transform> multiplied = SceneObject::Create("Multiplied")->GetTransform();
        for (const Handle<Transform>& each : {turned, multiplied})
            each->SetLocalUnitRotation(start);
        for (int frame = 0; frame < 8; ++frame) {
            if (frame == 5)
                for (const Handle<Transform>& each : {turned, multiplied})
                    each->SetLocalRotation(Quaternion::Euler(0, 5.0f * static_cast<float>(frame), 0));
            motion.TurnRoot(*turned, turn);
            multiplied->SetLocalRotation(multiplied->LocalRotation() * turn);
            EXPECT_TRUE(SameBits(turned->LocalRotation(), multiplied->LocalRotation()))
                << name << ", frame " << frame << ": " << Spelled(turned->LocalRotation()) << " against "
                << Spelled(multiplied->LocalRotation());
            EXPECT_TRUE(SameBits(turned->Rotation(), multiplied->Rotation())) << name << ", frame " << frame;
        }
    }
}

// The turn that the root motion hands on after a look's turn, under an animator that turned by none, is the product's
// to the bit: none after none is none, and any other look's turn, its zeros' signs too, comes out as the product does.
TEST(RootMotionTurn, ALooksTurnAfterAnUnturnedAnimatorComesOutAsTheProduct) {
    const Handle<SceneObject> object = SceneObject::Create("Animated");
    const Handle<Animator> animator = object->AddComponent<Animator>();
    ASSERT_TRUE(SameBits(animator->DeltaRotation(), Quaternion()));
    RootMotion motion;
    motion.Initialize(animator);
    const Quaternion looks[] = {
        {}, {-0.0f, -0.0f, -0.0f, 1}, {0, 0, 0, -1}, {-0.0f, 0.6f, 0.0f, 0.8f}, Quaternion::Euler(0, 90, 0),
    };
    for (const Quaternion& look : looks) {
        Vector3 step(1, 2, 3);
        Quaternion turn = look;
        motion.Apply(step, turn);
        const Quaternion product = look * animator->DeltaRotation();
        EXPECT_TRUE(SameBits(turn, product)) << Spelled(look) << " gave " << Spelled(turn);
        EXPECT_EQ(step, Vector3(1, 2, 3));
    }
}

// A character's frame through `Follow` ends, to the bit, as applying the animator's motion while the sequence plays and
// then turning the root by what comes of it does: for clips that turn and clips that do not, looks that turn, turn by
// none with negative zeros or not at all, speed rates of one and of zero, forced handlers that keep the character's
// own turn or drop everything, and a root whose rotation the setter would not keep as it is.
TEST(RootMotionTurn, AFrameFollowedAtOnceEndsAsTheMotionAppliedAndTheRootTurnedByItDo) {
    const Quaternion looks[] = {{}, {-0.0f, -0.0f, -0.0f, 1}, Quaternion::Euler(0, 90, 0)};
    const Quaternion starts[] = {Quaternion::Euler(0, 37, 0), {0, 1.2f, 0, 1.6f}};
    const struct {
        std::string_view name;
        float yaw;
        float rate;
        std::optional<IgnoreRootMotion::Keeps> forced;
    } cases[] = {
        {"an unturning stride", 0, 1, {}},
        {"a turning stride", 30, 1, {}},
        {"a turning stride at rate zero", 30, 0, {}},
        {"a forced handler keeping the own turn", 30, 1, IgnoreRootMotion::Keeps::OwnTurn},
        {"a forced handler keeping nothing", 30, 1, IgnoreRootMotion::Keeps::Nothing},
    };
    for (const auto& [name, yaw, rate, forced] : cases) {
        const Handle<SceneObject> body = SceneObject::Create("Body");
        SceneObject::Create("Arm", body->GetTransform());
        const Handle<Animator> animator = body->AddComponent<Animator>();
        const NodeTrack arm{.path = "Arm",
                            .position = {{0, 1}, {{0, 1, 0}, {0, 1, 2}}},
                            .rotation = {{0, 1}, {{}, Quaternion::Euler(0, yaw, 0)}}};
        animator->PlayClip(Make<AnimationClip>(ClipData{.nodes = {arm}, .loop = true, .rootMotion = "Arm"}));
        const Ptr<IgnoreRootMotion> ignore = forced ? Make<IgnoreRootMotion>(*forced) : nullptr;
        for (const Quaternion& start : starts) {
            for (const bool plays : {true, false}) {
                RootMotion followed;
                RootMotion applied;
                for (RootMotion* each : {&followed, &applied}) {
                    each->Initialize(animator);
                    each->SetSpeedRate(rate);
                    if (ignore)
                        each->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(ignore));
                }
                const Handle<Transform> followedRoot = SceneObject::Create("Followed")->GetTransform();
                const Handle<Transform> appliedRoot = SceneObject::Create("Applied")->GetTransform();
                for (const Handle<Transform>& each : {followedRoot, appliedRoot})
                    each->SetLocalUnitRotation(start);
                for (int frame = 0; frame < 6; ++frame) {
                    animator->Advance(1.0f / 30);
                    const Quaternion& look = looks[static_cast<std::size_t>(frame) % std::size(looks)];
                    Vector3 followedStep(0.5f, -0.0f, 0);
                    Quaternion followedTurn = look;
                    followed.Follow(followedRoot, plays, followedStep, followedTurn);
                    Vector3 appliedStep(0.5f, -0.0f, 0);
                    Quaternion appliedTurn = look;
                    if (plays)
                        applied.Apply(appliedStep, appliedTurn);
                    applied.TurnRoot(*appliedRoot, appliedTurn);
                    const std::string where = std::string(name) + (plays ? ", playing" : ", still") + ", from " +
                                              Spelled(start) + ", frame " + std::to_string(frame);
                    EXPECT_TRUE(Engine::SameBits<sizeof(Vector3)>(&followedStep, &appliedStep)) << where;
                    EXPECT_TRUE(SameBits(followedTurn, appliedTurn))
                        << where << ": " << Spelled(followedTurn) << " against " << Spelled(appliedTurn);
                    EXPECT_TRUE(SameBits(followedRoot->LocalRotation(), appliedRoot->LocalRotation()))
                        << where << ": " << Spelled(followedRoot->LocalRotation()) << " against "
                        << Spelled(appliedRoot->LocalRotation());
                }
            }
        }
    }
}

} // namespace
} // namespace Velk
