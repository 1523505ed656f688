#pragma once

#include "presentation/animation/MotionKey.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// In the town human's run-start motion: a player who stops before it ends goes straight to idle.
class TownHumanRunStartExclusiveEvent final : public AutoGenerate::TownHumanRunStartExclusiveEventAutoGenerate {
public:
    struct ObjectName {
        /// Where the idle fallback of one character is kept while the event runs.
        static PropertyId OnMoveEnd();
    };

    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(TownHumanRunStartExclusiveEvent);
};

/// In the run loop: a request to end the loop is left for the run-end events instead of ending the clip.
class TownHumanRunLoopExclusiveEvent final : public AutoGenerate::TownHumanRunLoopExclusiveEventAutoGenerate {
public:
    void Begin() override;
    void Abort() override;

private:
    VELK_REFLECT(TownHumanRunLoopExclusiveEvent);
};

/// At a foot of the run loop: when the loop was asked to end, the stop on that foot plays; else the run goes on.
class TownHumanRunEndExclusiveEvent final : public AutoGenerate::TownHumanRunEndExclusiveEventAutoGenerate {
public:
    void Begin() override;
    MotionKey GetMotionKey() const { return m_Right ? MotionKey::TownRunEndRight : MotionKey::TownRunEndLeft; }

private:
    VELK_REFLECT(TownHumanRunEndExclusiveEvent);
};

} // namespace Velk
