#pragma once

#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace Detail {
class StepLists;
}
class Rig;

/// Behaviour attached to a scene object, which owns it. Constructors only set defaults: the fields from content
/// and the scene object are there from WhenCreated on. An exception in a step is logged and the frame goes on.
class Component : public Object, public ComponentSearch {
public:
    /// Alive while the component runs (`IsActiveAndEnabled`), which a scene object's destruction stops first: a
    /// running component may read it `Known()`.
    const Handle<SceneObject>& GetSceneObject() const { return m_SceneObject; }
    const Handle<Transform>& GetTransform() const { return m_SceneObject->GetTransform(); }
    /// The scene object's path and the class.
    std::string ToString() const override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from just before WhenEnabled to just before WhenDisabled.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// Runs the first step inside the call. Routines end when the component is destroyed or its scene object is
    /// deactivated, but not when it is only disabled. None starts on an inactive scene object.
    RoutineHandle StartRoutine(Routine routine);
    /// Whether StartRoutine would start one now: false on an inactive scene object and on a component being destroyed,
    /// also while it still runs, as others are disabled before it.
    bool CanStartRoutines() const;
    void StopRoutine(const RoutineHandle& started) { started.Stop(); }
    void StopRoutine(const Routine& routine) { m_Routines.Stop(routine); }
    void StopAllRoutines();

    /// Applies a change of the enabled field. Overrides call it.
    void FieldsWritten() override;

protected:
    /// Inside the add or instantiate on an active object, else inside its first activation; even if disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first step that finds it enabled.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if it was created. Handles to the objects that are destroyed with it still work.
    virtual void WhenDestroyed() {}
    virtual void WhenQuitting() {}
    virtual void WhenFocusChanged(bool /*hasFocus*/) {}
    /// The scene object, or one above it, has another parent.
    virtual void WhenParentChanged() {}
    /// A child was added, removed or moved.
    virtual void WhenChildrenChanged() {}
    /// An animation has just written its values into fields of this component: once per animator and frame, after
    /// all of them and their own notices, and only when one of them was written.
    virtual void WhenAnimated() {}

    /// Lower orders run first, in each step and among components that are created together. Constant per class.
    virtual int StepOrder() const { return 0; }

    /// Says that the class overrides `PrefetchStep`; for its constructor to call. The step lists ask ahead only of the
    /// components that say so, and run their lists without asking while few of the members do.
    void AskAheadOfSteps() { m_AsksAhead = true; }

private:
    VELK_REFLECT(Component);
    friend class SceneObject;
    friend class World;
    friend class Detail::StepLists;
    friend class Rig;

    // The steps of a frame, in order; override them freely. These defaults take the component out of the step, so
    // that it costs nothing, which is why they cannot be called.
    virtual void FixedStep();
    virtual void UpdateStep();
    virtual void AnimationStep();
    virtual void AfterFrameStep();
    virtual void EndOfFrameStep();
    /// Asks the memory, ahead of a step, for what the step will read of the component and of what it holds: a hint
    /// alone, which changes nothing and may be called any number of times. The step lists call it on the components a
    /// few places ahead of the one they run, with `depth` counting up from 0 as the component comes nearer, the last
    /// just before its turn: depth 0 asks for the component's own lines, each next one for what the lines asked for
    /// before point at, so that each depth reads only lines that the one before asked for. It may read only what is
    /// alive, what the component owns or a listed component; an address that may be stale is only prefetched. Most
    /// components need none; one that overrides it calls `AskAheadOfSteps`.
    virtual void PrefetchStep(ComponentStep /*step*/, int /*depth*/) const {}

    const SceneObject& SearchOrigin() const final { return *m_SceneObject; }
    /// Sends whichever of created, enabled and disabled are due.
    void Refresh();
    void NotifyDestroyed();

    static constexpr int STEP_COUNT = 5;
    static constexpr std::int32_t NOT_LISTED = -1;

    Handle<SceneObject> m_SceneObject;
    RoutineHost m_Routines;
    // The flags before the slots: with an object's header they fill its first line, which the step lists ask for
    // ahead of each component's turn and read the flags of.
    std::uint8_t m_UnusedSteps = 0;
    bool m_Enabled = true;
    bool m_IsCreating = false;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsRunning = false;
    bool m_IsDestroying = false;
    bool m_AsksAhead = false;
    std::array<std::int32_t, STEP_COUNT> m_StepSlots = {NOT_LISTED, NOT_LISTED, NOT_LISTED, NOT_LISTED, NOT_LISTED};
};

} // namespace Engine
