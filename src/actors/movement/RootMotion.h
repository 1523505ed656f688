#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/core/Recycled.h"
#include "engine/math/Curve.h"
#include "engine/math/Floats4.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/animation/RootMotionHandler.h"

namespace Velk {

class SequencePlayer;

/// Hands the animation's root motion of the frame to the character, scaled, or as a forced handler decides.
class RootMotion final : public Object, public Recycled {
public:
    void Initialize(Handle<Animator> animator) { m_Animator = std::move(animator); }
    void SetSpeedRate(float rate) { m_SpeedRate = rate; }
    void ResetSpeedRate() { m_SpeedRate = 1; }
    float SpeedRate() const { return m_SpeedRate; }
    void SetForceRootMotionHandler(Weak<IRootMotionApplyModule> handler) { m_ForceApply = std::move(handler); }
    void UnsetForceRootMotionHandler() { m_ForceApply = nullptr; }
    /// Only while that handler is the forced one: a later one stands.
    void UnsetForceRootMotionHandler(const Ptr<IRootMotionApplyModule>& handler) {
        if (m_ForceApply == handler)
            m_ForceApply = nullptr;
    }
    bool HasForceRootMotionHandler() const { return static_cast<bool>(m_ForceApply); }
    /// Adds the frame's root displacement times the speed rate, and the frame's turn after the given one. Inline for
    /// the animator's own motion, which a character takes on every frame; a forced handler's is `ApplyForced`.
    [[gnu::always_inline]] void Apply(Vector3& deltaPosition, Quaternion& deltaRotation) {
        if (m_ForceApply || !m_Animator) {
            ApplyForced(deltaPosition, deltaRotation);
            return;
        }
        ApplyAnimatorMotion(deltaPosition, deltaRotation);
    }
    /// What a character's frame does with its animator's motion: `Apply` while its sequence plays, then `TurnRoot` of
    /// the root by the turn that comes of it. A turn that `Apply` found to be none, as most frames' is, is not looked
    /// at again.
    [[gnu::always_inline]] void Follow(const Handle<Transform>& root, bool plays, Vector3& deltaPosition,
                                       Quaternion& deltaRotation) {
        if (plays && !m_ForceApply && m_Animator) {
            if (ApplyAnimatorMotion(deltaPosition, deltaRotation)) {
                TurnRootUnturned(*root);
                return;
            }
        } else if (plays) {
            ApplyForced(deltaPosition, deltaRotation);
        }
        TurnRoot(*root, deltaRotation);
    }
    /// Turns the character's root by the frame's turn, as `root.SetLocalRotation(root.LocalRotation() * turn)` does, to
    /// the bit. Without a turn, as in most frames, what comes of it depends on the bits of the local rotation alone: a
    /// rotation that one of the last two such frames began from takes what that frame gave, without the product and
    /// its normalisation, and one that the setter would keep as it is stays untouched. A character that nothing turns
    /// keeps one rotation, or goes back and forth between two whose normalisations give each other, and the two frames
    /// remembered hold either; the one remembered last is met first. Inline for the frame that most are: no turn, from
    /// the rotation that the frame remembered last kept as it was.
    void TurnRoot(Transform& root, const Quaternion& turn) {
        if (IsNoTurn(turn)) {
            TurnRootUnturned(root);
            return;
        }
        TurnRootFurther(root, turn);
    }

private:
    /// The animator's own motion, as `Apply` adds it: whether the turn that comes of it is none to the bit, as the
    /// given one and the animator's both were.
    [[gnu::always_inline]] bool ApplyAnimatorMotion(Vector3& deltaPosition, Quaternion& deltaRotation) {
        const Animator& animator = *m_Animator;
        deltaPosition += animator.DeltaPosition() * m_SpeedRate;
        const Quaternion turn = animator.DeltaRotation();
        if (IsNoTurn(deltaRotation) && IsNoTurn(turn))
            return true;
        deltaRotation = deltaRotation * turn;
        return false;
    }
    /// `TurnRoot` by a turn that is none to the bit. A place not written yet keeps nothing.
    void TurnRootUnturned(Transform& root) {
        const Unturned& last = m_Unturned[m_NextUnturned ^ 1];
        if (last.keeps && SameBits<sizeof(Quaternion)>(&last.from, &root.LocalRotation())) {
            return;
        }
        TurnRootFurther(root, NO_TURN);
    }
    /// No turn, where it stands for good: a frame that keeps its rotation writes no turn of its own for the call.
    static constexpr Quaternion NO_TURN{};
    /// Whether a rotation is the identity to the bit, its zeros positive: no turn after no turn is then no turn, to the
    /// bit.
    static bool IsNoTurn(const Quaternion& rotation) {
        constexpr Quaternion none;
        return SameBits<sizeof(Quaternion)>(&rotation, &none);
    }
    /// What `Apply` does with a forced handler, or without an animator.
    void ApplyForced(Vector3& deltaPosition, Quaternion& deltaRotation);
    /// What `TurnRoot` does past its inline part.
    void TurnRootFurther(Transform& root, const Quaternion& turn);

    /// What a frame without a turn gave from a local rotation.
    struct Unturned {
        Quaternion from;
        Quaternion to;
        /// Whether the setter keeps `from` when given `to`, as it does a rotation that compares equal.
        bool keeps = false;
    };

    Handle<Animator> m_Animator;
    float m_SpeedRate = 1;
    Weak<IRootMotionApplyModule> m_ForceApply;
    std::array<Unturned, 2> m_Unturned{};
    /// How many of `m_Unturned` hold a frame, and which one the next frame replaces.
    std::uint8_t m_UnturnedKnown = 0;
    std::uint8_t m_NextUnturned = 0;
};

/// A scripted move along a vector in the character's own frame, shaped by a curve over sequence time. While it runs
/// the animation's own displacement is ignored. Its subscriptions live only while it is on.
class MoveToAnimationCurve final : public CharacterModule {
public:
    MoveToAnimationCurve() : CharacterModule(Starts::Off) {}
    /// A move already running goes on with the new values from time 0.
    void Start(const Vector3& moveVec, Curve curve, float moveTime, bool isStopOnContact);
    void End();

    Action<> onFinished;

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;
    void OnReset() override { DropSubscriptions(); }
    void OnDestroy() override { DropSubscriptions(); }

private:
    void OnForward(MotionKey key, float seconds);
    void DropSubscriptions();

    Handle<Character> m_Character;
    Vector3 m_MoveVec;
    Curve m_Curve;
    float m_MoveEndTime = 0;
    float m_TotalTime = 0;
    float m_PrevMoveRate = 0;
    bool m_IsStopOnContact = false;
    Subscription m_OnForward;
    Subscription m_OnContact;
};

/// A decaying slide: each tick the character moves by the vector, which then shrinks by the rate, until it is
/// next to nothing. The decay is per tick, not per second.
class InertiaMove final : public CharacterModule, public ITickModule {
public:
    InertiaMove() : CharacterModule(Starts::Off) {}

    static constexpr float SQR_STOP_INERTIA_VALUE = 0.005f;

    /// Switches the slide on.
    void SetInertia(const Vector3& inertia, float rate);
    void ChangeInertiaRate(float rate) { m_InertiaRate = rate; }
    const Vector3& Inertia() const { return m_InertiaVec; }
    void Update() override;

protected:
    void OnAttach(Character& character) override { m_Character = &character; }

private:
    Handle<Character> m_Character;
    Vector3 m_InertiaVec;
    float m_InertiaRate = 0.9f;
};

} // namespace Velk
