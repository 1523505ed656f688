#pragma once

#include "actors/character/WeaponStatus.h"
#include "engine/scene/Component.h"

namespace Velk {

/// The two pieces of music of a quest map, set on the map's scene: one while the weapon is out, one while exploring.
class QuestBgmSet : public Component {
public:
    /// The battle music with the weapon out, the exploring music otherwise.
    int32_t GetBGMIdByWeaponStatus(WeaponStatus status) const {
        return status == WeaponStatus::Equip ? m_BattleBgmId : m_ExploreBgmId;
    }

private:
    VELK_REFLECT(QuestBgmSet);

    int32_t m_BattleBgmId = 0;
    int32_t m_ExploreBgmId = 0;
};

} // namespace Velk
