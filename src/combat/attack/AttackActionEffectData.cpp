/*
 * Registers the records of attack effects, loads their table from its resource path and looks
 * values up by id, with one search shared by the three lists.
 */
#include "combat/attack/AttackActionEffectData.h"

#include "data/tuning/ActionBlowValue.h"
#include "engine/content/Resources.h"

namespace Velk {

VELK_REGISTER(ActionKnockbackValue) {
    VELK_FIELDS(id, time, speed, wince);
}

VELK_REGISTER(ActionHitStopValue) {
    VELK_FIELDS(id, enableHitStop, hitStopTime, enableCameraShake, cameraShakeTime, cameraShakeStrength,
                cameraShakeVibrato);
}

VELK_REGISTER(AttackActionEffectData) {
    VELK_FIELDS(m_ActionBlowValueList, m_ActionKnockbackValueList, m_ActionHitStopValueList);
}

namespace {

// Scans in list order and skips null entries: of ids 1, 5, 5, a search for 5 gives the second
// entry. The result points to the table's own record, so a change made through it shows in later
// lookups.
template <class T>
Ptr<T> FindById(const std::vector<Ptr<T>>& list, int id) {
    for (const Ptr<T>& value : list) {
        if (value && value->id == id)
            return value;
    }
    return nullptr;
}

} // namespace

// Nothing is kept here, so each call goes to Resources again.
Ptr<AttackActionEffectData> AttackActionEffectData::LoadAsset() {
    return Resources::Load<AttackActionEffectData>(ASSET_FILEPATH);
}

Ptr<ActionBlowValue> AttackActionEffectData::GetActionBlowValue(int id) const {
    return FindById(m_ActionBlowValueList, id);
}

Ptr<ActionKnockbackValue> AttackActionEffectData::GetKnockbackValue(int id) const {
    return FindById(m_ActionKnockbackValueList, id);
}

Ptr<ActionHitStopValue> AttackActionEffectData::GetActionHitStopValue(int id) const {
    return FindById(m_ActionHitStopValueList, id);
}

} // namespace Velk
