#pragma once

namespace Engine {

/// Where the engine's systems run within a frame, in order. docs/architecture.md shows the components' steps
/// between them.
enum class FramePhase {
    Begin,      ///< Results of other threads, devices, UI events.
    Physics,    ///< Once per fixed step, after the components' FixedStep.
    Update,     ///< After the components' UpdateStep and before routines resume: tweens.
    Animation,  ///< After routines and before the components' AnimationStep.
    AfterFrame, ///< After the components' AfterFrameStep: particles, audio.
    Render,     ///< After the frame's destroys: layout, visibility, drawing.
    End,        ///< After everything else: scene loads.
};

/// Runs a system once in every frame. Define one next to the system; lower orders run first.
///
///     const FrameHook hook(FramePhase::Update, &AdvanceTweens);
class FrameHook {
public:
    FrameHook(FramePhase phase, void (*run)(), int order = 0);

    /// An exception in one hook is logged, and the others still run.
    static void RunAll(FramePhase phase);
};

} // namespace Engine
