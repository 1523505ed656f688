#pragma once

#include "engine/core/Object.h"

namespace Velk {

/// What the breeding screens share about the direction behind them: whether it plays, and who hears its end.
class BreedingViewController final : public Object {
public:
    bool IsDirectionPlaying() const { return m_IsDirectionPlaying; }

    void PlayDirection();
    /// The direction's timeline has ended, played out or skipped.
    void OnCompleteTimelineAnimation();

    Action<> OnCompleteTimeLine;
    Action<Ptr<BreedingViewController>> OnChangeDirectionStatus;

private:
    VELK_REFLECT(BreedingViewController);

    bool m_IsDirectionPlaying = false;
};

} // namespace Velk
