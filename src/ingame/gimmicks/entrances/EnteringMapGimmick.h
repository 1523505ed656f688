#pragma once

#include "ingame/gimmicks/GimmickSetting.h"

namespace Velk {

class DungeonEntrance;
class EnteringMapGimmickObject;

/// The point of an entering map at which the party arrives before a dungeon.
class EnteringMapGimmickSetting : public GimmickSettingOf<EnteringMapGimmickParamModel, GimmickType::EnteringMap> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(EnteringMapGimmickSetting);

    Handle<EnteringMapGimmickObject> m_GimmickObject;
};

class EnteringMapGimmickObject : public Component {
public:
    void SetGimmickSetting(const Handle<EnteringMapGimmickSetting>& setting) { m_Setting = setting; }
    /// The first dungeon entrance of the loaded scenes whose point id is the record's; none without one or a setting.
    Handle<DungeonEntrance> FindEntrance() const;

private:
    VELK_REFLECT(EnteringMapGimmickObject);

    Handle<EnteringMapGimmickSetting> m_Setting;
};

} // namespace Velk
