#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The tuning that all dungeon code shares, among the built-in resources.
class DungeonGeneralSetting : public Asset {
public:
    static constexpr const char* PATH = "Dungeon/DungeonGeneralSetting";

    /// The setting among the resources, or one of the defaults when it cannot be loaded.
    static Ptr<DungeonGeneralSetting> Load();

    /// Before the enemies of an area the player left vanish.
    float EnemyVanishWaitTime() const { return m_EnemyVanishWaitTime; }
    /// Between clearing a boss round and the change to the next round.
    float BuddyInstrusionWaitTime() const { return m_BuddyInstrusionWaitTime; }
    /// Challenge missions wait this and their count-down before they start.
    float WaitTimeChallengeMissionStart() const { return m_WaitTimeChallengeMissionStart; }
    /// Before the effect of an in-floor warp.
    float WaitTimeWarpInFloorEffect() const { return m_WaitTimeWarpInFloorEffect; }
    /// Where, in the reward room's space, the defeated monster's merge is placed.
    Vector3 RelativePosFromMonsterInRewardRoom() const { return m_RelativePosFromMonsterInRewardRoom; }
    /// How far the icon of a gate into an area not entered yet is moved.
    float NotEnterMapIconOffsetDist() const { return m_NotEnterMapIconOffsetDist; }

private:
    VELK_REFLECT(DungeonGeneralSetting);

    float m_EnemyVanishWaitTime = 1;
    float m_BuddyInstrusionWaitTime = 0;
    float m_WaitTimeChallengeMissionStart = 0;
    float m_WaitTimeWarpInFloorEffect = 0.5f;
    Vector3 m_RelativePosFromMonsterInRewardRoom{0, 0, 6};
    float m_NotEnterMapIconOffsetDist = 0;
};

} // namespace Velk
