/*
 * Registers the fields of the home's tuning asset, in the order in which the class declares them;
 * a new field has to be added here too.
 */
#include "outgame/home/field/HomeGeneralSettingData.h"

namespace Velk {

VELK_REGISTER(HomeGeneralSettingData) {
    VELK_FIELDS(m_FreeBuddyWaitTimeMin, m_FreeBuddyWaitTimeMax, m_FreeBuddyMoveTimeMin, m_FreeBuddyMoveTimeMax,
                m_FreeBuddyWalkRate, m_FreeBuddyInitialWaitTimeMax, m_ApproachCameraEasing, m_ApproachCameraDuration,
                m_ApproachCameraCharaAdditionalRange, m_ResetCounterCharaLookAtDuration,
                m_ApproachCameraDistanceThreshold, m_ApproachCameraAngleThreshold);
}

} // namespace Velk
