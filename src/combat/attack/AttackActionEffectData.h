#pragma once

#include "engine/scene/Asset.h"

namespace Velk {

struct ActionBlowValue;

/// How a hit slides its victim along the ground.
struct ActionKnockbackValue : Object {
    /// -1 for a value that is in no table.
    int32_t id = -1;
    float time = 0;
    float speed = 0;
    int32_t wince = 0;
};

/// How a hit freezes its attacker and shakes the camera.
struct ActionHitStopValue : Object {
    /// -1 for a value that is in no table.
    int32_t id = -1;
    bool enableHitStop = false;
    float hitStopTime = 0;
    bool enableCameraShake = false;
    float cameraShakeTime = 0;
    float cameraShakeStrength = 0;
    int32_t cameraShakeVibrato = 0;
};

/// The table of blow, knock-back and hit-stop values that attacks name by id. The in-game data manager loads it once.
class AttackActionEffectData : public Asset {
public:
    static constexpr const char* ASSET_FILEPATH = "NewCharacter/AttackActionEffectData";

    /// None, with an error, when the resource is missing.
    static Ptr<AttackActionEffectData> LoadAsset();

    /// The first record of that id, or none.
    Ptr<ActionBlowValue> GetActionBlowValue(int id) const;
    Ptr<ActionKnockbackValue> GetKnockbackValue(int id) const;
    Ptr<ActionHitStopValue> GetActionHitStopValue(int id) const;

    const std::vector<Ptr<ActionBlowValue>>& ActionBlowValueList() const { return m_ActionBlowValueList; }
    const std::vector<Ptr<ActionKnockbackValue>>& ActionKnockbackValueList() const {
        return m_ActionKnockbackValueList;
    }
    const std::vector<Ptr<ActionHitStopValue>>& ActionHitStopValueList() const { return m_ActionHitStopValueList; }

private:
    VELK_REFLECT(AttackActionEffectData);

    std::vector<Ptr<ActionBlowValue>> m_ActionBlowValueList;
    std::vector<Ptr<ActionKnockbackValue>> m_ActionKnockbackValueList;
    std::vector<Ptr<ActionHitStopValue>> m_ActionHitStopValueList;
};

} // namespace Velk
