#pragma once

#include "engine/animation/Animator.h"

namespace Velk {

class IRootMotionHandler {
public:
    virtual ~IRootMotionHandler() = default;
    /// The animator's deltas are those of this frame.
    virtual void OnRootMotion() = 0;
    /// As `Engine::IRootMotionListener::RootMotionLines`.
    virtual const Engine::PrefetchBatch* RootMotionLines() const { return nullptr; }
};

/// Replaces a character's root motion.
class IRootMotionApplyModule {
public:
    virtual ~IRootMotionApplyModule() = default;
    virtual void Apply(Vector3& deltaPosition, Quaternion& deltaRotation) = 0;
};

/// Drops the frame's root motion of a character whose clips play where it stands, or are placed by hand: it does not
/// move, and turns only by its own turn of the frame, or, given Keeps::Nothing, not at all.
class IgnoreRootMotion final : public Object, public IRootMotionApplyModule {
public:
    enum class Keeps : int32_t {
        OwnTurn = 0,
        Nothing = 1
    };

    explicit IgnoreRootMotion(Keeps keeps = Keeps::OwnTurn) : m_Keeps(keeps) {}
    void Apply(Vector3& deltaPosition, Quaternion& deltaRotation) override;

private:
    Keeps m_Keeps;
};

/// Relays the root motion of the animator beside it to whoever decides what to do with it.
class RootMotionHandler : public Component, public IRootMotionListener {
public:
    void SetHandler(Weak<IRootMotionHandler> handler) { m_Handler = std::move(handler); }
    void WhenRootMoved() override;
    const Engine::PrefetchBatch* RootMotionLines() const override;

private:
    Weak<IRootMotionHandler> m_Handler;
};

/// Moves a prop by the root motion of its clips.
class AdditiveRootMotion : public Component, public IRootMotionListener {
public:
    void WhenRootMoved() override;

protected:
    void WhenCreated() override { m_Animator = GetComponent<Animator>(); }

private:
    Handle<Animator> m_Animator;
};

/// Copies named floats of the clips to where game code can read them; for AnimationPlayer::InjectLast.
struct PropertyStreamHandleJob {
    void ProcessAnimation(const Animator& animator);
    void Dispose() { *this = {}; }

    std::vector<std::string> CustomParamHandles;
    std::vector<float> DataContainer;
};

} // namespace Velk
