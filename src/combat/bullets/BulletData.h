#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

namespace Velk {

/// A loaded bullet definition.
class BulletData : public Asset {
public:
    /// The effects that a bullet of that element plays.
    std::vector<std::string> GetEffectNames(ElementalType) const {
        VELK_PENDING("BulletData::GetEffectNames");
        return {};
    }
    /// The map gimmicks that the bullet sets up.
    std::vector<DynamicGimmickType> GetDynamicGimmickTypes() const {
        VELK_PENDING("BulletData::GetDynamicGimmickTypes");
        return {};
    }
};

} // namespace Velk
