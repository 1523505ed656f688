#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "ingame/gimmicks/GimmickSetting.h"

namespace Engine {
class BoxCollider;
}

namespace Velk {

class DungeonPartData;

namespace ChallengeZone {
/// Half the collider's size; none without one.
Vector3 RangeOf(const Handle<Engine::BoxCollider>& collider);
/// Twice the range becomes the collider's size.
void SetRange(const Handle<Engine::BoxCollider>& collider, Vector3 range);
Handle<Engine::BoxCollider> FindCollider(const Component& setting);
uint64_t MapIdOf(const GimmickModel& model);
/// The part is a normal room with more than one gate, where a challenge could be placed.
bool IsInstallableGimmickPart(const DungeonPartData& part, std::span<const DungeonPartType> types,
                              std::span<const DungeonPartCategory> categories);
} // namespace ChallengeZone

/// The setting of a room's mission: the record's `Range` sizes the start zone's box collider on the same object.
template <class TParam, GimmickType Kind>
class ChallengeZoneSettingOf : public GimmickSettingOf<TParam, Kind> {
public:
    static constexpr std::array NOT_AUTO_CREATE_TYPES{DungeonPartType::Room};
    static constexpr std::array NOT_AUTO_CREATE_CATEGORIES{DungeonPartCategory::Normal};

    void SetGimmickModel(const Ptr<GimmickModel>& model) override {
        GimmickSettingOf<TParam, Kind>::SetGimmickModel(model);
        MapId = ChallengeZone::MapIdOf(*model);
        SetRange(this->m_Param->Range);
    }
    Vector3 Range() { return ChallengeZone::RangeOf(BoxCollider()); }
    void SetRange(Vector3 range) { ChallengeZone::SetRange(BoxCollider(), range); }
    static bool IsInstallableGimmickPart(const DungeonPartData& part) {
        return ChallengeZone::IsInstallableGimmickPart(part, NOT_AUTO_CREATE_TYPES, NOT_AUTO_CREATE_CATEGORIES);
    }

    uint64_t MapId = 0;

private:
    const Handle<Engine::BoxCollider>& BoxCollider() {
        if (!m_BoxCollider)
            m_BoxCollider = ChallengeZone::FindCollider(*this);
        return m_BoxCollider;
    }

    Handle<Engine::BoxCollider> m_BoxCollider;
};

} // namespace Velk
