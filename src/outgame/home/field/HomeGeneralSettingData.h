/*
 * Holds the tuning values for the roaming monsters and the approach camera behind read-only
 * getters. The mount monster controller copies the wait, move and walk rate values into its sets
 * after each set-up, and default-constructs this class when it was given no asset. The initial
 * values below are therefore live behaviour, not just placeholders for a new asset.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The home's tuning values, a built-in data asset. A new asset carries the defaults below.
class HomeGeneralSettingData final : public Asset {
public:
    static constexpr const char* RESOURCES_ASSET_PATH = "Town/HomeGeneralSettingData";

    float FreeBuddyWaitTimeMin() const { return m_FreeBuddyWaitTimeMin; }
    float FreeBuddyWaitTimeMax() const { return m_FreeBuddyWaitTimeMax; }
    float FreeBuddyMoveTimeMin() const { return m_FreeBuddyMoveTimeMin; }
    float FreeBuddyMoveTimeMax() const { return m_FreeBuddyMoveTimeMax; }
    float FreeBuddyWalkRate() const { return m_FreeBuddyWalkRate; }
    float FreeBuddyInitialWaitTimeMax() const { return m_FreeBuddyInitialWaitTimeMax; }
    const Curve& ApproachCameraEasing() const { return m_ApproachCameraEasing; }
    float ApproachCameraDuration() const { return m_ApproachCameraDuration; }
    float ApproachCameraCharaAdditionalRange() const { return m_ApproachCameraCharaAdditionalRange; }
    float ResetCounterCharaLookAtDuration() const { return m_ResetCounterCharaLookAtDuration; }
    float ApproachCameraDistanceThreshold() const { return m_ApproachCameraDistanceThreshold; }
    float ApproachCameraAngleThreshold() const { return m_ApproachCameraAngleThreshold; }

private:
    VELK_REFLECT(HomeGeneralSettingData);

    // Minimum and maximum are handed on as separate values, by default 0.5 to 1 for waiting and 1
    // to 7 for moving, so a change to one should keep the pair in order.
    float m_FreeBuddyWaitTimeMin = 0.5f;
    float m_FreeBuddyWaitTimeMax = 1;
    float m_FreeBuddyMoveTimeMin = 1;
    float m_FreeBuddyMoveTimeMax = 7;
    float m_FreeBuddyWalkRate = 0.3f;
    float m_FreeBuddyInitialWaitTimeMax = 1;
    Curve m_ApproachCameraEasing;
    float m_ApproachCameraDuration = 1;
    float m_ApproachCameraCharaAdditionalRange = 0.5f;
    float m_ResetCounterCharaLookAtDuration = 0.25f;
    float m_ApproachCameraDistanceThreshold = 10;
    float m_ApproachCameraAngleThreshold = 40;
};

} // namespace Velk
