#include "outgame/breeding/top/BreedingViewController.h"

namespace Velk {

VELK_REGISTER(BreedingViewController) {}

void BreedingViewController::PlayDirection() {
    m_IsDirectionPlaying = true;
    OnChangeDirectionStatus(Ptr<BreedingViewController>(this));
}

void BreedingViewController::OnCompleteTimelineAnimation() {
    m_IsDirectionPlaying = false;
    OnCompleteTimeLine();
    OnChangeDirectionStatus(Ptr<BreedingViewController>(this));
}

} // namespace Velk
